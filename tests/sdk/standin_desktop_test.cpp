// The desktop stand-in of the kit's native half, driven through the facade as the game drives it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "extensions/brindlex_desktop.hpp"
#include "game/ClassState.hpp"
#include "runtime/runtime.hpp"
#include "sdk/nativeextensions/sdk/Brindlex.hpp"
#include "sdk/nativeextensions/sdk/constants/SDKEvents.hpp"
#include "sdk/nativeextensions/sdk/events/Notifications.hpp"

namespace kittest {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using sdk::Brindlex;
using sdk::constants::SDKEvents;

// The kit is reached through GetInstance, so its state outlives a single test. The fixture resets
// that state on both sides of each test, while the runtime and the recorded events belong to the
// fixture and are new each time.
class DesktopTest : public ::testing::Test {
protected:
    DesktopTest() { game::resetAllClassState(); }
    ~DesktopTest() override {
        // The destructor body runs before the members are destroyed, so the kit's state, with
        // listeners that point at this fixture, is dropped while runtime and seen still exist.
        game::resetAllClassState();
        // The folder stays empty in tests that never made one, and then nothing is removed.
        if (!folder.empty()) fs::remove_all(folder);
    }

    void boot(const char* which, ext::BrindlexProfile profile = {}) {
        runtime.device.setPlatform(which);
        ext::registerBrindlexDesktop(runtime, std::move(profile));
    }
    // What the game does at start-up.
    void startLikeTheGame() {
        Brindlex& kit = Brindlex::GetInstance();
        // The handler gets the event by reference, so it stores a clone that can be looked at
        // after the dispatch has ended.
        for (const char* type : {SDKEvents::AD_AVAILABLE, SDKEvents::AD_NOT_AVAILABLE, SDKEvents::AD_STARTED,
                                 SDKEvents::AD_FINISHED, SDKEvents::PRIVACY_POLICY_STATUS})
            kit.addEventListener(type, this, "record", [this](rt::Event& e) { seen.push_back(e.clone()); });
        kit.DisableAutomaticRegisterForPushNotificationsiOS();
        // Init does not finish the start. It asks for the privacy answer, and ffiInit follows a
        // frame later once that answer is yes, so a test has to run some frames before it uses the
        // kit.
        kit.Init(true, false, false, 0, false, "{}");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runtime.step();
    }
    std::vector<std::string> types() const {
        std::vector<std::string> out;
        for (const auto& e : seen) out.push_back(e->type());
        return out;
    }
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders. The path is remembered in the member so that the destructor can remove it.
    fs::path makeFolder() {
        folder = fs::temp_directory_path() / ("kit-profile-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
        return folder;
    }
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the next line reads it. Writing again replaces the old content.
    static void write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

    // Declared first and so destroyed last, after the recorded events.
    rt::Runtime runtime;
    std::vector<std::unique_ptr<rt::Event>> seen;
    fs::path folder;
};

// In order: the facade's log lines and native calls of Init, the delivered privacy answer, the
// native init and device registration with "GooglePlay", and the server-time request.
TEST_F(DesktopTest, AndroidStartUpShowsInTheTraceInOrder) {
    boot("android");
    startLikeTheGame();
    frames(3);
    const std::string id = "io.brindlex.sdk.extensions.sdk.Brindlex";
    // The number at the start of a pattern is the frame. The calls of Init fall in frame 0, the
    // privacy answer and the native start in frame 1, and the reply to the time request in frame
    // 2.
    const std::vector<std::string> expected{
        R"(^0 log \[BrindlexLumoSDK\] Init$)",
        "^0 native " + id + R"( ffiLogNative\("\[BrindlexLumoSDK\] Init"\) -> none$)",
        "^0 native " + id + R"( ffiAttachBridge\(\) -> none$)",
        R"(^0 log \[BrindlexLumoSDK\] SetPluginInformation$)",
        "^0 native " + id + R"( ffiSetPluginInformation\("Vantor", "3.7.0"\) -> none$)",
        R"(^0 log \[BrindlexLumoSDK\] CheckPrivacyPolicy$)",
        "^0 native " + id + R"( ffiCheckPrivacyPolicy\(false\) -> none$)",
        "^1 status " + id + R"( PRIVACY_POLICY_STATUS \{"accepted":true\}$)",
        R"(^1 log \[BrindlexLumoSDK\] onExtStatus: PRIVACY_POLICY_STATUS == \{"accepted":true\}$)",
        "^1 native " + id + R"( ffiInit\(true, false, "\{\}"\) -> none$)",
        "^1 native " + id + R"( ffiRegisterDevice\("GooglePlay"\) -> none$)",
        "^1 native " + id + R"( ffiRequestServerTime\(\) -> none$)",
        "^2 status " + id + R"( SERVER_TIME_REQUEST_SUCCESS )",
    };
    const auto& lines = runtime.trace.lines();
    // The search goes on one line after the last match. That enforces the order and keeps one line
    // from serving two patterns, while other lines may lie between.
    size_t at = 0;
    for (const std::string& pattern : expected) {
        int64_t found = runtime.trace.find(rt::Pattern(pattern), at);
        ASSERT_GE(found, 0) << "missing in order: " << pattern << "\n" << ::testing::PrintToString(lines);
        at = static_cast<size_t>(found) + 1;
    }
    // The push-notification call is iOS only: logged, not made.
    EXPECT_LT(runtime.trace.find(rt::Pattern("ffiDisableAutomaticRegisterForPushNotifications")), 0);
    // The server-time answer is in the trace but not here, because the fixture does not listen for
    // it.
    EXPECT_THAT(types(), ElementsAre(SDKEvents::PRIVACY_POLICY_STATUS));
    // A cast to a reference throws when the event has another class, which fails the test.
    auto& accepted = dynamic_cast<sdk::events::privacypolicy::PrivacyPolicyStatusEvent&>(*seen[0]);
    EXPECT_TRUE(accepted.accepted);
    // The native log of the stand-in holds the kit's lines.
    EXPECT_GE(runtime.trace.find(rt::Pattern(R"(^0 nativelog Brindlex \[BrindlexLumoSDK\] Init$)")), 0);
}

// On an unsupported platform each call has to be harmless: requests do nothing, getters give no
// value and an ad is never available.
TEST_F(DesktopTest, WithoutAPlatformNothingReachesTheNativeHalf) {
    boot("none");
    startLikeTheGame();
    Brindlex& kit = Brindlex::GetInstance();
    kit.ShowPrivacyPolicySettings();
    kit.RequestRewardVideo("location", "rewardType");
    kit.PlayVideo("location", "rewardType");
    kit.PlayMoreApps();
    kit.TrackLevelStartEvent("1");
    kit.LoadImage("a.png");
    EXPECT_FALSE(kit.GetUserId().has_value());
    EXPECT_FALSE(kit.GetDeviceId().has_value());
    EXPECT_FALSE(kit.GetConfigAll().has_value());
    EXPECT_FALSE(kit.IsAdAvailable("rewardVideo"));
    // Longer than the fifty frames a video takes, so a late answer would have shown up by now.
    frames(60);
    EXPECT_LT(runtime.trace.find(rt::Pattern(" (native|status|log|nativelog) ")), 0)
        << ::testing::PrintToString(runtime.trace.lines());
    EXPECT_THAT(seen, IsEmpty());
}

TEST_F(DesktopTest, ARefusingOrSilentProfileNeverStartsTheKit) {
    for (auto answer : {ext::BrindlexProfile::PrivacyAnswer::Refuse, ext::BrindlexProfile::PrivacyAnswer::Never}) {
        // Both rounds share one fixture, so the kit and the recorded events are reset by hand
        // before the second boot.
        game::resetAllClassState();
        seen.clear();
        ext::BrindlexProfile profile;
        profile.privacyPolicy = answer;
        boot("android", profile);
        startLikeTheGame();
        frames(100);
        // The trace covers both rounds, and neither may contain the native init.
        EXPECT_LT(runtime.trace.find(rt::Pattern("ffiInit")), 0);
        // A refusal is still delivered as an event, with accepted false. A silent profile delivers
        // nothing, however long one waits.
        if (answer == ext::BrindlexProfile::PrivacyAnswer::Refuse) {
            ASSERT_THAT(types(), ElementsAre(SDKEvents::PRIVACY_POLICY_STATUS));
            EXPECT_FALSE(dynamic_cast<sdk::events::privacypolicy::PrivacyPolicyStatusEvent&>(*seen[0]).accepted);
        } else {
            EXPECT_THAT(seen, IsEmpty());
        }
    }
}

TEST_F(DesktopTest, ARewardedVideoIsThereAndEndsWithCloseFiftyFramesLater) {
    boot("android");
    startLikeTheGame();
    // Three frames let the privacy answer and the native init go through. The events of that phase
    // are then cleared so that the lists below hold just the ad events.
    frames(3);
    seen.clear();
    Brindlex& kit = Brindlex::GetInstance();
    EXPECT_TRUE(kit.IsAdAvailable("rewardVideo"));
    kit.RequestRewardVideo("location", "rewardType");
    frames(1);
    ASSERT_THAT(types(), ElementsAre(SDKEvents::AD_AVAILABLE));
    EXPECT_EQ(dynamic_cast<sdk::events::ads::AdAvailableEvent&>(*seen[0]).adType, "rewardVideo");

    // Taken before the call, as the base for the exact frame checked at the end.
    const uint64_t playedAt = runtime.stage.frame();
    kit.PlayVideo("location", "rewardType");
    frames(1);
    EXPECT_THAT(types(), ElementsAre(SDKEvents::AD_AVAILABLE, SDKEvents::AD_STARTED));
    // One frame and these 48 make 49, so the video must still be running. The next two reach frame
    // 51, by which time the finish of frame 50 has been delivered.
    frames(48);
    EXPECT_EQ(seen.size(), 2u);
    frames(2);
    ASSERT_THAT(types(), ElementsAre(SDKEvents::AD_AVAILABLE, SDKEvents::AD_STARTED, SDKEvents::AD_FINISHED));
    auto& finished = dynamic_cast<sdk::events::ads::AdFinishedEvent&>(*seen[2]);
    EXPECT_EQ(finished.reason, "close");
    EXPECT_EQ(finished.adType, "rewardVideo");
    int64_t line = runtime.trace.find(rt::Pattern(" status .* AD_FINISHED "));
    ASSERT_GE(line, 0);
    // rfind with position 0 is a starts-with test. If the video was played in frame 4, the line
    // has to begin with "54 ", and the space keeps 540 from matching.
    EXPECT_EQ(runtime.trace.lines()[static_cast<size_t>(line)].rfind(std::to_string(playedAt + 50) + " ", 0), 0u);
}

TEST_F(DesktopTest, NoVideoWhenTheProfileHasNone) {
    ext::BrindlexProfile profile;
    // A request is still answered in the next frame, but with the event that no ad is available.
    profile.rewardedVideo = false;
    boot("android", profile);
    startLikeTheGame();
    frames(3);
    seen.clear();
    Brindlex::GetInstance().RequestRewardVideo("location", "rewardType");
    frames(1);
    EXPECT_THAT(types(), ElementsAre(SDKEvents::AD_NOT_AVAILABLE));
    EXPECT_FALSE(Brindlex::GetInstance().IsAdAvailable("rewardVideo"));
}

TEST_F(DesktopTest, IdsDocumentsAndAnalyticsComeFromTheProfileFolder) {
    const fs::path dir = makeFolder();
    // A null deviceId is allowed and means that the kit reports none.
    write(dir / "profile.json", R"({"privacyPolicy":"accept","userId":"user-7","deviceId":null})");
    write(dir / "wallet.json", R"({"currencies":[]})");
    ext::BrindlexProfile profile = ext::BrindlexProfile::fromFolder(dir);
    profile.analytics = dir / "analytics.jsonl";
    boot("android", profile);
    startLikeTheGame();
    frames(2);
    Brindlex& kit = Brindlex::GetInstance();
    EXPECT_EQ(kit.GetUserId(), "user-7");
    EXPECT_FALSE(kit.GetDeviceId().has_value());
    // The document comes back as the text of wallet.json. The folder has no file for the
    // inventory, so that getter gives no value.
    EXPECT_EQ(kit.GetWalletFromSdk(), R"({"currencies":[]})");
    EXPECT_FALSE(kit.GetInventoryFromSdk().has_value());
    kit.TrackLevelStartEvent("12");
    kit.TrackLevelCompleteEvent("12");
    kit.TrackTutorialCompleteEvent();

    // Read straight after the calls with no frame in between, so events have to be in the file as
    // soon as they are tracked.
    std::ifstream in(dir / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    // One JSON object per line, in call order. The level stays a text, and an event without
    // parameters has null there.
    EXPECT_THAT(lines, ElementsAre(R"({"event":"levelStart","params":{"level":"12"}})",
                                   R"({"event":"levelComplete","params":{"level":"12"}})",
                                   R"({"event":"tutorialComplete","params":null})"));
}

TEST_F(DesktopTest, ABadProfileIsRefusedWithItsFault) {
    const fs::path dir = makeFolder();
    // In turn: broken JSON, JSON that is not an object, an unknown answer, and two values of the
    // wrong type.
    for (const char* text : {"{", "[]", R"({"privacyPolicy":"maybe"})", R"({"rewardedVideo":"yes"})",
                             R"({"userId":5})"}) {
        SCOPED_TRACE(text);
        write(dir / "profile.json", text);
        try {
            ext::BrindlexProfile::fromFolder(dir);
            // Reached only when the profile was taken, since a refusal leaves fromFolder by an
            // exception.
            FAIL() << "accepted";
        } catch (const std::runtime_error& e) {
            // The message has to name the file, so that whoever wrote the profile knows where to
            // look.
            EXPECT_THAT(e.what(), ::testing::HasSubstr("profile.json"));
        }
    }
    // A missing file is no fault, unlike a bad one: the defaults apply, and they accept the
    // privacy policy.
    fs::remove(dir / "profile.json");
    EXPECT_EQ(ext::BrindlexProfile::fromFolder(dir).privacyPolicy, ext::BrindlexProfile::PrivacyAnswer::Accept);
}

}  // namespace
}  // namespace kittest
