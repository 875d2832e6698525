// The screen pattern on a small screen of its own: entering under the uncovering fade, leaving
// under the covering one with an action code, the sound button and a destroy in any state.
#include <gtest/gtest.h>

#include "game/AllEvents.hpp"
#include "game/PhisicConstants.hpp"
#include "game/screens/Screen.hpp"
#include "tests/support/screen_harness.hpp"

namespace {

using game::PhisicConstants;
using screentest::ScreenWorld;
using screentest::clipAt;

// Tests the base Screen through a minimal subclass, with its one symbol given as JSON and loaded
// by the fixture before a screen is made. The subclass runs both fades through one frame handler
// and one countdown: entering counts down to 0, and leaving counts down to the action code.
// Presses go in through ScreenWorld, which also collects clicks, reported events and whatever a
// destroyed screen leaves behind. The PhisicConstants statics for sound and the back key are
// shared with the screen, so the tests read them directly.
constexpr const char* kSymbols = R"({"symbols": {
  "pattern_screen": {
    "frames": 5, "actions": {"1": ["stop"]},
    "children": [
      {"name": "bg", "shape": {"rect": [0, 0, 1024, 720]}},
      {"name": "early", "x": 10, "y": 10, "shape": {"rect": [0, 0, 100, 50]}, "hand": true},
      {"name": "late", "x": 200, "y": 10, "shape": {"rect": [0, 0, 100, 50]}, "hand": true},
      {"name": "go", "x": 400, "y": 10, "shape": {"rect": [0, 0, 100, 50]}, "hand": true},
      {"name": "snd", "x": 600, "y": 10, "frames": 2, "actions": {"1": ["stop"], "2": ["stop"]},
       "shape": {"rect": [0, 0, 60, 60]}, "hand": true}
    ]
  }
}})";

// The pattern in its plainest form: "early" live at once, "late" and "snd" once the entering
// fade ends; "go" leaves with action 200 ("GoTomenu"); back code 7 when live.
class PatternScreen : public game::Screen {
public:
    // The final true on a wire makes the press sound a click, which snd goes without. go has no
    // such flag either, yet its press still counts one click, as leaving sounds its own.
    explicit PatternScreen(rt::Container& layer) : Screen(layer, "PatternScreen") {
        clip_ = addClip("pattern_screen");
        wire(child(*clip_, "early"), "clickEarly", [this](rt::Event&) { ++earlyPresses; }, true);
        wire(child(*clip_, "go"), "clickGo", [this](rt::Event&) { leave(); });
        showSound(clipAt(*clip_, "snd"));
        beginEntering("render", [this] { render(); });
    }
    // The counter starts at the action code plus the ten frames of the fade, so 200 gives 210 and
    // render() meets 200 on the tenth frame.
    void leave() {
        beginLeave(200, "render", [this] { render(); });
    }
    void destroy() {
        // Handlers go before the clip, because the wired lambdas refer to objects inside it.
        tearDown();
        dropClip(clip_);
    }
    rt::Clip& clip() { return *clip_; }
    int earlyPresses = 0;
    int latePresses = 0;

private:
    // Serves both fades, told apart by the counter alone. A leave on the fifth frame replaces a
    // small rest with 210, so the count stops at 200 and never passes through 0; the entering
    // branch is then skipped for good.
    void render() {
        --otchet;
        if (otchet == 0) {
            // Detaches render and removes the entering fade. Were the handler left on, the counter
            // would go on below zero every frame.
            endEntering("render");
            wire(child(*clip_, "late"), "clickLate", [this](rt::Event&) { ++latePresses; }, true);
            rt::Clip& snd = clipAt(*clip_, "snd");
            // snd is captured by reference and belongs to clip_, so this wire must not outlive the
            // clip.
            wire(snd, "clickSound", [this, &snd](rt::Event&) { flipSound(snd); });
            publishBack(7);
        } else if (otchet == 200) {
            // Detached before the report, because a listener may destroy the screen inside it;
            // nothing of the screen is touched afterwards. Without the detach, the count would run
            // on from 200 to 0 and make the buttons of the entering end live.
            detach("render");
            report(game::AllEvents::GO_TO_MENU);
        }
    }
    rt::ClipPtr clip_;
};

