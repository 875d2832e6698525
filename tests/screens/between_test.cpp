// The screen between levels: the panel of each play position and result, every button's
// report, the cross-promotion sequence per platform, the score block, and destroy.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/AllEvents.hpp"
#include "game/ClassState.hpp"
#include "game/PhisicConstants.hpp"
#include "game/SSYLKI.hpp"
#include "game/Settings.hpp"
#include "game/screens/PromezMenu.hpp"
#include "tests/screens/between_symbols.hpp"
#include "tests/support/screen_harness.hpp"

namespace {

using game::PhisicConstants;
using game::PromezMenu;
using screentest::ScreenWorld;
using screentest::at;
using screentest::clipAt;
using screentest::textAt;
using Events = std::vector<std::string>;

constexpr const char* kSource = "PromezMenu";

// The union of the buttons on the four panel symbols, as paths from the table. wired() probes
// these paths alone, so a button not listed here escapes the comparisons even when it has a
// listener.
const char* const kAllButtons[] = {"between_fly.mainmenu",  "between_fly.restart",      "between_fly.next",
                                   "between_fly.startgame", "between_fly.newlevelpack", "between_fly.but_rate",
                                   "between_fly.zrvuests",  "between_fly.submitscore",  "crosspromo"};

class BetweenTest : public testing::Test {
protected:
    // The level, platform and score values are static and outlive a test, so they are reset on
    // both sides of it.
    BetweenTest() { game::resetAllClassState(); }
    ~BetweenTest() override { game::resetAllClassState(); }

    // The first call constructs the panel and later calls rebuild the same object, so repeated
    // builds also cover reuse after destroy() and over a panel still shown. The position is set
    // first because the panel is chosen from it; a test that cares about the platform sets IS_IOS
    // before calling.
    PromezMenu& build(int32_t position, bool win) {
        PhisicConstants::CURRENT_LEVEL = position;
        if (!panel)
            panel = std::make_unique<PromezMenu>(world.layer(), win);
        else
            panel->vosstanovleniePROMEZ(win);
        return *panel;
    }
    rt::Clip& table() { return *panel->table; }
    // The buttons of the panel whose press listener is attached.
    std::set<std::string> wired() {
        std::set<std::string> out;
        // A path with no child on the current panel is skipped, which lets one list serve symbols
        // with different buttons.
        for (const char* path : kAllButtons)
            if (rt::DisplayObject* b = table().child(path); b && panel->isWired(*b)) out.insert(path);
        return out;
    }
    // Returns the sounds started since the previous call and empties the record, including its
    // entries of other kinds. A second call with nothing in between gives an empty list.
    std::vector<std::string> played() {
        std::vector<std::string> out;
        for (const rt::SoundRecord& r : world.runtime().sound.records())
            if (r.kind == rt::SoundRecord::Kind::Play) out.push_back(r.sound);
        world.runtime().sound.clearRecords();
        return out;
    }
    const std::vector<std::string>& opened() { return world.runtime().opener.opened(); }

