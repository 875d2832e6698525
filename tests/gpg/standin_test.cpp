// The desktop stand-ins of the leaderboard services: answers per profile, always as status
// events between ticks, and the profile read from a folder.
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "extensions/games_services_desktop.hpp"
#include "runtime/game_center.hpp"
#include "tests/gpg/gpg_fixture.hpp"

namespace gpgtest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Answer = ext::GamesProfile::Answer;

class DesktopGpg : public ::testing::Test {
protected:
    DesktopGpg() {
        game::resetAllClassState();
        runtime.device.setPlatform("android");
    }
    ~DesktopGpg() override { game::resetAllClassState(); }

    BrindlexGPG& games(ext::GamesProfile profile = {}) {
        ext::registerGamesServicesDesktop(runtime, profile);
        BrindlexGPG& g = BrindlexGPG::create(false, false);
        for (const std::string& t : GoogleGamesEvent::types())
            g.addEventListener(t, this, "record", [this](rt::Event& e) {
                auto& event = dynamic_cast<GoogleGamesEvent&>(e);
                seen.push_back(event.type());
                events.push_back(event);
            });
        return g;
    }
    void deliver() { runtime.stage.deliverPending(); }

    rt::Runtime runtime;
    std::vector<std::string> seen;
    std::vector<GoogleGamesEvent> events;
};

TEST_F(DesktopGpg, SignInSubmitLoadAndShowAreAnsweredBetweenTicks) {
    BrindlexGPG& g = games();
    EXPECT_FALSE(g.isSignedIn());
    g.signIn();
    EXPECT_THAT(seen, IsEmpty());
    deliver();
    EXPECT_THAT(seen, ElementsAre("SIGN_IN_SUCCEEDED"));
    EXPECT_TRUE(g.isSignedIn());
    EXPECT_EQ(g.getCurrentPlayerId(), "desktop-player");

    g.submitScore(std::string("board"), 500, std::string());
    g.submitScore(std::string("board"), 300, std::string());
    g.loadScores(std::string("board"), 2, false, false, 0);
    g.showLeaderboard(std::string("board"));
    g.showLeaderboard(std::nullopt);
    EXPECT_EQ(seen.size(), 1u);
    deliver();
    EXPECT_THAT(seen, ElementsAre("SIGN_IN_SUCCEEDED", "SUBMIT_SCORE_SUCCEEDED", "SUBMIT_SCORE_SUCCEEDED",
                                  "LOAD_SCORES_SUCCEEDED", "LEADERBOARD_VIEW_DISMISSED",
                                  "LEADERBOARD_VIEW_DISMISSED"));
    // The board keeps the best score.
    const GoogleGamesEvent& loaded = events[3];
    ASSERT_TRUE(loaded.scores);
    ASSERT_EQ(loaded.scores->size(), 1u);
    EXPECT_EQ((*loaded.scores)[0].score, 500);
    EXPECT_EQ((*loaded.scores)[0].playerName, "Desktop Player");

    g.signOut();
    deliver();
    EXPECT_EQ(seen.back(), "SIGNED_OUT");
    EXPECT_FALSE(g.isSignedIn());
}

TEST_F(DesktopGpg, AProfileMakesEachStepFail) {
    ext::GamesProfile profile;
    profile.signIn = Answer::Fail;
    profile.submit = Answer::Fail;
    profile.load = Answer::Fail;
    profile.signedIn = true;
    BrindlexGPG& g = games(profile);
    g.submitScore(std::string("b"), 1, std::string());
    g.loadScores(std::string("b"), 0, true, false, 1);
    g.loadAuthToken(std::nullopt);
    g.signOut();
    g.signIn();
    deliver();
    EXPECT_THAT(seen, ElementsAre("SUBMIT_SCORE_FAILED", "LOAD_SCORES_FAILED", "LOAD_AUTH_TOKEN_FAILED", "SIGNED_OUT",
                                  "SIGN_IN_FAILED"));
    EXPECT_TRUE(events[0].failureReason);
    EXPECT_NE(events[0].errorId, 0);
}

TEST_F(DesktopGpg, AutomaticSignInAnswersAfterInit) {
    ext::registerGamesServicesDesktop(runtime, {});
    BrindlexGPG& g = BrindlexGPG::create(true, false);
    int signedIn = 0;
    g.addEventListener("SIGN_IN_SUCCEEDED", this, "count", [&](rt::Event&) { ++signedIn; });
    deliver();
    EXPECT_EQ(signedIn, 1);
}