class PatternTest : public testing::Test {
protected:
    // finish() follows the last loadText(), and both run before a test body can ask for
    // pattern_screen.
    PatternTest() {
        world.runtime().catalogue.loadText(kSymbols, "pattern.json");
        world.runtime().catalogue.finish();
    }
    ScreenWorld world;
};

TEST_F(PatternTest, FadeGoesAndButtonsGoLiveOnTheTenthFrameAndStayLive) {
    PatternScreen screen(world.layer());
    rt::Clip& clip = screen.clip();
    ASSERT_NE(screen.fadeClip(), nullptr);
    EXPECT_EQ(screen.fadeClip()->symbolName(), "fade_out");
    EXPECT_EQ(world.layer().childIndex(screen.fadeClip()), 1u) << "the fade lies above the screen";
    EXPECT_EQ(clip.currentFrame(), PhisicConstants::RAZRESHENIE_EKRANA);

    // The fade takes no pointer: the live-at-once button reacts beneath it.
    EXPECT_TRUE(world.press(clip, "early"));
    EXPECT_EQ(screen.earlyPresses, 1);
    EXPECT_EQ(world.takeClicks(), 1);

    world.frames(9);
    EXPECT_NE(screen.fadeClip(), nullptr);
    // press() tells whether the object was hit, not whether anything reacted, so it is true for an
    // unwired button. The counter on the next line is the real check.
    EXPECT_TRUE(world.press(clip, "late"));
    EXPECT_EQ(screen.latePresses, 0) << "not live before the tenth frame";
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, 0);

    world.frames(1);
    EXPECT_EQ(screen.fadeClip(), nullptr);
    EXPECT_EQ(world.layer().numChildren(), 1u);
    EXPECT_FALSE(screen.hasFrameHandler("render"));
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, 7);

    // A long wait after the entering end: the button must stay live, and no action may be reported
    // without a leave.
    world.frames(500);
    EXPECT_TRUE(world.press(clip, "late"));
    EXPECT_EQ(screen.latePresses, 1);
    EXPECT_EQ(world.takeClicks(), 1);
    EXPECT_TRUE(world.events().empty());
    screen.destroy();
}

TEST_F(PatternTest, LeaveDuringTheEnteringFade) {
    PatternScreen screen(world.layer());
    rt::Clip& clip = screen.clip();
    // Four frames in, the counter is at 6 when the leave overwrites it.
    world.frames(4);
    world.mark();
    EXPECT_TRUE(world.press(clip, "go"));
    // The entering fade is gone at once, a covering one lies over the screen.
    ASSERT_NE(screen.fadeClip(), nullptr);
    EXPECT_EQ(screen.fadeClip()->symbolName(), "fade_in");
    EXPECT_EQ(world.layer().numChildren(), 2u);
    EXPECT_EQ(screen.counter(), 210);
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, -1);
    EXPECT_EQ(world.takeClicks(), 1);
    EXPECT_TRUE(world.press(clip, "early"));
    EXPECT_EQ(screen.earlyPresses, 0) << "unwired by the leave";

    // Nine frames take 210 to 201, and the tenth reaches 200 and reports.
    world.frames(9);
    EXPECT_TRUE(world.events().empty());
    world.frames(1);
    EXPECT_EQ(world.events(), std::vector<std::string>{"GoTomenu@10"});
    EXPECT_FALSE(screen.hasFrameHandler("render"));
    // The covering fade stays until destroy.
    EXPECT_NE(screen.fadeClip(), nullptr);

    // More than the 200 frames a countdown still running from 200 would need to reach 0, so a
    // render left attached would have wired late and snd by now.
    world.frames(300);
    EXPECT_TRUE(world.press(clip, "late"));
    EXPECT_TRUE(world.press(clip, "snd"));
    EXPECT_EQ(screen.latePresses, 0) << "the buttons of the entering end never went live";
    EXPECT_TRUE(PhisicConstants::SOUND);
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, -1);
    EXPECT_EQ(world.events().size(), 1u);
    world.noteLayers();
    screen.destroy();
    world.frames(1);
    EXPECT_EQ(world.leftovers(), std::vector<std::string>{});
}

