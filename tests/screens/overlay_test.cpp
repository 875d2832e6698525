// The in-level overlay: what a rebuild shows, the hint and sound buttons (with Level47's flag),
// the 15-frame closing fades and their events, the between-levels frame, and destroy in any state.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/AllEvents.hpp"
#include "game/PhisicConstants.hpp"
#include "game/Zvuki.hpp"
#include "game/screens/NadpisiNaUrovne.hpp"
#include "tests/screens/between_symbols.hpp"
#include "tests/support/screen_harness.hpp"

namespace {

using game::NadpisiNaUrovne;
using game::PhisicConstants;
using screentest::ScreenWorld;
using screentest::clipAt;
using screentest::textAt;
using Events = std::vector<std::string>;

// Builds the overlay on a world's layer, presses its children or calls its methods, and compares
// the events it sends with strings of the form name@frame. The frame is counted from the last
// mark, or from the start of the world if there was none. Statics in PhisicConstants are the
// input: they are set before a build, which turns them into frames and texts. The entering fade
// ends after ten frames and a closing one after fifteen, when it sends its event. This name is the
// filter that picks the overlay's own events.
constexpr const char* kSource = "NadpisiNaUrovne";

class OverlayTest : public testing::Test {
protected:
    // Sets statics but builds no overlay, so a test can still change them first. Screen value 3
    // gives clip frame 3, level 12 gives the text "12", and 1000 leaves hints to take.
    OverlayTest() {
        PhisicConstants::RAZRESHENIE_EKRANA = 3;
        PhisicConstants::CURRENT_LEVEL = 12;
        PhisicConstants::HINTS_INT = 1000;
    }
    rt::Clip& menu() { return *overlay->clip(); }
    bool pressChild(const char* path) { return world.press(menu(), path); }
    // Counts over the whole sound record, so the result is a running total until the records are
    // cleared.
    int32_t hintSounds() {
        int32_t n = 0;
        for (const rt::SoundRecord& r : world.runtime().sound.records())
            if (r.kind == rt::SoundRecord::Kind::Play && r.sound == "hint1") ++n;
        return n;
    }
    std::string fadeSymbol() const {
        return overlay->fadeClip() ? overlay->fadeClip()->symbolName() : std::string("none");
    }