    ScreenWorld world;
    std::unique_ptr<PromezMenu> panel;
};

struct PanelCase {
    int32_t position;
    bool win;
    bool ios;
    std::string symbol;
    std::set<std::string> buttons;  // wired after the rebuild (before LEVEL_SCORE)
    // Frame of between_fly: on the complete and extra panels 2 on Android and 1 on iOS, elsewhere
    // 1 on both.
    int32_t flyFrame;
    std::string sound;
};

// Puts the parent clip before the short names: "next" becomes "between_fly.next". The tile sits
// directly on the table, so "crosspromo" stays as it is. It is recognised by its first letter, so
// a new short name beginning with c would lose its prefix too.
std::set<std::string> fly(std::initializer_list<const char*> names) {
    std::set<std::string> out;
    for (const char* n : names) out.insert(n[0] == 'c' ? n : std::string("between_fly.") + n);
    return out;
}

TEST_F(BetweenTest, PanelOfEachPositionAndResult) {
    // A loss shows between_fail at each position tried. Among the wins, 33 and 40 give
    // between_complete, 34, 35 and 41 give between_win_extra, and the rest between_win. The
    // complete panels differ in one button: newlevelpack is wired at 33 and not at 40.
    const PanelCase cases[] = {
        {12, true, false, "between_win", fly({"mainmenu", "restart", "next", "zrvuests", "crosspromo"}), 1,
         "level_win"},
        {1, true, true, "between_win", fly({"mainmenu", "restart", "next", "zrvuests", "crosspromo"}), 1,
         "level_win"},
        {33, true, false, "between_complete",
         fly({"mainmenu", "restart", "startgame", "newlevelpack", "but_rate", "zrvuests", "crosspromo"}), 2,
         "level_win"},
        {33, true, true, "between_complete",
         fly({"mainmenu", "restart", "startgame", "newlevelpack", "but_rate", "zrvuests", "crosspromo"}), 1,
         "level_win"},
        {40, true, false, "between_complete",
         fly({"mainmenu", "restart", "startgame", "but_rate", "zrvuests", "crosspromo"}), 2, "level_win"},
        {40, true, true, "between_complete",
         fly({"mainmenu", "restart", "startgame", "but_rate", "zrvuests", "crosspromo"}), 1, "level_win"},
        {34, true, false, "between_win_extra", fly({"mainmenu", "restart", "but_rate", "zrvuests", "crosspromo"}),
         2, "level_win"},
        {35, true, true, "between_win_extra", fly({"mainmenu", "restart", "but_rate", "zrvuests", "crosspromo"}),
         1, "level_win"},
        {41, true, false, "between_win_extra", fly({"mainmenu", "restart", "but_rate", "zrvuests", "crosspromo"}),
         2, "level_win"},
        {36, true, false, "between_win", fly({"mainmenu", "restart", "next", "zrvuests", "crosspromo"}), 1,
         "level_win"},
        {12, false, false, "between_fail", fly({"mainmenu", "restart"}), 1, "level_fail"},
        {33, false, false, "between_fail", fly({"mainmenu", "restart"}), 1, "level_fail"},
        {41, false, true, "between_fail", fly({"mainmenu", "restart"}), 1, "level_fail"},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + (c.win ? " win" : " loss") + (c.ios ? " iOS" : " Android"));
        PhisicConstants::IS_IOS = c.ios;
        build(c.position, c.win);
        EXPECT_TRUE(panel->VIS());
        EXPECT_EQ(table().symbolName(), c.symbol);
        // The sets are compared whole, so a button wired by mistake fails as surely as one left
        // dead. submitscore is in none of them because LEVEL_SCORE() attaches it later.
        EXPECT_EQ(wired(), c.buttons);
        EXPECT_EQ(clipAt(table(), "between_fly").currentFrame(), c.flyFrame);
        // True for a win on the positions with a complete or extra panel. A win at 36 and a loss
        // at 33 are both false, so neither the result nor the position decides alone.
        EXPECT_EQ(panel->_superLevels, c.win && (c.position == 33 || c.position == 40 || c.position == 34 ||
                                                 c.position == 35 || c.position == 41));
        EXPECT_EQ(played(), std::vector<std::string>{c.sound});
        // On top of its layer, playing its entrance.
        EXPECT_EQ(world.layer().childIndex(&table()), world.layer().numChildren() - 1);
        EXPECT_TRUE(table().isPlaying());
        panel->destroy();
        EXPECT_FALSE(panel->VIS());
    }
}

TEST_F(BetweenTest, EachButtonReportsAtOnceWithItsClick) {
    struct Case {
        int32_t position;
        const char* button;
        Events events;
        int32_t clicks;
    };
    const Case cases[] = {
        {12, "between_fly.next", {"NextLevel@0"}, 1},
        {12, "between_fly.restart", {"RestartLevel@0"}, 1},
        {12, "between_fly.mainmenu", {"GoTomenu@0"}, 1},
        {12, "between_fly.zrvuests", {"GoToComics@0"}, 1},
        {33, "between_fly.startgame", {"StartNewAfterEnd@0"}, 0},
        {33, "between_fly.newlevelpack", {"GoTomenu@0"}, 1},
        {34, "between_fly.but_rate", {}, 1},
        {12, "crosspromo", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + " " + c.button);
        build(c.position, true);
        world.frames(3);
        // Event frames are counted from mark(), so "@0" means that the report came within the
        // press itself, before another frame ran. The events and clicks gathered while building
        // are dropped so that they are not credited to the button.
        world.mark();
        world.clearEvents();
        world.takeClicks();
        EXPECT_TRUE(world.press(table(), c.button));
        EXPECT_EQ(world.events(kSource), c.events);
        EXPECT_EQ(world.takeClicks(), c.clicks);
        panel->destroy();
    }
}