TEST_F(PatternTest, SoundButtonTwiceRestoresSettingAndFrame) {
    PatternScreen screen(world.layer());
    world.frames(10);
    rt::Clip& snd = clipAt(screen.clip(), "snd");
    EXPECT_EQ(snd.currentFrame(), 1);
    EXPECT_TRUE(world.press(snd));
    EXPECT_FALSE(PhisicConstants::SOUND);
    EXPECT_EQ(snd.currentFrame(), 2);
    // Silence has two valid forms: no music channel at all, or one with its volume at 0.
    ASSERT_TRUE(game::Zvuki::musicChannel() == nullptr || game::Zvuki::musicChannel()->transform().volume == 0);
    EXPECT_TRUE(world.press(snd));
    EXPECT_TRUE(PhisicConstants::SOUND);
    EXPECT_EQ(snd.currentFrame(), 1);
    EXPECT_EQ(world.takeClicks(), 0) << "the sound button makes no click";
    screen.destroy();
}

TEST_F(PatternTest, SoundButtonShowsTheSettingWhenBuilt) {
    // Set before the construction, since the constructor shows the setting on the button long
    // before the button is wired.
    PhisicConstants::SOUND = false;
    PatternScreen screen(world.layer());
    EXPECT_EQ(clipAt(screen.clip(), "snd").currentFrame(), 2);
    EXPECT_TRUE(world.press(screen.clip(), "early"));
    EXPECT_EQ(world.takeClicks(), 0) << "no click while sound is off";
    screen.destroy();
}

// Destroy in every state leaves no clip, fade, handler or listener.
TEST_F(PatternTest, DestroyInAnyStateLeavesNothing) {
    // framesBefore run first, then the optional leave, then framesAfter, and the destroy comes
    // last.
    struct Case {
        const char* name;
        int32_t framesBefore;
        bool leave;
        int32_t framesAfter;
    };
    // The fade ends on frame 10, so 3 is inside it and 20 is past it. After a leave, 4 stops
    // within the covering fade, while 15 lies beyond the report, where the fade is still up.
    for (const Case& c : {Case{"entering", 3, false, 0}, Case{"live", 20, false, 0},
                          Case{"covering fade", 20, true, 4}, Case{"after the action", 20, true, 15},
                          Case{"leave during entering", 2, true, 3}}) {
        SCOPED_TRACE(c.name);
        auto screen = std::make_unique<PatternScreen>(world.layer());
        world.frames(c.framesBefore);
        if (c.leave) screen->leave();
        world.frames(c.framesAfter);
        world.noteLayers();
        screen->destroy();
        world.frames(1);
        EXPECT_EQ(world.leftovers(), std::vector<std::string>{});
        EXPECT_EQ(screen->wiredCount(), 0u);
        world.clearEvents();
        // Thirty frames outlast the ten of a leave cut short by the destroy, so a surviving
        // handler would have reported.
        world.frames(30);
        EXPECT_TRUE(world.events().empty()) << "nothing is reported after destroy";
    }
}

TEST_F(PatternTest, ScreenDestroyedFromItsOwnReport) {
    auto screen = std::make_unique<PatternScreen>(world.layer());
    screen->addEventListener(game::AllEvents::GO_TO_MENU, this, "onMenu", [&](rt::Event&) {
        world.noteLayers();
        screen->destroy();
        // The listener runs inside the screen's own report(), so deleting the screen here would
        // pull the object from under a running method. Handing it to the stage puts the deletion
        // off and leaves the local pointer null, as checked below.
        world.stage().releaseLater(std::move(screen));
    });
    world.frames(10);
    EXPECT_TRUE(world.press(screen->clip(), "go"));
    world.frames(10);
    EXPECT_EQ(screen, nullptr);
    world.frames(1);
    EXPECT_EQ(world.leftovers(), std::vector<std::string>{});
}

}  // namespace
