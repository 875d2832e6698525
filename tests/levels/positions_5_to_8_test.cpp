// Walkthroughs of play positions 5 to 8: every win and loss with the frame of its report, the
// guards, the pickups and the hint stages.
#include <gtest/gtest.h>

#include <set>

#include "tests/support/level_harness.hpp"

namespace {

using leveltest::Act;
using leveltest::Walkthrough;

// One fixture serves the four tables below. It holds no state, so all that differs between two
// tests is the row each gets from GetParam().
class Walk5to8 : public testing::TestWithParam<Walkthrough> {};

// The row goes to the harness whole and the body checks nothing itself, so a new expectation
// belongs in a table, not here.
TEST_P(Walk5to8, PlaysAsWritten) { leveltest::play(GetParam()); }

// googletest appends this text to the test's name, so a row's name must be unique in its table and
// made of letters, digits or underscores. HintStages may recur from table to table because the
// instantiation's prefix differs.
std::string nameOf(const testing::TestParamInfo<Walkthrough>& info) { return info.param.name; }

// Position 5, Level41: the hat, then its second spot 20 frames later, wins 50 frames after that
// press. The musician keeps the level busy for 150 frames; the dollar sign is never busy.
const Walkthrough kLevel41[] = {
    {"HatThenSecondSpotWins", 5,
     {{0, Act::Press, "z_shapka", "sound s41_shapkafly, scene=4"},
      {1, Act::Press, "z_shapka", "silent"},
      {5, Act::Press, "z_musicant", "silent"},
      {19, Act::None, "", "scene=23"},
      {19, Act::Press, "z_shapka2", "silent"},
      {20, Act::Press, "z_shapka2", "sound s41_final, scene=24, Win@70"},
      {21, Act::Press, "z_dollar", "silent"},
      {22, Act::Press, "z_musicant", "silent"}}},
    {"MusicianBeforeTheHat", 5,
     {{0, Act::Press, "z_musicant", "sound s41_sing, scene=2, malchik=2"},
      {50, Act::Press, "z_dollar", "sound s41_znakskrip, znak=2"},
      {51, Act::Press, "z_dollar", "sound s41_znakskrip"},
      {99, Act::Press, "z_musicant", "silent"},
      {100, Act::None, "", "sound s41_babka, scene=1, malchik=1, babka=2"},
      {149, Act::Press, "z_shapka", "silent, scene=1"},
      {150, Act::None, "", "babka=1"},
      {150, Act::Press, "z_shapka", "sound s41_shapkafly, scene=4"},
      {170, Act::Press, "z_shapka2", "Win@220"}}},
    {"MusicianAfterTheHatReturnsToTheHatPicture", 5,
     {{0, Act::Press, "z_shapka", ""},
      {10, Act::Press, "z_dollar", "sound s41_znakskrip, znak=2"},
      {20, Act::Press, "z_musicant", "sound s41_sing, scene=3"},
      {21, Act::Press, "z_shapka2", "silent"},
      {120, Act::None, "", "scene=23, babka=2"},
      {169, Act::Press, "z_shapka2", "silent"},
      {170, Act::None, "", "babka=1"},
      {170, Act::Press, "z_shapka2", "sound s41_final, Win@220"}}},
    {"NeverLost", 5, {{0, Act::None, "", ""}, {3000, Act::None, "", "scene=1"}}},
    {"KeyTakenOnce", 5,
     {{3, Act::Press, "z_key", "sound s_gnarlkey, gnarlkey=2, KEYS_SUMMA=1, TakeKey@3"},
      {4, Act::Press, "z_key", "silent, KEYS_SUMMA=1"}}},
    {"KeyTakenWhileTheWinPlays", 5,
     {{0, Act::Press, "z_shapka", ""},
      {20, Act::Press, "z_shapka2", "Win@70"},
      {40, Act::Press, "z_key", "KEYS_SUMMA=1, TakeKey@40"}}},
    {"KeyTakenEarlier", 5,
     {{0, Act::None, "", "gnarlkey=75, KEYS_SUMMA=1"}, {1, Act::Press, "z_key", "silent, KEYS_SUMMA=1"}},
     {0}},
    {"HintStages", 5,
     {{0, Act::Hint, "", "granted, hint=2"},
      {1, Act::Press, "z_shapka", "hint=1, HINTS_BOO=0"},
      {2, Act::Hint, "", "granted, hint=3"},
      {3, Act::Hint, "", "refused"},
      {30, Act::Press, "z_shapka2", "hint=1, HINTS_BOO=1, Win@80"},
      {31, Act::Hint, "", "refused"}}},
    {"LeftDuringTheSong", 5, {{0, Act::Press, "z_musicant", ""}, {60, Act::Destroy, "", ""}}},
};
// The rows press on both sides of a limit: the second spot is silent on frame 19 and wins from 20,
// so the report is due at 20 + 50 = 70. A song started at 20 blocks that spot until 20 + 150 =
// 170, which moves the win to 220. The hat is remembered through the song: the picture goes to 3
// and back to 23, where a song before the hat goes to 2 and back to 1. KeyTakenEarlier passes one
// more list after its steps, which the other rows leave out.
INSTANTIATE_TEST_SUITE_P(Level41, Walk5to8, testing::ValuesIn(kLevel41), nameOf);

// Position 6, Level48: two presses on the numbers, then the mines, win 100 frames after that
// press; the mines earlier lose 60 frames after it.
const Walkthrough kLevel48[] = {
    {"TwoNumbersThenMinesWin", 6,
     {{0, Act::Press, "z_numbers", "sound s48_minesadd, numbers=2"},
      {1, Act::Press, "z_numbers", "sound s48_minesadd2, numbers=3"},
      {2, Act::Press, "z_numbers", "silent, numbers=3"},
      {10, Act::Press, "z_mines", "sound s48_openok, pole=8, Win@110"},
      {39, Act::None, "", "scene=1"},
      {40, Act::None, "", "scene=3"}}},
    {"MinesFirstLose", 6,
     {{0, Act::Press, "z_mines", "sound s48_openfail, Loose@60"},
      {1, Act::Press, "z_numbers", "silent, numbers=1"},
      {30, Act::None, "", "scene=2"}}},
    {"MinesAfterOneNumberLose", 6,
     {{0, Act::Press, "z_numbers", ""}, {7, Act::Press, "z_mines", "sound s48_openfail, Loose@67"}}},
    {"CatTakenWhileTheLossPlays", 6,
     {{0, Act::Press, "z_mines", "Loose@60"},
      {20, Act::Press, "z_cat", "sound s_gnarlcat, gnarlcat=2, CATS_SUMMA=1, TakeCat@20"},
      {21, Act::Press, "z_cat", "silent"}}},
    {"CatTakenEarlier", 6, {{0, Act::None, "", "gnarlcat=75"}, {1, Act::Press, "z_cat", "silent"}}, {}, {2}},
    {"HintStages", 6,
     {{0, Act::Hint, "", "granted, hint=2"},
      {1, Act::Press, "z_numbers", "hint=1, HINTS_BOO=0"},
      {2, Act::Hint, "", "granted, hint=2"},
      {3, Act::Press, "z_numbers", "hint=1, HINTS_BOO=0"},
      {4, Act::Hint, "", "granted, hint=3"},
      {5, Act::Press, "z_mines", "hint=1, HINTS_BOO=1, Win@105"},
      {6, Act::Hint, "", "refused"}}},
};
// Pressing the mines settles the result by the count of numbers so far: none or one loses (7 + 60
// = 67), two wins (10 + 100 = 110). The hint follows the same count, showing 2 until both numbers
// are pressed and 3 for the mines. The cat can still be taken on frame 20 of a pending loss.
// CatTakenEarlier leaves the list used by the key rows empty and fills the one after it.
INSTANTIATE_TEST_SUITE_P(Level48, Walk5to8, testing::ValuesIn(kLevel48), nameOf);

// The losing picture is drawn at random: each of the three of a count comes up.
TEST(Level48Mines, LosingPictureIsOneOfThreeByTheCount) {
    // Only the two losing counts are tried, as a second press on the numbers would make the mines
    // win.
    for (int32_t numbers : {0, 1}) {
        std::set<int32_t> seen;
        // The seeds are fixed, so a failure repeats. With even, independent draws the chance that
        // 60 of them miss one of three pictures is about 1 in 10 billion.
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            leveltest::LevelWorld world;
            // Reseeding comes before the start and the presses, so a draw made in either of them
            // depends on this seed.
            world.runtime().random.reseed(seed);
            ASSERT_EQ(world.startAtPosition(6), "");
            for (int32_t i = 0; i < numbers; ++i) ASSERT_EQ(world.session().press("z_numbers"), std::nullopt);
            ASSERT_EQ(world.session().press("z_mines"), std::nullopt);
            // No frame runs between the press and this read, so the press itself must choose the
            // picture.
            seen.insert(world.level()->scene()->clip("pole")->currentFrame());
            world.session().destroy();
        }
        // The two ranges don't overlap, and 8 belongs to the win. Comparing whole sets fails on a
        // picture that never came up as well as on one from the other count.
        const std::set<int32_t> want = numbers == 0 ? std::set<int32_t>{2, 3, 4} : std::set<int32_t>{5, 6, 7};
        EXPECT_EQ(seen, want) << numbers << " presses on the numbers";
    }
}

