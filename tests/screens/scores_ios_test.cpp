// The leaderboard adapter on iOS, through the Game Center client.
#include "tests/screens/scores_fixture.hpp"

namespace scorestest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// These strings are compared with what story() returns: the traced call with its arguments and
// with the " -> " result cut off. The 123456 is the value the fixture's constructor puts in
// SUM_SCORES, so the two must change together.
const std::string kReport = std::string("reportScore(123456, \"") + APPLE_BOARD + "\")";
const std::string kLoad = std::string("loadScores(\"") + APPLE_BOARD + "\")";
const std::string kShow = std::string("showLeaderboard(\"") + APPLE_BOARD + "\")";

using IosScores = ScoresTest;

TEST_F(IosScores, StartAuthenticatesTheLocalPlayerWhenGameCenterIsAvailable) {
    ios();
    // Cleared first, so that the true expected below can only have been set during this start.
    game::PhisicConstants::APPLE_SUB_ALLOW = false;
    start(true);
    // The scripted answer is raised inside the call but reaches the adapter only on delivery, so
    // the story holds just the two requests here.
    EXPECT_THAT(story(), ElementsAre("isAvailable()", "authenticateLocalPlayer(true)"));
    deliver();
    EXPECT_TRUE(game::PhisicConstants::APPLE_SUB_ALLOW);
    EXPECT_THAT(answers, IsEmpty());

    // Authenticated: a submit reports at once.
    forget();
    scores->START_SUBMIT();
    EXPECT_THAT(story(), ElementsAre("isAvailable()", "isLocalPlayerAuthenticated()", kReport));
}

TEST_F(IosScores, StartWithoutGameCenterAsksNothingMore) {
    ios();
    service.available = false;
    start(true);
    EXPECT_THAT(story(), ElementsAre("isAvailable()"));
}

TEST_F(IosScores, SubmitLoadsTheScores150FramesAfterTheReportSucceeded) {
    ios();
    start(true);
    deliver();
    scores->START_SUBMIT();
    // The report's answer arrives between ticks; the wait counts the frames after it.
    const uint64_t answered = runtime->stage.frame();
    deliver();
    ASSERT_NE(gameCenter->context()->last("reportScore"), nullptr);
    // One frame short of the wait: still no load. The 51 frames that follow cover frame 150 and
    // leave room for the load's and the board's answers.
    settle(149);
    EXPECT_EQ(gameCenter->context()->count("loadScores"), 0u);
    settle(51);
    const auto* load = gameCenter->context()->last("loadScores");
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->frame - answered, 150u);
    EXPECT_THAT(story(), ElementsAre("isAvailable()", "authenticateLocalPlayer(true)", "isAvailable()",
                                     "isLocalPlayerAuthenticated()", kReport, kLoad, kShow,
                                     "event StartSuccessAnimation"));
    EXPECT_THAT(answers, ElementsAre("StartSuccessAnimation"));
    // The wait counts frames through a stage handler, which has to be gone once the request is
    // answered.
    EXPECT_EQ(runtime->stage.frameHandlerCount(), 0u);
}

TEST_F(IosScores, AFailureDuringTheWaitStopsIt) {
    ios();
    start(true);
    deliver();
    scores->START_SUBMIT();
    settle(50);
    // No load is under way at frame 50 of the wait, so the failure is raised by hand. The 200
    // frames after it pass the point where a surviving wait would have called loadScores.
    gameCenter->context()->raise(rt::GameCenterClient::SCORES_LOADING_FAILED);
    settle(200);
    EXPECT_EQ(gameCenter->context()->count("loadScores"), 0u);
    EXPECT_THAT(answers, ElementsAre("StartFailAnimation"));
    EXPECT_EQ(runtime->stage.frameHandlerCount(), 0u);
}

TEST_F(IosScores, ViewLoadsAtOnceAndShowsTheBoard) {
    ios();
    start(true);
    deliver();
    forget();
    scores->START_VIEW();
    settle(2);
    EXPECT_THAT(story(), ElementsAre("isAvailable()", "isLocalPlayerAuthenticated()", kLoad, kShow,
                                     "event StartSuccessAnimation"));
}

TEST_F(IosScores, NotYetAuthenticatedShowsTheDeferredSignInScreenAndGoesOn) {
    ios();
    // A refused sign-in leaves signedIn false, so the view finds the player unauthenticated. Both
    // sign-in calls share one scripted answer, hence the switch back to true before the view.
    service.signIn = false;
    start(true);
    deliver();  // the authentication at start failed
    service.signIn = true;
    forget();
    scores->START_VIEW();
    EXPECT_THAT(story(), ElementsAre("isAvailable()", "isLocalPlayerAuthenticated()", "showDeferredSignInScreen()"));
    settle(2);
    EXPECT_THAT(story(), ElementsAre("isAvailable()", "isLocalPlayerAuthenticated()", "showDeferredSignInScreen()",
                                     kLoad, kShow, "event StartSuccessAnimation"));
}

TEST_F(IosScores, EachFailingStepAnswersOneFailure) {
    struct Case {
        const char* name;
        bool signIn, submit, load;
        const char* lastCall;
    };
    const std::vector<Case> cases{
        {"authentication", false, true, true, "showDeferredSignInScreen"},
        {"report", true, false, true, "reportScore"},
        {"loading", true, true, false, "loadScores"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The adapter goes before the extension it talks to. The extension is reset by hand
        // because the assignment in ios() would build the new one while the old one still exists.
        scores.reset();
        gameCenter.reset();
        answers.clear();
        // A full reset, since a successful sign-in in one case leaves signedIn true for the next.
        service = Service{};
        service.signIn = c.signIn;
        service.submit = c.submit;
        service.load = c.load;
        ios();
        start(true);
        // Lets the answer to the authentication at start arrive before the submit. In the first
        // case it is a failure, yet it adds nothing to the answers: only the submit's own failure
        // is recorded.
        settle(2);
        scores->START_SUBMIT();
        settle(200);
        EXPECT_THAT(answers, ElementsAre("StartFailAnimation"));
        EXPECT_EQ(gameCenter->context()->calls().back().name, c.lastCall);
        EXPECT_EQ(gameCenter->context()->count("showLeaderboard"), 0u);
    }
}

TEST_F(IosScores, WithoutGameCenterTheFailureComesWithinTheCall) {
    ios();
    service.available = false;
    start(true);
    scores->START_SUBMIT();
    // No frame is run and nothing is delivered before this check, which is what proves the failure
    // is synchronous.
    EXPECT_THAT(answers, ElementsAre("StartFailAnimation"));
    scores->START_VIEW();
    EXPECT_THAT(answers, ElementsAre("StartFailAnimation", "StartFailAnimation"));
}

TEST_F(IosScores, WithoutAClientTheFailureComesWithinTheCall) {
    runtime->device.setPlatform("ios");  // no Game Center extension registered
    start(true);
    scores->START_VIEW();
    EXPECT_THAT(answers, ElementsAre("StartFailAnimation"));
    EXPECT_FALSE(scores->IS_SUBMIT);
}

TEST_F(IosScores, NothingIsHeardAfterTheAdapterIsGone) {
    ios();
    start(true);
    deliver();
    scores->START_SUBMIT();
    // Ten frames lie well inside the 150-frame wait, so the adapter is destroyed with its frame
    // handler still in place.
    settle(10);
    scores.reset();
    settle(200);
    EXPECT_EQ(gameCenter->context()->count("loadScores"), 0u);
    EXPECT_EQ(runtime->stage.frameHandlerCount(), 0u);
}

}  // namespace
}  // namespace scorestest