TEST_F(DesktopGpg, AchievementsAreKept) {
    ext::GamesProfile profile;
    profile.signedIn = true;
    BrindlexGPG& g = games(profile);
    g.incrementAchievement(std::string("steps"), 2);
    g.incrementAchievement(std::string("steps"), 3);
    g.unlockAchievement(std::string("done"));
    g.loadAchievements(false);
    g.showAchievements();
    deliver();
    EXPECT_THAT(seen, ElementsAre("INCREMENT_ACHIEVEMENT_SUCCEEDED", "INCREMENT_ACHIEVEMENT_SUCCEEDED",
                                  "UNLOCK_ACHIEVEMENT_SUCCEEDED", "LOAD_ACHIEVEMENTS_SUCCEEDED",
                                  "ACHIEVEMENTS_VIEW_DISMISSED"));
    ASSERT_TRUE(events[3].achievements);
    ASSERT_EQ(events[3].achievements->size(), 2u);
    EXPECT_EQ((*events[3].achievements)[0].achievementId, "done");
    EXPECT_EQ((*events[3].achievements)[1].currentSteps, 5);
}

class DesktopGameCenter : public ::testing::Test {
protected:
    std::unique_ptr<rt::GameCenterClient> client(ext::GamesProfile profile = {}) {
        ext::registerGamesServicesDesktop(runtime, profile);
        if (!rt::GameCenterClient::isSupported()) return nullptr;
        auto c = rt::GameCenterClient::create();
        for (const std::string& t :
             {rt::GameCenterClient::AUTHENTICATION_SUCCEEDED, rt::GameCenterClient::AUTHENTICATION_FAILED,
              rt::GameCenterClient::SCORE_REPORT_SUCCEEDED, rt::GameCenterClient::SCORE_REPORT_FAILED,
              rt::GameCenterClient::SCORES_LOADED, rt::GameCenterClient::SCORES_LOADING_FAILED})
            c->addEventListener(t, this, "record", [this](rt::Event& e) { seen.push_back(e.type()); });
        return c;
    }
    void deliver() { runtime.stage.deliverPending(); }

    rt::Runtime runtime;
    std::vector<std::string> seen;
};

TEST_F(DesktopGameCenter, AuthenticatesReportsAndLoadsBetweenTicks) {
    auto gc = client();
    ASSERT_TRUE(gc);
    EXPECT_TRUE(gc->isAvailable());
    EXPECT_FALSE(gc->isLocalPlayerAuthenticated());
    gc->reportScore(5, "b");  // not yet authenticated
    gc->authenticateLocalPlayer(true);
    EXPECT_THAT(seen, IsEmpty());
    deliver();
    EXPECT_TRUE(gc->isLocalPlayerAuthenticated());
    gc->reportScore(5, "b");
    gc->loadScores("b");
    gc->showLeaderboard("b");
    deliver();
    EXPECT_THAT(seen, ElementsAre("scoreReportFailed", "authenticationSucceeded", "scoreReportSucceeded",
                                  "scoresLoaded"));
}

TEST_F(DesktopGameCenter, ProfilesMakeItUnavailableUnsupportedOrFailing) {
    ext::GamesProfile profile;
    profile.gameCenter = ext::GamesProfile::GameCenter::Unsupported;
    EXPECT_FALSE(client(profile));

    profile.gameCenter = ext::GamesProfile::GameCenter::Unavailable;
    auto unavailable = client(profile);
    ASSERT_TRUE(unavailable);
    EXPECT_FALSE(unavailable->isAvailable());

    profile.gameCenter = ext::GamesProfile::GameCenter::Available;
    profile.signIn = Answer::Fail;
    auto failing = client(profile);
    failing->showDeferredSignInScreen();
    deliver();
    EXPECT_THAT(seen, ElementsAre("authenticationFailed"));
}

TEST(GamesProfile, ReadsTheGamesMemberOfTheProfileFile) {
    const auto dir = std::filesystem::temp_directory_path() / ("gnarl_games_profile_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto write = [&](const std::string& text) { std::ofstream(dir / "profile.json") << text; };

    EXPECT_EQ(ext::GamesProfile::fromFolder({}).signIn, Answer::Succeed);
    EXPECT_EQ(ext::GamesProfile::fromFolder(dir).signIn, Answer::Succeed);  // no file
    write(R"({"privacyPolicy":"accept","games":{"signIn":"fail","signedIn":true,"submit":"fail","load":"succeed",
              "gameCenter":"unavailable"}})");
    ext::GamesProfile p = ext::GamesProfile::fromFolder(dir);
    EXPECT_EQ(p.signIn, Answer::Fail);
    EXPECT_TRUE(p.signedIn);
    EXPECT_EQ(p.submit, Answer::Fail);
    EXPECT_EQ(p.load, Answer::Succeed);
    EXPECT_EQ(p.gameCenter, ext::GamesProfile::GameCenter::Unavailable);

    for (const char* bad : {R"({"games":{"signIn":"maybe"}})", R"({"games":{"signedIn":"yes"}})",
                            R"({"games":{"gameCenter":1}})", R"({"games":[]})", R"([1])",
                            R"({"games":{"signin":"fail"}})"}) {
        write(bad);
        try {
            ext::GamesProfile::fromFolder(dir);
            ADD_FAILURE() << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), HasSubstr("profile.json")) << bad;
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace gpgtest