    // Declared before overlay, hence destroyed after it: the overlay still has its layer when it
    // goes.
    ScreenWorld world;
    std::unique_ptr<NadpisiNaUrovne> overlay;
};

TEST_F(OverlayTest, RebuildShowsPositionTalliesAndHintAndTheEntryFadeGoesOnTheTenthFrame) {
    PhisicConstants::KEYS_SUMMA = 7;
    PhisicConstants::CATS_SUMMA = 10;
    overlay = std::make_unique<NadpisiNaUrovne>(world.layer());
    EXPECT_TRUE(overlay->VIS());
    EXPECT_EQ(menu().currentFrame(), 3);
    EXPECT_EQ(textAt(menu(), "lvl_show.level"), "12");
    EXPECT_EQ(textAt(menu(), "medals"), "7/10");
    EXPECT_EQ(textAt(menu(), "cats"), "10/10");
    EXPECT_EQ(clipAt(menu(), "hint").currentFrame(), 3);
    EXPECT_EQ(clipAt(menu(), "sound").currentFrame(), 1);
    EXPECT_TRUE(clipAt(menu(), "sound").handCursor());
    // The fade is above the overlay clip on the layer.
    ASSERT_EQ(fadeSymbol(), "fade_out");
    EXPECT_GT(world.layer().childIndex(overlay->fadeClip()), world.layer().childIndex(&menu()));

    world.frames(9);
    EXPECT_EQ(fadeSymbol(), "fade_out");
    world.frames(1);
    EXPECT_EQ(fadeSymbol(), "none");
    EXPECT_EQ(world.layer().numChildren(), 1u);
    EXPECT_FALSE(overlay->hasFrameHandler("entry"));

    // Taking a key during the level updates the tally at once.
    PhisicConstants::KEYS_SUMMA = 8;
    overlay->CHANGE_KEYS_SUMMA();
    EXPECT_EQ(textAt(menu(), "medals"), "8/10");
    PhisicConstants::CATS_SUMMA = 0;
    overlay->CHANGE_CAT_SUMMA();
    EXPECT_EQ(textAt(menu(), "cats"), "0/10");
    world.frames(200);
    EXPECT_EQ(world.events(), Events{});
}

TEST_F(OverlayTest, AllThreeButtonsReactFromTheFirstFrameThroughTheFade) {
    overlay = std::make_unique<NadpisiNaUrovne>(world.layer());
    EXPECT_TRUE(pressChild("returnmain"));
    // No frame has been stepped since the build, hence the stamp @0 while the entering fade is
    // still on top.
    EXPECT_EQ(world.events(kSource), Events{"GoTomenu@0"});
    EXPECT_EQ(world.takeClicks(), 1);
    EXPECT_TRUE(pressChild("hint"));
    EXPECT_TRUE(pressChild("sound"));
    EXPECT_EQ(world.events(kSource), (Events{"GoTomenu@0", "StartHint@0"}));
    EXPECT_FALSE(PhisicConstants::SOUND);
    // The menu press sets no game state of its own.
    EXPECT_FALSE(PhisicConstants::GOTOMAIN);
}

TEST_F(OverlayTest, HintTakenOnlyWhileNoHintIsShownAndTheCountIsLeftAlone) {
    overlay = std::make_unique<NadpisiNaUrovne>(world.layer());
    world.frames(20);
    world.mark();
    pressChild("hint");
    // The first press sets HINTS_BOO, and while that holds a second press is refused: one event,
    // one sound, and the count stays at 1000.
    pressChild("hint");
    EXPECT_EQ(world.events(kSource), Events{"StartHint@0"});
    EXPECT_EQ(hintSounds(), 1);
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    EXPECT_EQ(PhisicConstants::HINTS_INT, 1000);
    EXPECT_EQ(world.takeClicks(), 0);

    // The level frees the button once the hinted step is done.
    world.frames(5);
    PhisicConstants::HINTS_BOO = false;
    pressChild("hint");
    EXPECT_EQ(world.events(kSource), (Events{"StartHint@0", "StartHint@5"}));
    EXPECT_EQ(hintSounds(), 2);

    // No hint to take: the press does nothing.
    PhisicConstants::HINTS_BOO = false;
    PhisicConstants::HINTS_INT = 0;
    pressChild("hint");
    EXPECT_EQ(world.events(kSource).size(), 2u);
    EXPECT_FALSE(PhisicConstants::HINTS_BOO);
}

TEST_F(OverlayTest, HintEventComesBeforeTheHintSound) {
    overlay = std::make_unique<NadpisiNaUrovne>(world.layer());
    // Here -1 means the listener was not called, which 0 could not tell from a call before the
    // sound.
    int32_t soundsAtEvent = -1;
    overlay->addEventListener(game::AllEvents::START_HINT, this, "hear",
                              [&](rt::Event&) { soundsAtEvent = hintSounds(); });
    pressChild("hint");
    EXPECT_EQ(soundsAtEvent, 0);
    EXPECT_EQ(hintSounds(), 1);
    // The listener writes to a local of this test, while the overlay lives on in the fixture, so
    // it has to be taken off here.
    overlay->removeListenersOf(this);
}

TEST_F(OverlayTest, SoundButtonSwitchesTheSoundAndLevel47sFlagTakesOnePress) {
    // Expected state after each of two presses, starting with the sound on. With the flag clear
    // the button goes off and on, frames 2 then 1. With it set, the first press only clears the
    // flag and leaves frame 1, and the second switches the sound off, frame 2.
    struct Case {
        bool lev47;
        bool soundAfter1, lev47After1;
        int32_t frameAfter1;
        bool soundAfter2;
        int32_t frameAfter2;
    };
    const Case cases[] = {
        {false, false, false, 2, true, 1},
        {true, true, false, 1, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lev47 ? "LEV47_S set" : "LEV47_S clear");
        PhisicConstants::SOUND = true;
        PhisicConstants::LEV47_S = c.lev47;
        overlay = std::make_unique<NadpisiNaUrovne>(world.layer());
        // Cleared after the build, so that what is recorded below comes from the presses.
        world.runtime().sound.clearRecords();
        pressChild("sound");
        EXPECT_EQ(PhisicConstants::SOUND, c.soundAfter1);
        EXPECT_EQ(PhisicConstants::LEV47_S, c.lev47After1);
        EXPECT_EQ(clipAt(menu(), "sound").currentFrame(), c.frameAfter1);
        if (c.lev47) {
            EXPECT_TRUE(world.runtime().sound.records().empty()) << "volumes untouched";
        }
        pressChild("sound");
        EXPECT_EQ(PhisicConstants::SOUND, c.soundAfter2);
        EXPECT_EQ(clipAt(menu(), "sound").currentFrame(), c.frameAfter2);
        EXPECT_EQ(world.takeClicks(), 0);
        // Takes the clip off the layer before the next pass builds a new overlay, which happens
        // ahead of the old object's deletion.
        overlay->destroy();
    }
}

TEST_F(OverlayTest, SoundButtonShowsTheSettingWhenBuilt) {
    PhisicConstants::SOUND = false;
    overlay = std::make_unique<NadpisiNaUrovne>(world.layer());
    EXPECT_EQ(clipAt(menu(), "sound").currentFrame(), 2);
}

TEST_F(OverlayTest, ClosingFadeCalledDuringTheEntryFadeRunsFifteenFramesThenOneRestart) {
    overlay = std::make_unique<NadpisiNaUrovne>(world.layer());
    world.frames(3);
    // Called three frames into the entering fade, which it must replace. Without a mark the stamps
    // count from the start, so the event falls on 3 + 15 = 18.
    overlay->ZATEM_IN_PROMEZ();
    EXPECT_EQ(fadeSymbol(), "fade_in");
    EXPECT_EQ(world.layer().numChildren(), 2u) << "the entry fade is gone at once";
    EXPECT_FALSE(overlay->hasFrameHandler("entry"));
    world.frames(14);
    EXPECT_EQ(fadeSymbol(), "fade_in");
    EXPECT_EQ(world.events(kSource), Events{});
    world.frames(1);
    EXPECT_EQ(world.events(kSource), Events{"RestartLevel@18"});
    EXPECT_EQ(fadeSymbol(), "none");
    world.frames(50);
    EXPECT_EQ(world.events(kSource), Events{"RestartLevel@18"});
}

TEST_F(OverlayTest, WayToTheVideoRoomEndsInItsOwnEventOnly) {
    overlay = std::make_unique<NadpisiNaUrovne>(world.layer());
    world.frames(40);
    world.mark();
    overlay->ZATEM_TO_CINEMA();
    world.frames(60);
    EXPECT_EQ(world.events(kSource), Events{"GoToGnarlCinema@15"});
    EXPECT_EQ(fadeSymbol(), "none");
}

TEST_F(OverlayTest, ClosingFadeCoversWhatTheLayerHoldsAndLeavesTheButtonsPressable) {
    overlay = std::make_unique<NadpisiNaUrovne>(world.layer());
    // A panel added later on the same layer lies under the closing fade too.
    auto panel = std::make_shared<rt::Container>();
    world.layer().addChild(panel);
    world.frames(12);
    overlay->ZATEM_IN_PROMEZ();
    // The last child index is the topmost, so the fade lies above the panel although the panel was
    // added after the overlay.
    EXPECT_EQ(world.layer().childIndex(overlay->fadeClip()), world.layer().numChildren() - 1);
    // Covering fades take no pointer: the press reaches the button under it.
    EXPECT_TRUE(pressChild("returnmain"));
    world.layer().removeChild(panel.get());
}

TEST_F(OverlayTest, BetweenLevelsFrameKeepsTextsButtonsAndFade) {
    PhisicConstants::RAZRESHENIE_EKRANA = 5;
    overlay = std::make_unique<NadpisiNaUrovne>(world.layer());
    world.frames(4);
    // The jump to frame 10 comes four frames into the fade. Six more finish it, so the jump
    // neither ends nor restarts the count, and the children keep their texts and listeners.
    overlay->SMENA_KADRA(10);
    EXPECT_EQ(menu().currentFrame(), 10);
    EXPECT_EQ(textAt(menu(), "lvl_show.level"), "12");
    EXPECT_EQ(fadeSymbol(), "fade_out");
    world.frames(6);
    EXPECT_EQ(fadeSymbol(), "none");
    world.mark();
    pressChild("returnmain");
    pressChild("hint");
    EXPECT_EQ(world.events(kSource), (Events{"GoTomenu@0", "StartHint@0"}));
}

TEST_F(OverlayTest, PressesOutsideTheButtonsGoToTheLevelBelow) {
    auto scene = std::make_shared<rt::Container>();
    auto bg = std::make_shared<rt::DisplayObject>();
    bg->setShape({rt::Shape::Kind::Rectangle, {0, 0, 1024, 720}, {}});
    scene->addChild(bg);
    // Added before the overlay, so the scene lies beneath it and gets a press only where the
    // overlay lets it through.
    world.layer().addChild(scene);
    overlay = std::make_unique<NadpisiNaUrovne>(world.layer());
    world.frames(10);
    for (rt::Point p : {rt::Point{512, 360}, rt::Point{500, 40}, rt::Point{750, 30}, rt::Point{1000, 700}})
        EXPECT_EQ(world.stage().hitTarget(p), bg.get()) << p.x << "," << p.y;
    overlay->destroy();
    world.layer().removeChild(scene.get());
}

TEST_F(OverlayTest, DestroyInAnyStateLeavesNothing) {
    enum class State { Entering, InLevel, BetweenLevels, Closing, ToCinema, Closed };
    for (State state : {State::Entering, State::InLevel, State::BetweenLevels, State::Closing, State::ToCinema,
                        State::Closed}) {
        SCOPED_TRACE(static_cast<int>(state));
        overlay = std::make_unique<NadpisiNaUrovne>(world.layer());
        // Entering skips these frames and is destroyed three frames into its fade; the other
        // states have theirs behind them.
        if (state != State::Entering) world.frames(12);
        if (state == State::BetweenLevels) overlay->SMENA_KADRA(8);
        if (state == State::Closing || state == State::Closed) overlay->ZATEM_IN_PROMEZ();
        if (state == State::ToCinema) overlay->ZATEM_TO_CINEMA();
        // Fifteen frames let the closing fade run out for Closed, whose event is then dropped by
        // clearEvents; Closing and ToCinema stop at three of fifteen.
        world.frames(state == State::Closed ? 15 : 3);
        world.noteLayers();
        world.clearEvents();
        overlay->destroy();
        EXPECT_FALSE(overlay->VIS());
        // Twice the longest fade, so a handler that outlived destroy would send its event here.
        world.frames(30);
        EXPECT_EQ(world.leftovers(), std::vector<std::string>{});
        EXPECT_EQ(world.events(kSource), Events{});
        overlay.reset();
    }
}

TEST_F(OverlayTest, RebuildAfterDestroyShowsAFreshClipOnTheInLevelFrame) {
    overlay = std::make_unique<NadpisiNaUrovne>(world.layer());
    world.frames(12);
    overlay->SMENA_KADRA(8);
    // A weak pointer does not keep the old clip alive, so its expiry shows that no one holds the
    // clip after destroy.
    std::weak_ptr<rt::DisplayObject> old = overlay->clip()->weak_from_this();
    overlay->destroy();
    world.frames(1);
    EXPECT_TRUE(old.expired());
    PhisicConstants::CURRENT_LEVEL = 13;
    // Reads the statics anew on the same object: level 13 now, and frame 3 again although the old
    // clip stood on 8.
    overlay->VOSSTANOVLENIE_MENU();
    EXPECT_EQ(menu().currentFrame(), 3);
    EXPECT_EQ(textAt(menu(), "lvl_show.level"), "13");
    EXPECT_TRUE(overlay->VIS());
}

// The document's road on "RestartLevel": it destroys the overlay and rebuilds it for the next
// level while it hears the event.
TEST_F(OverlayTest, DocumentMayDestroyAndRebuildTheOverlayInsideItsEvent) {
    overlay = std::make_unique<NadpisiNaUrovne>(world.layer());
    world.frames(11);
    int rebuilt = 0;
    // Runs inside the dispatch at the end of the closing fade. Whatever follows the dispatch must
    // not take down the new entering fade, which is why fade_out is expected afterwards.
    overlay->addEventListener(game::AllEvents::RESTART_LEVEL, this, "clean", [&](rt::Event&) {
        overlay->destroy();
        overlay->VOSSTANOVLENIE_MENU();
        ++rebuilt;
    });
    overlay->ZATEM_IN_PROMEZ();
    world.frames(15);
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(fadeSymbol(), "fade_out");
    world.frames(10);
    EXPECT_EQ(world.layer().numChildren(), 1u);
    overlay->removeListenersOf(this);
    world.noteLayers();
    overlay->destroy();
    EXPECT_EQ(world.leftovers(), std::vector<std::string>{});
}

TEST_F(OverlayTest, CatalogueHasWhatTheOverlayAddresses) {
    // Each row gives a child path, empty for the symbol itself, and its frame count, 0 for the
    // text fields. The ten frames cover the 8 and 10 the tests jump to, sound needs two for on and
    // off, and hint needs the third that a build shows.
    screentest::expectSymbol("menu_game", {{"", 10},
                                           {"sound", 2, true},
                                           {"hint", 3, true},
                                           {"returnmain", 1, true},
                                           {"lvl_show", 17},
                                           {"lvl_show.level", 0},
                                           {"medals", 0},
                                           {"cats", 0}});
}

}  // namespace
