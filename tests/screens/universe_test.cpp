// The sibling-titles overlay: its two-step opening and closing, the store buttons and the
// addresses they open per platform, the back-key code it leaves alone, and DESTROY in any state.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/AllEvents.hpp"
#include "game/ClassState.hpp"
#include "game/PhisicConstants.hpp"
#include "game/SSYLKI.hpp"
#include "game/Settings.hpp"
#include "game/screens/ZRV_Universe.hpp"
#include "tests/screens/between_symbols.hpp"
#include "tests/support/screen_harness.hpp"

namespace {

using game::PhisicConstants;
using game::ZRV_Universe;
using screentest::ScreenWorld;
using screentest::clipAt;
using Events = std::vector<std::string>;

// Runs the overlay frame by frame in a simulated stage and compares its visibility, fade, wired
// buttons, opened addresses and events with fixed frame counts. The fixture puts a background on
// the bottom layer, so a hit test shows whether a press falls through, and open() builds the
// overlay on the top layer. Opening takes twenty frames, ten covered and ten uncovering, and
// closing takes the same from the press on the return button. The platform flags are static and
// are set before open(), because the panel frame is already chosen when it returns.
constexpr const char* kSource = "ZRV_Universe";

class UniverseTest : public testing::Test {
protected:
    UniverseTest() {
        game::resetAllClassState();
        // Assigned after the reset, so it stands whatever the reset does to this field.
        PhisicConstants::RAZRESHENIE_EKRANA = 2;
        // The screen below: a full-stage background on the bottom layer.
        below = std::make_shared<rt::DisplayObject>();
        below->setShape({rt::Shape::Kind::Rectangle, {0, 0, 1024, 720}, {}});
        world.layer().addChild(below);
    }
    ~UniverseTest() override {
        // The overlay goes first, while the world it is attached to still exists; the class state
        // is reset last, so nothing set here reaches the next test.
        overlay.reset();
        world.layer().removeChild(below.get());
        game::resetAllClassState();
    }
    // Assigning builds the new overlay before the old one is deleted, so tests that open
    // repeatedly call DESTROY in between.
    void open() { overlay = std::make_unique<ZRV_Universe>(world.topLayer()); }
    rt::Clip& mc() { return *overlay->clip(); }
    std::string fadeSymbol() const {
        return overlay->fadeClip() ? overlay->fadeClip()->symbolName() : std::string("none");
    }
    // Counts from the start of the world and is not cleared between overlays.
    size_t opened() { return world.runtime().opener.opened().size(); }

    ScreenWorld world;
    std::shared_ptr<rt::DisplayObject> below;
    std::unique_ptr<ZRV_Universe> overlay;
};

TEST_F(UniverseTest, OpensHiddenUnderACoverThenShowsItselfAndGoesLiveOnTheTwentiethFrame) {
    PhisicConstants::ANDROID_BACK = 101;
    open();
    EXPECT_EQ(mc().currentFrame(), 2);
    // Each pass checks the state after f frames and then runs one more: f = 9 is the last hidden
    // state, f = 10 the first visible one, and the step at the end of f = 19 is the twentieth.
    for (int32_t f = 0; f < 20; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(mc().visible(), f >= 10);
        EXPECT_EQ(fadeSymbol(), f < 10 ? "fade_in" : "fade_out");
        EXPECT_EQ(overlay->wiredCount(), 0u);
        // Presses do nothing yet; during the cover they reach the screen below.
        world.press(mc(), "zrv_all.but_zrvs");
        world.press(mc(), "returnmain");
        if (f < 10) {
            EXPECT_EQ(world.stage().hitTarget({512, 700}), below.get());
        }
        world.frames(1);
    }
    EXPECT_EQ(fadeSymbol(), "none");
    // Fifteen store buttons and the return button, wired together only when the fade has gone.
    EXPECT_EQ(overlay->wiredCount(), 16u);
    EXPECT_EQ(opened(), 0u);
    EXPECT_EQ(world.takeClicks(), 0);
    EXPECT_EQ(world.events(kSource), Events{});
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, 101);
    // Open, it is modal: nothing below it takes a press.
    rt::DisplayObject* hit = world.stage().hitTarget({512, 700});
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(mc().contains(hit));
    world.frames(500);
    EXPECT_EQ(world.events(kSource), Events{});
    EXPECT_TRUE(overlay->hasFrameHandler("render")) << "attached and idle while open";
}

