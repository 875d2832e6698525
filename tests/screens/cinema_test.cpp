// The video room: entering and leaving on its counting-up counter, the video button following
// the kit adapter's state (waiting, ready, playing, none found), the reward and its two sounds,
// and DESTROY in any state. The adapter's state is set here as the adapter sets it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/AllEvents.hpp"
#include "game/AllReklama.hpp"
#include "game/ClassState.hpp"
#include "game/PhisicConstants.hpp"
#include "game/Zvuki.hpp"
#include "game/screens/GnarlCinema.hpp"
#include "tests/screens/between_symbols.hpp"
#include "tests/support/screen_harness.hpp"

namespace {

using game::AllReklama;
using game::GnarlCinema;
using game::PhisicConstants;
using screentest::ScreenWorld;
using screentest::clipAt;
using screentest::textAt;
using Events = std::vector<std::string>;
using Frame = GnarlCinema::VideoFrame;

constexpr const char* kSource = "GnarlCinema";

class CinemaTest : public testing::Test {
protected:
    // The body runs after world has been constructed. The 4 set here is also the frame that the
    // first test expects of the room's clip, and the 1000 hints are the base against which a
    // reward shows as 1001.
    CinemaTest() {
        game::resetAllClassState();
        PhisicConstants::RAZRESHENIE_EKRANA = 4;
        PhisicConstants::HINTS_INT = 1000;
    }
    ~CinemaTest() override {
        room.reset();
        game::resetAllClassState();
    }
    // Event frames and sounds count from this call: mark() makes it frame 0, and sounds remembers
    // how many records there were already. Release a room still held before calling, because the
    // assignment destroys the old one after the new one has been built.
    void open() {
        room = std::make_unique<GnarlCinema>(world.layer());
        // The document publishes the room's code as soon as it has built it.
        PhisicConstants::ANDROID_BACK = game::BackKey::cinema;
        world.mark();
        world.clearEvents();
        world.takeClicks();
        sounds = world.runtime().sound.records().size();
    }
    rt::Clip& sprite() { return *room->clip(); }
    int32_t button() { return clipAt(sprite(), "startads").currentFrame(); }
    // The kit adapter at the finish of a played video.
    void videoFinished(bool rewarded) {
        // The two kinds of finish differ in the count alone; the room gets the same ZAPL_CINEMA
        // either way. VIDEO_AV is cleared to stand for a next video that is not loaded yet.
        if (rewarded) PhisicConstants::HINTS_INT += PhisicConstants::HINTS_FOR_PROSMOTR;
        AllReklama::VIDEO_AV = false;
        PhisicConstants::ZAPL_CINEMA = true;
    }
    // One-shot sounds since open(), as "name@frame" (frame of the room).
    std::vector<std::string> heard() {
        std::vector<std::string> out;
        // The records are read from the index noted in open() and left in place, so a later call
        // repeats the earlier sounds and two sizes can be compared. Menu clicks are skipped;
        // takeClicks() counts those.
        const auto& records = world.runtime().sound.records();
        for (size_t i = sounds; i < records.size(); ++i)
            if (records[i].kind == rt::SoundRecord::Kind::Play && records[i].sound != "menu_click")
                out.push_back(records[i].sound);
        return out;
    }

