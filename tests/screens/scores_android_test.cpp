// The leaderboard adapter on Android, through the games-services facade.
#include "tests/screens/scores_fixture.hpp"

namespace scorestest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Follows the leaderboard adapter's requests through the games-services facade down to a fake
// extension. A submit runs sign-in, submission, loading and showing in that order, and a view does
// the same without the submission; a step that fails ends the chain with one failure event.
// story() gives extension calls and events in sequence, while answers holds the events alone. A
// test sets the service flags, calls android() and start(), makes a request, and uses settle() to
// let the fake's replies arrive.
const std::string kSubmit = std::string("ffiSubmitScore(\"") + BOARD + "\", 123456, -1, \"\")";
const std::string kLoad = std::string("ffiLoadTopScores(\"") + BOARD + "\", 2, 0, 25, false, -1)";
const std::string kShow = std::string("ffiShowLeaderboard(\"") + BOARD + "\")";

using AndroidScores = ScoresTest;

// start() alone makes the facade, so games() does not throw before the first request, and no
// sign-in call follows the init.
TEST_F(AndroidScores, StartMakesTheFacadeWithoutAutomaticSignIn) {
    android();
    start(false);
    EXPECT_THAT(story(), ElementsAre("ffiInitGPG(0, false)"));
    EXPECT_NO_THROW(sdk::gpg::BrindlexGPG::games());
}

TEST_F(AndroidScores, FirstSubmitWhileSignedInRunsSignInSubmitLoadShowWithinOneAnswer) {
    android();
    service.signedIn = true;
    start(false);
    // Clears the story and the answers, so the init call of start() does not stand in the lists
    // below.
    forget();
    scores->START_SUBMIT();
    EXPECT_TRUE(scores->IS_SUBMIT);
    // Signed in already: the sign-in answers within the call, and the submission follows at once.
    EXPECT_THAT(story(), ElementsAre("ffiIsSignedIn()", "event SignOutGoogleStats", "ffiIsSignedIn()", kSubmit));
    settle(3);
    // Submission, loading and showing each have a signed-in check of their own right before them,
    // which explains the repeated ffiIsSignedIn().
    EXPECT_THAT(story(), ElementsAre("ffiIsSignedIn()", "event SignOutGoogleStats", "ffiIsSignedIn()", kSubmit,
                                     "ffiIsSignedIn()", kLoad, "ffiIsSignedIn()", kShow,
                                     "event StartSuccessAnimation"));
    EXPECT_TRUE(game::PhisicConstants::GOOGLE_START_GAME_POKAZ);
    // The click of the request.
    EXPECT_EQ(runtime->trace.find(rt::Pattern("sound play menu_click")), 0) << runtime->trace.lines().front();
}

TEST_F(AndroidScores, ViewWhileSignedInLoadsThenShowsWithoutSigningIn) {
    android();
    service.signedIn = true;
    start(false);
    forget();
    scores->START_VIEW();
    EXPECT_FALSE(scores->IS_SUBMIT);
    settle(3);
    // The first check is the view's own and the second belongs to loading. As the first one
    // succeeds, there is no sign-in and so no SignOutGoogleStats, unlike a first submit.
    EXPECT_THAT(story(), ElementsAre("ffiIsSignedIn()", "ffiIsSignedIn()", kLoad, "ffiIsSignedIn()", kShow,
                                     "event StartSuccessAnimation"));
}

TEST_F(AndroidScores, SignedOutRequestsSignInFirstAndGoOnAfterTheAnswer) {
    android();
    start(false);
    forget();
    scores->START_VIEW();
    // The view checks, then the sign-in checks again, and only then is ffiSignIn() called. The
    // rest waits for the reply.
    EXPECT_THAT(story(), ElementsAre("ffiIsSignedIn()", "ffiIsSignedIn()", "ffiSignIn()"));
    settle(3);
    EXPECT_THAT(story(), ElementsAre("ffiIsSignedIn()", "ffiIsSignedIn()", "ffiSignIn()", "event SignOutGoogleStats",
                                     "ffiIsSignedIn()", kLoad, "ffiIsSignedIn()", kShow,
                                     "event StartSuccessAnimation"));
    // Signed in now: the next submit goes straight to the submission.
    forget();
    scores->START_SUBMIT();
    settle(3);
    // Compared with a first submit, the leading check and event are gone, because the adapter
    // remembers that it is signed in.
    EXPECT_THAT(story(), ElementsAre("ffiIsSignedIn()", kSubmit, "ffiIsSignedIn()", kLoad, "ffiIsSignedIn()", kShow,
                                     "event StartSuccessAnimation"));
}