TEST_F(UniverseTest, LinkPanelFramePerPlatform) {
    struct Case {
        bool ios, quibbleton;
        int32_t frame;
    };
    // On Android the second flag makes no difference; on iOS it chooses between frames 2 and 3. A
    // failure prints both flags as digits, so 10 means iOS without the flag.
    for (const Case& c : {Case{false, false, 1}, Case{false, true, 1}, Case{true, true, 2}, Case{true, false, 3}}) {
        PhisicConstants::IS_IOS = c.ios;
        game::SSYLKI::QUIBBLETON_BOO = c.quibbleton;
        open();
        EXPECT_EQ(clipAt(mc(), "zrv_all").currentFrame(), c.frame) << c.ios << c.quibbleton;
        overlay->DESTROY();
    }
}

// The fifteen store buttons of the panel in their wiring order, each with the title it opens.
struct TitleButton {
    const char* name;
    game::settings::StoreLink link;
};
// The order matters: names are compared index by index with storeButtons(), and the expected
// addresses are collected in the same order.
const TitleButton kTitleButtons[] = {
    {"but_zrvs", game::settings::storeBrisk},       {"but_zrvu", game::settings::storePimlow},
    {"but_zrvc", game::settings::storeElder},       {"but_zrvje", game::settings::storeJestreel},
    {"but_zrvpq1", game::settings::storePixquip},   {"but_zrvpq2", game::settings::storePixquip2},
    {"but_zrvbl", game::settings::storeBoxlark},    {"but_zrvwj", game::settings::storeWebjape},
    {"but_zrvgl1", game::settings::storeGloam},     {"but_zrvgl2", game::settings::storeGloam2},
    {"but_zrvdw", game::settings::storeDimwick},    {"but_zrvgr1", game::settings::storeGoofrun},
    {"but_zrvwm", game::settings::storeWestmark},   {"but_zrvcj", game::settings::storeCrownjest},
    {"but_zrvwm2", game::settings::storeWestmark2},
};

TEST_F(UniverseTest, EachStoreButtonOpensItsTitleOnThePlatformAndTheOverlayStaysLive) {
    // Stops the test on a size mismatch, since the loop below indexes storeButtons() up to this
    // table's length.
    ASSERT_EQ(ZRV_Universe::storeButtons().size(), std::size(kTitleButtons));
    for (size_t i = 0; i < std::size(kTitleButtons); ++i)
        EXPECT_EQ(std::string(ZRV_Universe::storeButtons()[i].name), kTitleButtons[i].name) << "wiring order";
    for (bool ios : {false, true}) {
        SCOPED_TRACE(ios ? "iOS" : "Android");
        PhisicConstants::IS_IOS = ios;
        open();
        world.frames(20);
        std::vector<std::string> expected;
        // The opener still holds the addresses of the Android pass, so the iOS pass compares only
        // from this position, 15, onwards.
        const size_t from = opened();
        for (const TitleButton& b : kTitleButtons) {
            rt::Clip& button = clipAt(mc(), std::string("zrv_all.") + b.name);
            EXPECT_TRUE(world.press(button)) << b.name;
            EXPECT_EQ(button.currentFrame(), 2) << b.name;
            EXPECT_TRUE(button.isPlaying()) << b.name;
            const std::string_view address = ios ? b.link.ios : b.link.android;
            // A title without an address still accepts the press and plays its button, but opens
            // nothing.
            if (!address.empty()) expected.emplace_back(address);
        }
        const auto& all = world.runtime().opener.opened();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(from), all.end()), expected);
        EXPECT_EQ(expected.size(), ios ? 14u : 15u) << "the second Westmark title has no iOS page";
        // Store buttons make no click, unlike the return button, which makes one.
        EXPECT_EQ(world.takeClicks(), 0);
        EXPECT_EQ(overlay->wiredCount(), 16u);
        EXPECT_TRUE(mc().visible());
        overlay->DESTROY();
    }
}