TEST_F(BetweenTest, LevelPackButtonAsksForTheMenusAtPosition36) {
    build(33, true);
    int32_t positionAtEvent = 0;
    // The position is read inside the listener because the order matters: CURRENT_LEVEL has to be
    // 36 already when the menu event is heard. A check after the press would also accept a change
    // made too late.
    panel->addEventListener(game::AllEvents::GO_TO_MENU, this, "hear",
                            [&](rt::Event&) { positionAtEvent = PhisicConstants::CURRENT_LEVEL; });
    world.press(table(), "between_fly.newlevelpack");
    EXPECT_EQ(positionAtEvent, 36);
    // The listener refers to a local of this test and the panel outlives it, so it is detached
    // before returning.
    panel->removeListenersOf(this);
}

TEST_F(BetweenTest, SiblingTitlesButtonPlaysItsPressAnimation) {
    build(12, true);
    rt::Clip& button = clipAt(table(), "between_fly.zrvuests");
    world.press(button);
    EXPECT_EQ(button.currentFrame(), 2);
    EXPECT_TRUE(button.isPlaying());
}

TEST_F(BetweenTest, RatingOpensThisGamesStorePageOnAndroidOnly) {
    for (bool ios : {false, true}) {
        PhisicConstants::IS_IOS = ios;
        build(35, true);
        world.press(table(), "between_fly.but_rate");
        panel->destroy();
    }
    EXPECT_EQ(opened(), std::vector<std::string>{std::string(game::settings::ratingAndroid)});
}

