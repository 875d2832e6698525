// Walkthroughs of play positions 30 to 32: every win and loss with the frame of its report, the
// guards, the pickups and the hint stages.
#include <gtest/gtest.h>

#include "game/PhisicConstants.hpp"
#include "tests/support/level_harness.hpp"

namespace {

using leveltest::Act;
using leveltest::Row;
using leveltest::Walkthrough;

class Walk30to32 : public testing::TestWithParam<Walkthrough> {};

TEST_P(Walk30to32, PlaysAsWritten) { leveltest::play(GetParam()); }

std::string nameOf(const testing::TestParamInfo<Walkthrough>& info) { return info.param.name; }

// Position 30, Level56. The clock starts at 100 when the level is built: the first obstacle
// starts on frame 100, the lane is tested on frames 190 and 340, the third obstacle and the head
// arrive on frame 400 and time is up on frame 485.
const Walkthrough kLevel56[] = {
    {"NoPressCrashesAtTheFirstObstacle", 30,
     {{0, Act::None, "", "ambience s56_road1"},
      {100, Act::None, "", "obstacle1=2"},
      {190, Act::None, "", "sound s56_blow, car.car_m=16, ambience none, Loose@240"},
      // The crash disarmed the car.
      {191, Act::Press, "car.car_m", "silent"}}},
    {"LaneOneUntilTheSecondObstacleCrashes", 30,
     {{10, Act::Press, "car.car_m", "sound s56_line, car=2"},
      {190, Act::None, "", "car.car_m=1"},
      {250, Act::None, "", "obstacle2=2"},
      {340, Act::None, "", "sound s56_blow, car.car_m=16, ambience none, Loose@390"}}},
    {"BothObstaclesPassedAndTheHeadWins", 30,
     {{10, Act::Press, "car.car_m", "sound s56_line, car=2"},
      {250, Act::Press, "car.car_m", "sound s56_line, car=7"},
      // The remote and the head are not live before the third obstacle.
      {300, Act::Press, "car.pult", "silent"},
      {301, Act::Press, "obstacle3.golova", "silent"},
      {400, Act::None, "",
       "sound s56_magic, obstacle3=2, car.car_m=2, car.pult=2, ambience s56_road2"},
      {420, Act::Press, "car.pult", "sound s56_shot, car.car_m=8"},
      {450, Act::Press, "obstacle3.golova",
       "sound s56_disappear, sound s56_smeh, obstacle3.golova=2, car.pult=9, car.car_m=39, Win@560"},
      {451, Act::Press, "car.pult", "silent"},
      {452, Act::Press, "car.car_m", "silent"},
      // The head or the end of time leaves the ambience looping.
      {559, Act::None, "", "ambience s56_road2"}}},
    {"HeadOnItsLastFrameWins", 30,
     {{10, Act::Press, "car.car_m", ""},
      {250, Act::Press, "car.car_m", ""},
      {484, Act::Press, "obstacle3.golova", "Win@594"}}},
    {"LaneZeroAtTheSecondTestIsSafeThenTimeRunsOut", 30,
     {{10, Act::Press, "car.car_m", ""},
      {250, Act::Press, "car.car_m", ""},
      // Lane changes after the second test only move the car.
      {345, Act::Press, "car.car_m", "sound s56_line, car=2"},
      {360, Act::Press, "car.car_m", "sound s56_line, car=7"},
      {401, Act::Press, "car.pult", "sound s56_shot"},
      {470, Act::Press, "car.pult", "sound s56_shot"},
      {484, Act::Press, "car.pult", "sound s56_shot"},
      {485, Act::None, "", "sound s56_blow, car.pult=9, car.car_m=26, ambience s56_road2, Loose@535"},
      {486, Act::Press, "obstacle3.golova", "silent"},
      {487, Act::Press, "car.pult", "silent"}}},
    {"LaneOneAfterTheFirstTestIsSafe", 30,
     // In lane 1 at the first test, back in lane 0 by the second.
     {{189, Act::Press, "car.car_m", "car=2"},
      {339, Act::Press, "car.car_m", "car=7"},
      {400, Act::None, "", "obstacle3=2"},
      {485, Act::None, "", "Loose@535"}}},
    {"HintFollowsTheCar", 30,
     {{0, Act::Hint, "", "granted, car.car_m.hint=2"},
      {10, Act::Press, "car.car_m", "car.car_m.hint=1, HINTS_BOO=1"},
      {11, Act::Hint, "", "refused"},
      {20, Act::Press, "car.car_m", "car.car_m.hint=2, HINTS_BOO=1"},
      {30, Act::Press, "car.car_m", "car.car_m.hint=1"},
      // After the first test lane 1 is the lane of the next obstacle.
      {200, Act::None, "", "car.car_m.hint=2"},
      {250, Act::Press, "car.car_m", "car.car_m.hint=1"},
      {260, Act::Press, "car.car_m", "car.car_m.hint=2"},
      {270, Act::Press, "car.car_m", "car.car_m.hint=1"},
      // At 600 the hint moves to the head without a further request.
      {400, Act::None, "", "car.car_m.hint=1, obstacle3.golova.hint=2, HINTS_BOO=1"},
      {401, Act::Hint, "", "refused"},
      {410, Act::Press, "obstacle3.golova", "obstacle3.golova.hint=1, HINTS_BOO=1, Win@520"}}},
    {"HintAskedInTheSafeLaneShowsWhenTheLaneTurns", 30,
     {{10, Act::Press, "car.car_m", ""},
      {20, Act::Hint, "", "granted, car.car_m.hint=1"},
      {199, Act::None, "", "car.car_m.hint=1"},
      {200, Act::None, "", "car.car_m.hint=2"},
      {250, Act::Press, "car.car_m", "car.car_m.hint=1"},
      {485, Act::None, "", "Loose@535"}}},
    {"WithoutAHintTheHeadStageIsFree", 30,
     {{10, Act::Press, "car.car_m", "HINTS_BOO=0"},
      {250, Act::Press, "car.car_m", "HINTS_BOO=0"},
      {400, Act::None, "", "HINTS_BOO=0, obstacle3.golova.hint=1"},
      {401, Act::Hint, "", "granted, obstacle3.golova.hint=2, car.car_m.hint=1"},
      {402, Act::Press, "obstacle3.golova", "obstacle3.golova.hint=1, Win@512"}}},
    {"CrashHidesTheHint", 30,
     {{0, Act::Hint, "", "granted, car.car_m.hint=2"},
      {190, Act::None, "", "car.car_m.hint=1, HINTS_BOO=1, Loose@240"}}},
    {"LeftMidRun", 30,
     {{10, Act::Press, "car.car_m", ""}, {300, Act::Destroy, "", "ambience none"}}},
};
INSTANTIATE_TEST_SUITE_P(Level56, Walk30to32, testing::ValuesIn(kLevel56), nameOf);

// Position 31, Level73. Ten knocks: the first press on the hero at frame 5, knocks on frames 10
// to 19 (or any rows given).
std::vector<Row> heroThenKnocks(int32_t hero, int32_t first, int32_t knocks) {
    std::vector<Row> rows{{hero, Act::Press, "her.z_her", ""}};
    for (int32_t i = 0; i < knocks; ++i) rows.push_back({first + i, Act::Press, "z_stenka", ""});
    return rows;
}

std::vector<Row> with(std::vector<Row> rows, const std::vector<Row>& more) {
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

const Walkthrough kLevel73[] = {
    {"SleepLoopsAndTheGnarlAndWallAreDeadBeforeTheHero", 31,
     {{0, Act::None, "", "gnarl=1, gnarl.spit=1"},
      {10, Act::Press, "z_gnarl", "silent, gnarl=1"},
      {11, Act::Press, "z_stenka", "silent, scene=1"},
      {80, Act::None, "", "sound s73_sleep"},
      {160, Act::None, "", "sound s73_sleep, gnarl.spit=1"},
      {240, Act::None, "", "sound s73_sleep"}},
     {},
     {},
     100},
    {"TenKnocksWin", 31,
     with(heroThenKnocks(5, 10, 9),
          {{5, Act::None, "", "gnarl=2, her=2, ambience s73_drill"},
           {10, Act::None, "", "scene=2, volume ambience 0.9"},
           {18, Act::None, "", "scene=82, volume ambience 0.1"},
           {19, Act::Press, "z_stenka", "scene=92, sound s73_final, ambience none, Win@134"},
           {20, Act::Press, "z_gnarl", "silent"},
           {21, Act::Press, "her.z_her", "silent, her=2"},
           {39, Act::None, "", "gnarl=4, sound s73_smehgnarl"}})},
    {"FirstPressOnTheHeroWakesTheScene", 31,
     {{90, Act::Press, "her.z_her", "gnarl=2, her=2, ambience s73_drill, sound s73_smehher"},
      // The sleep loop has ended.
      {250, Act::None, "", "silent"},
      {251, Act::Press, "her.z_her", "her=3, ambience s73_molotok, sound s73_smehher"},
      {252, Act::Press, "her.z_her", "her=2, ambience s73_drill"}}},
    {"GnarlLosesEvenAfterNineKnocks", 31,
     with(heroThenKnocks(5, 10, 9),
          {{30, Act::Press, "z_gnarl", "gnarl=3, sound s73_plach, Loose@160"},
           {31, Act::Press, "z_stenka", "silent, ambience s73_drill, volume ambience 0.1"},
           {130, Act::None, "", "gnarl=2"}})},
    {"GnarlRightAfterTheHeroLoses", 31,
     {{5, Act::Press, "her.z_her", ""}, {6, Act::Press, "z_gnarl", "Loose@136"}}},
    {"KnocksTurnTheNoiseDown", 31,
     with(heroThenKnocks(0, 1, 3),
          {{3, Act::None, "", "volume ambience 0.7"},
           {4, Act::Press, "her.z_her", "ambience s73_molotok, volume ambience 0.7, volume third 0.7"},
           {5, Act::Press, "z_stenka", "sound s73_expand, volume ambience 0.6"}})},
    {"HintStages", 31,
     {{0, Act::Hint, "", "granted, her.hint=2, hint=1"},
      {5, Act::Press, "her.z_her", "her.hint=1, HINTS_BOO=0"},
      {6, Act::Hint, "", "granted, hint=2, her.hint=1"},
      {7, Act::Press, "z_stenka", "hint=1, HINTS_BOO=0"},
      {8, Act::Hint, "", "granted, hint=2"},
      {9, Act::Press, "z_gnarl", "hint=1, HINTS_BOO=1, Loose@139"},
      {10, Act::Hint, "", "refused"}}},
    {"KeyAndCatTakenOnce", 31,
     {{3, Act::Press, "z_key", "sound s_gnarlkey, gnarlkey=2, KEYS_SUMMA=1, TakeKey@3"},
      {4, Act::Press, "z_key", "silent, KEYS_SUMMA=1"},
      {6, Act::Press, "z_cat", "sound s_gnarlcat, gnarlcat=2, CATS_SUMMA=1, TakeCat@6"},
      {7, Act::Press, "z_cat", "silent, CATS_SUMMA=1"}},
     {},
     {},
     50},
    {"KeyAndCatTakenWhileTheWinPlays", 31,
     with(heroThenKnocks(5, 10, 10),
          {{19, Act::None, "", "Win@134"},
           {40, Act::Press, "z_key", "KEYS_SUMMA=1, TakeKey@40"},
           {100, Act::Press, "z_cat", "CATS_SUMMA=1, TakeCat@100"}})},
    {"KeyAndCatTakenEarlier", 31,
     {{0, Act::None, "", "gnarlkey=75, gnarlcat=75"},
      {1, Act::Press, "z_key", "silent, KEYS_SUMMA=1"},
      {2, Act::Press, "z_cat", "silent, CATS_SUMMA=1"}},
     {9},
     {7},
     50},
    {"LeftAfterSomeKnocks", 31,
     with(heroThenKnocks(5, 10, 3), {{20, Act::Destroy, "", "ambience none"}})},
};
INSTANTIATE_TEST_SUITE_P(Level73, Walk30to32, testing::ValuesIn(kLevel73), nameOf);

// Leaving Level73 after some knocks gives the next level its ambience at the normal volume.
TEST(Level73, LeftAfterKnocksTheNextLevelPlaysAtTheNormalVolume) {
    leveltest::LevelWorld world;
    game::LevelSession& s = world.session();
    ASSERT_EQ(world.startAtPosition(31), "");
    ASSERT_EQ(s.press("her.z_her"), std::nullopt);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(s.press("z_stenka"), std::nullopt);
    ASSERT_NEAR(game::Zvuki::ambienceChannel()->transform().volume, 0.7, 1e-9);
    ASSERT_EQ(world.startAtPosition(4), "");  // Level45 starts its ambience when built
    auto ambience = game::Zvuki::ambienceChannel();
    ASSERT_TRUE(ambience && ambience->playing());
    EXPECT_EQ(ambience->sound(), "s45_pogo");
    EXPECT_DOUBLE_EQ(ambience->transform().volume, 1.0);
}

// Position 32, Level68. The hedgehog is pressed at its centre, so a pointer at (x + 50, y + 40)
// holds it at (x, y); its home is (646, 607).
const Walkthrough kLevel68[] = {
    {"FisherHedgehogDropAndBaitWins", 32,
     {{0, Act::Press, "z_fisher", "sound s68_down, fisher.fisher_m=2"},
      {1, Act::Press, "z_fisher", "silent"},
      {50, Act::None, "", "fisher.fisher_m.her=2, fisher.fisher_m=50"},
      {60, Act::Press, "z_ezh", "sound s68_ezhout, ezh=2"},
      {61, Act::Press, "z_ezh", "silent"},
      {80, Act::None, "", "sound s68_ezhsmeh, ezh=13"},
      {100, Act::Press, "ezh", "silent, at ezh 646 607"},
      {101, Act::MoveTo, "300,300", "at ezh 250 260, silent"},
      {102, Act::MoveTo, "530,380", "at ezh 480 340, fisher.fisher_m=193, ezh=35, sound s68_ezhsmeh"},
      // Dropped: it stays in the box and takes no more presses.
      {103, Act::Release, "ezh", "at ezh 480 340"},
      {104, Act::Press, "ezh", "silent, ezh=35"},
      {110, Act::Press, "z_nasadka", "fisher.fisher_m=194, sound s68_final, Win@310"},
      {111, Act::Press, "z_crab", "silent"}}},
    {"BaitBeforeTheDropLoses", 32,
     {{0, Act::Press, "z_fisher", ""},
      {49, Act::Press, "z_nasadka", "silent"},
      {50, Act::Press, "z_nasadka", "fisher.fisher_m=51, sound s68_fish, Loose@200"},
      {51, Act::Press, "z_ezh", "silent"},
      {105, Act::None, "", "sound s68_eatfish"},
      {130, Act::None, "", "fisher.fisher_m.her=3"}}},
    {"BaitAfterBothPressesWithoutTheDropLoses", 32,
     {{0, Act::Press, "z_fisher", ""},
      {50, Act::Press, "z_ezh", ""},
      {90, Act::Press, "z_nasadka", "Loose@240"},
      {91, Act::Press, "ezh", "silent, at ezh 646 607"}}},
    {"HedgehogFirstFisherDuringItsStepIsIgnored", 32,
     {{0, Act::Press, "z_ezh", "sound s68_ezhout"},
      {10, Act::Press, "z_fisher", "silent, fisher.fisher_m=1"},
      {19, Act::Press, "z_fisher", "silent"},
      // Before the fisher, a press on the hedgehog only plays its laugh.
      {30, Act::Press, "ezh", "sound s68_ezhsmeh, ezh=13"},
      {31, Act::MoveTo, "530,380", "silent, at ezh 646 607"},
      {32, Act::Press, "z_fisher", "sound s68_down, fisher.fisher_m=2"},
      // The drag does not wait for the fisher's step; the drop shows the fisher's look at once.
      {40, Act::Press, "ezh", "silent"},
      {41, Act::MoveTo, "530,380", "fisher.fisher_m=193, ezh=35"},
      {50, Act::Press, "z_nasadka", "silent"},
      {82, Act::None, "", "fisher.fisher_m.her=2"},
      {82, Act::Press, "z_nasadka", "sound s68_final, Win@282"}}},
    {"HedgehogDuringTheFisherStepIsIgnored", 32,
     {{0, Act::Press, "z_fisher", ""},
      {49, Act::Press, "z_ezh", "silent, ezh=1"},
      {50, Act::Press, "z_ezh", "sound s68_ezhout, ezh=2"}}},
    {"TapWithoutAMoveLaughsAndStaysHome", 32,
     {{0, Act::Press, "z_fisher", ""},
      {50, Act::Press, "z_ezh", ""},
      {80, Act::Click, "ezh", "sound s68_ezhsmeh, ezh=13, at ezh 646 607"},
      // A drag that moved and was let go plays no laugh.
      {100, Act::Press, "ezh", ""},
      {101, Act::MoveTo, "200,200", "at ezh 150 160"},
      {102, Act::Release, "ezh", "silent, at ezh 646 607"}}},
    // Held, then let go where it was pressed: the press and the release make a click.
    {"HeldThenReleasedWithoutAMoveLaughs", 32,
     {{0, Act::Press, "z_fisher", ""},
      {50, Act::Press, "z_ezh", ""},
      {80, Act::Press, "ezh", "silent, at ezh 646 607"},
      {90, Act::Release, "ezh", "sound s68_ezhsmeh, ezh=13, at ezh 646 607"},
      // It is free for a drag again.
      {100, Act::Press, "ezh", ""},
      {101, Act::MoveTo, "530,380", "fisher.fisher_m=193, ezh=35"},
      {110, Act::Press, "z_nasadka", "Win@310"}}},
    {"ReleasedOutsideTheBoxGoesHome", 32,
     {{0, Act::Press, "z_fisher", ""},
      {50, Act::Press, "z_ezh", ""},
      {70, Act::Press, "ezh", ""},
      {71, Act::MoveTo, "700,300", "at ezh 650 260"},
      {72, Act::Release, "ezh", "at ezh 646 607"},
      // It no longer follows the pointer.
      {73, Act::MoveTo, "530,380", "at ezh 646 607, fisher.fisher_m=50"},
      {80, Act::Press, "ezh", ""},
      {81, Act::MoveTo, "530,380", "fisher.fisher_m=193"},
      {90, Act::Press, "z_nasadka", "Win@290"}}},
    {"BoxEdgesDoNotCount", 32,
     {{0, Act::Press, "z_fisher", ""},
      {50, Act::Press, "z_ezh", ""},
      {70, Act::Press, "ezh", ""},
      {71, Act::MoveTo, "465,380", "at ezh 415 340, fisher.fisher_m=50"},
      {72, Act::MoveTo, "590,380", "at ezh 540 340, fisher.fisher_m=50"},
      {73, Act::MoveTo, "530,330", "at ezh 480 290, fisher.fisher_m=50"},
      {74, Act::MoveTo, "530,430", "at ezh 480 390, fisher.fisher_m=50"},
      {75, Act::MoveTo, "466,331", "at ezh 416 291, fisher.fisher_m=193, ezh=35"},
      {76, Act::MoveTo, "800,500", "at ezh 416 291"}}},
    {"CrabAnyNumberOfTimes", 32,
     {{0, Act::Press, "z_crab", "sound s68_crab, crab=2"},
      {1, Act::Press, "z_crab", "sound s68_crab"},
      {2, Act::Press, "z_fisher", ""},
      {20, Act::Press, "z_crab", "sound s68_crab"},
      {52, Act::Press, "z_ezh", ""},
      {80, Act::Press, "ezh", ""},
      {81, Act::MoveTo, "530,380", ""},
      {90, Act::Press, "z_crab", "sound s68_crab"},
      {91, Act::Press, "z_nasadka", "Win@291"},
      {92, Act::Press, "z_crab", "silent"}}},
    {"HintStagesHedgehogFirst", 32,
     {{0, Act::Hint, "", "granted, hint=2"},
      {1, Act::Press, "z_ezh", "hint=1, HINTS_BOO=0"},
      {2, Act::Hint, "", "granted, hint=2"},
      {30, Act::Press, "z_fisher", "hint=1, HINTS_BOO=0"},
      {31, Act::Hint, "", "granted, hint=4"},
      // The start of a drag hides a shown hint and frees the button.
      {32, Act::Press, "ezh", "hint=1, HINTS_BOO=0"},
      {33, Act::Release, "ezh", ""},
      {34, Act::Hint, "", "granted, hint=4"},
      {35, Act::Press, "ezh", "hint=1"},
      {36, Act::MoveTo, "530,380", "hint=1, HINTS_BOO=0"},
      {37, Act::Hint, "", "granted, hint=5"},
      {80, Act::Press, "z_nasadka", "hint=1, HINTS_BOO=1, Win@280"},
      {81, Act::Hint, "", "refused"}}},
    {"HintStageOneAfterTheFisher", 32,
     {{0, Act::Press, "z_fisher", "HINTS_BOO=0"},
      {1, Act::Hint, "", "granted, hint=3"},
      {50, Act::Press, "z_nasadka", "hint=1, Loose@200"}}},
    {"LeftDuringTheDrag", 32,
     {{0, Act::Press, "z_fisher", ""},
      {50, Act::Press, "z_ezh", ""},
      {70, Act::Press, "ezh", ""},
      {71, Act::MoveTo, "300,300", ""},
      {72, Act::Destroy, "", ""}}},
};
INSTANTIATE_TEST_SUITE_P(Level68, Walk30to32, testing::ValuesIn(kLevel68), nameOf);

}  // namespace