TEST_F(UniverseTest, ReturnClosesUnderTwoFadesThenReportsAndLeavesTheCodeAlone) {
    PhisicConstants::ANDROID_BACK = 101;
    open();
    world.frames(25);
    // Event stamps count from this mark. The press follows at once, so a report after ten covering
    // and ten uncovering frames reads @20.
    world.mark();
    rt::Clip& ret = clipAt(mc(), "returnmain");
    EXPECT_TRUE(world.press(ret));
    EXPECT_EQ(world.takeClicks(), 1);
    EXPECT_TRUE(ret.isPlaying());
    // The buttons are unwired at the press itself, so the store press below opens nothing although
    // the overlay is still visible.
    EXPECT_EQ(overlay->wiredCount(), 0u);
    EXPECT_EQ(fadeSymbol(), "fade_in");
    world.press(mc(), "zrv_all.but_zrvu");
    EXPECT_EQ(opened(), 0u);
    // Nine frames and then one pin the hiding to exactly the tenth frame; the same split below
    // pins the report to the twentieth.
    world.frames(9);
    EXPECT_TRUE(mc().visible());
    world.frames(1);
    EXPECT_FALSE(mc().visible());
    EXPECT_EQ(fadeSymbol(), "fade_out");
    world.frames(9);
    EXPECT_EQ(world.events(kSource), Events{});
    world.frames(1);
    EXPECT_EQ(world.events(kSource), Events{"SmenaGrafiki@20"});
    EXPECT_EQ(fadeSymbol(), "fade_out") << "the uncovering fade stays until DESTROY";
    EXPECT_FALSE(overlay->hasFrameHandler("render"));
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, 101);
    world.frames(50);
    EXPECT_EQ(world.events(kSource), Events{"SmenaGrafiki@20"});
}

TEST_F(UniverseTest, DestroyInAnyStateLeavesNothingAndReportsNothing) {
    // Frames run after opening, and whether the return was pressed at frame 25.
    struct Case {
        int32_t frames;
        bool closing;
    };
    // The cases stop while covered (0, 5), uncovering (15), open (30), three frames into closing
    // (28), fifteen frames into closing (40) and after the report (60).
    for (const Case& c : {Case{0, false}, Case{5, false}, Case{15, false}, Case{30, false}, Case{28, true},
                          Case{40, true}, Case{60, true}}) {
        SCOPED_TRACE(std::to_string(c.frames) + (c.closing ? " closing" : ""));
        open();
        world.mark();
        world.clearEvents();
        // Splits the run at frame 25, where the return may be pressed: 28 becomes 25 and 3, while
        // 5 becomes 5 and 0. The report is then due at 25 + 20 = 45.
        world.frames(std::min(c.frames, 25));
        if (c.closing) world.press(mc(), "returnmain");
        world.frames(std::max(0, c.frames - 25));
        world.noteLayers();
        const bool closed = c.closing && c.frames >= 45;
        overlay->DESTROY();
        // Repeating DESTROY must change nothing and report nothing.
        overlay->DESTROY();
        // Longer than the twenty frames of a closing, so a report still pending after DESTROY
        // would show up.
        world.frames(30);
        EXPECT_EQ(world.events(kSource), closed ? Events{"SmenaGrafiki@45"} : Events{});
        // The stage's own background stays on the bottom layer; nothing of the overlay does.
        EXPECT_EQ(world.topLayer().numChildren(), 0u);
        std::vector<std::string> left = world.leftovers();
        std::erase_if(left, [](const std::string& s) { return s.find("left on layer1") == 0; });
        EXPECT_EQ(left, std::vector<std::string>{});
        // Released only after the checks, so they see what DESTROY itself cleaned up and not what
        // the destructor did.
        overlay.reset();
    }
}

TEST_F(UniverseTest, DocumentMayDestroyTheOverlayInsideItsEvent) {
    open();
    // DESTROY runs while the event is still being dispatched; the object itself lives on, because
    // the unique_ptr is not reset here.
    overlay->addEventListener(game::AllEvents::SMENA_GRAFIKI, this, "close", [&](rt::Event&) { overlay->DESTROY(); });
    world.frames(20);
    world.press(mc(), "returnmain");
    world.frames(20);
    EXPECT_EQ(world.topLayer().numChildren(), 0u);
    overlay->removeListenersOf(this);
}

TEST_F(UniverseTest, CatalogueHasWhatTheOverlayAddresses) {
    std::vector<screentest::Part> parts{{"", 5}, {"zrv_all", 3}, {"returnmain", 10, true}};
    // Built from the button table, so a title added there is looked up in the catalogue too.
    for (const TitleButton& b : kTitleButtons) parts.push_back({"zrv_all." + std::string(b.name), 8, true});
    screentest::expectSymbol("zrv_universe", parts);
}

}  // namespace