TEST_F(BetweenTest, CrossPromotionSequenceOfTheRun) {
    struct Case {
        const char* name;
        bool ios;
        bool quibbleton;
        std::vector<int32_t> frames;
    };
    // Frames 4 and 5 are left out on iOS while QUIBBLETON_BOO is false, so the fourth win shows 6
    // and the fifth starts over at 1. In the other two cases the tile runs through all six.
    const Case cases[] = {
        {"Android", false, false, {1, 2, 3, 4, 5, 6, 1, 2}},
        {"iOS with the date switch", true, true, {1, 2, 3, 4, 5, 6, 1}},
        {"iOS without it", true, false, {1, 2, 3, 6, 1, 2, 3, 6, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhisicConstants::IS_IOS = c.ios;
        game::SSYLKI::QUIBBLETON_BOO = c.quibbleton;
        // A new panel starts the sequence again. The Android run ends on frame 2, and the next
        // case still expects 1 first.
        panel.reset();
        std::vector<int32_t> seen;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            // Four panels are built in each round but the tile advances by one. If every build
            // moved the count, the second round would show 5 instead of 2.
            build(12, true);
            seen.push_back(clipAt(table(), "crosspromo").currentFrame());
            // Losses and the other panels leave the count alone; their tile keeps frame 1.
            build(12, false);
            build(34, true);
            EXPECT_EQ(clipAt(table(), "crosspromo").currentFrame(), 1);
            build(33, true);
        }
        EXPECT_EQ(seen, c.frames);
    }
}

TEST_F(BetweenTest, CrossPromotionTileOpensTheTitleOfItsFrame) {
    // In the order of the tile's frames: links[0] belongs to frame 1 and links[5] to frame 6. The
    // switch is set to true below so that iOS too walks through all six.
    const game::settings::StoreLink links[] = {game::settings::storeWebjape,  game::settings::storeElder,
                                               game::settings::storeWestmark, game::settings::storeCrownjest,
                                               game::settings::storeGoofrun,  game::settings::storeGloam2};
    for (bool ios : {false, true}) {
        SCOPED_TRACE(ios ? "iOS" : "Android");
        PhisicConstants::IS_IOS = ios;
        game::SSYLKI::QUIBBLETON_BOO = true;
        panel.reset();
        // The opener still holds the addresses of the Android pass, so the iOS pass compares just
        // what was added after this size.
        const size_t from = opened().size();
        std::vector<std::string> expected;
        for (const auto& link : links) {
            build(5, true);
            world.press(table(), "crosspromo");
            expected.emplace_back(ios ? link.ios : link.android);
        }
        // The tile of the other panels stays on frame 1.
        build(41, true);
        world.press(table(), "crosspromo");
        expected.emplace_back(ios ? links[0].ios : links[0].android);
        EXPECT_EQ(std::vector<std::string>(opened().begin() + static_cast<std::ptrdiff_t>(from), opened().end()),
                  expected);
    }
}

TEST_F(BetweenTest, ScoreBlockOfAWin) {
    struct Case {
        int32_t position;
        bool ios;
        double cupY;
    };
    // The cup's y is 4 greater on iOS than on Android: 26 against 22 on the win and extra panels,
    // -3 against -7 on the complete one.
    const Case cases[] = {{12, true, 26}, {12, false, 22}, {35, true, 26}, {41, false, 22},
                          {33, true, -3}, {40, false, -7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + (c.ios ? " iOS" : " Android"));
        PhisicConstants::IS_IOS = c.ios;
        PhisicConstants::LEVEL_SCORE = 950;
        PhisicConstants::SUM_SCORES = 950;
        build(c.position, true);
        EXPECT_FALSE(panel->isWired(at(table(), "between_fly.submitscore")));
        panel->LEVEL_SCORE();
        EXPECT_EQ(textAt(table(), "between_fly.levelscore"), "+950");
        EXPECT_EQ(textAt(table(), "between_fly.totalscore"), "950");
        EXPECT_EQ(at(table(), "between_fly.kubok_icon").y(), c.cupY);
        EXPECT_EQ(clipAt(table(), "between_fly.submitscore").currentFrame(), 1);
        EXPECT_TRUE(panel->isWired(at(table(), "between_fly.submitscore")));
        panel->destroy();
    }
}

// The button's frame shows the state of the request: 1 idle or accepted, 2 asked, 3 error, 4
// refused. Asking does not lock the button: the press on frame 2 sends a second request, hence
// events at 0 and 2.
TEST_F(BetweenTest, SubmitButtonRequestsEachPressAndShowsTheAnswer) {
    build(12, true);
    panel->LEVEL_SCORE();
    rt::Clip& submit = clipAt(table(), "between_fly.submitscore");
    world.press(submit);
    EXPECT_EQ(submit.currentFrame(), 2);
    world.frames(2);
    world.press(submit);
    EXPECT_EQ(world.events(kSource), (Events{"SubmitScore@0", "SubmitScore@2"}));
    EXPECT_EQ(world.takeClicks(), 0);
    panel->SUBMIT_ERROR();
    EXPECT_EQ(submit.currentFrame(), 3);
    // A press on the error frame is a new request.
    world.press(submit);
    EXPECT_EQ(submit.currentFrame(), 2);
    panel->SUBMIT_SUCCESS();
    EXPECT_EQ(submit.currentFrame(), 1);
    // The answer is shown as it comes: there was no press since the success, and the button still
    // moves from 1 to 4.
    panel->SUBMIT_DENIED();
    EXPECT_EQ(submit.currentFrame(), 4);
}

TEST_F(BetweenTest, RefusedSubmitButtonWhileScoresAreNotAllowed) {
    PhisicConstants::APPLE_SUB_ALLOW = false;
    build(12, true);
    panel->LEVEL_SCORE();
    EXPECT_EQ(clipAt(table(), "between_fly.submitscore").currentFrame(), 4);
}

TEST_F(BetweenTest, ScoreOperationsOnALossOrAfterDestroyChangeNothing) {
    build(12, false);
    panel->LEVEL_SCORE();
    panel->SUBMIT_ERROR();
    EXPECT_EQ(wired(), fly({"mainmenu", "restart"}));
    panel->destroy();
    // A late answer may arrive after destroy(). It must neither bring the panel back nor put a
    // child on the layer.
    panel->LEVEL_SCORE();
    panel->SUBMIT_SUCCESS();
    EXPECT_FALSE(panel->VIS());
    EXPECT_EQ(world.layer().numChildren(), 0u);
}

TEST_F(BetweenTest, PanelBlocksTheLevelBelowButNotTheOverlayCorners) {
    auto scene = std::make_shared<rt::Container>();
    auto bg = std::make_shared<rt::DisplayObject>();
    bg->setShape({rt::Shape::Kind::Rectangle, {0, 0, 1024, 720}, {}});
    scene->addChild(bg);
    // The scene goes on the layer before the panel is built, so the panel lies above it, and a hit
    // on bg means that the panel does not cover that point.
    world.layer().addChild(scene);
    build(12, true);
    rt::DisplayObject* centre = world.stage().hitTarget({512, 360});
    ASSERT_NE(centre, nullptr);
    EXPECT_TRUE(table().contains(centre));
    EXPECT_EQ(world.stage().hitTarget({40, 40}), bg.get());
    EXPECT_EQ(world.stage().hitTarget({980, 40}), bg.get());
    panel->destroy();
    world.layer().removeChild(scene.get());
}

TEST_F(BetweenTest, DestroyLeavesNothingAndARebuildShowsTheNewResult) {
    for (int32_t position : {12, 33, 34, 40}) {
        for (bool win : {true, false}) {
            SCOPED_TRACE(std::to_string(position) + (win ? " win" : " loss"));
            build(position, win);
            // The score block attaches the submit listener as well, so that destroy() has that one
            // to remove too.
            if (win) panel->LEVEL_SCORE();
            world.frames(5);
            world.noteLayers();
            panel->destroy();
            world.frames(1);
            EXPECT_EQ(world.leftovers(), std::vector<std::string>{});
            EXPECT_FALSE(panel->_superLevels);
        }
    }
    // A rebuild over a panel still shown replaces it.
    build(12, true);
    build(12, false);
    EXPECT_EQ(world.layer().numChildren(), 1u);
    EXPECT_EQ(table().symbolName(), "between_fail");
}

// The document leaves the level on "NextLevel" and destroys the panel while it hears it.
TEST_F(BetweenTest, DocumentMayDestroyThePanelInsideItsEvent) {
    build(12, true);
    // The event is sent from within the press, so destroy() runs while that press is still being
    // handled. The panel object lives on in the fixture, but its display is gone when the listener
    // returns.
    panel->addEventListener(game::AllEvents::NEXT_LEVEL, this, "clean", [&](rt::Event&) { panel->destroy(); });
    world.noteLayers();
    world.press(table(), "between_fly.next");
    world.frames(1);
    EXPECT_EQ(world.leftovers(), std::vector<std::string>{});
    EXPECT_EQ(world.takeClicks(), 1);
    panel->removeListenersOf(this);
}

TEST_F(BetweenTest, CatalogueHasWhatThePanelsAddress) {
    const std::vector<screentest::Part> common{{"between_fly.mainmenu", 1, true}, {"between_fly.restart", 1, true}};
    // The frame counts mirror what the tests above rely on: four states of submitscore and six
    // titles of crosspromo. A count of 0 asks for a text field.
    const std::vector<screentest::Part> win{{"between_fly.levelscore", 0},  {"between_fly.totalscore", 0},
                                            {"between_fly.kubok_icon", 1},  {"between_fly.submitscore", 4, true},
                                            {"between_fly.zrvuests", 10, true}, {"crosspromo", 6, true}};
    auto with = [&](std::vector<screentest::Part> parts, std::vector<screentest::Part> more) {
        parts.insert(parts.end(), common.begin(), common.end());
        parts.insert(parts.end(), more.begin(), more.end());
        return parts;
    };
    screentest::expectSymbol("between_win", with(win, {{"between_fly", 1}, {"between_fly.next", 1, true}}));
    screentest::expectSymbol("between_complete", with(win, {{"between_fly", 2},
                                                            {"between_fly.startgame", 1, true},
                                                            {"between_fly.newlevelpack", 1, true},
                                                            {"between_fly.but_rate", 1, true}}));
    screentest::expectSymbol("between_win_extra",
                             with(win, {{"between_fly", 2}, {"between_fly.but_rate", 1, true}}));
    screentest::expectSymbol("between_fail", with({}, {{"between_fly", 1}}));
}

}  // namespace
