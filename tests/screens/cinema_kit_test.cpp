// The video room with the real kit adapter over the kit's desktop stand-in: the room asks for a
// video, shows it ready, the document's answer plays it, and its rewarded finish adds one hint.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "extensions/brindlex_desktop.hpp"
#include "game/AllEvents.hpp"
#include "game/AllReklama.hpp"
#include "game/ClassState.hpp"
#include "game/PhisicConstants.hpp"
#include "game/screens/GnarlCinema.hpp"
#include "sdk/nativeextensions/sdk/Brindlex.hpp"
#include "tests/support/screen_harness.hpp"

namespace {

using game::AllReklama;
using game::GnarlCinema;
using game::PhisicConstants;
using Frame = GnarlCinema::VideoFrame;

class CinemaKitTest : public testing::Test {
protected:
    CinemaKitTest() {
        game::resetAllClassState();
    }
    ~CinemaKitTest() override {
        room.reset();
        game::resetAllClassState();
    }
    void boot(ext::BrindlexProfile profile) {
        world.runtime().device.setPlatform("android");
        ext::registerBrindlexDesktop(world.runtime(), std::move(profile));
        AllReklama::INITIALISATION();
        world.frames(5);
        ASSERT_TRUE(AllReklama::STATUS_FOR_ALL_LIBRARIES);
    }
    // The room as the document opens it, with its answer to "StartVideoAdds".
    void open() {
        room = std::make_unique<GnarlCinema>(world.layer());
        room->addEventListener(game::AllEvents::START_VIDEO_ADDS, this, "play", [](rt::Event&) {
            AllReklama::SHOW_VIDEO_APP();
            PhisicConstants::ANDROID_BACK = game::BackKey::swallow;
        });
        world.mark();
        world.clearEvents();
    }
    int32_t button() { return screentest::clipAt(*room->clip(), "startads").currentFrame(); }
    // Frames run until the button shows the frame, at most `limit`; -1 when it never does.
    int32_t until(int32_t frame, int32_t limit) {
        for (int32_t n = 0; n <= limit; ++n) {
            if (button() == frame) return n;
            world.frames(1);
        }
        return -1;
    }

    screentest::ScreenWorld world;
    std::unique_ptr<GnarlCinema> room;
};

TEST_F(CinemaKitTest, RequestedVideoTurnsReadyAndItsRewardedFinishAddsOneHint) {
    boot({});
    PhisicConstants::HINTS_INT = 1000;
    open();
    EXPECT_EQ(button(), Frame::waiting);
    EXPECT_GE(until(Frame::ready, 100), 1);
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, game::BackKey::cinema);
    world.frames(20);
    ASSERT_TRUE(world.press(*room->clip(), "startads"));
    EXPECT_EQ(button(), Frame::playing);
    EXPECT_GE(until(Frame::waiting, 200), 1);
    EXPECT_EQ(PhisicConstants::HINTS_INT, 1001);
    EXPECT_EQ(screentest::textAt(*room->clip(), "cin_in.hints"), "1001");
    const std::vector<std::string> events = world.events("GnarlCinema");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].substr(0, 15), "SavingFunction@");
    // The adapter asked for the next one, and the room offers it.
    EXPECT_GE(until(Frame::ready, 100), 1);
    room->removeListenersOf(this);
}

TEST_F(CinemaKitTest, WithoutAnyVideoTheRoomGivesUpAfterItsWait) {
    ext::BrindlexProfile profile;
    profile.rewardedVideo = false;
    boot(profile);
    open();
    EXPECT_EQ(until(Frame::none, 1600), 1502);
    room->removeListenersOf(this);
}

}  // namespace
