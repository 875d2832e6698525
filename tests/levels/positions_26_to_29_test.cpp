// Walkthroughs of play positions 26 to 29: every win and loss with the frame of its report, the
// guards, the pickups and the hint stages; the sound button of Level47 and the jar of Level70.
#include <gtest/gtest.h>

#include <string>

#include "game/PhisicConstants.hpp"
#include "game/Zvuki.hpp"
#include "tests/support/level_harness.hpp"

namespace {

using game::PhisicConstants;
using leveltest::Act;
using leveltest::Walkthrough;

// Replays scripts for positions 26 to 29, then drives two of those levels directly where a script
// row is too coarse. The direct tests build their own LevelWorld, start a position, step the
// session through presses, moves and frames, and read the sound channel, clip frames, jar position
// or state counter between steps. Sound and aspect class are static settings, so a test that needs
// a special value sets it after building the world and before starting the level.
class Walk26To29 : public testing::TestWithParam<Walkthrough> {};

// Covers the table entries alone; the TEST cases further down bypass play and use the session
// themselves.
TEST_P(Walk26To29, PlaysAsWritten) { leveltest::play(GetParam()); }

// The returned name also serves in test filters, so renaming a table entry changes how that test
// is selected.
std::string nameOf(const testing::TestParamInfo<Walkthrough>& info) { return info.param.name; }

// Position 26, Level69: the cheque plays for 100 frames; then the scanner wins 210 frames after
// its press and the shredder loses 188 frames after it.
const Walkthrough kLevel69[] = {
    {"ChequeThenScannerWins", 26,
     {{0, Act::Press, "z_check", "sound s69_givecheck, scene=2, HINTS_BOO=1"},
      {1, Act::Press, "z_check", "silent"},
      {50, Act::None, "", "sound s69_gnarlsmeh, gnarl_smile=2"},
      {99, Act::Press, "z_scan", "silent"},
      {99, Act::Press, "z_schredder", "silent"},
      {100, Act::None, "", "sound s69_offertoclick, scene=36, HINTS_BOO=0"},
      {100, Act::Press, "z_scan", "sound s69_scan, scene=62, HINTS_BOO=1, Win@310"},
      {101, Act::Press, "z_schredder", "silent"},
      {185, Act::None, "", "sound s69_money, gnarl_smile=51, scene=135"},
      {215, Act::None, "", "sound s69_hersmeh, her=3"}}},
    {"ChequeThenShredderLoses", 26,
     {{0, Act::Press, "z_check", ""},
      {130, Act::None, "", "scene=36"},
      {130, Act::Press, "z_schredder", "sound s69_fly, scene=37, Loose@318"},
      {131, Act::Press, "z_scan", "silent"},
      {153, Act::None, "", "sound s69_schredder, schredder=2"},
      {203, Act::None, "", "her=2"},
      {253, Act::None, "", "sound s69_gnarlsmeh, gnarl_smile=2"}}},
    {"ScannerAndShredderWaitForTheCheque", 26,
     {{0, Act::Press, "z_scan", "silent, scene=1"},
      {1, Act::Press, "z_schredder", "silent, scene=1"},
      {200, Act::None, "", "scene=1"}}},
    {"NoHintWhileTheChequeIsHandedOver", 26,
     {{0, Act::Hint, "", "granted, hint=2"},
      {1, Act::Press, "z_check", "hint=1, HINTS_BOO=1"},
      {2, Act::Hint, "", "refused"},
      {100, Act::Hint, "", "refused"},
      {101, Act::None, "", "HINTS_BOO=0"},
      {101, Act::Hint, "", "granted, hint=3"},
      {102, Act::Press, "z_scan", "hint=1, HINTS_BOO=1, Win@312"},
      {103, Act::Hint, "", "refused"}}},
    {"KeyTakenWhileTheWinPlays", 26,
     {{0, Act::Press, "z_check", ""},
      {100, Act::Press, "z_scan", "Win@310"},
      {150, Act::Press, "z_key", "sound s_gnarlkey, gnarlkey=2, KEYS_SUMMA=1, TakeKey@150"},
      {151, Act::Press, "z_key", "silent, KEYS_SUMMA=1"}}},
    {"KeyTakenEarlier", 26,
     {{0, Act::None, "", "gnarlkey=75, KEYS_SUMMA=1"}, {1, Act::Press, "z_key", "silent, KEYS_SUMMA=1"}},
     {8}},
    {"LeftWhileTheChequeIsHandedOver", 26, {{0, Act::Press, "z_check", ""}, {60, Act::Destroy, "", ""}}},
};
// The cheque pressed at 0 holds both machines silent through 99 and arms them at 100, where the
// scanner wins at 100 + 210 = 310. The shredder at 130 loses at 130 + 188 = 318. HINTS_BOO is 1
// during the handover, so with the cheque at 1 a hint at 100 is refused and one at 101 is granted
// at stage 3. KeyTakenEarlier gives one trailing list, the key slots, and leaves the cat list out.
INSTANTIATE_TEST_SUITE_P(Level69, Walk26To29, testing::ValuesIn(kLevel69), nameOf);

// Position 27, Level43: the barrier, then the car, wins 90 frames after the car; the red button
// loses 100 frames after it, before or after the barrier.
const Walkthrough kLevel43[] = {
    {"BarrierThenCarWins", 27,
     {{0, Act::Press, "z_car", "silent, scene=1"},
      {1, Act::Press, "z_shlagbaum", "sound s43_shlagbaum, shlagbaum=2"},
      {2, Act::Press, "z_shlagbaum", "silent"},
      {10, Act::Press, "z_car", "sound s43_final, scene=35, HINTS_BOO=1, Win@100"}}},
    {"RedLosesBeforeTheBarrier", 27,
     {{0, Act::Press, "z_redbutton", "silent, scene=2, HINTS_BOO=1, Loose@100"},
      {1, Act::Press, "z_shlagbaum", "silent, shlagbaum=1"},
      {4, Act::None, "", "silent"},
      {5, Act::None, "", "sound s43_babah"}}},
    {"RedLosesAfterTheBarrier", 27,
     {{0, Act::Press, "z_shlagbaum", ""},
      {20, Act::Press, "z_redbutton", "scene=2, Loose@120"},
      {21, Act::Press, "z_car", "silent"}}},
    {"NumberedButtonsStepTheInscription", 27,
     {{0, Act::None, "", "nadpis=1"},
      {1, Act::Press, "z_b1", "sound s43_but, num_buttons=2, nadpis=2"},
      {2, Act::Press, "z_b2", "num_buttons=10, nadpis=3"},
      {3, Act::Press, "z_b3", "num_buttons=19, nadpis=4"},
      {4, Act::Press, "z_b4", "num_buttons=28, nadpis=1"},
      {5, Act::Press, "z_b5", "num_buttons=37, nadpis=2"},
      {6, Act::Press, "z_b6", "num_buttons=46, nadpis=3"},
      {7, Act::Press, "z_b6", "nadpis=4"},
      {8, Act::Press, "z_b1", "sound s43_but, nadpis=1, HINTS_BOO=0"},
      {9, Act::Press, "z_b2", "nadpis=2"},
      {10, Act::Press, "z_shlagbaum", ""},
      {11, Act::Press, "z_b3", "nadpis=3"},
      {12, Act::Press, "z_car", "Win@102"},
      {13, Act::Press, "z_b4", "silent, nadpis=3"}}},
    {"HintStages", 27,
     {{0, Act::Hint, "", "granted, hint=2"},
      {1, Act::Press, "z_b1", "hint=2, HINTS_BOO=1"},
      {2, Act::Press, "z_shlagbaum", "hint=1, HINTS_BOO=0"},
      {3, Act::Hint, "", "granted, hint=3"},
      {4, Act::Press, "z_car", "hint=1, HINTS_BOO=1, Win@94"},
      {5, Act::Hint, "", "refused"}}},
};
// The inscription advances one step per numbered press, whichever button it is, and wraps from 4
// to 1: eight presses from 1 bring it back to 1. num_buttons instead jumps to a frame that depends
// on the button. These presses leave the hint and the outcome alone, and stop once the car has
// decided the level. The car is ignored until the barrier has been pressed. The red press itself
// is silent, and its sound comes five frames later.
INSTANTIATE_TEST_SUITE_P(Level43, Walk26To29, testing::ValuesIn(kLevel43), nameOf);

// Position 28, Level47: the loudspeaker booms every 25 frames; the overlay's sound button, acted
// on in the next frame, wins 120 frames after that frame. There is no loss.
const Walkthrough kLevel47[] = {
    {"SoundButtonWins", 28,
     {{0, Act::None, "", "LEV47_S=1, scene=1"},
      {24, Act::None, "", "silent, kolonka=1"},
      {25, Act::None, "", "sound s47_buh, kolonka=2"},
      {50, Act::None, "", "sound s47_buh"},
      {60, Act::SoundButton, "", "LEV47_S=0, SOUND=1, scene=1"},
      {61, Act::None, "", "sound s47_stop, scene=3, HINTS_BOO=1"},
      {62, Act::Press, "z_hero", "silent, scene=3"},
      {75, Act::None, "", "silent"},
      {111, Act::None, "", "sound s47_haha, scene=4"},
      {181, Act::None, "", "Win@181"}}},
    {"HeroReactsForFiftyFrames", 28,
     {{10, Act::Press, "z_hero", "sound s47_aaa, scene=2"},
      {59, Act::None, "", "scene=2"},
      {60, Act::None, "", "scene=1"},
      {70, Act::Press, "z_hero", "scene=2"},
      {100, Act::Press, "z_hero", "scene=2"},
      {149, Act::None, "", "scene=2"},
      {150, Act::None, "", "scene=1"}}},
    {"SoundButtonCutsTheReactionShort", 28,
     {{10, Act::Press, "z_hero", "scene=2"},
      {20, Act::SoundButton, "", ""},
      {21, Act::None, "", "scene=3"},
      {60, Act::None, "", "scene=3"},
      {71, Act::None, "", "scene=4"},
      {141, Act::None, "", "Win@141"}}},
    {"SoundButtonOnABoomFrame", 28,
     {{24, Act::SoundButton, "", ""},
      {25, Act::None, "", "sound s47_buh, sound s47_stop, scene=3"},
      {50, Act::None, "", "silent"},
      {145, Act::None, "", "Win@145"}}},
    {"SecondSoundButtonPressFlipsTheSound", 28,
     {{0, Act::SoundButton, "", "LEV47_S=0, SOUND=1"},
      {1, Act::None, "", "scene=3"},
      {5, Act::SoundButton, "", "SOUND=0"},
      {6, Act::SoundButton, "", "SOUND=1, Win@121"}}},
    {"HintThenSoundButton", 28,
     {{0, Act::Hint, "", "granted, hint=2"},
      {1, Act::Hint, "", "refused"},
      {2, Act::SoundButton, "", "hint=2"},
      {3, Act::None, "", "hint=1, HINTS_BOO=1"},
      {4, Act::Hint, "", "refused, Win@123"}}},
    {"NoLossWithoutTheSoundButton", 28, {{3000, Act::None, "", "LEV47_S=1, scene=1"}}},
    {"LeavingClearsTheFlag", 28,
     {{30, Act::Destroy, "", "LEV47_S=0"},
      {31, Act::SoundButton, "", "SOUND=0"}}},
};
// The first sound button press clears LEV47_S and leaves SOUND as it was; the next frame acts on
// it, so 60 leads to 61 and a win at 61 + 120 = 181. Further presses flip SOUND again without
// moving the win. A boom due in the acting frame still sounds, as at 25, but none follows at 50. A
// hero press during a reaction restarts its 50 frames: 70, then 100, ends at 150. Leaving clears
// the flag, so the button goes back to flipping SOUND.
INSTANTIATE_TEST_SUITE_P(Level47, Walk26To29, testing::ValuesIn(kLevel47), nameOf);

// Position 29, Level70: z_banka's centre is at stage (312, 400) and the jar's home x is 237, so
// the press takes an offset of 75 and a pointer left of x 175 drags the jar past x 100.
const Walkthrough kLevel70[] = {
    {"DragSecondJarThenFishWins", 29,
     {{0, Act::None, "", "ambience s70_aqua"},
      {0, Act::Press, "z_banka", "silent"},
      {1, Act::Move, "@175,400", "silent"},
      {1, Act::Move, "@174.5,400", "sound s70_supermeal, scene=1"},
      {2, Act::Release, "@174.5,400", "silent, scene=1, banka1=1"},
      {3, Act::Press, "z_banka", "sound s70_eat1, banka2=2"},
      {4, Act::Press, "z_banka", "silent"},
      {40, Act::None, "", "sound s70_eat2, fish_all=2"},
      {60, Act::Press, "z_gnarl", "silent"},
      {100, Act::None, "", "sound s70_magic, fish_all=69"},
      {139, Act::Press, "z_fish", "silent"},
      {140, Act::None, "", "sound s70_gnarlsmeh, scene=97"},
      {140, Act::Press, "z_fish", "sound s70_fishagres, fish_all=81, HINTS_BOO=1, Win@240"},
      {141, Act::Press, "z_gnarl", "silent"},
      {150, Act::None, "", "scene=90"}}},
    {"GnarlWinsInStateTwo", 29,
     {{0, Act::Press, "z_banka", ""},
      {1, Act::Move, "@100,400", "sound s70_supermeal"},
      {5, Act::Press, "z_banka", ""},
      {142, Act::Press, "z_gnarl", "sound s70_fishagres, fish_all=81, Win@242"}}},
    {"GnarlLosesInStateZero", 29,
     {{0, Act::Press, "z_gnarl", "sound s70_gnarleat, scene=3, HINTS_BOO=1, Loose@182"},
      {1, Act::Press, "z_banka", "silent"},
      {87, Act::None, "", "sound s70_gnarlsmeh"}}},
    {"GnarlLosesInStateOne", 29,
     {{0, Act::Press, "z_banka", ""},
      {1, Act::Move, "@100,400", ""},
      {10, Act::Press, "z_gnarl", "scene=3, Loose@192"}}},
    {"GnarlWhileHoldingTheJarLoses", 29,
     {{0, Act::Press, "z_banka", ""},
      {1, Act::Move, "@250,400", ""},
      {2, Act::Press, "z_gnarl", "Loose@184"},
      {3, Act::Release, "@250,400", "silent, scene=4"}}},
    {"TapIsAFeedingGag", 29,
     {{0, Act::Press, "z_banka", "silent"},
      {14, Act::Release, "@312,400", "sound s70_eat1, scene=2, banka1=2"},
      {50, Act::None, "", "fish_all=1"},
      {51, Act::None, "", "sound s70_eat2, fish_all=2"},
      {110, Act::Press, "z_banka", "silent"},
      {110, Act::Press, "z_gnarl", "silent"},
      {111, Act::None, "", "scene=1"},
      // Idle again: a second tap, then a hold of 15 frames.
      {111, Act::Press, "z_banka", ""},
      {120, Act::Release, "@312,400", "sound s70_eat1, scene=2"},
      {217, Act::None, "", "scene=1"},
      {217, Act::Press, "z_banka", ""},
      {232, Act::Release, "@312,400", "silent, scene=1"},
      {233, Act::Press, "z_gnarl", "Loose@415"}}},
    {"TapAfterAMoveIsATapToo", 29,
     {{0, Act::Press, "z_banka", ""},
      {3, Act::Move, "@250,400", ""},
      {5, Act::Release, "@250,400", "sound s70_eat1, scene=2"}}},
    {"HoldOfFifteenFramesIsNoTap", 29,
     {{0, Act::Press, "z_banka", ""},
      {15, Act::Release, "@312,400", "silent, scene=1, banka1=1"},
      {16, Act::Press, "z_gnarl", "Loose@198"}}},
    {"HintStages", 29,
     {{0, Act::Hint, "", "granted, hint=2"},
      {1, Act::Press, "z_banka", "hint=1, HINTS_BOO=0"},
      {2, Act::Hint, "", "granted, hint=2"},
      {3, Act::Move, "@100,400", "hint=1, HINTS_BOO=0"},
      {4, Act::Hint, "", "granted, hint=3"},
      {5, Act::Press, "z_banka", "hint=1, HINTS_BOO=0"},
      {6, Act::Hint, "", "granted, hint=4"},
      {142, Act::Press, "z_fish", "hint=1, HINTS_BOO=1, Win@242"},
      {143, Act::Hint, "", "refused"}}},
    {"LeftWhileTheJarIsHeld", 29,
     {{0, Act::Press, "z_banka", ""}, {1, Act::Move, "@250,400", ""}, {2, Act::Destroy, "", "ambience none"}}},
};
// With the offset of 75, a pointer at 175 puts the jar exactly at 100 and is not enough, while
// 174.5 gives 99.5 and completes the drag. The second jar then needs 137 frames before fish or
// Gnarl can win: pressed at 3, the fish is refused at 139 and accepted at 140. A release up to 14
// frames after the press starts a feeding of 97 frames, from 14 to 111, in which presses are
// ignored; at 15 frames nothing starts. An early Gnarl press loses 182 frames later.
INSTANTIATE_TEST_SUITE_P(Level70, Walk26To29, testing::ValuesIn(kLevel70), nameOf);

// Level47 --------------------------------------------------------------------------------------

TEST(Level47, WithSoundOffItIsWonTheSameWayAndSoundStaysOff) {
    // Holds the static settings and the session for this test, so it has to exist before both are
    // used.
    leveltest::LevelWorld world;
    // Cleared before the start, so the level runs muted from its first frame.
    PhisicConstants::SOUND = false;
    // An assertion rather than an expectation, because a level that did not start leaves nothing
    // for the steps below to drive.
    ASSERT_EQ(world.startAtPosition(28), "");
    game::LevelSession& s = world.session();
    s.run(10);
    // Pressed after ten frames and acted on in frame 11, where the 120 frames to the win begin.
    s.soundButton();
    // The level takes this press as its winning move, so the usual flip of SOUND must not happen.
    EXPECT_FALSE(PhisicConstants::SOUND);
    // One frame to act on the press and 120 to the report; a frame fewer would end before the win.
    s.run(121);
    // Must stop the test on failure, since the next lines index the first report. It also rules
    // out a second report.
    ASSERT_EQ(s.reports().size(), 1u);
    EXPECT_EQ(s.reports()[0].type, "Win");
    // 10 + 1 + 120 = 131, the same distance as with sound on.
    EXPECT_EQ(s.reports()[0].frame, 131);
    // Checked again after the win, because the ending could also have switched the sound on.
    EXPECT_FALSE(PhisicConstants::SOUND);
    s.destroy();
}

// Watches the channel itself, which the script rows do not name: they show which sounds start, not
// when a running one is cut.
TEST(Level47, TheBoomStopsOnTheThirdChannelAtTheDecidingFrame) {
    leveltest::LevelWorld world;
    ASSERT_EQ(world.startAtPosition(28), "");
    game::LevelSession& s = world.session();
    // The first boom starts at 25, so at 30 it is still sounding and the next one is 20 frames
    // away.
    s.run(30);
    // The channel may be absent, so it is tested before use, and the assertion protects the
    // dereference below.
    ASSERT_TRUE(game::Zvuki::thirdChannel() && game::Zvuki::thirdChannel()->playing());
    EXPECT_EQ(game::Zvuki::thirdChannel()->sound(), "s47_buh");
    s.soundButton();
    EXPECT_TRUE(game::Zvuki::thirdChannel()->playing()) << "acted on in the next frame, not at the press";
    // One frame is enough for the level to act on the press and stop the boom.
    s.run(1);
    // Fetched anew, because the channel may have been replaced or dropped in that frame. No
    // channel and a stopped channel both count as silence.
    auto third = game::Zvuki::thirdChannel();
    EXPECT_FALSE(third && third->playing());
    s.destroy();
}

TEST(Level47, HintShowsThePictureOfTheAspectClass) {
    // A new world per class keeps one start from affecting the next, and the class is in the
    // failure text to tell the rounds apart.
    for (int32_t aspect = 1; aspect <= 5; ++aspect) {
        leveltest::LevelWorld world;
        // Set before the start, so that the level begins with this aspect class.
        PhisicConstants::RAZRESHENIE_EKRANA = aspect;
        ASSERT_EQ(world.startAtPosition(28), "");
        game::LevelSession& s = world.session();
        // The picture is shown by a granted hint, so a refusal would make the frame check below
        // meaningless.
        ASSERT_TRUE(s.hint());
        // The pictures follow frame 1 of the clip in class order: class 1 shows frame 2 and class
        // 5 shows frame 6.
        EXPECT_EQ(s.level()->scene()->clip("hint")->currentFrame(), 1 + aspect) << "aspect class " << aspect;
        s.destroy();
    }
}

// Level70: the first jar follows the pointer ----------------------------------------------------

struct JarMove {
    // Stage x of the pointer; y stays at 400 for the whole table.
    double pointerX;
    // Expected x of banka1 after the move: pointer x less 75, held between 100 and 237.
    double jarX;
    // Expected SOST: 0 while the jar can still be dragged, 1 once it has been pulled past x 100.
    int32_t sost;
};

// Checks the clamped follow rule in both directions, including the exact limit. For a pointer at
// 300 the jar belongs at 300 - 75 = 225; at 400 the sum gives 325, so it is held at its home, 237.
TEST(Level70, TheFirstJarKeepsItsOffsetBetweenItsHomeAndX100) {
    leveltest::LevelWorld world;
    ASSERT_EQ(world.startAtPosition(29), "");
    game::LevelSession& s = world.session();
    // A reference to the live clip, so each later read of x() sees the current position. It must
    // not be used after the level is destroyed.
    const rt::DisplayObject& jar = *s.level()->scene()->child("banka1");
    // The expected positions below all build on this home x, so a different start would make them
    // wrong.
    ASSERT_EQ(jar.x(), 237);
    // The press lands on the centre of z_banka, x 312, and 312 - 237 fixes the offset at 75 for
    // the whole drag.
    ASSERT_EQ(s.press("z_banka"), std::nullopt);
    // The order matters, because the rows share one drag. 175 must come before 174.5, which ends
    // the following, and the last row shows that moving back right no longer has an effect.
    const JarMove moves[] = {
        {400, 237, 0},    // right of the start: stays home
        {312, 237, 0},    // the press point itself
        {250, 175, 0},
        {175, 100, 0},    // exactly x 100 does not complete the drag
        {300, 225, 0},
        {174.5, 100, 1},  // below x 100: held at 100, the drag is complete
        {400, 100, 1},    // and it stays there
    };
    for (const JarMove& m : moves) {
        // No frames are run between moves, so the jar and SOST must change within the move call
        // itself.
        s.moveAt({m.pointerX, 400});
        EXPECT_DOUBLE_EQ(jar.x(), m.jarX) << "pointer at x " << m.pointerX;
        EXPECT_EQ(s.level()->counters().SOST, m.sost) << "pointer at x " << m.pointerX;
    }
    // Released far to the right, where a jar still being dragged would return to 237.
    s.releaseAt({400, 400});
    EXPECT_DOUBLE_EQ(jar.x(), 100) << "a release after the drag leaves the jar at x 100";
    s.destroy();
}

// Both kinds of release bring the jar home, but just the short one starts the feeding scene; the
// two hold times lie on either side of that limit.
TEST(Level70, AReleaseOfAHeldJarPutsItBackHome) {
    // 5 frames count as a tap, and 15 is the first length that does not.
    for (int32_t held : {5, 15}) {
        leveltest::LevelWorld world;
        ASSERT_EQ(world.startAtPosition(29), "");
        game::LevelSession& s = world.session();
        const rt::DisplayObject& jar = *s.level()->scene()->child("banka1");
        ASSERT_EQ(s.press("z_banka"), std::nullopt);
        s.moveAt({200, 400});
        // 200 - 75 = 125: the jar has left home but not reached 100, so the drag is unfinished and
        // the return to 237 can be seen.
        EXPECT_DOUBLE_EQ(jar.x(), 125);
        // The press and the move take no frames, so the hold lasts exactly this many.
        s.run(held);
        s.releaseAt({200, 400});
        EXPECT_DOUBLE_EQ(jar.x(), 237) << "held " << held << " frames";
        // An unfinished drag must not advance the state, or the second jar would be open too
        // early.
        EXPECT_EQ(s.level()->counters().SOST, 0);
        // Scene 2 is the feeding after a tap, scene 1 the idle look; without this check the two
        // rounds would look alike.
        EXPECT_EQ(s.level()->scene()->currentFrame(), held < 15 ? 2 : 1) << "a tap within 14 frames";
        s.destroy();
    }
}

}  // namespace