    ScreenWorld world;
    std::unique_ptr<GnarlCinema> room;
    size_t sounds = 0;
};

TEST_F(CinemaTest, OpensInHintModeWithTheCountStopsTheMusicAndMakesReturnLiveAfterTheFade) {
    game::Zvuki::MAIN_MENU_MUSIC();
    // Values left as if from an earlier visit; opening the room has to clear both before its
    // frames begin.
    PhisicConstants::ZAPL_CINEMA = true;
    PhisicConstants::SOST_GNARLCINEMA = 3;
    open();
    EXPECT_EQ(game::Zvuki::RETURN_NOMER(), -2);
    EXPECT_FALSE(PhisicConstants::ZAPL_CINEMA);
    EXPECT_EQ(PhisicConstants::SOST_GNARLCINEMA, 0);
    EXPECT_EQ(sprite().currentFrame(), 4);
    EXPECT_EQ(clipAt(sprite(), "cin_in").currentFrame(), 1);
    EXPECT_EQ(textAt(sprite(), "cin_in.hints"), "1000");
    EXPECT_EQ(button(), Frame::waiting);
    ASSERT_NE(room->fadeClip(), nullptr);
    EXPECT_EQ(room->fadeClip()->symbolName(), "fade_out");
    EXPECT_TRUE(room->isWired(screentest::at(sprite(), "startads")));
    EXPECT_EQ(room->counter(), 90);

    // The counter starts at 90 and goes up by one a frame. After nine frames it is 99 and the
    // return button is still dead; the tenth brings 100, removes the fade and attaches the
    // listener.
    world.frames(9);
    EXPECT_FALSE(room->isWired(screentest::at(sprite(), "returnmain")));
    world.frames(1);
    EXPECT_EQ(room->counter(), 100);
    EXPECT_EQ(room->fadeClip(), nullptr);
    EXPECT_TRUE(room->isWired(screentest::at(sprite(), "returnmain")));
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, game::BackKey::cinema);
}

TEST_F(CinemaTest, OpenedWithAReadyVideoShowsItAtOnceAndBackLeavesWithinTenFrames) {
    AllReklama::VIDEO_AV = true;
    open();
    EXPECT_EQ(button(), Frame::ready);
    world.frames(3);
    room->clickMAIN();
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, game::BackKey::swallow);
    EXPECT_EQ(world.takeClicks(), 1);
    world.frames(20);
    // Back was taken at frame 3 and the menu event comes ten frames later, at 13. The remaining
    // ten frames show that it is sent once.
    EXPECT_EQ(world.events(kSource), Events{"GoTomenu@13"});
    // The leave began during the entering fade: the return button never went live.
    EXPECT_FALSE(room->isWired(screentest::at(sprite(), "returnmain")));
}

TEST_F(CinemaTest, ReturnButtonLeavesTenFramesAfterItsPress) {
    open();
    world.frames(30);
    rt::Clip& ret = clipAt(sprite(), "returnmain");
    EXPECT_TRUE(world.press(ret));
    EXPECT_TRUE(ret.isPlaying());
    EXPECT_EQ(room->fadeClip()->symbolName(), "fade_in");
    // The press listeners go at once, together with the handler checked below, so nothing can
    // start a video or a second leave under the covering fade.
    EXPECT_EQ(room->wiredCount(), 0u);
    EXPECT_FALSE(room->hasFrameHandler("renderState"));
    world.frames(9);
    EXPECT_EQ(world.events(kSource), Events{});
    world.frames(1);
    EXPECT_EQ(world.events(kSource), Events{"GoTomenu@40"});
    EXPECT_EQ(room->counter(), 500);
    // The covering fade stays until the document destroys the room.
    ASSERT_NE(room->fadeClip(), nullptr);
    world.frames(30);
    EXPECT_EQ(world.events(kSource), Events{"GoTomenu@40"});
}

TEST_F(CinemaTest, AVideoThatBecomesReadyTurnsTheButtonOnTheNextFrame) {
    open();
    world.frames(40);
    PhisicConstants::ANDROID_BACK = game::BackKey::swallow;
    AllReklama::VIDEO_AV = true;
    EXPECT_EQ(button(), Frame::waiting);
    world.frames(1);
    EXPECT_EQ(button(), Frame::ready);
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, game::BackKey::cinema);
    EXPECT_EQ(room->waitingFrames(), 0);
}

TEST_F(CinemaTest, VideoButtonActsOnlyOnItsReadyFrame) {
    open();
    world.frames(12);
    // The frames are set by hand with no video available. The press does reach the button, as its
    // result shows, but it must be ignored on these three.
    for (int32_t frame : {Frame::waiting, Frame::playing, Frame::none}) {
        clipAt(sprite(), "startads").showFrame(frame);
        EXPECT_TRUE(world.press(sprite(), "startads"));
        EXPECT_EQ(button(), frame);
    }
    EXPECT_EQ(world.events(kSource), Events{});
    AllReklama::VIDEO_AV = true;
    world.frames(1);
    world.press(sprite(), "startads");
    EXPECT_EQ(button(), Frame::playing);
    EXPECT_EQ(world.events(kSource), Events{"StartVideoAdds@13"});
    EXPECT_EQ(world.takeClicks(), 0);
    // Playing: a second press does nothing.
    world.press(sprite(), "startads");
    EXPECT_EQ(world.events(kSource).size(), 1u);
}

