// Walkthroughs of play positions 36 to 38: every win and loss with the frame of its report, the
// guards, the pickup and the hint stages; the wheel's turn with the roulette scene's frames; the
// hamsters' holes drawn from a seeded random source.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "game/Zvuki.hpp"
#include "game/levels/FramePose.hpp"
#include "game/levels/Level143.hpp"
#include "tests/support/level_harness.hpp"

namespace {

using leveltest::Act;
using leveltest::Row;
using leveltest::Walkthrough;

class Walk36to38 : public testing::TestWithParam<Walkthrough> {};

TEST_P(Walk36to38, PlaysAsWritten) { leveltest::play(GetParam()); }

std::string nameOf(const testing::TestParamInfo<Walkthrough>& info) { return info.param.name; }

// Presses on 13 at the given frames.
std::vector<Row> presses13(std::initializer_list<int32_t> frames, const std::string& expect = "") {
    std::vector<Row> rows;
    for (int32_t f : frames) rows.push_back({f, Act::Press, "z_13", expect});
    return rows;
}

std::vector<Row> join(std::vector<Row> a, const std::vector<Row>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Position 36, Level143. The press on 13 at frame 0 opens the run at frame 24; the eleventh
// accepted press reports the win 153 frames later; a lapsed run leaves the wheel, whose press
// reports the loss 270 frames later.
const std::vector<Row> kStart = {
    {0, Act::Press, "z_13", "sound s43_fishka1, gnarl=3"},
    {12, Act::None, "", "scene=2"},
    {24, Act::None, "", "scene=14"},
    {28, Act::None, "", "sound s43_gnarlsmeh1, gnarl=28"},
    {53, Act::None, "", "gnarl=26"},
};

const Walkthrough kLevel143[] = {
    {"ElevenPressesWin", 36,
     join(kStart,
          {{30, Act::Press, "z_13", "sound s43_fishka2, zaval=2"},
           {36, Act::Press, "z_13", "sound s43_fishka2, zaval=10"},
           {42, Act::Press, "z_13", "zaval=20"},
           {48, Act::Press, "z_13", "zaval=30"},
           {54, Act::Press, "z_13", "zaval=40"},
           {60, Act::Press, "z_13", "zaval=50"},
           {66, Act::Press, "z_13", "sound s43_fishka2, zaval=60"},
           {72, Act::Press, "z_13", "sound s43_fishka3, zaval=70"},
           {78, Act::Press, "z_13", "zaval=80"},
           {84, Act::Press, "z_13", "zaval=90"},
           {90, Act::Press, "z_13", "sound s43_fishka3, zaval=100, HINTS_BOO=1, Win@243"},
           {91, Act::Press, "z_13", "silent"},
           {91, Act::Press, "z_gnarl", "silent"},
           {91, Act::Hint, "", "refused"},
           {98, Act::None, "", "sound s43_exlode, explosion=2"},
           {108, Act::None, "", "scene=15"},
           {133, Act::None, "", "sound s43_gnarlsmeh2, gnarl=28"}})},
    // The first press of the run may come 38 frames after the run opens; later ones from the
    // 6th to the 49th frame after the accepted press before; one too soon changes nothing.
    {"PressWindowEdges", 36,
     join(kStart,
          join(presses13({62}, "sound s43_fishka2, zaval=2"),
               {{67, Act::Press, "z_13", "silent"},
                {68, Act::Press, "z_13", "zaval=10"},
                {117, Act::Press, "z_13", "zaval=20"},
                {122, Act::Press, "z_13", "silent"},
                {166, Act::Press, "z_13", "zaval=30"},
                {172, Act::Press, "z_13", ""},
                {178, Act::Press, "z_13", ""},
                {184, Act::Press, "z_13", ""},
                {190, Act::Press, "z_13", ""},
                {196, Act::Press, "z_13", ""},
                {202, Act::Press, "z_13", ""},
                {208, Act::Press, "z_13", "zaval=100, Win@361"}}))},
    {"RunLapsesBeforeItsFirstPress", 36,
     join(kStart,
          {{63, Act::Press, "z_13", "silent, zaval=1"},
           {63, Act::Press, "z_gnarl", "silent"},
           {64, Act::Press, "z_her", "silent"},
           {500, Act::Press, "z_ruletka", "sound s43_ruletka, ruletka=2, Loose@770"},
           {501, Act::Press, "z_ruletka", "silent"},
           {660, Act::None, "", "gnarl=27"},
           {700, Act::None, "", "sound s43_hersmeh2, her=2"}})},
    // A press too soon does not restart the 50 frames: they count from the accepted press.
    {"RunLapses50FramesAfterTheAcceptedPress", 36,
     join(kStart,
          {{30, Act::Press, "z_13", "zaval=2"},
           {35, Act::Press, "z_13", "silent"},
           {80, Act::Press, "z_13", "silent, zaval=9"},
           {80, Act::Press, "z_ruletka", "sound s43_ruletka, Loose@350"}})},
    {"WheelDeadDuringTheRun", 36,
     join(kStart, {{30, Act::Press, "z_ruletka", "silent, ruletka=1"}, {60, Act::Destroy, "", ""}})},
    {"GnarlGag", 36,
     {{0, Act::Press, "z_gnarl", "sound s43_gnarlsmeh1, gnarl=2"},
      {10, Act::Press, "z_13", "silent, gnarl=2"},
      {10, Act::Press, "z_her", "silent"},
      {25, Act::None, "", "gnarl=1"},
      {25, Act::Press, "z_13", "sound s43_fishka1, gnarl=3"}}},
    {"HeroGag", 36,
     {{0, Act::Press, "z_her", "sound s43_hersmeh1, gnarl=2"},
      {24, Act::Press, "z_gnarl", "silent"},
      {25, Act::Press, "z_gnarl", "sound s43_gnarlsmeh1"}}},
    // Before the run opens a second press on 13 and the gags change nothing.
    {"NothingAnswersDuringTheIntro", 36,
     {{0, Act::Press, "z_13", ""},
      {5, Act::Press, "z_13", "silent"},
      {6, Act::Press, "z_gnarl", "silent"},
      {7, Act::Press, "z_her", "silent"},
      {23, Act::Press, "z_13", "silent, zaval=1"},
      {60, Act::Press, "z_gnarl", "silent"},
      {61, Act::Destroy, "", ""}}},
    {"HintStaysThroughTheRunUntilItLapses", 36,
     join(kStart,
          {{1, Act::Hint, "", "granted, hint=2"},
           {40, Act::Press, "z_13", "hint=2"},
           {89, Act::None, "", "hint=2, HINTS_BOO=1"},
           {90, Act::None, "", "hint=1, HINTS_BOO=1"},
           {91, Act::Hint, "", "refused"}})},
    {"WinWithoutHintLeavesHintAlone", 36,
     join(kStart,
          join(presses13({30, 36, 42, 48, 54, 60, 66, 72, 78, 84}),
               {{90, Act::Press, "z_13", "hint=1, HINTS_BOO=1, Win@243"}}))},
};
INSTANTIATE_TEST_SUITE_P(Level143, Walk36to38, testing::ValuesIn(kLevel143), nameOf);

// Position 37, Level144. The first press lets the mosquitoes in for 50 frames; a hold brings
// the giant at its 50th frame and completes the step at its 150th; the winning press reports
// 110 frames later, the third squash 70 frames after its release.
const Walkthrough kLevel144[] = {
    {"HoldTheHeroThenPressWins", 37,
     {{0, Act::None, "", "sound s44_fon, ambience s44_fon"},
      {0, Act::Press, "z_her", "sound s44_komarcome, scene=2"},
      {49, Act::Press, "z_her", "silent"},
      {50, Act::Press, "z_her", "silent"},
      {100, Act::None, "", "sound s44_megakomar, megakomar=2"},
      {200, Act::None, "", "sound s44_smehkomar"},
      {210, Act::Release, "z_her", "silent"},
      {249, Act::Press, "z_her", "silent"},
      {250, Act::Press, "z_kom1", "sound s44_final, scene=51, Win@360"},
      {251, Act::Press, "z_her", "silent"}}},
    {"HoldingAMosquitoToTheEndSquashesNothing", 37,
     {{0, Act::Press, "z_kom2", "sound s44_komarcome"},
      {50, Act::Press, "z_kom2", "silent"},
      {200, Act::None, "", "sound s44_smehkomar"},
      {201, Act::Release, "z_kom2", "silent, kom2=1"},
      {250, Act::Press, "z_kom2", "sound s44_final, Win@360"}}},
    {"ThreeSquashesLose", 37,
     {{0, Act::Press, "z_kom1", ""},
      {50, Act::Press, "z_kom1", "silent"},
      {51, Act::Release, "z_kom1", "sound s44_komarhlop, kom1=2"},
      {52, Act::Press, "z_kom2", ""},
      {60, Act::Release, "z_kom2", "sound s44_komarhlop, kom2=2"},
      {61, Act::Press, "z_kom3", ""},
      {111, Act::None, "", "sound s44_megakomar, megakomar=2"},
      {170, Act::Release, "z_kom3", "sound s44_komarhlop, kom3=2, megakomar=1, HINTS_BOO=1, Loose@240"},
      {171, Act::Press, "z_her", "silent"}}},
    // A squashed mosquito takes no presses until the giant has come, and then wins like the rest.
    {"SquashedMosquitoComesBackAfterTheGiant", 37,
     {{0, Act::Press, "z_her", ""},
      {50, Act::Press, "z_kom3", ""},
      {51, Act::Release, "z_kom3", "sound s44_komarhlop, kom3=2"},
      {60, Act::Press, "z_kom3", "silent"},
      {61, Act::Release, "z_kom3", "silent"},
      {62, Act::Press, "z_her", ""},
      {300, Act::Press, "z_kom3", "sound s44_final, Win@410"}}},
    // Letting the hero go before the 50th frame only ends the hold; from the 50th to the 149th
    // it also sends the giant back.
    {"ReleasingTheHeroEndsTheHold", 37,
     {{0, Act::Press, "z_her", ""},
      {50, Act::Press, "z_her", ""},
      {99, Act::Release, "z_her", "silent, megakomar=1"},
      {100, Act::None, "", "megakomar=1"},
      {100, Act::Press, "z_her", "silent"},
      {150, Act::None, "", "sound s44_megakomar, megakomar=2"},
      {249, Act::Release, "z_her", "silent, megakomar=1"},
      {250, Act::Press, "z_her", ""},
      {450, Act::Press, "z_her", "sound s44_final, Win@560"}}},
    {"ReleaseOnTheGiantsFirstFrameSendsItBack", 37,
     {{0, Act::Press, "z_her", ""},
      {50, Act::Press, "z_her", ""},
      {100, Act::None, "", "megakomar=2"},
      {100, Act::Release, "z_her", "megakomar=1"}}},
    {"IdleReleasesAndPressesDuringTheIntroDoNothing", 37,
     {{0, Act::Release, "z_her", "silent"},
      {1, Act::Press, "z_kom1", "sound s44_komarcome"},
      {2, Act::Press, "z_kom1", "silent"},
      {3, Act::Release, "z_kom1", "silent, kom1=1"},
      {51, Act::Press, "z_kom1", ""},
      {52, Act::Release, "z_kom1", "sound s44_komarhlop"}}},
    {"HintStages", 37,
     {{0, Act::Hint, "", "granted, hint=2"},
      {1, Act::Press, "z_her", "hint=1, HINTS_BOO=0"},
      {2, Act::Hint, "", "granted, hint=3"},
      {51, Act::Press, "z_her", ""},
      {201, Act::None, "", "hint=1, HINTS_BOO=0"},
      {202, Act::Hint, "", "granted, hint=2"},
      {251, Act::Press, "z_her", "hint=1, HINTS_BOO=1, Win@361"},
      {252, Act::Hint, "", "refused"}}},
    {"CatTakenOnceAlsoDuringAHold", 37,
     {{0, Act::Press, "z_her", ""},
      {50, Act::Press, "z_kom1", ""},
      {60, Act::Press, "z_cat", "sound s_gnarlcat, gnarlcat=2, CATS_SUMMA=1, TakeCat@60"},
      {61, Act::Press, "z_cat", "silent, CATS_SUMMA=1"}}},
    {"CatTakenEarlier", 37,
     {{0, Act::None, "", "gnarlcat=75, CATS_SUMMA=1"}, {1, Act::Press, "z_cat", "silent, CATS_SUMMA=1"}},
     {},
     {8}},
    {"LeftDuringTheGiant", 37,
     {{0, Act::Press, "z_her", ""},
      {50, Act::Press, "z_her", ""},
      {120, Act::Destroy, "", "ambience none"}}},
};
INSTANTIATE_TEST_SUITE_P(Level144, Walk36to38, testing::ValuesIn(kLevel144), nameOf);

// A seed whose first draws of the hamsters' hole are these.
uint64_t seedDrawing(std::initializer_list<int32_t> holes) {
    for (uint64_t seed = 1;; ++seed) {
        rt::Random random(seed);
        bool all = true;
        for (int32_t hole : holes) {
            const int32_t drawn = std::min(6, 1 + static_cast<int32_t>(std::floor(random.next() * 6)));
            if (drawn != hole) {
                all = false;
                break;
            }
        }
        if (all) return seed;
    }
}

// Position 38, Level145. The first hamster pops at frame 120 and, while nothing is hit, one every
// 145 frames; it can be hit from its 10th to its 35th frame up. A miss locks presses for 30
// frames, a hit for 70.
const Walkthrough kLevel145[] = {
    {"ThreeMissesThenHamsterTwoWins", 38,
     {{0, Act::Press, "z_homa1", "sound s45_udar, molot1=2, count1=2"},
      {29, Act::Press, "z_homa2", "silent, molot2=1"},
      {30, Act::Press, "z_homa6", "sound s45_udar, molot6=2, count1=11"},
      // The third miss 10 frames before the first pop: no hamster pops while the strike phase
      // ends, and then hamster 2 comes for good.
      {110, Act::Press, "z_homa3", "sound s45_udar, count1=21"},
      {169, Act::None, "", "homa1=1, homa2=1, homa3=1, homa4=1, homa5=1, homa6=1"},
      {170, Act::None, "", "sound s45_sad, homa2=57"},
      {500, Act::Press, "z_homa1", "silent"},
      {2000, Act::Press, "z_homa2", "sound s45_fight, homa2=77, HINTS_BOO=1, Win@2190"},
      {2001, Act::Press, "z_homa2", "silent"},
      {2050, Act::None, "", "homa2=78"},
      {2100, Act::None, "", "sound s45_smeh, homa2=89"}}},
    {"HitThenTwoMissesLoses", 38,
     {{120, Act::None, "", "sound s45_homaout, homa4=2"},
      {125, Act::Press, "z_homa4", "silent, count1=1"},
      {130, Act::Press, "z_homa4", "sound s45_udar, molot4=2, count1=2, HINTS_BOO=1"},
      {139, Act::None, "", "sound s45_homapisk, homa4=46"},
      {145, Act::None, "", "count2=2"},
      {189, Act::None, "", "homa4=47"},
      {199, Act::Press, "z_homa1", "silent"},
      {200, Act::Press, "z_homa1", "sound s45_udar, count1=11"},
      {230, Act::Press, "z_homa2", "sound s45_udar, count1=21, Loose@280"},
      {231, Act::Hint, "", "refused"}},
     {},
     {},
     100,
     seedDrawing({4})},
    {"ThreeHitsLose", 38,
     {{130, Act::Press, "z_homa3", "count2=1"},
      {145, Act::None, "", "count2=2"},
      {299, Act::None, "", "homa5=2"},
      {309, Act::Press, "z_homa5", "sound s45_udar"},
      {324, Act::None, "", "count2=11"},
      {478, Act::None, "", "homa3=2"},
      {488, Act::Press, "z_homa3", "count1=21, Loose@538"},
      {503, Act::None, "", "count2=21"}},
     {},
     {},
     100,
     seedDrawing({3, 5, 3})},
    // The third miss while a hamster is up: it goes down, and hamster 2 comes 30 frames after
    // the strike phase has ended.
    {"ThirdMissWhileAHamsterIsUp", 38,
     {{0, Act::Press, "z_homa1", ""},
      {30, Act::Press, "z_homa1", ""},
      {125, Act::Press, "z_homa1", "count1=21"},
      {155, Act::None, "", "homa5=36"},
      {185, Act::None, "", "sound s45_sad, homa2=57"},
      {186, Act::Press, "z_homa2", "Win@376"}},
     {},
     {},
     100,
     seedDrawing({5})},
    {"SameHoleManyTimesInARow", 38,
     {{120, Act::None, "", "homa4=2"},
      {155, Act::None, "", "homa4=36"},
      {265, Act::None, "", "homa4=2"},
      {410, Act::None, "", "homa4=2"},
      {420, Act::Destroy, "", ""}},
     {},
     {},
     100,
     seedDrawing({4, 4, 4})},
    // A hint on show follows hamsters 1 and 2 between stages 1 and 0 without being spent.
    {"HintOnShowFollowsHamsters1And2", 38,
     {{0, Act::Hint, "", "granted, hint=2"},
      {120, Act::None, "", "homa1=2, hint=3, HINTS_BOO=1"},
      {265, Act::None, "", "homa2=2, hint=2, HINTS_BOO=1"},
      {266, Act::Hint, "", "refused"},
      {300, Act::Destroy, "", ""}},
     {},
     {},
     100,
     seedDrawing({1, 2})},
    {"OtherHamstersLeaveTheHintAlone", 38,
     {{120, Act::None, "", "homa2=2, hint=1, HINTS_BOO=0"},
      {121, Act::Hint, "", "granted, hint=2"},
      {265, Act::None, "", "homa3=2, hint=2, HINTS_BOO=1"},
      {300, Act::Destroy, "", ""}},
     {},
     {},
     100,
     seedDrawing({2, 3})},
    {"StrikesSetTheHintStage", 38,
     {{125, Act::Press, "z_homa3", "sound s45_udar, HINTS_BOO=0"},
      {126, Act::Hint, "", "granted, hint=3"},
      {155, Act::Press, "z_homa3", "count1=11, hint=1, HINTS_BOO=0"},
      {156, Act::Hint, "", "granted, hint=2"},
      {190, Act::Press, "z_homa4", "count1=21, hint=1, HINTS_BOO=0"},
      {191, Act::Hint, "", "granted, hint=4"},
      {250, Act::None, "", "homa2=57"},
      {260, Act::Press, "z_homa2", "hint=1, HINTS_BOO=1, Win@450"}},
     {},
     {},
     100,
     seedDrawing({1})},
    {"LeftWhileHamsterTwoWaits", 38,
     {{0, Act::Press, "z_homa1", ""},
      {30, Act::Press, "z_homa1", ""},
      {60, Act::Press, "z_homa1", ""},
      {200, Act::Destroy, "", ""}}},
};
INSTANTIATE_TEST_SUITE_P(Level145, Walk36to38, testing::ValuesIn(kLevel145), nameOf);

// The wheel's turn ------------------------------------------------------------------------------

TEST(FrameMotion, PoseGoesFromTheFirstFrameToTheLast) {
    const game::FrameMotion m{"wheel", 1, {100, 50, 1.0, 1.0, 0.0}, 15, {170, 120, 0.3, 0.8, -28.0}};
    EXPECT_EQ(m.at(1), m.atFirst);
    EXPECT_EQ(m.at(15), m.atLast);
    const game::Pose half = m.at(8);
    EXPECT_DOUBLE_EQ(half.x, 135);
    EXPECT_DOUBLE_EQ(half.y, 85);
    EXPECT_DOUBLE_EQ(half.scaleX, 0.65);
    EXPECT_DOUBLE_EQ(half.scaleY, 0.9);
    EXPECT_DOUBLE_EQ(half.rotation, -14);
    // Outside the span the nearer end holds.
    EXPECT_EQ(m.at(0), m.atFirst);
    EXPECT_EQ(m.at(40), m.atLast);
}

TEST(FrameMotion, RefusesASpanTheSceneDoesNotHave) {
    leveltest::LevelWorld world;
    rt::ClipPtr scene = world.runtime().catalogue.make("lvl43y");
    const game::Pose p;
    EXPECT_THROW((game::FrameMotion{"ruletka", 1, p, 16, p}.attach(*scene)), std::logic_error);
    EXPECT_THROW((game::FrameMotion{"ruletka", 5, p, 4, p}.attach(*scene)), std::logic_error);
    EXPECT_THROW((game::FrameMotion{"nowheel", 1, p, 15, p}.attach(*scene)), std::logic_error);
}

TEST(Level143Wheel, FollowsTheScenesFrameAndNotItsOwn) {
    leveltest::LevelWorld world;
    ASSERT_EQ(world.startAtPosition(36), "");
    game::LevelSession& s = world.session();
    const game::FrameMotion& motion = game::Level143::wheelMotion();
    ASSERT_NE(motion.atFirst, motion.atLast);
    auto wheel = [&] { return game::poseOf(*s.level()->scene()->child("ruletka")); };
    auto sceneFrame = [&] { return s.level()->scene()->currentFrame(); };

    EXPECT_EQ(wheel(), motion.atFirst);
    ASSERT_FALSE(s.press("z_13"));
    // The scene plays from frame 2 at frame 12 and halts on 14 as the run opens.
    for (int32_t f = 12; f <= 24; ++f) {
        s.runTo(f);
        ASSERT_EQ(sceneFrame(), f - 10);
        EXPECT_EQ(wheel(), motion.at(f - 10)) << "frame " << f;
    }
    s.runTo(40);
    EXPECT_EQ(wheel(), motion.at(14));
    // Eleven accepted presses: the scene shows frame 15 18 frames after the last, and the wheel
    // stands in its last pose.
    for (int32_t f = 42; f <= 102; f += 6) {
        s.runTo(f);
        ASSERT_FALSE(s.press("z_13"));
    }
    s.runTo(119);
    EXPECT_EQ(sceneFrame(), 14);
    s.runTo(120);
    EXPECT_EQ(sceneFrame(), 15);
    EXPECT_EQ(wheel(), motion.atLast);
}

TEST(Level143Wheel, SpinningTheWheelKeepsItsPose) {
    leveltest::LevelWorld world;
    ASSERT_EQ(world.startAtPosition(36), "");
    game::LevelSession& s = world.session();
    ASSERT_FALSE(s.press("z_13"));
    s.runTo(63);  // the run lapses
    ASSERT_FALSE(s.press("z_ruletka"));
    s.run(100);
    const rt::Clip* wheel = s.level()->scene()->clip("ruletka");
    EXPECT_EQ(wheel->currentFrame(), 102);
    EXPECT_EQ(game::poseOf(*wheel), game::Level143::wheelMotion().at(14));
}

// Releases away from the scene ------------------------------------------------------------------

// A display object over part of the stage, above the level layer, as the in-level overlay lies.
std::shared_ptr<rt::DisplayObject> coverOver(leveltest::LevelWorld& world, rt::Rect box) {
    auto cover = std::make_shared<rt::DisplayObject>();
    cover->setName("cover");
    rt::Shape shape;
    shape.kind = rt::Shape::Kind::Rectangle;
    shape.box = box;
    cover->setShape(shape);
    world.runtime().stage.root().addChild(cover);
    return cover;
}

TEST(Level144Release, AwayFromTheSceneTheHoldGoesOn) {
    leveltest::LevelWorld world;
    ASSERT_EQ(world.startAtPosition(37), "");
    game::LevelSession& s = world.session();
    auto cover = coverOver(world, {0, 680, 1024, 40});
    ASSERT_FALSE(s.press("z_kom1"));
    s.runTo(50);
    ASSERT_FALSE(s.press("z_kom1"));
    s.runTo(60);
    EXPECT_EQ(s.releaseAt({500, 700}), cover.get());
    s.runTo(100);
    EXPECT_EQ(s.level()->scene()->clip("megakomar")->currentFrame(), 2) << "the hold went on";
    EXPECT_EQ(s.level()->scene()->clip("kom1")->currentFrame(), 1) << "nothing squashed";
    world.runtime().stage.root().removeChild(cover.get());
}

TEST(Level144Release, AfterTheGiantStopsItsSound) {
    leveltest::LevelWorld world;
    ASSERT_EQ(world.startAtPosition(37), "");
    game::LevelSession& s = world.session();
    ASSERT_FALSE(s.press("z_her"));
    s.runTo(50);
    ASSERT_FALSE(s.press("z_her"));
    s.runTo(120);
    auto third = game::Zvuki::thirdChannel();
    ASSERT_TRUE(third && third->playing());
    EXPECT_EQ(third->sound(), "s44_megakomar");
    ASSERT_FALSE(s.release("z_her"));
    EXPECT_FALSE(third->playing());
    EXPECT_EQ(s.level()->scene()->clip("megakomar")->currentFrame(), 1);
}

}  // namespace
