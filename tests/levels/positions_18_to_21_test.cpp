// Walkthroughs of play positions 18 to 21: every win, loss and restart with the frame of its
// report, the guards, the pickups and the hint stages; and the clock of the search level.
#include <gtest/gtest.h>

#include <map>

#include "tests/support/level_harness.hpp"

namespace {

using leveltest::Act;
using leveltest::Row;
using leveltest::Walkthrough;

// The fixture holds no state; a walkthrough carries its name, its play position and its rows. A
// row gives a frame, an action, a target and the expectations for that moment. An expectation such
// as Win@1080 names the frame of the report itself, which can lie long after the row it is written
// in: the row for it is on frame 1010.
class Positions18To21 : public testing::TestWithParam<Walkthrough> {};

// Rows with the same frame depend on their order in the table. QuickTapLoses has its press and its
// release both on frame 0, and the loss follows from the press being done first.
TEST_P(Positions18To21, PlaysAsWritten) { leveltest::play(GetParam()); }

// Shared by the four suites below. Names need to be unique within one suite only, which is why
// HintStages can appear for both Level71 and Level55.
std::string nameOf(const testing::TestParamInfo<Walkthrough>& info) { return info.param.name; }

// Presses on the nine targets of the field, in the order of the find list, one a frame from
// `from`; each find counts on.
std::vector<Row> findNine(int32_t from) {
    std::vector<Row> rows;
    int32_t found = 0;
    // The position in this list is also the hint stage of the target: tr1 is 0, tr4 is 1, tr22 is
    // 8, and the tenth target on the panel is 9. Changing the order here changes what the stages
    // in the tables mean.
    for (const char* t : {"tr1", "tr4", "tr8", "tr11", "tr14", "tr17", "tr19", "tr20", "tr22"}) {
        ++found;
        // With `from` at 1 the presses fall on frames 1 to 9 and the text goes from 1/10 to 9/10.
        // It can't reach 10/10 here, since the tenth target is on the panel.
        rows.push_back({from++, Act::Press, std::string("@") + t,
                        std::string("sound s58_right, ") + t + "=2, text howmany=" + std::to_string(found) + "/10"});
    }
    return rows;
}

// Appends without sorting. In NineFoundThenTheTimeRunsOut the row for frame 0 therefore stands
// behind those for frames 1 to 9, so a table made with this need not be in frame order. `rows` is
// a copy, and the caller's list stays as it was.
std::vector<Row> plus(std::vector<Row> rows, const std::vector<Row>& more) {
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// Inside the box of tr19 and of the target tr20; inside the target tr22 and the decoy tr23.
const std::string kTwoTargets = "@175,500";
// Pressing the same point twice shows who gets the press. Here the first finds tr22, and the
// second, with tr22 already found, falls to the decoy tr23 and brings the panel. At the other
// point the second press finds tr20 instead. Both strings must be defined above the table that
// uses them, because globals in one source file are initialised from top to bottom.
const std::string kTargetOverDecoy = "@550,500";

// Position 18, Level58: the panel comes with the end of the time (1000 frames) or a decoy; with
// nine found, the tenth target on it wins 70 frames after its press. The level never loses.
const Walkthrough kLevel58[] = {
    {"NineFoundThenTheTimeRunsOut", 18,
     plus(findNine(1),
          {{0, Act::None, "", "text howmany=0/10, text currenttime=0:20, scene=1"},
           {999, Act::None, "", "text currenttime=0:01, scene=1"},
           {1000, Act::None, "", "text currenttime=0:00, scene=2, sound s58_fail, HINT=9"},
           {1010, Act::Press, "betw_fake.tr24_click",
            "sound s58_right, betw_fake.tr24=2, text howmany=10/10, HINTS_BOO=1, Win@1080"},
           // The clock text stays while the win counts down.
           {1070, Act::None, "", "text currenttime=0:00"},
           {1071, Act::Press, "betw_fake.restart", "silent"}})},
    {"EightFoundAndADecoy", 18,
     {{1, Act::Press, "@tr1", ""},
      {2, Act::Press, "@tr4", ""},
      {3, Act::Press, "@tr8", ""},
      {4, Act::Press, "@tr11", ""},
      {5, Act::Press, "@tr14", ""},
      {6, Act::Press, "@tr17", ""},
      {7, Act::Press, "@tr19", ""},
      {8, Act::Press, "@tr20", "text howmany=8/10"},
      {120, Act::Press, "@tr2", "sound s58_wrong, sound s58_fail, tr2=2, scene=2, HINT=10, HINTS_BOO=1"},
      // The clock stops with its last text; the tenth target does nothing.
      {600, Act::None, "", "text currenttime=0:18"},
      {610, Act::Press, "betw_fake.tr24_click", "silent, text howmany=8/10, betw_fake.tr24=1"},
      {620, Act::Press, "@tr22", "silent, tr22=1"},
      {630, Act::Press, "betw_fake.restart", "sound menu_click, RestartLevel@630"},
      {631, Act::Press, "betw_fake.restart", "silent"}}},
    {"NineFoundAndADecoy", 18,
     plus(findNine(1),
          {{30, Act::Press, "@tr5", "sound s58_fail, tr5=2, scene=2, HINT=9, HINTS_BOO=0"},
           {31, Act::Hint, "", "granted, betw_fake.tr24.hint=2"},
           {40, Act::Press, "betw_fake.tr24_click", "betw_fake.tr24.hint=1, Win@110"}})},
    {"TimeUpWithNothingFound", 18,
     {{1000, Act::None, "", "scene=2, text currenttime=0:00"},
      {1001, Act::Press, "@tr1", "silent, tr1=1"},
      {1002, Act::Press, "betw_fake.tr24_click", "silent"},
      {1100, Act::Press, "betw_fake.restart", "sound menu_click, RestartLevel@1100"}}},
    {"FoundTargetDoesNothingAgain", 18,
     {{1, Act::Press, "@tr1", "sound s58_right, SOST=1"},
      {2, Act::Press, "@tr1", "silent, SOST=1, scene=1"},
      {3, Act::Press, "@60,60", "silent, scene=1"}}},
    {"FoundTargetOverADecoyCountsAsTheDecoy", 18,
     {{1, Act::Press, kTargetOverDecoy, "sound s58_right, tr22=2, tr23=1, SOST=1"},
      {2, Act::Press, kTargetOverDecoy, "sound s58_wrong, tr23=2, scene=2"}}},
    {"OverlappingTargetsTheEarlierIsFound", 18,
     {{1, Act::Press, kTwoTargets, "tr19=2, tr20=1, SOST=1"},
      {2, Act::Press, kTwoTargets, "tr20=2, SOST=2, scene=1"}}},
    {"HintMovesOnWithTheHintedTarget", 18,
     {{0, Act::Hint, "", "granted, tr1.hint=2"},
      // Another target found: the hint stays where it is.
      {1, Act::Press, "@tr4", "tr1.hint=2, HINT=0, HINTS_BOO=1"},
      {2, Act::Hint, "", "refused"},
      // The hinted one found: it moves to the first target not yet found.
      {3, Act::Press, "@tr1", "tr1.hint=1, tr4.hint=1, tr8.hint=2, HINT=2, HINTS_BOO=1"},
      {4, Act::Hint, "", "refused"},
      {5, Act::Press, "@tr8", "tr8.hint=1, tr11.hint=2, HINT=3"},
      {6, Act::Press, "@tr11", ""},
      {7, Act::Press, "@tr14", ""},
      {8, Act::Press, "@tr17", ""},
      {9, Act::Press, "@tr19", ""},
      {10, Act::Press, "@tr20", "tr22.hint=2, HINT=8"},
      {11, Act::Press, "@tr22", "tr22.hint=1, betw_fake.tr24.hint=2, HINT=9, HINTS_BOO=1"},
      {1000, Act::None, "", "scene=2, betw_fake.tr24.hint=2"},
      {1001, Act::Press, "betw_fake.tr24_click", "betw_fake.tr24.hint=1, Win@1071"}}},
    {"HintWithoutUseFollowsTheFinds", 18,
     {{1, Act::Press, "@tr1", "HINT=1, HINTS_BOO=0, tr1.hint=1"},
      {2, Act::Hint, "", "granted, tr4.hint=2"},
      {3, Act::Press, "@tr2", "tr4.hint=1, HINT=10, HINTS_BOO=1"},
      {4, Act::Hint, "", "refused"},
      {5, Act::Press, "betw_fake.restart", "RestartLevel@5"}}},
    {"LeftWhileTheClockRuns", 18, {{300, Act::Destroy, "", ""}}},
};
// How the numbers in the table arise: the clock drops one second every 50 frames, so a decoy on
// frame 120 freezes it at 20 - 2 = 0:18. The panel sets HINT to 9 if nine were found, otherwise to
// 10 with the flag locked, and then its tenth target is dead and the restart is the way out. A
// found target moves the stage to the first one still open: with tr4 found before tr1, finding tr1
// leads to tr8, stage 2, not to stage 1.
INSTANTIATE_TEST_SUITE_P(Level58, Positions18To21, testing::ValuesIn(kLevel58), nameOf);

// The clock of Level58: every text it shows and the frames of its warning sound.
TEST(Level58Clock, ReadsTheSecondsLeftAndWarnsThreeTimes) {
    leveltest::LevelWorld world;
    // An assertion that ends the test, as everything below works on the level started here.
    ASSERT_EQ(world.startAtPosition(18), "");
    game::LevelSession& s = world.session();
    rt::TextField* clock = s.level()->scene()->text("currenttime");
    ASSERT_NE(clock, nullptr);
    std::map<int32_t, std::string> shown;
    // Seeded with the text on frame 0, so the starting 0:20 is not recorded as a change.
    std::string last = clock->text();
    while (s.frame() < 1000) {
        s.run(1);
        // One text goes into both the map and `last`, under the frame on which it first appeared.
        if (clock->text() != last) shown[s.frame()] = last = clock->text();
    }
    // 1000 frames at 50 a second make 20 changes, 0:19 down to 0:00. The size must be checked
    // before the lookups below: operator[] inserts an empty entry for a missing frame, which would
    // raise the count.
    EXPECT_EQ(shown.size(), 20u);
    EXPECT_EQ(shown[50], "0:19");
    EXPECT_EQ(shown[500], "0:10");
    EXPECT_EQ(shown[550], "0:09");
    EXPECT_EQ(shown[950], "0:01");
    EXPECT_EQ(shown[1000], "0:00");
    std::vector<int32_t> warnings;
    for (const game::SessionSound& sound : s.sounds())
        if (sound.record.kind == rt::SoundRecord::Kind::Play && sound.record.sound == "s58_time")
            warnings.push_back(sound.frame);
    // Three, two and one second before the end: (1000 - 850) / 50 = 3.
    EXPECT_EQ(warnings, (std::vector<int32_t>{850, 900, 950}));
    // Running on past the end shows that the clock doesn't go below 0:00 and that lost time alone
    // reports neither a win nor a loss.
    s.run(200);
    EXPECT_EQ(clock->text(), "0:00");
    EXPECT_TRUE(s.reports().empty());
}

// Position 19, Level71: a hold of 65 frames wins 390 frames after the press; a release within
// the first 15 frames loses 100 frames after it; a release from the 15th frame starts over.
const Walkthrough kLevel71[] = {
    {"HoldWins", 19,
     {{10, Act::Press, "z_her", "silent, SOST=1, otchet=100"},
      {24, Act::None, "", "scene=1, third none"},
      {25, Act::None, "", "scene=100, third s71_brosok2"},
      // After the 65th frame releases are not heard.
      {75, Act::Release, "z_her", "SOST=1, HINTS_BOO=1"},
      {76, Act::Press, "z_her", "silent, otchet=166"},
      {190, Act::None, "", "sound s71_angry, vodolaz=2"},
      {295, Act::None, "", "sound s71_smeh, scene=267"},
      {300, Act::None, "", "Win@400"}}},
    {"ReleaseOnTheFourteenthFrameLoses", 19,
     {{10, Act::Press, "z_her", ""},
      {24, Act::Release, "z_her", "sound s71_brosok1, scene=2, HINTS_BOO=1, Loose@124"},
      {25, Act::Press, "z_her", "silent"},
      {26, Act::Release, "z_her", "silent"}}},
    {"QuickTapLoses", 19, {{0, Act::Press, "z_her", ""}, {0, Act::Release, "z_her", "scene=2, Loose@100"}}},
    {"ReleaseFromTheFifteenthFrameStartsOver", 19,
     {{10, Act::Press, "z_her", ""},
      {25, Act::Release, "z_her", "scene=1, third none, SOST=0, otchet=0, HINTS_BOO=0"},
      {30, Act::Release, "z_her", "silent, scene=1"},
      // A new press needs its 65 frames again.
      {40, Act::Press, "z_her", ""},
      {104, Act::Release, "z_her", "scene=1, third none, SOST=0"},
      {110, Act::Press, "z_her", ""},
      {175, Act::Release, "z_her", "third s71_brosok2, Win@500"}}},
    {"ReleaseWithoutAPressDoesNothing", 19,
     {{5, Act::Release, "z_her", "silent, scene=1, SOST=0"}, {6, Act::Press, "z_her", ""}, {80, Act::None, "", "Win@396"}}},
    {"HintStages", 19,
     {{0, Act::Hint, "", "granted, hint=2"},
      {1, Act::Press, "z_her", "hint=1, HINTS_BOO=1, HINT=0"},
      {2, Act::Hint, "", "refused"},
      {20, Act::Release, "z_her", "HINTS_BOO=0, HINT=0"},
      {21, Act::Hint, "", "granted, hint=2"},
      {22, Act::Press, "z_her", "hint=1"},
      {90, Act::None, "", "HINTS_BOO=1, HINT=10"},
      {91, Act::Hint, "", "refused, Win@412"}}},
    {"LeftDuringTheHold", 19, {{0, Act::Press, "z_her", ""}, {40, Act::Destroy, "", "third none"}}},
};
// The press sets otchet to 100 and each frame adds one, so a press on frame 10 reads 166 on frame
// 76. The limits count from the press. Released on frame 24, 14 frames later, it loses at 24 + 100
// = 124; on frame 25 it starts over. A press on 40 released on 104 is one frame short of 65 and
// starts over too, while 110 to 175 is enough and wins at 110 + 390 = 500. Starting over clears
// HINTS_BOO, so a hint is granted again; after 65 frames HINT goes to 10 and requests are refused.
INSTANTIATE_TEST_SUITE_P(Level71, Positions18To21, testing::ValuesIn(kLevel71), nameOf);

// Position 20, Level55: ten presses on the hero, 10 frames apart at least; the tenth wins 80
// frames after it.
std::vector<Row> tenPresses(int32_t from, int32_t gap) {
    std::vector<Row> rows;
    // Press i jumps the scene to frame 10 * i + 2 and the scene then plays ten frames, 2 to 11 for
    // the first, before it waits. A `gap` below 10 would put presses where the level ignores them,
    // and the expected sound and SOST would not come.
    for (int32_t i = 0; i < 10; ++i)
        rows.push_back({from + i * gap, Act::Press, "z_her",
                        "sound s55_walk, scene=" + std::to_string(i * 10 + 2) + ", SOST=" + std::to_string(i + 1)});
    return rows;
}

// The last press falls on from + 9 * gap, and the win 80 frames later: 0 + 90 + 80 = 170, or 5 +
// 333 + 80 = 418 for the slow run. The key stays open after the tenth press, so a press on frame
// 120 still reports TakeKey before the win. KeyTakenEarlier has an extra list after its rows and
// begins with the look on 75 and the sum at 1.
const Walkthrough kLevel55[] = {
    {"TenPressesWin", 20,
     plus(tenPresses(0, 10),
          {{0, Act::None, "", "ambience s55_electro"},
           {100, Act::None, "", "sound s55_smeh"},
           {101, Act::Press, "z_her", "silent, SOST=10"},
           {170, Act::None, "", "Win@170, ambience s55_electro"}})},
    {"PressesWithinTenFramesDoNothing", 20,
     {{0, Act::Press, "z_her", "sound s55_walk, SOST=1"},
      {1, Act::Press, "z_her", "silent, SOST=1"},
      {9, Act::Press, "z_her", "silent, SOST=1, scene=11"},
      {10, Act::Press, "z_her", "sound s55_walk, scene=12, SOST=2"}}},
    {"SlowPressesWin", 20, plus(tenPresses(5, 37), {{338, Act::None, "", "scene=92"}, {413, Act::None, "", "Win@418"}})},
    {"KeyTakenOnce", 20,
     {{3, Act::Press, "z_key", "sound s_gnarlkey, gnarlkey=2, KEYS_SUMMA=1, TakeKey@3"},
      {4, Act::Press, "z_key", "silent, KEYS_SUMMA=1"}}},
    {"KeyTakenWhileTheWinPlays", 20, plus(tenPresses(0, 10), {{120, Act::Press, "z_key", "TakeKey@120, Win@170"}})},
    {"KeyTakenEarlier", 20,
     {{0, Act::None, "", "gnarlkey=75, KEYS_SUMMA=1"}, {1, Act::Press, "z_key", "silent, KEYS_SUMMA=1"}},
     {3}},
    {"HintStages", 20,
     plus({{0, Act::Hint, "", "granted, hint=2"}},
          plus(tenPresses(1, 10), {{2, Act::None, "", "hint=1, HINTS_BOO=0"},
                                   {3, Act::Hint, "", "granted, hint=2"},
                                   {91, Act::None, "", "hint=1, HINTS_BOO=1, HINT=10"},
                                   {92, Act::Hint, "", "refused, Win@171"}}))},
    {"LeftBeforeTheTenth", 20, {{0, Act::Press, "z_her", ""}, {50, Act::Destroy, "", "ambience none"}}},
};
// In HintStages the presses start on frame 1, so the tenth is on 91 and the win on 171. A press
// before that hides the hint and clears the flag, which lets frame 3 ask again; the tenth locks
// it.
INSTANTIATE_TEST_SUITE_P(Level55, Positions18To21, testing::ValuesIn(kLevel55), nameOf);

// Position 21, Level59: the scene holds frame 1 for 20 frames, then shows frame f at frame
// f + 18. Window 1 is frames 88 to 126, window 2 164 to 193, window 3 229 to 252 (scene frames
// 70 to 108, 146 to 175 and 211 to 234).
const Walkthrough kLevel59[] = {
    {"TwoWindowsPressedThirdLeftWins", 21,
     {{19, Act::None, "", "scene=1, ambience none"},
      {20, Act::None, "", "scene=2, ambience s59_walk"},
      {88, Act::Press, "pers_all.z_pers", "silent, SOST=1"},
      {128, Act::None, "", "sound s59_jump, pers_all=2, ambience none"},
      {162, Act::None, "", "pers_all=2, SOST=1"},
      {163, Act::None, "", "pers_all=1, ambience s59_walk, SOST=2"},
      {193, Act::Press, "pers_all.z_pers", "SOST=3"},
      {194, Act::None, "", "sound s59_jump, pers_all=2, ambience none"},
      {229, Act::None, "", "pers_all=1, ambience s59_walk, SOST=4, scene=211"},
      {318, Act::None, "", "sound s59_smeh, pers_all=3, ambience none, HINTS_BOO=1"},
      {319, Act::Press, "pers_all.z_pers", "silent, SOST=4"},
      {400, Act::None, "", "Win@428"}}},
    {"MissedFirstWindowLoses", 21,
     {{87, Act::Press, "pers_all.z_pers", "silent, SOST=0"},
      {127, Act::Press, "pers_all.z_pers", "silent, SOST=0"},
      {128, Act::None, "", "scene=302, SOST=10, HINTS_BOO=1"},
      {138, Act::None, "", "sound s59_fall, ambience none"},
      {150, Act::Press, "pers_all.z_pers", "silent, SOST=10"},
      {200, Act::None, "", "Loose@208"}}},
    {"PressOnTheCheckFrameIsLate", 21,
     {{128, Act::Press, "pers_all.z_pers", "silent, scene=302, SOST=10, Loose@208"}}},
    {"MissedSecondWindowLoses", 21,
     {{126, Act::Press, "pers_all.z_pers", "SOST=1"},
      {163, Act::Press, "pers_all.z_pers", "SOST=2"},
      {194, Act::Press, "pers_all.z_pers", "silent, SOST=10, scene=351"},
      {204, Act::None, "", "sound s59_fall, ambience none"},
      {270, Act::None, "", "Loose@274"}}},
    {"PressInTheThirdWindowLoses", 21,
     {{100, Act::Press, "pers_all.z_pers", ""},
      {170, Act::Press, "pers_all.z_pers", ""},
      // Before scene frame 211 the press does nothing.
      {224, Act::Press, "pers_all.z_pers", "SOST=3"},
      {228, Act::Press, "pers_all.z_pers", "SOST=3"},
      {240, Act::Press, "pers_all.z_pers", "SOST=5"},
      {253, Act::None, "", "sound s59_jump, pers_all=2, SOST=10, HINTS_BOO=1"},
      {254, Act::Press, "pers_all.z_pers", "silent"},
      {288, Act::None, "", "sound s59_molot, scene=401, pers_all=1, ambience s59_walk"},
      {298, Act::None, "", "ambience none"},
      {370, Act::None, "", "Loose@378"}}},
    {"LastFrameOfTheThirdWindowLoses", 21,
     {{100, Act::Press, "pers_all.z_pers", ""},
      {170, Act::Press, "pers_all.z_pers", ""},
      {252, Act::Press, "pers_all.z_pers", "SOST=5, scene=234"},
      {300, Act::None, "", "Loose@378"}}},
    {"PressesOutsideTheWindowsNeverLose", 21,
     {{10, Act::Press, "pers_all.z_pers", "silent, SOST=0"},
      {60, Act::Press, "pers_all.z_pers", "SOST=0"},
      {100, Act::Press, "pers_all.z_pers", "SOST=1"},
      {110, Act::Press, "pers_all.z_pers", "SOST=1"},
      {140, Act::Press, "pers_all.z_pers", "SOST=1"},
      {180, Act::Press, "pers_all.z_pers", "SOST=3"},
      {200, Act::Press, "pers_all.z_pers", "SOST=3"},
      {260, Act::Press, "pers_all.z_pers", "SOST=4"},
      {300, Act::Press, "pers_all.z_pers", "SOST=4"},
      {400, Act::None, "", "Win@428"}}},
    {"HintShownAgainAfterTheFirstReaction", 21,
     {{0, Act::Hint, "", "granted, pers_all.hint=2"},
      {100, Act::Press, "pers_all.z_pers", "pers_all.hint=1, HINT=10, HINTS_BOO=1"},
      {163, Act::None, "", "pers_all.hint=2, HINT=0, HINTS_BOO=1"},
      {170, Act::Press, "pers_all.z_pers", "pers_all.hint=1, HINTS_BOO=1"},
      {171, Act::Hint, "", "refused, Win@428"}}},
    {"HintAfterTheFirstReactionWithoutOneInUse", 21,
     {{100, Act::Press, "pers_all.z_pers", "HINT=10, HINTS_BOO=0"},
      {163, Act::None, "", "pers_all.hint=1, HINT=0, HINTS_BOO=0"},
      {165, Act::Hint, "", "granted, pers_all.hint=2"},
      {170, Act::Press, "pers_all.z_pers", "pers_all.hint=1, HINTS_BOO=1, Win@428"}}},
    {"LeftWhileTheSceneRuns", 21, {{150, Act::Destroy, "", "ambience none"}}},
};
// SOST goes 0 to 4 on the winning path: a press in a window makes it odd, the end of the reaction
// 35 frames after the jump makes it even (128 to 163, 194 to 229). The checks come on 128 and 194,
// so a press on those frames is already late, and a miss loses 80 frames later, on 208 or 274. The
// third window is reversed: a press makes SOST 5 and loses on 378, none wins on 428. On 163 HINT
// returns to 0, and the hint reappears by itself if the flag is still set; otherwise it must be
// asked for.
INSTANTIATE_TEST_SUITE_P(Level59, Positions18To21, testing::ValuesIn(kLevel59), nameOf);

}  // namespace