// Position 7, Level52: a pill loses 210 frames after its press; the eyes win 250 frames after
// theirs. The first press decides.
const Walkthrough kLevel52[] = {
    {"RedPillLoses", 7,
     {{0, Act::Press, "z_red", "sound s52_putpill, scene=2, Loose@210"},
      {129, Act::None, "", "morpheus=1"},
      {130, Act::None, "", "sound s52_morphsmeh, morpheus=2"}}},
    {"BluePillLoses", 7, {{5, Act::Press, "z_blue", "sound s52_putpill, scene=101, Loose@215"}}},
    {"EyesWin", 7,
     {{0, Act::Press, "z_eyes", "sound s52_putpill2, scene=201, Win@250"},
      {40, Act::None, "", "sound s52_morphnapr, morpheus=3"},
      {70, Act::None, "", "sound s52_final, scene=234"}}},
    {"FirstPressDecides", 7,
     {{0, Act::Press, "z_eyes", "Win@250"},
      {1, Act::Press, "z_red", "silent, scene=202"},
      {2, Act::Press, "z_blue", "silent"},
      {3, Act::Press, "z_eyes", "silent"},
      {4, Act::Press, "z_cat", "sound s_gnarlcat, CATS_SUMMA=1, TakeCat@4"}}},
    {"CatTakenEarlier", 7, {{0, Act::None, "", "gnarlcat=75"}, {1, Act::Press, "z_cat", "silent"}}, {}, {4}},
    {"HintThenPill", 7,
     {{0, Act::Hint, "", "granted, hint=2"},
      {1, Act::Hint, "", "refused"},
      {2, Act::Press, "z_blue", "hint=1, HINTS_BOO=1, Loose@212"},
      {3, Act::Hint, "", "refused"}}},
    {"LeftBeforeTheReport", 7, {{0, Act::Press, "z_red", ""}, {200, Act::Destroy, "", ""}}},
};
// Each choice jumps the scene to its own stretch: 2 for red, 101 for blue, 201 for the eyes.
// FirstPressDecides relies on this: one frame after the eyes a red press must leave the scene at
// 202, not send it to 2. Reports count from the deciding press, so blue on frame 2 loses at 212.
// LeftBeforeTheReport destroys the level 10 frames before its loss is due.
INSTANTIATE_TEST_SUITE_P(Level52, Walk5to8, testing::ValuesIn(kLevel52), nameOf);

