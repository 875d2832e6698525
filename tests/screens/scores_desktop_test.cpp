// The leaderboard adapter over the desktop stand-ins, as the gnarl executable runs it.
#include "extensions/games_services_desktop.hpp"
#include "tests/screens/scores_fixture.hpp"

namespace scorestest {
namespace {

using ::testing::ElementsAre;

TEST_F(ScoresTest, DesktopGamesServiceSubmitsAndShowsTheBoard) {
    runtime->device.setPlatform("android");
    ext::registerGamesServicesDesktop(*runtime, {});
    start(false);
    scores->START_SUBMIT();
    settle(5);
    EXPECT_THAT(answers, ElementsAre("SignOutGoogleStats", "StartSuccessAnimation"));
    EXPECT_NE(runtime->trace.find(rt::Pattern("status io\\.brindlex\\.sdk\\.extensions\\.gpg\\.BrindlexGPG "
                                             "LOAD_SCORES_SUCCEEDED .*\"score\":123456")),
              -1);
}

TEST_F(ScoresTest, DesktopGameCenterReportsWaitsAndShowsTheBoard) {
    runtime->device.setPlatform("ios");
    ext::registerGamesServicesDesktop(*runtime, {});
    start(true);
    settle(1);
    scores->START_SUBMIT();
    settle(149);
    EXPECT_TRUE(answers.empty());
    settle(5);
    EXPECT_THAT(answers, ElementsAre("StartSuccessAnimation"));
}

TEST_F(ScoresTest, DesktopProfileThatRefusesTheSignIn) {
    runtime->device.setPlatform("android");
    ext::GamesProfile profile;
    profile.signIn = ext::GamesProfile::Answer::Fail;
    ext::registerGamesServicesDesktop(*runtime, profile);
    start(false);
    scores->PREGAME_LOGIN();
    scores->START_VIEW();
    settle(5);
    // The view took the first-launch attempt over: the attempt ended, and the view failed.
    EXPECT_THAT(answers, ElementsAre("BezPromez", "StartFailAnimation"));
}

}  // namespace
}  // namespace scorestest
