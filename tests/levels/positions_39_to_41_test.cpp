// Walkthroughs of play positions 39 to 41: every win and loss with the frame of its report, the
// guards, the pickup and the hint stages.
#include <gtest/gtest.h>

#include "tests/support/level_harness.hpp"

namespace {

using leveltest::Act;
using leveltest::Row;
using leveltest::Walkthrough;

class Walk39to41 : public testing::TestWithParam<Walkthrough> {};

TEST_P(Walk39to41, PlaysAsWritten) { leveltest::play(GetParam()); }

std::string nameOf(const testing::TestParamInfo<Walkthrough>& info) { return info.param.name; }

std::vector<Row> join(std::vector<Row> a, const std::vector<Row>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Position 39, Level146. Each kid comes 14 frames after its press on the pipe (kid3 first), is
// held for 100 frames and pressed again; the man's press reports 123 frames later.
const std::vector<Row> kThreeKids = {
    {0, Act::Press, "z_kok", "sound s46_fly, kok3=2"},
    {13, Act::Press, "z_kok", "silent, kok2=1"},
    {14, Act::None, "", "kid3=2"},
    {14, Act::Press, "z_kok", "sound s46_fly, kok2=2"},
    {28, Act::None, "", "kid2=2"},
    {28, Act::Press, "z_kok", "kok1=2"},
    {42, Act::None, "", "kid1=2"},
    {42, Act::Press, "z_kok", "silent"},
};

const Walkthrough kLevel146[] = {
    {"AllThreeKidsThenTheManWins", 39,
     join(kThreeKids,
          {{42, Act::Press, "z_kid3", "sound s46_drink, kid3=3"},
           {92, Act::None, "", "sound s46_drink"},
           {142, Act::None, "", "sound s46_smeh1, kid3=4"},
           {142, Act::Press, "z_kid3", "sound s46_pispis, kid3=6, water=2"},
           {192, Act::None, "", "sound s46_merz2, her=2"},
           {192, Act::Press, "z_kid2", "kid2=3"},
           {292, Act::Press, "z_kid2", "kid2=6, water=51"},
           {342, Act::None, "", "sound s46_merz3, her=3"},
           {342, Act::Press, "z_kid1", ""},
           {442, Act::Press, "z_kid1", "kid1=6, water=101"},
           {443, Act::Press, "z_kid1", "silent"},
           {491, Act::Press, "z_mujik", "silent"},
           {492, Act::None, "", "sound s46_merz4, her=4"},
           {492, Act::Press, "z_mujik", "sound s46_jump, scene=2, HINTS_BOO=1, Win@615"},
           {505, Act::None, "", "water.water_m.splash=2"},
           {515, Act::None, "", "sound s46_merz5, her=5"},
           {545, Act::None, "", "sound s46_smeh2, scene=16"}})},
    {"ManFirstLoses", 39,
     {{0, Act::Press, "z_mujik", "sound s46_jump, scene=2, Loose@123"},
      {1, Act::Press, "z_kok", "silent"},
      {13, Act::None, "", "water.water_m.splash=2"},
      {23, Act::None, "", "sound s46_merz4, her=4"},
      {53, Act::None, "", "sound s46_smeh2, scene=16"}}},
    {"TwoKidsDoneLoses", 39,
     join(kThreeKids,
          {{42, Act::Press, "z_kid2", ""},
           {142, Act::Press, "z_kid2", "water=2"},
           {192, Act::Press, "z_kid1", ""},
           {292, Act::Press, "z_kid1", "water=51"},
           {342, Act::Press, "z_mujik", "sound s46_jump, Loose@465"}})},
    // Kids can be done in any order; the water counts kids done, whichever kid it is.
    {"KidsInAnyOrder", 39,
     join(kThreeKids,
          {{42, Act::Press, "z_kid1", "kid1=3"},
           {142, Act::Press, "z_kid1", "water=2"},
           {192, Act::Press, "z_kid3", ""},
           {292, Act::Press, "z_kid3", "water=51"},
           {342, Act::Press, "z_kid2", ""},
           {442, Act::Press, "z_kid2", "water=101"},
           {492, Act::Press, "z_mujik", "Win@615"}})},
    // A release before the 100th frame costs only time: the kid goes back to waiting 50 frames
    // later, no press acts meanwhile, and it can be held again. A ready kid waits without limit.
    {"ReleaseBeforeTheEndOfTheHold", 39,
     {{0, Act::Press, "z_kok", ""},
      {14, Act::Press, "z_kid3", "kid3=3"},
      {113, Act::Release, "z_kid3", "silent, kid3=3"},
      {162, Act::Press, "z_kid3", "silent"},
      {162, Act::Press, "z_kok", "silent"},
      {163, Act::None, "", "kid3=2"},
      {163, Act::Press, "z_kid3", "sound s46_drink, kid3=3"},
      {263, Act::None, "", "sound s46_smeh1, kid3=4"},
      {270, Act::Release, "z_kid3", "silent"},
      {2000, Act::Press, "z_kid3", "sound s46_pispis, kid3=6, water=2"}}},
    {"ReleaseWithoutAHoldDoesNothing", 39,
     {{0, Act::Release, "z_mujik", "silent"},
      {1, Act::Press, "z_kok", ""},
      {15, Act::Release, "z_kid3", "silent"},
      {15, Act::Press, "z_kid3", "sound s46_drink"}}},
    {"KidsHotspotsDeadUntilTheyCome", 39,
     {{0, Act::Press, "z_kid3", "silent, kid3=1"},
      {1, Act::Press, "z_kok", ""},
      {14, Act::Press, "z_kid3", "silent"},
      {15, Act::Press, "z_kid2", "silent, kid2=1"},
      {15, Act::Press, "z_kid3", "sound s46_drink"}}},
    // The stages lead through kid3, kid2 and kid1, each held and then pressed, to the man.
    {"HintStagesLeadThroughTheKids", 39,
     {{0, Act::Hint, "", "granted, hint=2"},
      {1, Act::Press, "z_kok", "hint=1, HINTS_BOO=0"},
      {2, Act::Hint, "", "granted, hint=2"},
      {15, Act::Press, "z_kok", "hint=1, HINTS_BOO=0"},
      {30, Act::Press, "z_kok", "hint=1, HINTS_BOO=0"},
      {31, Act::Hint, "", "granted, hint=7"},
      {44, Act::Press, "z_kid3", "hint=7"},
      {144, Act::None, "", "hint=1, HINTS_BOO=0"},
      {145, Act::Hint, "", "granted, hint=8"},
      {146, Act::Press, "z_kid3", "hint=1, HINTS_BOO=0"},
      {197, Act::Hint, "", "granted, hint=5"},
      {198, Act::Press, "z_kid2", ""},
      {298, Act::None, "", "hint=1"},
      {299, Act::Hint, "", "granted, hint=6"},
      {300, Act::Press, "z_kid2", "hint=1"},
      {351, Act::Hint, "", "granted, hint=3"},
      {352, Act::Press, "z_kid1", ""},
      {452, Act::None, "", "hint=1"},
      {453, Act::Hint, "", "granted, hint=4"},
      {454, Act::Press, "z_kid1", "hint=1, HINTS_BOO=0"},
      {505, Act::Hint, "", "granted, hint=9"},
      {506, Act::Press, "z_mujik", "hint=1, HINTS_BOO=1, Win@629"},
      {507, Act::Hint, "", "refused"}}},
    // A hint the player does not follow keeps its stage (stage 5 asks for kid3; kid2 is held
    // and done instead).
    {"HintNotFollowedKeepsItsStage", 39,
     join(kThreeKids,
          {{43, Act::Hint, "", "granted, hint=7"},
           {43, Act::Press, "z_kid2", ""},
           {143, Act::None, "", "hint=7, HINTS_BOO=1"},
           {143, Act::Press, "z_kid2", "hint=7"},
           {193, Act::Press, "z_mujik", "hint=1, Loose@316"}})},
    // The third press on the pipe chooses by what is left: kid3 held and done already, so
    // stage 3, for kid2.
    {"ThirdKokChoosesByWhatIsLeft", 39,
     {{0, Act::Press, "z_kok", ""},
      {14, Act::Press, "z_kid3", ""},
      {114, Act::Press, "z_kid3", "water=2"},
      {164, Act::Press, "z_kok", ""},
      {178, Act::Press, "z_kok", "HINTS_BOO=0"},
      {179, Act::Hint, "", "granted, hint=5"}}},
    // Kid3 held but not yet pressed again when the pipe is pressed a third time: stage 6.
    {"ThirdKokWithKid3Ready", 39,
     {{0, Act::Press, "z_kok", ""},
      {14, Act::Press, "z_kid3", ""},
      {114, Act::Press, "z_kok", ""},
      {128, Act::Press, "z_kok", ""},
      {129, Act::Hint, "", "granted, hint=8"}}},
    {"LeftDuringAHold", 39,
     {{0, Act::Press, "z_kok", ""}, {14, Act::Press, "z_kid3", ""}, {60, Act::Destroy, "", ""}}},
};
INSTANTIATE_TEST_SUITE_P(Level146, Walk39to41, testing::ValuesIn(kLevel146), nameOf);

// Position 40, Level147. Seven turns of valve 1, each before the 20th frame after the one before,
// report the win 210 frames after the seventh; a turn of valve 1 while the lamp is lit reports
// the loss 140 frames later.
std::vector<Row> turns(const char* valve, int32_t from, int32_t count, int32_t every, const std::string& expect = "") {
    std::vector<Row> rows;
    for (int32_t i = 0; i < count; ++i) rows.push_back({from + i * every, Act::Press, valve, expect});
    return rows;
}

const Walkthrough kLevel147[] = {
    {"SevenTurnsWin", 40,
     join(turns("z_ventil1", 0, 6, 10, "sound s47_vent1a, ventil1=2"),
          {{60, Act::Press, "z_ventil1", "sound s47_vent1b, ventil1=12, HINTS_BOO=1, Win@270"},
           {61, Act::Press, "z_ventil2", "silent"},
           {160, Act::None, "", "ventil1=13"},
           {180, Act::None, "", "her=3"},
           {200, Act::None, "", "sound s47_safelong, gnarl=2"},
           {250, Act::None, "", "gnarl=1"}})},
    // A turn 19 frames after the one before keeps the series; 20 frames lose it.
    {"SeriesTimer", 40,
     join(turns("z_ventil1", 0, 6, 19),
          join({{115, Act::Press, "z_ventil1", "sound s47_vent1a, ventil1=2"}},
               join(turns("z_ventil1", 134, 5, 19, "ventil1=2"),
                    {{229, Act::Press, "z_ventil1", "ventil1=12, Win@439"}})))},
    {"LitLampLoses", 40,
     join(turns("z_ventil2", 0, 7, 1, "sound s47_vent2a, ventil2=2"),
          {{7, Act::Press, "z_ventil2", "sound s47_vent2a"},
           {8, Act::Press, "z_ventil1", "silent"},
           {8, Act::Press, "z_her", "silent"},
           {13, Act::Press, "z_ventil2", "silent, ventil2.lampa=1"},
           {14, Act::None, "", "sound s47_vent2b, ventil2.lampa=2"},
           {14, Act::Press, "z_ventil1", "sound s47_safeopen, ventil1=35, HINTS_BOO=1, Loose@154"},
           {64, Act::None, "", "scene=2, gnarl=3"},
           {84, Act::None, "", "sound s47_herlong, her=2"}})},
    // While the lamp is lit the turn that would be the seventh loses too.
    {"LitLampBeatsTheSeventhTurn", 40,
     join(turns("z_ventil1", 0, 6, 5),
          join(turns("z_ventil2", 26, 8, 1), {{40, Act::Press, "z_ventil1", "ventil1=35, Loose@180"}}))},
    // Lighting the lamp and putting it out keeps the series count.
    {"NinthTurnPutsTheLampOut", 40,
     join(turns("z_ventil1", 0, 6, 10),
          join(turns("z_ventil2", 51, 8, 1),
               {{65, Act::Press, "z_ventil2", "sound s47_vent2a, ventil2.lampa=1, HINTS_BOO=0"},
                {66, Act::Press, "z_ventil1", "ventil1=12, Win@276"}}))},
    {"NineTurnsStartTheCountAgain", 40,
     join(turns("z_ventil2", 0, 8, 1),
          join(turns("z_ventil2", 14, 9, 1),
               {{15, Act::None, "", "ventil2.lampa=1"},
                {28, Act::None, "", "ventil2.lampa=1"},
                {29, Act::None, "", "ventil2.lampa=2"},
                {29, Act::Press, "z_ventil1", "Loose@169"}}))},
    {"HeroAndGnarlGags", 40,
     {{0, Act::Press, "z_her", "sound s47_hershort, her=2"},
      {24, Act::Press, "z_gnarl", "silent"},
      {24, Act::Press, "z_ventil1", "silent"},
      {25, Act::None, "", "her=1"},
      {25, Act::Press, "z_gnarl", "sound s47_safeshort, gnarl=2"},
      {49, Act::Press, "z_ventil2", "silent"},
      {50, Act::None, "", "gnarl=1"},
      {50, Act::Press, "z_ventil2", "sound s47_vent2a"}}},
    // A gag during a series stops every press for 25 frames, and the series is lost.
    {"GagLosesTheSeries", 40,
     join(turns("z_ventil1", 0, 6, 10),
          {{51, Act::Press, "z_her", "sound s47_hershort"},
           {76, Act::Press, "z_ventil1", "sound s47_vent1a, ventil1=2"},
           {77, Act::Destroy, "", ""}})},
    {"HintStages", 40,
     {{0, Act::Hint, "", "granted, hint=3"},
      {1, Act::Hint, "", "refused"}},
     {},
     {},
     10},
    {"HintStagesFollowTheLamp", 40,
     join(turns("z_ventil2", 0, 8, 1),
          {{7, Act::None, "", "hint=1, HINTS_BOO=0"},
           {14, Act::Hint, "", "granted, hint=2"},
           {15, Act::Press, "z_ventil2", "hint=1, HINTS_BOO=0"},
           {16, Act::Hint, "", "granted, hint=3"},
           {17, Act::Press, "z_ventil1", "hint=3"},
           {18, Act::Destroy, "", ""}})},
    {"CatTakenOnceWhileTheWinPlays", 40,
     join(turns("z_ventil1", 0, 7, 10),
          {{100, Act::Press, "z_cat", "sound s_gnarlcat, gnarlcat=2, CATS_SUMMA=1, TakeCat@100, Win@270"},
           {101, Act::Press, "z_cat", "silent, CATS_SUMMA=1"}})},
    {"CatTakenEarlier", 40,
     {{0, Act::None, "", "gnarlcat=75, CATS_SUMMA=1"}, {1, Act::Press, "z_cat", "silent"}},
     {},
     {9}},
};
INSTANTIATE_TEST_SUITE_P(Level147, Walk39to41, testing::ValuesIn(kLevel147), nameOf);

// Position 41, Level148. The Gnarl from its frame 1, a 15-frame pause, then the pizza held for
// 15 frames reports the win 225 frames after the pizza's press; otherwise the pizza feeds seven
// slices, 65 frames each, and the seventh reports the loss 114 frames after its press.
const Walkthrough kLevel148[] = {
    {"GnarlThenHoldThePizzaWins", 41,
     {{0, Act::Press, "z_gnarl", "sound s48_raspah, gnarl=3"},
      {14, Act::Press, "z_pizza", "silent"},
      {15, Act::Press, "z_pizza", "sound s48_pizfly, scene=2"},
      {30, Act::None, "", "sound s48_final, scene=110, her=5, HINTS_BOO=1"},
      {31, Act::Press, "z_gnarl", "silent"},
      {31, Act::Press, "z_pizza", "silent"},
      {100, Act::None, "", "sound s48_juet, gnarl=4"},
      {150, Act::None, "", "sound s48_gnarllong, gnarl=5"},
      {160, Act::Release, "z_pizza", "silent, Win@240"}}},
    // A release anywhere on the scene during the hold makes it the first slice.
    {"ReleasedHoldFeedsSevenSlicesAndLoses", 41,
     {{0, Act::Press, "z_gnarl", ""},
      {15, Act::Press, "z_pizza", ""},
      {29, Act::Release, "z_her", "silent"},
      {30, Act::None, "", "sound s48_juet, gnarl=4, HINTS_BOO=1"},
      {79, Act::Press, "z_pizza", "silent"},
      {80, Act::None, "", "gnarl=1"},
      {80, Act::Press, "z_pizza", "sound s48_pizfly, her=2, scene=17"},
      {95, Act::None, "", "sound s48_juet, her=3"},
      {145, Act::None, "", "her=1"},
      {145, Act::Press, "z_pizza", "gnarl=2, scene=32"},
      {160, Act::None, "", "gnarl=4"},
      {210, Act::Press, "z_pizza", "her=2, scene=47"},
      {275, Act::Press, "z_pizza", "gnarl=2, scene=62"},
      {340, Act::Press, "z_pizza", "her=2, scene=77"},
      {355, Act::None, "", "her=3"},
      {405, Act::Press, "z_pizza", "gnarl=2, scene=92, Loose@519"},
      {406, Act::Press, "z_gnarl", "silent"},
      {419, Act::None, "", "sound s48_pizface, gnarl=6"},
      {449, Act::None, "", "sound s48_herlong, her=4"}}},
    {"PizzaFirstEatsTheFirstSlice", 41,
     {{0, Act::Press, "z_pizza", "sound s48_pizfly, gnarl=2, scene=2, HINTS_BOO=1"},
      {15, Act::None, "", "sound s48_juet, gnarl=4"},
      {65, Act::None, "", "gnarl=1"},
      {65, Act::Press, "z_gnarl", "sound s48_gnarlshort, gnarl=5"},
      {90, Act::None, "", "gnarl=1"},
      {90, Act::Hint, "", "refused"}}},
    // A second press on the Gnarl sends it to its gag; the pizza waits, then eats at once.
    {"SecondGnarlPressUndoesTheFirst", 41,
     {{0, Act::Press, "z_gnarl", "gnarl=3"},
      {15, Act::Press, "z_gnarl", "sound s48_gnarlshort, gnarl=5"},
      {39, Act::Press, "z_pizza", "silent"},
      {40, Act::None, "", "gnarl=1"},
      {40, Act::Press, "z_pizza", "gnarl=2, scene=2"},
      {41, Act::Destroy, "", ""}}},
    {"GnarlAgainAfterItsGagStillWins", 41,
     {{0, Act::Press, "z_gnarl", ""},
      {15, Act::Press, "z_gnarl", "gnarl=5"},
      {40, Act::Press, "z_gnarl", "sound s48_raspah, gnarl=3"},
      {55, Act::Press, "z_pizza", "scene=2, Win@280"}}},
    {"HeroGag", 41,
     {{0, Act::Press, "z_her", "sound s48_hershort, her=4"},
      {24, Act::Press, "z_gnarl", "silent"},
      {24, Act::Press, "z_pizza", "silent"},
      {25, Act::None, "", "her=1"},
      {25, Act::Press, "z_gnarl", "gnarl=3"}}},
    {"HintStages", 41,
     {{0, Act::Hint, "", "granted, hint=2"},
      {1, Act::Press, "z_gnarl", "hint=1, HINTS_BOO=0"},
      {2, Act::Hint, "", "granted, hint=3"},
      {16, Act::Press, "z_pizza", "hint=3"},
      {31, Act::None, "", "hint=1, HINTS_BOO=1, Win@241"},
      {32, Act::Hint, "", "refused"}}},
    {"LeftDuringTheHold", 41,
     {{0, Act::Press, "z_gnarl", ""}, {15, Act::Press, "z_pizza", ""}, {20, Act::Destroy, "", ""}}},
};
INSTANTIATE_TEST_SUITE_P(Level148, Walk39to41, testing::ValuesIn(kLevel148), nameOf);

// Releases away from the scene ------------------------------------------------------------------

// A display object over the bottom of the stage, above the level layer, as the in-level overlay
// lies: a release there does not reach the scene.
class ReleaseAway : public testing::Test {
protected:
    void SetUp() override {
        cover->setName("cover");
        rt::Shape shape;
        shape.kind = rt::Shape::Kind::Rectangle;
        shape.box = {0, 700, 1024, 20};
        cover->setShape(shape);
        world.runtime().stage.root().addChild(cover);
    }
    void TearDown() override { world.runtime().stage.root().removeChild(cover.get()); }
    void releaseAway() { EXPECT_EQ(world.session().releaseAt({500, 710}), cover.get()); }
    // The frame of a scene child, or of the scene for "".
    int32_t frameOf(const std::string& path) {
        rt::Clip* scene = world.session().level()->scene();
        return (path.empty() ? scene : scene->clip(path))->currentFrame();
    }

    leveltest::LevelWorld world;
    std::shared_ptr<rt::DisplayObject> cover = std::make_shared<rt::DisplayObject>();
};

TEST_F(ReleaseAway, Level146TheHoldCompletes) {
    ASSERT_EQ(world.startAtPosition(39), "");
    game::LevelSession& s = world.session();
    ASSERT_FALSE(s.press("z_kok"));
    s.runTo(14);
    ASSERT_FALSE(s.press("z_kid3"));
    s.runTo(60);
    releaseAway();
    s.runTo(114);
    EXPECT_EQ(frameOf("kid3"), 4) << "the kid is ready";
}

TEST_F(ReleaseAway, Level148TheHoldWins) {
    ASSERT_EQ(world.startAtPosition(41), "");
    game::LevelSession& s = world.session();
    ASSERT_FALSE(s.press("z_gnarl"));
    s.runTo(15);
    ASSERT_FALSE(s.press("z_pizza"));
    s.runTo(20);
    releaseAway();
    s.runTo(30);
    EXPECT_EQ(frameOf(""), 110) << "the win plays";
}

}  // namespace