TEST_F(AndroidScores, EachFailingStepAnswersOneFailureAndShowsNothing) {
    struct Case {
        const char* name;
        bool signIn, submit, load;
        // The tail is the whole story after forget(). It ends at the failed step, so a failed
        // submission shows neither loading nor the leaderboard.
        std::vector<std::string> tail;  // after the request's first calls
    };
    const std::vector<Case> cases{
        {"sign-in", false, true, true, {"ffiIsSignedIn()", "ffiSignIn()", "event StartFailAnimation"}},
        {"submission", true, false, true,
         {"ffiIsSignedIn()", "ffiSignIn()", "event SignOutGoogleStats", "ffiIsSignedIn()", kSubmit,
          "event StartFailAnimation"}},
        {"loading", true, true, false,
         {"ffiIsSignedIn()", "ffiSignIn()", "event SignOutGoogleStats", "ffiIsSignedIn()", kSubmit, "ffiIsSignedIn()",
          kLoad, "event StartFailAnimation"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime.reset();
        // No reset: the facade of the runtime that went is gone with it.
        runtime = std::make_unique<rt::Runtime>(withAssets());
        service = Service{};
        service.signIn = c.signIn;
        service.submit = c.submit;
        service.load = c.load;
        android();
        start(false);
        forget();
        scores->START_SUBMIT();
        settle(5);
        EXPECT_EQ(story(), c.tail);
        // requestAnswers() leaves out SignOutGoogleStats, which two of these cases also raise, so
        // one failure is exactly one entry.
        EXPECT_THAT(requestAnswers(), ElementsAre("StartFailAnimation"));
        // The adapter goes before the next pass destroys the runtime it was started on.
        scores.reset();
    }
}

// A failed sign-in must not be remembered, neither as signed in nor as a reason to give up. The
// second request therefore calls ffiSignIn() again.
TEST_F(AndroidScores, AFailedSignInIsTriedAgainByTheNextRequest) {
    android();
    service.signIn = false;
    start(false);
    scores->START_SUBMIT();
    settle(3);
    service.signIn = true;
    forget();
    scores->START_SUBMIT();
    settle(3);
    EXPECT_EQ(story().front(), "ffiIsSignedIn()");
    EXPECT_EQ(story().at(1), "ffiSignIn()");
    EXPECT_THAT(requestAnswers(), ElementsAre("StartSuccessAnimation"));
}

TEST_F(AndroidScores, NoServiceAnswersAFailureWithinTheCall) {
    // The facade is supported only where the manufacturer is Android; here it is not made.
    runtime->device.setPlatform("none");
    // Installed although it should stay unused: the empty call list at the end then shows that the
    // adapter never got as far as the extension.
    fake = ext::GpgFake::install(runtime->extensions);
    start(false);
    scores->START_SUBMIT();
    // No settle() comes before this check, so the failure has to be raised inside START_SUBMIT()
    // itself.
    EXPECT_THAT(answers, ElementsAre("StartFailAnimation"));
    scores->START_VIEW();
    EXPECT_THAT(answers, ElementsAre("StartFailAnimation", "StartFailAnimation"));
    EXPECT_THAT(fake->calls(), IsEmpty());
}

// The platform is right this time and only the extension is missing, yet the caller gets the same
// immediate answer.
TEST_F(AndroidScores, NoExtensionContextAnswersAFailureWithinTheCall) {
    runtime->device.setPlatform("android");
    start(false);  // nothing registered under the extension's id
    scores->START_VIEW();
    EXPECT_THAT(answers, ElementsAre("StartFailAnimation"));
}

TEST_F(AndroidScores, AStepDroppedBecauseThePlayerWasSignedOutMeanwhileFails) {
    android();
    service.signedIn = true;
    start(false);
    scores->START_VIEW();
    settle(3);
    ASSERT_THAT(requestAnswers(), ElementsAre("StartSuccessAnimation"));
    // Signed out inside the extension without a report yet: the facade drops the submission.
    service.signedIn = false;
    forget();
    scores->START_SUBMIT();
    // The check finds the player signed out, so kSubmit is never called. The adapter has to notice
    // the dropped call, or the request would wait for a reply that cannot come.
    EXPECT_THAT(story(), ElementsAre("ffiIsSignedIn()", "event StartFailAnimation"));
    // Gives a second failure time to appear; there must still be only one.
    settle(3);
    EXPECT_THAT(answers, ElementsAre("StartFailAnimation"));
    // The next request signs in again.
    forget();
    scores->START_SUBMIT();
    // The failure also cleared the remembered sign-in, otherwise this request would go straight to
    // a submission and be dropped again.
    EXPECT_EQ(story().at(1), "ffiSignIn()");
}

TEST_F(AndroidScores, ASignOutReportedByTheExtensionIsSavedAndTheNextRequestSignsIn) {
    android();
    service.signedIn = true;
    start(false);
    scores->START_VIEW();
    settle(3);
    forget();
    service.signedIn = false;
    // raise() only queues the report, and deliver() brings it to the adapter.
    fake->raise("SIGNED_OUT", "{}");
    deliver();
    EXPECT_THAT(answers, ElementsAre("SignOutGoogleStats"));
    EXPECT_FALSE(game::PhisicConstants::GOOGLE_START_GAME_POKAZ);
    // Only one sign-out listener was ever attached.
    fake->raise("SIGNED_OUT", "{}");
    deliver();
    EXPECT_THAT(answers, ElementsAre("SignOutGoogleStats"));
    forget();
    scores->START_SUBMIT();
    settle(3);
    EXPECT_EQ(story().at(1), "ffiSignIn()");
    EXPECT_THAT(requestAnswers(), ElementsAre("StartSuccessAnimation"));
}

TEST_F(AndroidScores, ASignOutDuringARequestEndsItWithOneFailure) {
    android();
    service.signedIn = true;
    start(false);
    // Without a script the fake never replies to the submission, which keeps the request open when
    // the sign-out arrives.
    fake->clearScript("ffiSubmitScore");  // the submission stays under way
    scores->START_SUBMIT();
    service.signedIn = false;
    fake->raise("SIGNED_OUT", "{}");
    settle(3);
    // The first SignOutGoogleStats comes from the sign-in that opened the request and the second
    // from the sign-out. The request then ends with its one failure.
    EXPECT_THAT(answers, ElementsAre("SignOutGoogleStats", "SignOutGoogleStats", "StartFailAnimation"));
    // A late answer of the dropped submission is heard by nobody.
    fake->raise("SUBMIT_SCORE_SUCCEEDED", "{}");
    settle(3);
    EXPECT_THAT(requestAnswers(), ElementsAre("StartFailAnimation"));
}

// BezPromez ends the first-launch attempt whether it succeeded or not. No StartFailAnimation is
// sent, because no score request was made.
TEST_F(AndroidScores, FirstLaunchSignInThatFailsEndsInBezPromezWithoutAFailureAnswer) {
    android();
    service.signIn = false;
    start(false);
    scores->PREGAME_LOGIN();
    settle(3);
    EXPECT_THAT(answers, ElementsAre("BezPromez"));
    EXPECT_FALSE(game::PhisicConstants::GOOGLE_START_GAME_POKAZ);
}

TEST_F(ScoresTest, FirstLaunchSignInWithoutAGamesServiceEndsAndLeavesThePreferenceAlone) {
    runtime->device.setPlatform("android");  // and no games-services extension
    // Both values are tried, since with one alone a write of that same value would go unnoticed.
    for (bool wanted : {true, false}) {
        SCOPED_TRACE(wanted);
        game::PhisicConstants::GOOGLE_START_GAME_POKAZ = wanted;
        answers.clear();
        start(false);
        scores->PREGAME_LOGIN();
        EXPECT_THAT(answers, ElementsAre("BezPromez"));
        EXPECT_EQ(game::PhisicConstants::GOOGLE_START_GAME_POKAZ, wanted);
    }
}

TEST_F(AndroidScores, FirstLaunchSignInThatSucceedsSignsTheRunIn) {
    android();
    start(false);
    scores->PREGAME_LOGIN();
    EXPECT_THAT(answers, IsEmpty());
    settle(3);
    // The state change is announced before the end of the attempt, so a listener for BezPromez
    // already finds the preference updated.
    EXPECT_THAT(answers, ElementsAre("SignOutGoogleStats", "BezPromez"));
    EXPECT_TRUE(game::PhisicConstants::GOOGLE_START_GAME_POKAZ);
    // Signed in for the run: a submit goes straight to the submission.
    forget();
    scores->START_SUBMIT();
    EXPECT_THAT(story(), ElementsAre("ffiIsSignedIn()", kSubmit));
    settle(3);
    EXPECT_THAT(requestAnswers(), ElementsAre("StartSuccessAnimation"));
    // Signed in already: nothing more to attempt, and the attempt still ends.
    answers.clear();
    scores->PREGAME_LOGIN();
    // The adapter knows it is signed in, so no state change is announced, and the attempt ends
    // within the call.
    EXPECT_THAT(answers, ElementsAre("BezPromez"));
}

// Here the extension is signed in but the adapter has not learned it yet. The change is therefore
// announced first, and both events still come without waiting.
TEST_F(AndroidScores, FirstLaunchSignInWhileSignedInAnswersWithinTheCall) {
    android();
    service.signedIn = true;
    start(false);
    scores->PREGAME_LOGIN();
    EXPECT_THAT(answers, ElementsAre("SignOutGoogleStats", "BezPromez"));
}

TEST_F(AndroidScores, ARequestDuringTheFirstLaunchSignInTakesItsAnswerOver) {
    android();
    start(false);
    scores->PREGAME_LOGIN();
    scores->START_VIEW();  // before the sign-in has answered
    // The attempt ends at the request, which the sign-in's answer then serves.
    EXPECT_THAT(answers, ElementsAre("BezPromez"));
    // One sign-in reply serves the request, so the view goes on from it and BezPromez is not sent
    // a second time.
    settle(3);
    EXPECT_THAT(answers, ElementsAre("BezPromez", "SignOutGoogleStats", "StartSuccessAnimation"));
    // Ended once: later requests end no attempt.
    answers.clear();
    scores->START_SUBMIT();
    settle(3);
    EXPECT_THAT(answers, ElementsAre("StartSuccessAnimation"));
}

// Once a request has taken the sign-in over, its failure counts as the request's own. The same
// failure without a request ends in BezPromez alone.
TEST_F(AndroidScores, AFailedSignInDuringTheFirstLaunchAttemptFailsTheRequestThatTookItOver) {
    android();
    service.signIn = false;
    start(false);
    scores->PREGAME_LOGIN();
    scores->START_SUBMIT();
    settle(3);
    EXPECT_THAT(answers, ElementsAre("BezPromez", "StartFailAnimation"));
}

// An attempt that ended by success must be forgotten, or this view would send BezPromez again
// before its own answer.
TEST_F(AndroidScores, ASucceededFirstLaunchSignInIsNotEndedAgainByTheNextRequest) {
    android();
    start(false);
    scores->PREGAME_LOGIN();
    settle(3);
    answers.clear();
    scores->START_VIEW();
    settle(3);
    EXPECT_THAT(answers, ElementsAre("StartSuccessAnimation"));
}

}  // namespace
}  // namespace scorestest

namespace scorestest {
namespace {

// The second press joins the request under way instead of starting another. Ten settled steps
// leave room for a second answer, and none may come. The later view adds its own entry to the
// uncleared list, which shows that the adapter did not stay busy.
TEST_F(ScoresTest, OverlappingRequestsShareTheOneAnswer) {
    android();
    start(false);
    scores->START_SUBMIT();
    scores->START_SUBMIT();  // pressed again before any answer
    settle(10);
    EXPECT_THAT(requestAnswers(), ::testing::ElementsAre("StartSuccessAnimation"));
    // The adapter is free again: the next request has its own answer.
    scores->START_VIEW();
    settle(10);
    EXPECT_THAT(requestAnswers(), ::testing::ElementsAre("StartSuccessAnimation", "StartSuccessAnimation"));
}

}  // namespace
}  // namespace scorestest