TEST_F(CinemaTest, RewardedFinishRaisesTheCountOnceWithBothSounds) {
    AllReklama::VIDEO_AV = true;
    open();
    world.frames(20);
    world.press(sprite(), "startads");
    PhisicConstants::ANDROID_BACK = game::BackKey::swallow;  // the document, while it plays
    world.frames(50);
    EXPECT_EQ(button(), Frame::playing);
    // The press came at frame 20 and 50 more ran, so the finish is noticed at frame 71. There the
    // first sound, the new text and the saving event come together. The second sound follows 20
    // frames later, which is why 19 frames still show one sound.
    videoFinished(true);
    world.frames(1);
    EXPECT_EQ(textAt(sprite(), "cin_in.hints"), "1001");
    EXPECT_EQ(button(), Frame::waiting);
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, game::BackKey::cinema);
    EXPECT_FALSE(PhisicConstants::ZAPL_CINEMA);
    EXPECT_TRUE(clipAt(sprite(), "startads.congrat").isPlaying());
    EXPECT_EQ(heard(), std::vector<std::string>{"mg_win"});
    world.frames(19);
    EXPECT_EQ(heard(), std::vector<std::string>{"mg_win"});
    world.frames(1);
    EXPECT_EQ(heard(), (std::vector<std::string>{"mg_win", "cinem_dud"}));
    world.frames(100);
    EXPECT_EQ(world.events(kSource), (Events{"StartVideoAdds@20", "SavingFunction@71"}));
    EXPECT_EQ(heard().size(), 2u);
    // The next video is offered as the first was.
    AllReklama::VIDEO_AV = true;
    world.frames(1);
    EXPECT_EQ(button(), Frame::ready);
}

TEST_F(CinemaTest, FinishWithoutRewardGoesBackToWaitingThenToTheNextVideo) {
    AllReklama::VIDEO_AV = true;
    open();
    world.frames(20);
    world.press(sprite(), "startads");
    PhisicConstants::ANDROID_BACK = game::BackKey::swallow;
    world.frames(10);
    // Apart from the count this is the same finish as in the rewarded test: no sound, no saving
    // event and an unchanged text, yet the back code must return to cinema.
    videoFinished(false);
    world.frames(1);
    EXPECT_EQ(button(), Frame::waiting);
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, game::BackKey::cinema);
    EXPECT_EQ(textAt(sprite(), "cin_in.hints"), "1000");
    EXPECT_EQ(heard(), std::vector<std::string>{});
    world.frames(30);
    EXPECT_EQ(button(), Frame::waiting);
    AllReklama::VIDEO_AV = true;
    world.frames(1);
    EXPECT_EQ(button(), Frame::ready);
    EXPECT_FALSE(PhisicConstants::ZAPL_CINEMA);
    EXPECT_EQ(world.events(kSource), Events{"StartVideoAdds@20"});
}

TEST_F(CinemaTest, FinishWithoutRewardAndTheNextVideoReadyAtOnceShowsReady) {
    AllReklama::VIDEO_AV = true;
    open();
    world.frames(20);
    world.press(sprite(), "startads");
    // videoFinished() is not used because it clears VIDEO_AV. With that flag left true the button
    // goes from playing to ready within one frame.
    PhisicConstants::ZAPL_CINEMA = true;  // finished; the next one is already there
    world.frames(1);
    EXPECT_EQ(button(), Frame::ready);
    EXPECT_FALSE(PhisicConstants::ZAPL_CINEMA);
}

