/*
 * Pins down the game's event class and the helper that reports game events. The first tests
 * compare type texts, flags, cloning and the printed form on events built directly, without the
 * runtime fixture. The later ones pass a dispatcher, a name and a type to the report helper, then
 * look at which listeners ran and, where the fixture supplies a runtime, at the last trace line.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/AllEvents.hpp"
#include "game_fixture.hpp"

using game::AllEvents;

namespace {

// The literals are the contract, odd spellings included: "GoTomenu" has a small m, and
// "PereklichenieMusyki" differs from its constant's name. Tidying one on either side breaks the
// match.
TEST(AllEvents, TypeTextsThatAreEasyToMistype) {
    EXPECT_EQ(AllEvents::GO_TO_MENU, "GoTomenu");
    EXPECT_EQ(AllEvents::PEREKLUCHENIE_MUSYKI, "PereklichenieMusyki");
    EXPECT_EQ(AllEvents::LOOSE, "Loose");
    EXPECT_EQ(AllEvents::GOTOCOMICS, "GoToComics");
    EXPECT_EQ(AllEvents::START_VIDEO_ADDS, "StartVideoAdds");
    EXPECT_EQ(AllEvents::FROM_CLICK_HINT_TO_CINEMA, "FromClickHintToCinema");
    EXPECT_EQ(AllEvents::SIGN_OUT_GOOGLE_STATS, "SignOutGoogleStats");
}

// The other type texts of the class, as the game's documents spell them.
TEST(AllEvents, EveryOtherTypeText) {
    const std::pair<const std::string&, const char*> texts[] = {
        {AllEvents::START_PLAYING, "StartPlaying"},
        {AllEvents::RESTART_LEVEL, "RestartLevel"},
        {AllEvents::NEXT_LEVEL, "NextLevel"},
        {AllEvents::SMENA_GRAFIKI, "SmenaGrafiki"},
        {AllEvents::BEZ_PROMEZ, "BezPromez"},
        {AllEvents::FADES_GONE, "FadesGone"},
        {AllEvents::VYBOR_UROVNIA, "VyborUrovnia"},
        {AllEvents::FROM_VYBOR_TO_MAIN, "FromVyborToMain"},
        {AllEvents::WIN, "Win"},
        {AllEvents::CLEAR, "Clear"},
        {AllEvents::START_PAUSE, "StartPause"},
        {AllEvents::START_HINT, "StartHint"},
        {AllEvents::MOREGAMES, "MoreGames"},
        {AllEvents::SUBMIT_SCORE, "SubmitScore"},
        {AllEvents::RESET_GAME, "ResetGame"},
        {AllEvents::VIEW_SCORE, "ViewScore"},
        {AllEvents::START_NEW_AFTER_END, "StartNewAfterEnd"},
        {AllEvents::START_FAIL_ANIMATION, "StartFailAnimation"},
        {AllEvents::START_SUCCESS_ANIMATION, "StartSuccessAnimation"},
        {AllEvents::MISTAKE, "Mistake"},
        {AllEvents::END_RENDER_WAITING, "EndRenderWaiting"},
        {AllEvents::SAVING_FUNCTION, "SavingFunction"},
        {AllEvents::TAKE_KEY, "TakeKey"},
        {AllEvents::TAKE_CAT, "TakeCat"},
        {AllEvents::GO_TO_LEVEL_PACK, "GoToLevelPack"},
        {AllEvents::GO_TO_GNARLCINEMA, "GoToGnarlCinema"},
    };
    // The first member is a std::string, so this compares characters, not pointers. A mismatch is
    // reported and the loop goes on to the remaining pairs.
    for (const auto& [constant, text] : texts) EXPECT_EQ(constant, text);
}

// The flags are false here because only a type is given; the three-argument constructor can set
// both to true.
TEST(AllEvents, NeverBubblesNorCancelsAndClonesAsItself) {
    AllEvents win(AllEvents::WIN);
    EXPECT_FALSE(win.bubbles());
    EXPECT_FALSE(win.cancelable());
    // On an event that is not cancelable this call has to leave no mark.
    win.preventDefault();
    EXPECT_FALSE(win.isDefaultPrevented());

    // The copy comes back as a base pointer, so the cast shows that it kept its derived class.
    std::unique_ptr<rt::Event> copy = win.clone();
    ASSERT_NE(dynamic_cast<AllEvents*>(copy.get()), nullptr);
    EXPECT_EQ(copy->type(), "Win");
    EXPECT_FALSE(copy->bubbles());
    EXPECT_FALSE(copy->cancelable());
}

TEST(AllEvents, ToStringFormat) {
    EXPECT_EQ(AllEvents(AllEvents::WIN).toString(),
              "[AllEvents type=\"Win\" bubbles=false cancelable=false eventPhase=0]");
    EXPECT_EQ(AllEvents("X", true, true).toString(),
              "[AllEvents type=\"X\" bubbles=true cancelable=true eventPhase=0]");

    // The phase changes during dispatch: 0 on a fresh event, 2 while a listener on the source
    // itself runs. The text is therefore taken inside the listener.
    rt::EventDispatcher source;
    std::string seen;
    source.addEventListener(AllEvents::LOOSE, &seen, "h", [&](rt::Event& e) { seen = e.toString(); });
    AllEvents loose(AllEvents::LOOSE);
    source.dispatchEvent(loose);
    EXPECT_EQ(seen, "[AllEvents type=\"Loose\" bubbles=false cancelable=false eventPhase=2]");
}

class ReportTest : public gametest::GameTest {};

TEST_F(ReportTest, ReportDispatchesOnTheSourceOnlyAndTraces) {
    rt::EventDispatcher level;
    rt::EventDispatcher other;
    int heard = 0, heardElsewhere = 0, wrongType = 0;
    level.addEventListener(AllEvents::WIN, this, "winLevel", [&](rt::Event& e) {
        ++heard;
        EXPECT_NE(dynamic_cast<AllEvents*>(&e), nullptr);
    });
    // Same source, different type: this listener must stay silent when a win is reported.
    level.addEventListener(AllEvents::LOOSE, this, "looseLevel", [&](rt::Event&) { ++wrongType; });
    other.addEventListener(AllEvents::WIN, this, "winLevel", [&](rt::Event&) { ++heardElsewhere; });

    game::reportGameEvent(level, "Level61", AllEvents::WIN);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(wrongType, 0);
    EXPECT_EQ(heardElsewhere, 0);

    const auto& lines = runtime->trace.lines();
    ASSERT_FALSE(lines.empty());
    // The trace line joins the name passed in with the event's type text, here Level61 and Win.
    EXPECT_EQ(lines.back(), "0 event Level61 Win");
}

// A listener that destroys the reporting object, whose name the report was given.
TEST_F(ReportTest, SourceDestroyedByItsListener) {
    // The name lives inside the screen and dies with it, yet the trace must still show it whole.
    struct Screen : rt::EventDispatcher {
        std::string name = "PromezMenu";
    };
    auto screen = std::make_unique<Screen>();
    // The lambda holds the owning pointer by reference, so the reset destroys the dispatcher while
    // its own dispatch is still running. The null check below proves that the listener ran.
    screen->addEventListener(AllEvents::NEXT_LEVEL, this, "nextInProm", [&](rt::Event&) { screen.reset(); });
    game::reportGameEvent(*screen, screen->name, AllEvents::NEXT_LEVEL);
    EXPECT_EQ(screen, nullptr);
    EXPECT_EQ(runtime->trace.lines().back(), "0 event PromezMenu NextLevel");
}

TEST(Report, WithoutRuntimeStillDispatches) {
    // Guards the precondition: with a runtime still current, the test would not exercise the case
    // it is named for.
    ASSERT_FALSE(rt::hasCurrent());
    rt::EventDispatcher source;
    int heard = 0;
    source.addEventListener(AllEvents::TAKE_KEY, &heard, "takeKey", [&](rt::Event&) { ++heard; });
    game::reportGameEvent(source, "Level44", AllEvents::TAKE_KEY);
    EXPECT_EQ(heard, 1);
}

}  // namespace