// Position 8, Level50: the branch, then the hero's second spot, wins 150 frames after that
// press; the hero first loses 150 frames after it.
const Walkthrough kLevel50[] = {
    {"HeroFirstLoses", 8,
     {{0, Act::Press, "tree_inside.z_hero", "sound s50_vetka1, tree_inside=2, Loose@150"},
      {1, Act::Press, "tree_inside.z_vetka", "silent"},
      {2, Act::Press, "tree_inside.z_hero2", "silent"}}},
    {"BranchThenSecondSpotWins", 8,
     {{0, Act::Press, "tree_inside.z_hero2", "silent"},
      {1, Act::Press, "tree_inside.z_vetka", "sound s50_change, tree_inside=131"},
      {2, Act::Press, "tree_inside.z_vetka", "silent"},
      {3, Act::Press, "tree_inside.z_hero", "silent"},
      {30, Act::None, "", "tree_inside=150"},
      {30, Act::Press, "tree_inside.z_hero2", "sound s50_vetka2, tree_inside=151, Win@180"},
      {31, Act::Press, "tree_inside.z_hero2", "silent"}}},
    {"SecondSpotRightAfterTheBranch", 8,
     {{0, Act::Press, "tree_inside.z_vetka", ""}, {0, Act::Press, "tree_inside.z_hero2", "Win@150"}}},
    {"CatTakenOnce", 8,
     {{0, Act::Press, "tree_inside.z_hero", "Loose@150"},
      {149, Act::Press, "z_cat", "sound s_gnarlcat, CATS_SUMMA=1, TakeCat@149"},
      {150, Act::Press, "z_cat", "silent"}}},
    {"CatTakenEarlier", 8, {{0, Act::None, "", "gnarlcat=75"}, {1, Act::Press, "z_cat", "silent"}}, {}, {3}},
    {"HintStages", 8,
     {{0, Act::Hint, "", "granted, tree_inside.hint=2"},
      {1, Act::Press, "tree_inside.z_vetka", "tree_inside.hint=1, HINTS_BOO=0"},
      {2, Act::Hint, "", "granted, tree_inside.hint=3"},
      {3, Act::Press, "tree_inside.z_hero2", "tree_inside.hint=1, HINTS_BOO=1, Win@153"},
      {4, Act::Hint, "", "refused"}}},
};
// The clickable parts and the hint sit inside tree_inside, hence the dotted paths; z_cat is
// outside it. The second spot needs the branch but no wait: both presses on frame 0 win at 150,
// while a press on 30 wins at 180. By frame 30 the tree rests on 150, since 29 frames of play from
// 131 would otherwise have taken it to 160. CatTakenOnce presses again on 150, the frame of the
// loss report, to show that the cat counts once.
INSTANTIATE_TEST_SUITE_P(Level50, Walk5to8, testing::ValuesIn(kLevel50), nameOf);

}  // namespace
