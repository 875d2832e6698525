// Walkthroughs of play positions 22 to 25: every win and loss with the frame of its report, the
// guards, the pickups and the hint stages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/level_harness.hpp"

namespace {

using leveltest::Act;
using leveltest::Row;
using leveltest::Walkthrough;

// Replays scripts for positions 22 to 25, where outcomes depend on counting presses, dragging with
// the pointer and waiting out busy frames. Most scripts are written out as literal rows, while the
// long counting runs of Level57 are built by greenPresses and extended by with. The fixture hands
// one finished script to leveltest::play, which drives the level and compares it with the row
// expectations. Targets are clip names, dotted paths for nested clips, or stage points such as
// @500,525.
class Walk22To25 : public testing::TestWithParam<Walkthrough> {};

// GoogleTest ties a suite name to one fixture class, so the position range in Walk22To25 keeps
// this suite apart from those of other test sources linked into the same program. The script is
// the whole input, and nothing is set up here before play.
TEST_P(Walk22To25, PlaysAsWritten) { leveltest::play(GetParam()); }

// Being in the unnamed namespace, this has internal linkage and cannot clash with a nameOf in
// another source. The name comes straight from the table, so two entries of one level must not
// share it.
std::string nameOf(const testing::TestParamInfo<Walkthrough>& info) { return info.param.name; }

// `count` presses on the green button, one a frame from frame 1.
std::vector<Row> greenPresses(int32_t count) {
    // Stays empty for a count of zero or less, because the loop below then adds nothing.
    std::vector<Row> rows;
    // Counting from 1 through count makes the press number equal its frame, so the counter at
    // frame 98 must read 98/100. Frame 0 stays free for a row that checks the starting look. Each
    // press also expects its own s57_right, so a press that is ignored early in the run shows up
    // at its own row.
    for (int32_t i = 1; i <= count; ++i) rows.push_back({i, Act::Press, "button_green", "sound s57_right"});
    // The last press falls on frame count: greenPresses(100) ends at frame 100, which puts the win
    // at 100 + 60 = 160.
    return rows;
}

// Takes rows by value and extends that copy, so the caller's list stays unchanged and a temporary
// from greenPresses can be moved in. The second list is just read, which lets the tables pass it
// as a braced literal.
std::vector<Row> with(std::vector<Row> rows, const std::vector<Row>& more) {
    // The extra rows go behind the existing ones without sorting. In HundredGreenPressesWin a row
    // for frame 0 follows the press at frame 100, so the script relies on play to go by frame
    // number. Within one frame the press still stands before its check, which is why frame 1 can
    // expect 1/100. Inserting a vector's own range into itself is not allowed; the by-value copy
    // keeps the two apart even if a caller passes the same list twice.
    rows.insert(rows.end(), more.begin(), more.end());
    // A by-value parameter is moved out on return, so the long press list is not copied again.
    return rows;
}

// Position 22, Level57: the hundredth green press wins 60 frames later; the red button loses
// 85 frames after it, at any count.
const std::vector<Walkthrough> kLevel57 = {
    {"HundredGreenPressesWin", 22,
     with(greenPresses(100),
          {{0, Act::None, "", "text howmany=0/100, scene=1"},
           {1, Act::None, "", "text howmany=1/100"},
           {98, Act::None, "", "text howmany=98/100, scene=1"},
           {99, Act::None, "", "text howmany=99/100, scene=2"},
           {100, Act::None, "", "text howmany=100/100, button_green=1, HINTS_BOO=1, Win@160"},
           // Both buttons are disarmed by the hundredth press.
           {101, Act::Press, "button_green", "silent, text howmany=100/100"},
           {102, Act::Press, "button_red", "silent"},
           {103, Act::Hint, "", "refused"}})},
    {"RedLosesAtOnce", 22,
     {{0, Act::Press, "button_red", "sound s57_wrong, button_red=1, HINTS_BOO=1, Loose@85"},
      {1, Act::Press, "button_green", "silent, text howmany=0/100"},
      {14, Act::None, "", "gnarl=1"},
      {15, Act::None, "", "gnarl=2"}}},
    {"RedAfterNinetyNineLoses", 22,
     with(greenPresses(99),
          {{120, Act::Press, "button_red", "sound s57_wrong, Loose@205"},
           {121, Act::None, "", "text howmany=99/100, scene=2"}})},
    {"HintHiddenByTheNextGreenPress", 22,
     {{0, Act::Hint, "", "granted, button_green.hint=2, HINTS_BOO=1"},
      {1, Act::Hint, "", "refused"},
      {2, Act::Press, "button_green", "button_green.hint=1, HINTS_BOO=0"},
      {3, Act::Hint, "", "granted, button_green.hint=2"},
      {4, Act::Press, "button_red", "button_green.hint=1, HINTS_BOO=1, Loose@89"}}},
    {"KeyAndCatLeaveCountAndHintAlone", 22,
     {{1, Act::Press, "button_green", ""},
      {2, Act::Hint, "", "granted, button_green.hint=2"},
      {3, Act::Press, "z_key", "sound s_gnarlkey, gnarlkey=2, KEYS_SUMMA=1, text howmany=1/100, "
                               "button_green.hint=2, HINTS_BOO=1, TakeKey@3"},
      {4, Act::Press, "z_cat", "sound s_gnarlcat, gnarlcat=2, CATS_SUMMA=1, text howmany=1/100, "
                               "button_green.hint=2, TakeCat@4"},
      {5, Act::Press, "z_key", "silent, KEYS_SUMMA=1"}}},
    {"CatTakenWhileTheLossPlays", 22,
     {{0, Act::Press, "button_red", "Loose@85"},
      {40, Act::Press, "z_cat", "CATS_SUMMA=1, TakeCat@40"}}},
    {"KeyAndCatTakenEarlier", 22,
     {{0, Act::None, "", "gnarlkey=75, gnarlcat=75, KEYS_SUMMA=1, CATS_SUMMA=1"},
      {1, Act::Press, "z_key", "silent, KEYS_SUMMA=1"},
      {2, Act::Press, "z_cat", "silent, CATS_SUMMA=1"}},
     {4},
     {5}},
    {"LeftMidCount", 22, with(greenPresses(30), {{40, Act::Destroy, "", ""}})},
};
// The look changes one press before the end: scene is 1 at 98 and 2 at 99, and the win needs the
// hundredth. Red still loses from there, at 120 + 85 = 205. A green press puts the hint back to 1
// and HINTS_BOO to 0, so a new hint is granted, while a key or cat leaves hint and count as they
// were. The deciding press sets HINTS_BOO to 1, which refuses later hints.
INSTANTIATE_TEST_SUITE_P(Level57, Walk22To25, testing::ValuesIn(kLevel57), nameOf);

// Position 23, Level65: z_horse's centre is at stage (500, 425). Press the horse, move the
// pointer 100 points down, press the horse again: a win 150 frames later. The Gnarl loses 180
// frames after its press.
const Walkthrough kLevel65[] = {
    {"DragThenHorseWins", 23,
     {{0, Act::Press, "z_horse", "silent, number13=1"},
      {1, Act::Move, "@500,300", "number13=1"},
      {2, Act::Move, "@500,425", "number13=1"},
      {3, Act::Move, "@500,444.9", "number13=1"},
      {4, Act::Move, "@500,445", "number13=2"},
      {5, Act::Move, "@500,480", "number13=5"},
      {6, Act::Move, "@500,524.9", "number13=9, scene=1"},
      {7, Act::Move, "@500,525", "number13=10, scene=2, sound s65_smehhorse"},
      // The drag is over: moves and releases no longer count.
      {8, Act::Move, "@500,300", "number13=10, silent"},
      {9, Act::Release, "@500,300", "number13=10"},
      {20, Act::Press, "z_horse", "sound s65_skach2, scene=151, gnarl=61, HINTS_BOO=1, Win@170"},
      {80, Act::None, "", "her=3, sound s65_smehher"}}},
    {"FarBelowCompletesInOneMove", 23,
     {{0, Act::Press, "z_horse", ""},
      {1, Act::Move, "@500,700", "number13=10, scene=2"},
      {2, Act::Press, "z_horse", "Win@152"}}},
    {"ReleaseBeforeTheEndLosesTheDrag", 23,
     {{0, Act::Press, "z_horse", ""},
      {1, Act::Move, "@500,510", "number13=8"},
      {2, Act::Release, "@500,510", "number13=1, scene=1"},
      {3, Act::Move, "@500,600", "number13=1, scene=1"},
      // The next press starts a new drag from its own point.
      {4, Act::Press, "@500,500", ""},
      {5, Act::Move, "@500,599.9", "number13=9"},
      {6, Act::Move, "@500,600", "number13=10, scene=2"}}},
    {"MovesBeforeAnyPressDoNothing", 23,
     {{0, Act::Move, "@500,700", "number13=1, scene=1"},
      {1, Act::Press, "z_horse", ""},
      {2, Act::Move, "@500,200", "number13=1"}}},
    {"GnarlLoses", 23,
     {{0, Act::Press, "z_gnarl", "sound s65_ubrali, numberall=2, number13=2, HINTS_BOO=1, Loose@180"},
      {1, Act::Press, "z_horse", "silent"},
      {2, Act::Press, "z_ticket", "silent"},
      {25, Act::None, "", "sound s65_shot, gnarl=2"},
      {30, Act::None, "", "sound s65_skach1, scene=3"},
      {105, Act::None, "", "sound s65_smehgnarl, gnarl=12, her=2"}}},
    {"GnarlLosesAfterTheDragToo", 23,
     {{0, Act::Press, "z_horse", ""},
      {1, Act::Move, "@500,525", "number13=10"},
      {10, Act::Press, "z_gnarl", "numberall=2, number13=10, Loose@190"},
      {150, Act::None, "", "number13=10"}}},
    {"GnarlDuringTheDragEndsIt", 23,
     {{0, Act::Press, "z_horse", ""},
      {1, Act::Move, "@500,470", "number13=4"},
      {2, Act::Press, "z_gnarl", "number13=2, Loose@182"},
      {3, Act::Move, "@500,600", "scene=1"}}},
    {"TicketIsAGag", 23,
     {{0, Act::Press, "z_ticket", "sound s65_ticket, her.ticket=2"},
      {50, Act::Press, "z_ticket", "sound s65_ticket, her.ticket=2, HINTS_BOO=0"},
      {51, Act::Hint, "", "granted, hint=2"},
      {52, Act::Press, "z_ticket", "hint=2, HINTS_BOO=1"}}},
    {"HintStages", 23,
     {{0, Act::Hint, "", "granted, hint=2"},
      {1, Act::Press, "z_horse", "hint=1, HINTS_BOO=0"},
      {2, Act::Hint, "", "granted, hint=2"},
      {3, Act::Move, "@500,525", "hint=1, HINTS_BOO=0"},
      {4, Act::Hint, "", "granted, hint=3"},
      {5, Act::Press, "z_horse", "hint=1, HINTS_BOO=1, Win@155"},
      {6, Act::Hint, "", "refused"}}},
    {"LeftDuringTheDrag", 23,
     {{0, Act::Press, "z_horse", ""}, {1, Act::Move, "@500,480", ""}, {2, Act::Destroy, "", ""}}},
};
// During a drag number13 follows the pointer's drop below the press point, one step per 10 points
// rounded down and held between 1 and 10. From y 425, 444.9 is a drop of 19.9 and gives 1, 480 is
// 55 and gives 5, and 525 is 100 and completes the drag. A release before that returns it to 1,
// and the next press measures from its own point: from 500, 599.9 gives 9 and 600 gives 10. The
// Gnarl sets number13 to 2 before completion but leaves a finished 10 alone.
INSTANTIATE_TEST_SUITE_P(Level65, Walk22To25, testing::ValuesIn(kLevel65), nameOf);

// Position 24, Level53: the zipper wins 175 frames after its press, the bull loses 100 frames
// after it; the body and the sword flip their looks.
const Walkthrough kLevel53[] = {
    {"ZipperWins", 24,
     {{0, Act::Press, "z_zipper", "sound s53_win, byk2=2, HINTS_BOO=1, Win@175"},
      {34, Act::None, "", "toreo.golova=1"},
      {35, Act::None, "", "toreo.golova=2"}}},
    {"BullLoses", 24, {{3, Act::Press, "z_byk", "sound s53_final, scene=2, Loose@103"}}},
    {"GagsFlipAndLeaveTheOutcome", 24,
     {{0, Act::Press, "z_body", "sound s53_color, toreo.telo=2"},
      {1, Act::Press, "z_body", "sound s53_color, toreo.telo=1"},
      {2, Act::Press, "z_body", "toreo.telo=2"},
      {3, Act::Press, "toreo.shpaga.z_shpaga", "sound s53_shpaga, toreo.shpaga=2"},
      {4, Act::Press, "toreo.shpaga.z_shpaga", "sound s53_shpaga, toreo.shpaga=1"},
      {5, Act::Press, "toreo.shpaga.z_shpaga", "toreo.shpaga=2, HINTS_BOO=0"},
      {10, Act::Press, "z_zipper", "Win@185"},
      // After the deciding press the gags take no presses.
      {11, Act::Press, "z_body", "silent, toreo.telo=2"},
      {12, Act::Press, "toreo.shpaga.z_shpaga", "silent, toreo.shpaga=2"},
      {13, Act::Press, "z_byk", "silent, scene=1"}}},
    {"BullDisarmsTheRest", 24,
     {{0, Act::Press, "z_byk", "Loose@100"},
      {1, Act::Press, "z_zipper", "silent, byk2=1"},
      {2, Act::Press, "z_body", "silent, toreo.telo=1"}}},
    {"HintThenZipper", 24,
     {{0, Act::Hint, "", "granted, hint=2"},
      {1, Act::Press, "z_body", "hint=2, HINTS_BOO=1"},
      {2, Act::Press, "z_zipper", "hint=1, HINTS_BOO=1, Win@177"},
      {3, Act::Hint, "", "refused"}}},
};
// The gags toggle between looks 1 and 2, so three presses end on 2, and that look must survive the
// deciding press. They do not touch the hint: after z_body it still shows 2 with HINTS_BOO at 1,
// whereas the zipper puts it back to 1 and blocks more. The zipper at 10 wins at 10 + 175 = 185
// despite the gags before it. The sword is nested, so its press needs the full path
// toreo.shpaga.z_shpaga.
INSTANTIATE_TEST_SUITE_P(Level53, Walk22To25, testing::ValuesIn(kLevel53), nameOf);

// Position 25, Level46: each croak leaves the level busy for 15 frames; two croaks, then the
// Gnarl, win 120 frames after its press; a third croak loses 60 frames after it.
const Walkthrough kLevel46[] = {
    {"TwoCroaksThenGnarlWins", 25,
     {{0, Act::Press, "frogs_inside.z_kva", "sound s46_kva1, frogs_inside=2"},
      {5, Act::Press, "frogs_inside.z_gnarl", "silent"},
      {14, Act::Press, "frogs_inside.z_kva", "silent, frogs_inside=16"},
      {15, Act::Press, "frogs_inside.z_kva", "sound s46_kva2, frogs_inside=19"},
      {16, Act::Press, "frogs_inside.z_gnarl", "silent"},
      {29, Act::Press, "frogs_inside.z_gnarl", "silent"},
      {29, Act::Press, "frogs_inside.z_kva", "silent"},
      {30, Act::Press, "frogs_inside.z_gnarl", "sound s46_final, frogs_inside=49, HINTS_BOO=1, Win@150"},
      {31, Act::Press, "frogs_inside.z_kva", "silent"}}},
    {"ThirdCroakLosesThoughTheGnarlIsArmed", 25,
     {{0, Act::None, "", "ambience none"},
      {0, Act::Press, "frogs_inside.z_kva", ""},
      {15, Act::Press, "frogs_inside.z_kva", ""},
      {30, Act::Press, "frogs_inside.z_kva",
       "sound s46_kva3, frogs_inside=36, ambience s46_jumps, HINTS_BOO=1, Loose@90"},
      {31, Act::Press, "frogs_inside.z_gnarl", "silent"}}},
    {"GnarlLongAfterTheSecondCroak", 25,
     {{0, Act::Press, "frogs_inside.z_kva", ""},
      {100, Act::Press, "frogs_inside.z_kva", "sound s46_kva2"},
      {500, Act::Press, "frogs_inside.z_gnarl", "Win@620"}}},
    {"HintStages", 25,
     {{0, Act::Hint, "", "granted, frogs_inside.hint=2"},
      {1, Act::Press, "frogs_inside.z_kva", "frogs_inside.hint=1, HINTS_BOO=0"},
      {2, Act::Hint, "", "granted, frogs_inside.hint=3"},
      {16, Act::Press, "frogs_inside.z_kva", "frogs_inside.hint=1, HINTS_BOO=0"},
      {17, Act::Hint, "", "granted, frogs_inside.hint=4"},
      {31, Act::Press, "frogs_inside.z_gnarl", "frogs_inside.hint=1, HINTS_BOO=1, Win@151"},
      {32, Act::Hint, "", "refused"}}},
    {"LeftAfterTheThirdCroak", 25,
     {{0, Act::Press, "frogs_inside.z_kva", ""},
      {15, Act::Press, "frogs_inside.z_kva", ""},
      {30, Act::Press, "frogs_inside.z_kva", "ambience s46_jumps"},
      {40, Act::Destroy, "", "ambience none"}}},
};
// A croak at 0 blocks presses through frame 14, and the one at 15 is taken, so the Gnarl is first
// armed at 30 and wins at 30 + 120 = 150. At that same frame a third croak is also accepted and
// loses at 90, so whichever comes first decides. Hints are not blocked by the busy time: after the
// croak at 1, the hint at 2 is granted with stage 3. The ambience starts with the third croak and
// must be gone after leaving.
INSTANTIATE_TEST_SUITE_P(Level46, Walk22To25, testing::ValuesIn(kLevel46), nameOf);

}  // namespace
