// The kit adapter over the facade: consent, rewarded videos, analytics and the ids, with the
// recording fake and the desktop stand-in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "extensions/brindlex_desktop.hpp"
#include "extensions/brindlex_fake.hpp"
#include "game/AllReklama.hpp"
#include "game/ClassState.hpp"
#include "game/PhisicConstants.hpp"
#include "game/Zvuki.hpp"
#include "runtime/runtime.hpp"
#include "sdk/nativeextensions/sdk/Brindlex.hpp"

namespace {

using game::AllReklama;
using game::PhisicConstants;

class ReklamaTest : public ::testing::Test {
protected:
    // The classes under test keep static state that outlives a test object, so it is reset before
    // the test body and again afterwards. `runtime` is a member and already exists when this body
    // runs.
    ReklamaTest() {
        game::resetAllClassState();
        runtime.log.setStderr(false);
    }
    // The body of a destructor runs before the members are destroyed, so the reset happens while
    // `runtime` and `fake` are still there.
    ~ReklamaTest() override {
        game::resetAllClassState();
    }
    // The platform is set before any call to the adapter, because it decides whether the kit is
    // used at all. "none" stands for a platform without support.
    void withFake(const char* platform = "android") {
        runtime.device.setPlatform(platform);
        fake = ext::BrindlexFake::install(runtime.extensions);
    }
    // Raises an event as the kit would and then delivers what is pending, so that the handlers
    // have run before the next line of the test checks their effect.
    void raise(const std::string& code, const std::string& payload) {
        fake->raise(code, payload);
        runtime.stage.deliverPending();
    }
    size_t calls(const char* name) const { return fake->callsOf(name).size(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runtime.step();
    }

    // Declared before `fake`, so it is destroyed after the fixture's own pointer to the fake is
    // released.
    rt::Runtime runtime;
    std::shared_ptr<ext::BrindlexFake> fake;
};

TEST_F(ReklamaTest, NothingReachesTheKitWhereItIsNotSupported) {
    withFake("none");
    AllReklama::INITIALISATION();
    // Consent is forced on so that it cannot be what holds the video calls back. Only the platform
    // is left to explain the empty call list.
    AllReklama::STATUS_FOR_ALL_LIBRARIES = true;
    AllReklama::CACH_VIDEO_APP();
    AllReklama::SHOW_VIDEO_APP();
    AllReklama::LEVEL_START("1");
    AllReklama::Privacy_Main_Menu_Function();
    EXPECT_THAT(fake->callNames(), ::testing::IsEmpty());
    // A video that does start sets `IS_INTER` to 2, so -1 shows that `SHOW_VIDEO_APP` stopped
    // before that point.
    EXPECT_EQ(AllReklama::IS_INTER, -1);
}

TEST_F(ReklamaTest, ConsentIsKeptOnceAcceptedAndGatesTheVideoRequest) {
    withFake();
    AllReklama::INITIALISATION();
    ASSERT_EQ(calls("ffiCheckPrivacyPolicy"), 1u);
    // Asked for before any consent answer, so the request must not reach the kit. The same call
    // after acceptance is the first one counted.
    AllReklama::CACH_VIDEO_APP();
    EXPECT_EQ(calls("ffiRequestRewardVideo"), 0u) << "before consent";
    raise("PRIVACY_POLICY_STATUS", R"({"accepted":false})");
    EXPECT_FALSE(AllReklama::STATUS_FOR_ALL_LIBRARIES);
    raise("PRIVACY_POLICY_STATUS", R"({"accepted":true})");
    EXPECT_TRUE(AllReklama::STATUS_FOR_ALL_LIBRARIES);
    // Acceptance latches: once `STATUS_FOR_ALL_LIBRARIES` is true, a later refusal does not take
    // it back.
    raise("PRIVACY_POLICY_STATUS", R"({"accepted":false})");
    EXPECT_TRUE(AllReklama::STATUS_FOR_ALL_LIBRARIES) << "a refusal after an acceptance";

    AllReklama::CACH_VIDEO_APP();
    ASSERT_EQ(calls("ffiRequestRewardVideo"), 1u);
    // Both argument lists are turned into text, so a mismatch prints readable values. The kit
    // receives these two words literally.
    EXPECT_EQ(rt::describe(fake->callsOf("ffiRequestRewardVideo")[0].args), rt::describe({std::string("location"), std::string("rewardType")}));
    // The type is matched without regard to case. Once `VIDEO_AV` is set, a further
    // `CACH_VIDEO_APP` asks for nothing.
    raise("AD_AVAILABLE", R"({"type":"REWARDVIDEO"})");
    EXPECT_TRUE(AllReklama::VIDEO_AV);
    AllReklama::CACH_VIDEO_APP();
    EXPECT_EQ(calls("ffiRequestRewardVideo"), 1u) << "a video is ready";
}

TEST_F(ReklamaTest, AvailabilityByTypeAndTheNoVideoSignal) {
    withFake();
    AllReklama::INITIALISATION();
    // This type starts the other apps' display at once and leaves the video flag alone. Unknown
    // and missing types do neither.
    raise("AD_AVAILABLE", R"({"type":"moreApps"})");
    EXPECT_EQ(calls("ffiPlayMoreApps"), 1u);
    EXPECT_FALSE(AllReklama::VIDEO_AV);
    raise("AD_AVAILABLE", R"({"type":"other"})");
    raise("AD_AVAILABLE", R"({})");
    EXPECT_FALSE(AllReklama::VIDEO_AV);

    PhisicConstants::SOST_GNARLCINEMA = 1;
    raise("AD_NOT_AVAILABLE", R"({"type":"banner"})");
    EXPECT_EQ(PhisicConstants::SOST_GNARLCINEMA, 1);
    raise("AD_NOT_AVAILABLE", R"({"type":"rewardVideo"})");
    EXPECT_EQ(PhisicConstants::SOST_GNARLCINEMA, 3);
    // The no-video signal changes the state from 1 to 3 only for the reward video. From 0 it stays
    // 0, so the starting state matters as much as the event.
    PhisicConstants::SOST_GNARLCINEMA = 0;
    raise("AD_NOT_AVAILABLE", R"({"type":"rewardVideo"})");
    EXPECT_EQ(PhisicConstants::SOST_GNARLCINEMA, 0);
}

TEST_F(ReklamaTest, OnePlayEarnsOneRewardAndEveryFinishRequestsAgain) {
    withFake();
    AllReklama::INITIALISATION();
    raise("PRIVACY_POLICY_STATUS", R"({"accepted":true})");
    raise("AD_AVAILABLE", R"({"type":"rewardVideo"})");
    PhisicConstants::HINTS_INT = 1000;
    AllReklama::SHOW_VIDEO_APP();
    EXPECT_EQ(calls("ffiPlayVideo"), 1u);
    // Showing a video marks the play as one that may earn a hint. The finishes below are all
    // judged against this single play.
    EXPECT_EQ(AllReklama::IS_INTER, 2);

    // A reason that differs only in case earns nothing, but still restarts the cycle.
    raise("AD_FINISHED", R"({"type":"rewardVideo","reason":"Close"})");
    EXPECT_EQ(PhisicConstants::HINTS_INT, 1000);
    EXPECT_FALSE(AllReklama::VIDEO_AV);
    EXPECT_TRUE(PhisicConstants::ZAPL_CINEMA);
    // The finish cleared `VIDEO_AV`, so a new request goes out even though nothing was earned.
    EXPECT_EQ(calls("ffiRequestRewardVideo"), 1u);

    // The type may differ in case but the reason must match exactly. The "Close" before did not
    // use up the reward, so this finish still earns it and 1000 becomes 1001.
    raise("AD_FINISHED", R"({"type":"REWARDVIDEO","reason":"close"})");
    EXPECT_EQ(PhisicConstants::HINTS_INT, 1001);
    raise("AD_FINISHED", R"({"type":"rewardVideo","reason":"close"})");
    EXPECT_EQ(PhisicConstants::HINTS_INT, 1001) << "the second finish of one play";
    // One request for each of the three finishes so far, whether or not it paid a hint.
    EXPECT_EQ(calls("ffiRequestRewardVideo"), 3u);
    // A finish without a type still runs the cycle.
    raise("AD_FINISHED", R"({})");
    EXPECT_EQ(calls("ffiRequestRewardVideo"), 4u);

    // Outside the hint mode a play earns nothing.
    PhisicConstants::SOST_GNARLCINEMA = 1;
    AllReklama::SHOW_VIDEO_APP();
    raise("AD_FINISHED", R"({"type":"rewardVideo","reason":"close"})");
    EXPECT_EQ(PhisicConstants::HINTS_INT, 1001);
}

TEST_F(ReklamaTest, DesktopStandInPlaysTheWholeVideoCycle) {
    runtime.device.setPlatform("android");
    ext::registerBrindlexDesktop(runtime);
    AllReklama::INITIALISATION();
    frames(3);
    ASSERT_TRUE(AllReklama::STATUS_FOR_ALL_LIBRARIES);
    AllReklama::CACH_VIDEO_APP();
    frames(1);
    ASSERT_TRUE(AllReklama::VIDEO_AV);
    AllReklama::SHOW_VIDEO_APP();
    // Covers the length of the video plus two frames for the finish and the next availability
    // event. The finish clears `VIDEO_AV`, so finding it true afterwards proves that a second
    // request was answered.
    frames(ext::BrindlexDesktop::kVideoFrames + 2);
    EXPECT_EQ(PhisicConstants::HINTS_INT, 1001);
    EXPECT_TRUE(PhisicConstants::ZAPL_CINEMA);
    EXPECT_TRUE(AllReklama::VIDEO_AV) << "the next video was requested and is there";
}

TEST_F(ReklamaTest, LevelEventsCarryThePositionText) {
    withFake();
    // No initialisation and no consent come first: level events are sent without either.
    AllReklama::LEVEL_START("1");
    AllReklama::LEVEL_COMPLETE("12");
    AllReklama::LEVEL_FAILED("41");
    const auto tracked = fake->callsOf("ffiTrackEvent");
    ASSERT_EQ(tracked.size(), 3u);
    // The level travels as a JSON string, "1" in quotes and not the number 1, so the payload is
    // compared character by character.
    const std::pair<const char*, const char*> want[] = {
        {"levelStart", "{\"level\":\"1\"}"}, {"levelComplete", "{\"level\":\"12\"}"}, {"levelFailed", "{\"level\":\"41\"}"}};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(tracked[i].args.size(), 2u);
        EXPECT_EQ(std::get<std::string>(tracked[i].args[0]), want[i].first);
        EXPECT_EQ(std::get<std::string>(tracked[i].args[1]), want[i].second);
    }
}

TEST_F(ReklamaTest, IdsComeFromTheKitOrAFallbackKeptForTheRun) {
    withFake();
    fake->answer("ffiGetUserId", std::string("user-7"));
    EXPECT_EQ(AllReklama::RETURN_USERID(), "user-7");
    // The device id: none from the kit, so a drawn one, the same on every call.
    const std::string device = AllReklama::RETURN_DEVICEID();
    // The drawn id has four groups of two digits from 1 to 9 and two small letters, joined by
    // hyphens: 4 * 4 + 3 = 19 characters.
    EXPECT_TRUE(std::regex_match(device, std::regex("([1-9]{2}[a-z]{2}-){3}[1-9]{2}[a-z]{2}"))) << device;
    EXPECT_EQ(AllReklama::RETURN_DEVICEID(), device);
    // With the scripted answer gone, the user id falls back to a drawn one, so the kit's earlier
    // "user-7" was not kept. It differs from the device id because each has a fallback of its own.
    fake->clearScript("ffiGetUserId");
    const std::string user = AllReklama::RETURN_USERID();
    EXPECT_TRUE(std::regex_match(user, std::regex("([1-9]{2}[a-z]{2}-){3}[1-9]{2}[a-z]{2}"))) << user;
    EXPECT_NE(user, device);
}

TEST_F(ReklamaTest, AFailingKitIsCaughtAndTheGameGoesOn) {
    runtime.device.setPlatform("android");
    // No native half registered: the facade cannot attach and raises its error.
    EXPECT_NO_THROW(AllReklama::INITIALISATION());
    // On a supported platform the call goes through to the facade, whose error must end inside the
    // adapter. Consent then stays false, and the ids still come from the 19-character fallback.
    EXPECT_NO_THROW(AllReklama::LEVEL_START("1"));
    EXPECT_FALSE(AllReklama::STATUS_FOR_ALL_LIBRARIES);
    EXPECT_EQ(AllReklama::RETURN_USERID().size(), 19u);
}

}  // namespace
