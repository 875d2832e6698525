// Walkthroughs of play positions 9 to 13: every win and loss with the frame of its report, the
// guards, the gags, the pickups and the hint stages; and the chase of position 13.
#include <gtest/gtest.h>

#include "tests/support/level_harness.hpp"

namespace {

using leveltest::Act;
using leveltest::Walkthrough;

// The name has to differ from that of other fixtures linked into the same test program: googletest
// knows a suite by its name, and the unnamed namespace doesn't keep two apart.
class Walk9to13 : public testing::TestWithParam<Walkthrough> {};

// Each row runs as a test of its own, so a failing walkthrough doesn't stop the rows after it.
TEST_P(Walk9to13, PlaysAsWritten) { leveltest::play(GetParam()); }

// The instantiation's prefix comes before this name, giving for example
// Level63/Walk9to13.PlaysAsWritten/HintStages, which can be used as a filter to run a single row.
std::string nameOf(const testing::TestParamInfo<Walkthrough>& info) { return info.param.name; }

// Position 9, Level63: the arrow, then the fourth hole 150 frames later, wins 170 frames after
// that press. The holes keep the level busy for 50 frames, the shaft for 25.
const Walkthrough kLevel63[] = {
    {"ArrowThenFourthHoleWins", 9,
     {{0, Act::Press, "z_arrow", "sound s63_walk, scene=2"},
      {1, Act::Press, "z_hole1", "silent"},
      {2, Act::Press, "ventkanal", "silent"},
      {149, Act::Press, "z_hole4", "silent"},
      {150, Act::Press, "z_hole4", "sound s63_out, scene=161, Win@320"},
      {200, Act::None, "", "sound s63_final, supertrash=2"},
      {275, Act::None, "", "scene=162"}}},
    {"GagsOnlyWhileIdle", 9,
     {{0, Act::Press, "z_hole1", "sound s63_kuku, tr1=2"},
      {15, Act::None, "", "her=2"},
      {49, Act::Press, "z_hole2", "silent"},
      {49, Act::Press, "z_arrow", "silent"},
      {49, Act::Press, "ventkanal", "silent"},
      {50, Act::Press, "z_hole2", "sound s63_kuku, tr2=2"},
      {100, Act::Press, "ventkanal", "sound s63_vent, ventkanal=2"},
      {124, Act::Press, "z_hole3", "silent"},
      {125, Act::Press, "z_hole3", "sound s63_kuku, tr3=2"},
      {175, Act::Press, "ventkanal", "sound s63_vent"},
      {200, Act::Press, "z_arrow", "sound s63_walk"},
      {201, Act::Press, "z_hole3", "silent"},
      {350, Act::Press, "z_hole4", "Win@520"}}},
    {"NeverLost", 9, {{0, Act::Press, "z_arrow", ""}, {3000, Act::None, "", ""}}},
    {"KeyTakenWhileTheWinPlays", 9,
     {{0, Act::Press, "z_arrow", ""},
      {150, Act::Press, "z_hole4", "Win@320"},
      {300, Act::Press, "z_key", "sound s_gnarlkey, KEYS_SUMMA=1, TakeKey@300"},
      {301, Act::Press, "z_key", "silent"}}},
    {"KeyTakenEarlier", 9, {{0, Act::None, "", "gnarlkey=75"}, {1, Act::Press, "z_key", "silent"}}, {6}},
    {"HintStages", 9,
     {{0, Act::Hint, "", "granted, hint=2"},
      {1, Act::Press, "z_arrow", "hint=1, HINTS_BOO=1"},
      {10, Act::Hint, "", "refused"},
      {150, Act::Hint, "", "refused"},
      {151, Act::None, "", "HINTS_BOO=0"},
      {151, Act::Hint, "", "granted, hint=3"},
      {152, Act::Press, "z_hole4", "hint=1, HINTS_BOO=1, Win@322"},
      {153, Act::Hint, "", "refused"}}},
    {"LeftDuringTheWalk", 9, {{0, Act::Press, "z_arrow", ""}, {70, Act::Destroy, "", ""}}},
};
// GagsOnlyWhileIdle chains its waits: hole 1 at 0 frees the level at 50, hole 2 at 100, the shaft
// at 125, hole 3 at 175 and the shaft again at 200. Each accepted press falls on the first free
// frame, so a guard even one frame longer breaks the row. The arrow at 200 then opens hole 4 at
// 350, and 350 + 170 = 520. Hints are closed during the walk too: an arrow on frame 1 holds
// HINTS_BOO at 1 until 151.
INSTANTIATE_TEST_SUITE_P(Level63, Walk9to13, testing::ValuesIn(kLevel63), nameOf);

// Position 10, Level67: seven clock presses, the big man, then the blinds 100 frames later, win
// 85 frames after that press.
const Walkthrough kLevel67[] = {
    {"ClockBigManBlindsWin", 10,
     {{0, Act::Press, "z_clock", "sound s67_clock, clock=2"},
      {1, Act::Press, "z_clock", "clock=3"},
      {2, Act::Press, "z_clock", "clock=4"},
      {3, Act::Press, "z_clock", "clock=5"},
      {4, Act::Press, "z_clock", "clock=6"},
      {5, Act::Press, "z_clock", "clock=7"},
      {6, Act::Press, "z_clock", "sound s67_clock, clock=8"},
      {7, Act::Press, "z_clock", "silent, clock=8"},
      {8, Act::Press, "z_gnarl", "silent"},
      {26, Act::None, "", "sound s67_jaluzi1, jaluzi=2"},
      {46, Act::None, "", "sound s67_gnarlsmeh2, gnarl2=2"},
      {55, Act::Press, "z_bugay", "silent"},
      {56, Act::Press, "z_bugay", "sound s67_perd2, bugay=19"},
      {57, Act::Press, "z_bugay", "silent"},
      {155, Act::Press, "z_jaluzi", "silent"},
      {156, Act::None, "", "sound s67_walk, scene=2"},
      {156, Act::Press, "z_jaluzi", "sound s67_jaluzi2, gnarl=51, jaluzi=12, Win@241"},
      {176, Act::None, "", "sound s67_herosmeh, her=3"}}},
    {"BigManBeforeTheClockIsAGag", 10,
     {{0, Act::Press, "z_bugay", "sound s67_perd1, bugay=2"},
      {15, Act::None, "", "her=2"},
      {39, Act::Press, "z_clock", "silent, clock=1"},
      {40, Act::None, "", "her=1"},
      {40, Act::Press, "z_clock", "sound s67_clock, clock=2"},
      {41, Act::Press, "z_bugay", "sound s67_perd1, bugay=2"},
      {200, Act::None, "", "bugay=18"}}},
    {"GnarlEveryThirtyFrames", 10,
     {{0, Act::Press, "z_gnarl", "sound s67_gnarlsmeh1, gnarl=2"},
      {29, Act::Press, "z_gnarl", "silent"},
      {30, Act::Press, "z_gnarl", "sound s67_gnarlsmeh1"},
      {31, Act::Press, "z_bugay", "sound s67_perd1"},
      {59, Act::Press, "z_gnarl", "silent"},
      {60, Act::Press, "z_gnarl", "sound s67_gnarlsmeh1"}}},
    {"NeverLost", 10, {{0, Act::None, "", ""}, {3000, Act::None, "", ""}}},
    {"HintStages", 10,
     {{0, Act::Hint, "", "granted, hint=2"},
      {1, Act::Press, "z_clock", "hint=1, HINTS_BOO=0"},
      {2, Act::Hint, "", "granted, hint=2"},
      {3, Act::Press, "z_clock", ""},
      {4, Act::Press, "z_clock", ""},
      {5, Act::Press, "z_clock", ""},
      {6, Act::Press, "z_clock", ""},
      {7, Act::Press, "z_clock", ""},
      {8, Act::Press, "z_clock", "clock=8, hint=1, HINTS_BOO=0"},
      {9, Act::Hint, "", "granted, hint=3"},
      {58, Act::Press, "z_bugay", "hint=1, HINTS_BOO=1"},
      {100, Act::Hint, "", "refused"},
      {158, Act::None, "", "HINTS_BOO=0"},
      {158, Act::Hint, "", "granted, hint=4"},
      {158, Act::Press, "z_jaluzi", "hint=1, HINTS_BOO=1, Win@243"},
      {159, Act::Hint, "", "refused"}}},
    {"LeftWhileTheBigManLeads", 10,
     {{0, Act::Press, "z_clock", ""},
      {1, Act::Press, "z_clock", ""},
      {2, Act::Press, "z_clock", ""},
      {3, Act::Press, "z_clock", ""},
      {4, Act::Press, "z_clock", ""},
      {5, Act::Press, "z_clock", ""},
      {6, Act::Press, "z_clock", ""},
      {56, Act::Press, "z_bugay", ""},
      {90, Act::Destroy, "", ""}}},
};
// The clock starts on 1, so the seventh press shows 8, and the big man leads only from 50 frames
// after it: 6 + 50 = 56, then the blinds at 156 and the win at 156 + 85 = 241. The same press on
// z_bugay plays from 2 as a gag and from 19 when he leads. His gag blocks the clock for 40 frames
// but not z_gnarl, whose 30 frames are a separate wait: z_gnarl answers on 60 although the gag
// began on 31. Once the clock is done, z_gnarl is silent.
INSTANTIATE_TEST_SUITE_P(Level67, Walk9to13, testing::ValuesIn(kLevel67), nameOf);

// Position 11, Level51: the button starts 250 frames of sequence; then the button wins 90
// frames after its press and the stars lose 150 frames after theirs.
const Walkthrough kLevel51[] = {
    {"ButtonTwiceWins", 11,
     {{0, Act::None, "", "ambience none"},
      {0, Act::Press, "z_but", "sound s51_turnon, scene=2, ambience s51_noise, HINTS_BOO=1"},
      {1, Act::Press, "z_but", "silent"},
      {50, Act::None, "", "sound s51_ololospeak, scene=51"},
      {150, Act::None, "", "sound s51_ololosmeh, scene=52"},
      {249, Act::Press, "z_but", "silent"},
      {249, Act::Press, "z_stars", "silent"},
      {250, Act::None, "", "sound s51_gong, scene=100, HINTS_BOO=0"},
      {250, Act::Press, "z_but", "sound s51_turnoff, scene=200, ambience none, Win@340"},
      {251, Act::Press, "z_stars", "silent"}}},
    {"StarsLoseAndTheAmbiencePlaysOn", 11,
     {{0, Act::Press, "z_but", ""},
      {300, Act::Press, "z_stars", "sound s51_provoda, scene=101, ambience s51_noise, Loose@450"},
      {301, Act::Press, "z_but", "silent"},
      {500, Act::None, "", "ambience s51_noise"}}},
    {"NothingBeforeTheFirstPress", 11,
     {{0, Act::Press, "z_stars", "silent"}, {2000, Act::None, "", "scene=1, ambience none"}}},
    {"HintStages", 11,
     {{0, Act::Hint, "", "granted, hint=2"},
      {1, Act::Press, "z_but", "hint=1, HINTS_BOO=1"},
      {100, Act::Hint, "", "refused"},
      {251, Act::Hint, "", "granted, hint=2"},
      {252, Act::Press, "z_stars", "hint=1, HINTS_BOO=1, Loose@402"},
      {253, Act::Hint, "", "refused"}}},
    {"LeftDuringTheSequence", 11, {{0, Act::Press, "z_but", ""}, {100, Act::Destroy, "", "ambience none"}}},
    {"LeftAfterTheLoss", 11,
     {{0, Act::Press, "z_but", ""}, {250, Act::Press, "z_stars", "Loose@400"}, {420, Act::Destroy, "", "ambience none"}}},
};
// z_but has two meanings: the first press starts the sequence, and from 250 frames later a second
// one wins. Both stages show hint 2, since the button is the right answer each time, and HINTS_BOO
// stays at 1 in between (pressed on 1, granted again on 251). The noise ends with the winning
// press but plays on past a loss, still heard on 500 after the report of 450. Destroying the level
// must then stop it, both during the sequence and after the loss.
INSTANTIATE_TEST_SUITE_P(Level51, Walk9to13, testing::ValuesIn(kLevel51), nameOf);

// Position 12, Level44: two presses on the door win 150 frames after the second; the third
// sweet loses 120 frames after it. A sweet keeps the level busy for 100 frames.
const Walkthrough kLevel44[] = {
    {"DoorTwiceWins", 12,
     {{0, Act::Press, "z_dverca", "sound s44_open, shkaf=2"},
      {1, Act::Press, "z_dverca", "sound s44_tarakan, shkaf=11, Win@151"},
      {2, Act::Press, "z_swe1", "silent"},
      {21, Act::None, "", "sound s44_gnarlcry, scene=5"},
      {71, Act::None, "", "sound s44_herosmeh, scene=6"},
      {121, Act::None, "", "scene=7"}}},
    {"ThreeSweetsLose", 12,
     {{0, Act::Press, "z_swe1", "sound s44_sweet, sound s44_herocry, sweet1=2, scene=2"},
      {1, Act::Press, "z_swe1", "silent"},
      {50, Act::None, "", "sound s44_gnarlsmeh, scene=3"},
      {99, Act::Press, "z_swe2", "silent"},
      {99, Act::Press, "z_dverca", "silent"},
      {100, Act::None, "", "scene=4"},
      {100, Act::Press, "z_swe2", "sweet2=2"},
      {200, Act::Press, "z_swe3", "sweet3=2, Loose@320"},
      {201, Act::Press, "z_dverca", "silent"},
      {300, Act::None, "", "scene=4"}}},
    {"TwoSweetsThenTheDoorTwiceWins", 12,
     {{0, Act::Press, "z_swe1", ""},
      {100, Act::Press, "z_swe3", ""},
      {200, Act::Press, "z_dverca", "sound s44_open"},
      {201, Act::Press, "z_dverca", "Win@351"}}},
    {"DoorOnceThenTheThirdSweetLoses", 12,
     {{0, Act::Press, "z_swe1", ""},
      {100, Act::Press, "z_swe2", ""},
      {200, Act::Press, "z_dverca", ""},
      {201, Act::Press, "z_swe3", "Loose@321"}}},
    {"KeyTakenOnce", 12,
     {{5, Act::Press, "z_key", "sound s_gnarlkey, gnarlkey=2, KEYS_SUMMA=1, TakeKey@5"},
      {6, Act::Press, "z_key", "silent"}}},
    {"KeyTakenEarlier", 12, {{0, Act::None, "", "gnarlkey=75"}, {1, Act::Press, "z_key", "silent"}}, {1}},
    {"HintStages", 12,
     {{0, Act::Hint, "", "granted, hint=2"},
      {1, Act::Press, "z_swe1", "hint=2, HINTS_BOO=1"},
      {101, Act::Press, "z_dverca", "hint=1, HINTS_BOO=0"},
      {102, Act::Hint, "", "granted, hint=2"},
      {103, Act::Press, "z_dverca", "hint=1, HINTS_BOO=1, Win@253"},
      {104, Act::Hint, "", "refused"}}},
};
// Door presses and sweets are counted apart. Two sweets don't spoil a win (201 + 150 = 351), and
// one door press doesn't save the player from the third sweet (201 + 120 = 321). Any two sweets
// may come first. The door needs no pause between its presses but is silent while a sweet is being
// eaten. A sweet leaves a shown hint in place and only sets HINTS_BOO; the next door press hides
// it.
INSTANTIATE_TEST_SUITE_P(Level44, Walk9to13, testing::ValuesIn(kLevel44), nameOf);

// Position 13, Level54: the monster starts at x 100.7 and reaches the car (x 460) on frame 360;
// the chase ends on frame 396. A push look lasts 10 frames.
const Walkthrough kLevel54[] = {
    {"CaughtWithoutPushes", 13,
     {{0, Act::None, "", "ambience s54_fonmonster"},
      {359, Act::None, "", "car.car_m=1"},
      {360, Act::None, "", "sound s54_blow, car.car_m=3, HINTS_BOO=1"},
      {361, Act::Press, "car.car_m.z_car", "silent"},
      {385, Act::None, "", "sound s54_gnarlsmeh, flag=2"},
      {455, Act::None, "", "Loose@455"},
      {456, Act::None, "", "ambience s54_fonmonster"}}},
    {"PushesKeepTheCarAheadToTheEnd", 13,
     {{359, Act::Press, "car.car_m.z_car", "sound s54_brr, car=2, car.car_m=2"},
      {360, Act::Press, "car.car_m.z_car", "silent"},
      {368, Act::Press, "car.car_m.z_car", "silent"},
      {369, Act::Press, "car.car_m.z_car", "sound s54_brr, car=12"},
      {379, Act::Press, "car.car_m.z_car", "car=22"},
      {389, Act::Press, "car.car_m.z_car", "car=32"},
      {396, Act::None, "", "sound s54_slow, monster=2, ambience none"},
      {397, Act::Press, "car.car_m.z_car", "silent"},
      {446, Act::None, "", "sound s54_hersmeh, car.car_m.her=2"},
      {516, Act::None, "", "Win@516"}}},
    {"CaughtOnTheEleventhFrameAfterAPush", 13,
     {{355, Act::Press, "car.car_m.z_car", ""},
      {365, Act::None, "", "car.car_m=1"},
      {366, Act::None, "", "sound s54_blow, car.car_m=3, Loose@461"}}},
    {"TenthPushLoses", 13,
     {{0, Act::Press, "car.car_m.z_car", "HINTS_BOO=0"},
      {10, Act::Press, "car.car_m.z_car", ""},
      {20, Act::Press, "car.car_m.z_car", ""},
      {30, Act::Press, "car.car_m.z_car", ""},
      {40, Act::Press, "car.car_m.z_car", ""},
      {50, Act::Press, "car.car_m.z_car", ""},
      {60, Act::Press, "car.car_m.z_car", ""},
      {70, Act::Press, "car.car_m.z_car", "car=72, HINTS_BOO=0"},
      {80, Act::Press, "car.car_m.z_car", "car=82, HINTS_BOO=1"},
      {90, Act::Press, "car.car_m.z_car", "sound s54_brr, car=92, car.car_m=2, Loose@260"},
      {99, Act::None, "", "car.car_m=2"},
      {100, Act::None, "", "car.car_m=1"},
      {100, Act::Press, "car.car_m.z_car", "silent"},
      {130, Act::None, "", "sound s54_bams, car=102"},
      {190, Act::None, "", "sound s54_gnarlsmeh, flag=2"},
      {250, Act::None, "", "ambience s54_fonmonster"}}},
    {"HintShownAtTheEndOfTheChaseStaysShown", 13,
     {{359, Act::Press, "car.car_m.z_car", ""},
      {369, Act::Press, "car.car_m.z_car", ""},
      {379, Act::Press, "car.car_m.z_car", ""},
      {389, Act::Press, "car.car_m.z_car", ""},
      {390, Act::Hint, "", "granted, car.car_m.hint=2"},
      {396, Act::None, "", "car.car_m.hint=2, HINTS_BOO=1, Win@516"}}},
    {"HintUsableDuringTheWin", 13,
     {{359, Act::Press, "car.car_m.z_car", ""},
      {369, Act::Press, "car.car_m.z_car", ""},
      {379, Act::Press, "car.car_m.z_car", ""},
      {389, Act::Press, "car.car_m.z_car", ""},
      {400, Act::Hint, "", "granted, car.car_m.hint=2, Win@516"}}},
    {"PushHidesTheHint", 13,
     {{0, Act::Hint, "", "granted, car.car_m.hint=2"},
      {1, Act::Hint, "", "refused"},
      {2, Act::Press, "car.car_m.z_car", "car.car_m.hint=1, HINTS_BOO=0"},
      {3, Act::Hint, "", "granted, car.car_m.hint=2"},
      {360, Act::None, "", "car.car_m.hint=1, HINTS_BOO=1, Loose@455"}}},
    {"LeftDuringTheChase", 13, {{100, Act::Destroy, "", "ambience none"}}},
};
// The monster gains 1 a frame, so it stands at 459.7 on 359 and 460.7 on 360, when the car is
// caught; the loss follows 95 frames later at 455. A car in its push look can't be caught. After a
// push on 355 the look ends on 365 and the catch comes on 366, so a push on that very end frame,
// as on 369, 379 and 389, leaves no gap up to 396. The win is due at 396 + 120 = 516. The tenth
// push loses wherever the monster is: 90 + 170 = 260.
INSTANTIATE_TEST_SUITE_P(Level54, Walk9to13, testing::ValuesIn(kLevel54), nameOf);

// The chase lasts 496 frames less the whole part of the monster's start x, and the monster
// moves on every one of them but the last.
TEST(Level54Chase, MonsterStopsAt495PlusItsFraction) {
    leveltest::LevelWorld world;
    ASSERT_EQ(world.startAtPosition(13), "");
    rt::DisplayObject* monster = world.level()->scene()->child("monster");
    // The pointer is dereferenced below, so a missing child has to end the test here.
    ASSERT_NE(monster, nullptr);
    // Any x above 495.7, the furthest the monster gets, would do. The chase can then run to its
    // end without pushes.
    world.level()->scene()->child("car.car_m")->setX(600);  // out of the monster's reach
    EXPECT_DOUBLE_EQ(monster->x(), 100.7);
    // otchet starts as the whole part of 100.7, and the length of the chase follows from it: 496 -
    // 100 = 396 frames. The fraction stays in x alone, which is why the monster ends on .7.
    EXPECT_EQ(world.level()->counters().otchet, 100);
    // All the frames of the chase but the last: 100.7 + 395 = 495.7.
    world.session().run(395);
    // A tolerance is used because x is the sum of hundreds of steps in floating point and may be
    // off in its last digits.
    EXPECT_NEAR(monster->x(), 495.7, 1e-9);
    // Frame 396 is run by itself, so a step made on it would show as 496.7.
    world.session().run(1);
    EXPECT_NEAR(monster->x(), 495.7, 1e-9) << "the last frame of the chase does not move it";
    // The change of picture shows that the chase did end on this frame, and that the monster
    // didn't merely stand still.
    EXPECT_EQ(world.level()->scene()->clip("monster")->currentFrame(), 2);
    // These frames go past the win report at 516, so neither the wait for it nor the time after it
    // may move the monster again.
    world.session().run(200);
    EXPECT_NEAR(monster->x(), 495.7, 1e-9);
}

// A monster that starts closer catches the car earlier, and a car out of its reach is never
// caught: the code compares the two x values as they stand.
TEST(Level54Chase, CatchFollowsTheCarsPlace) {
    // Only the car is moved; the monster keeps its start at 100.7 in each case.
    struct Case {
        double carX;
        int32_t lossAt;  // 0: a win at 516
    };
    // The sums are the frame of the catch plus the 95 frames to the report. For 300 the monster is
    // at 299.7 on frame 199 and 300.7 on 200, giving 295. For 200.7 it is level with the car on
    // frame 100, which has to count as caught; if it had to be past the car, the loss would come
    // at 196, not 195. It never gets to 600.
    for (const Case c : {Case{300, 200 + 95}, Case{200.7, 100 + 95}, Case{600, 0}}) {
        // Adds the car's x to a failure message, as the checks below are the same lines for each
        // case.
        SCOPED_TRACE(c.carX);
        leveltest::LevelWorld world;
        ASSERT_EQ(world.startAtPosition(13), "");
        // The car is placed before any frame has run, so the whole chase is measured against the
        // new x.
        world.level()->scene()->child("car.car_m")->setX(c.carX);
        // Long enough for the latest result, the win at 516, and for a wrong second report after
        // an early loss to show up.
        world.session().run(600);
        // Exactly one report means that a caught car doesn't also win when the chase would have
        // ended. The check must stop the test on failure, because the next line reads the first
        // element.
        ASSERT_EQ(world.session().reports().size(), 1u);
        const game::SessionReport& r = world.session().reports()[0];
        // Zero can stand for "no loss" because a real loss comes at least 95 frames after the
        // start.
        if (c.lossAt) {
            EXPECT_EQ(r.type, "Loose");
            EXPECT_EQ(r.frame, c.lossAt);
        } else {
            EXPECT_EQ(r.type, "Win");
            // The chase ends on 396 and the report follows 120 frames later, the same frame as in
            // the walkthrough won by pushing.
            EXPECT_EQ(r.frame, 516);
        }
    }
}

}  // namespace