TEST_F(CinemaTest, NoVideoWithinTheWaitShowsNoneOnThe1502ndFrameAndALaterVideoStillComes) {
    open();
    // The wait ends in two steps. Frame 1501 raises MODE_NO_VIDEO while the button still shows
    // waiting; frame 1502 turns the button to none and puts the mode back to 0. The 3000 frames
    // after that show that the button stays on none until a video comes.
    world.frames(1500);
    EXPECT_EQ(PhisicConstants::SOST_GNARLCINEMA, 0);
    world.frames(1);
    EXPECT_EQ(PhisicConstants::SOST_GNARLCINEMA, GnarlCinema::MODE_NO_VIDEO);
    EXPECT_EQ(button(), Frame::waiting);
    world.frames(1);
    EXPECT_EQ(PhisicConstants::SOST_GNARLCINEMA, 0);
    EXPECT_EQ(button(), Frame::none);
    world.frames(3000);
    EXPECT_EQ(button(), Frame::none);
    EXPECT_EQ(PhisicConstants::SOST_GNARLCINEMA, 0);
    AllReklama::VIDEO_AV = true;
    world.frames(1);
    EXPECT_EQ(button(), Frame::ready);
    // The return button and the back action still leave.
    world.mark();
    world.clearEvents();
    world.press(sprite(), "returnmain");
    world.frames(10);
    EXPECT_EQ(world.events(kSource), Events{"GoTomenu@10"});
}

TEST_F(CinemaTest, DestroyInAnyStateLeavesNothing) {
    enum class State { Entering, Waiting, Playing, Rewarded, NoVideo, Leaving, Left };
    for (State state : {State::Entering, State::Waiting, State::Playing, State::Rewarded, State::NoVideo,
                        State::Leaving, State::Left}) {
        SCOPED_TRACE(static_cast<int>(state));
        AllReklama::VIDEO_AV = state == State::Playing || state == State::Rewarded;
        PhisicConstants::HINTS_INT = 1000;
        open();
        // Twelve frames take the room past its ten-frame entrance, so the return button is live
        // for the Leaving and Left cases.
        if (state != State::Entering) world.frames(12);
        if (state == State::Playing || state == State::Rewarded) world.press(sprite(), "startads");
        if (state == State::Rewarded) {
            videoFinished(true);
            world.frames(2);  // the second reward sound is still to come
        }
        // 12 and 1495 make 1507 frames, past the 1502 at which none is shown.
        if (state == State::NoVideo) world.frames(1495);
        if (state == State::Leaving || state == State::Left) world.press(sprite(), "returnmain");
        if (state == State::Left) world.frames(10);
        world.noteLayers();
        const size_t before = world.events(kSource).size();
        const size_t soundsBefore = heard().size();
        // The second call must change nothing. The 40 frames after it outlast both the ten-frame
        // leave and the 20-frame delay of the second sound, so anything still pending would show
        // up.
        room->DESTROY();
        room->DESTROY();
        world.frames(40);
        EXPECT_EQ(world.leftovers(), std::vector<std::string>{});
        EXPECT_EQ(world.events(kSource).size(), before);
        EXPECT_EQ(heard().size(), soundsBefore) << "nothing heard after destroy";
        room.reset();
    }
}

// The document destroys the room while it hears "GoTomenu".
TEST_F(CinemaTest, DocumentMayDestroyTheRoomInsideItsEvent) {
    open();
    // The event comes while frames run, ten after the press, so DESTROY() is called in the middle
    // of the room's own frame step. The 12 frames below carry the test beyond it.
    room->addEventListener(game::AllEvents::GO_TO_MENU, this, "leave", [&](rt::Event&) { room->DESTROY(); });
    world.frames(12);
    world.noteLayers();
    world.press(sprite(), "returnmain");
    world.frames(12);
    EXPECT_EQ(world.leftovers(), std::vector<std::string>{});
    room->removeListenersOf(this);
}

TEST_F(CinemaTest, CatalogueHasWhatTheRoomAddresses) {
    // The empty path checks the room's clip itself. The four frames of startads are the waiting,
    // ready, playing and none states that the tests compare.
    screentest::expectSymbol("gnarlcinema", {{"", 5},
                                             {"cin_in", 2},
                                             {"cin_in.hints", 0},
                                             {"startads", 4, true},
                                             {"startads.congrat", 40},
                                             {"returnmain", 10, true}});
}

}  // namespace
