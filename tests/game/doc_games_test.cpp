// The document object with the games-services stand-in of Android: the first-launch sign-in and
// a sign-out reported by the service are both saved, and the next request signs in again.
#include "extensions/games_services_desktop.hpp"
#include "sdk/nativeextensions/gpg/BrindlexGPG.hpp"
#include "tests/game/doc_fixture.hpp"

namespace doctest {
namespace {

using game::AllEvents;
using PC = game::PhisicConstants;

class DocGames : public DocTest {
protected:
    void SetUp() override {
        game::resetAllClassState();
        beforeStart = [](rt::Runtime& r) { ext::registerGamesServicesDesktop(r); };
        start("android", Kit::Desktop);
        frames(100);
        ASSERT_NE(doc->allScores(), nullptr);
    }
    void TearDown() override {
        stop();
        game::resetAllClassState();
    }
    size_t count(const std::string& text) const {
        size_t n = 0;
        for (const auto& l : runtime->trace.lines())
            if (l.find(text) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(DocGames, FirstLaunchSignInSavesTwiceAndASignOutIsSaved) {
    const size_t before = saves();
    frames(2);
    EXPECT_EQ(count("event ALLScores SignOutGoogleStats"), 1u);
    EXPECT_EQ(count("event ALLScores BezPromez"), 1u);
    EXPECT_EQ(saves(), before + 2);
    EXPECT_EQ(savedInfo().at(67), rt::json::Value(true));

    // The player signs out in the service's own view: the flag goes down and is saved at once.
    ASSERT_TRUE(sdk::gpg::BrindlexGPG::games().signOut());
    frames(1);
    EXPECT_EQ(count("event ALLScores SignOutGoogleStats"), 2u);
    EXPECT_FALSE(PC::GOOGLE_START_GAME_POKAZ);
    EXPECT_EQ(saves(), before + 3);
    EXPECT_EQ(savedInfo().at(67), rt::json::Value(false));
    // No request was under way: nothing is answered.
    EXPECT_EQ(count("StartFailAnimation"), 0u);

    // The next request signs in again; its success raises the flag and is saved.
    doc->mainMenu()->SELECT_LEVEL_MENU(1);
    frames(10);
    report(*doc->mainMenu(), AllEvents::VIEW_SCORE);
    EXPECT_EQ(count("ffiSignIn()"), 2u);
    frames(2);
    EXPECT_EQ(count("event ALLScores StartSuccessAnimation"), 1u);
    EXPECT_TRUE(PC::GOOGLE_START_GAME_POKAZ);
    EXPECT_EQ(savedInfo().at(67), rt::json::Value(true));
}

TEST_F(DocGames, ARequestDuringTheFirstLaunchSignInStillEndsTheAttempt) {
    // The sign-in is asked for in the next frame; its answer comes in the frame after. A score
    // request in between takes the answer over, and the attempt still ends in a save.
    frames(1);
    ASSERT_EQ(count("ffiSignIn()"), 1u);
    doc->mainMenu()->SELECT_LEVEL_MENU(1);
    const size_t before = saves();
    report(*doc->mainMenu(), AllEvents::SUBMIT_SCORE);
    EXPECT_EQ(count("event ALLScores BezPromez"), 1u);
    // Saved for the attempt's end, and for the sign-in that the service, signed in by now,
    // answers within the request.
    EXPECT_EQ(saves(), before + 2);
    EXPECT_FALSE(doc->allScores()->hasListener(AllEvents::BEZ_PROMEZ, doc.get(), "sohrVyhod"));
    frames(3);
    EXPECT_EQ(count("event ALLScores BezPromez"), 1u);
    EXPECT_EQ(count("event ALLScores StartSuccessAnimation"), 1u);
    EXPECT_EQ(doc->mainMenu()->selectClip()->clip("submitscore")->currentFrame(), 1);
}

}  // namespace
}  // namespace doctest
