// Walkthroughs of play positions 1 to 4: every win and loss with the frame of its report, the
// guards, the pickups and the hint stages.
#include <gtest/gtest.h>

#include "tests/support/level_harness.hpp"

namespace {

using leveltest::Act;
using leveltest::Walkthrough;

// Replays written scripts against the levels at positions 1 to 4 and checks each against its
// expected sounds, frames and reports. A table entry holds a test name, a position and rows of
// frame, act, target and expectation; two optional lists at the end name the key slots, then the
// cat slots, taken before the start. The fixture passes one entry to leveltest::play, and the
// registration after each table turns its entries into tests. Row frames count from the level's
// start, not from the row before, so moving a deciding press also moves its Win@ or Loose@ number.
class Walk : public testing::TestWithParam<Walkthrough> {};

// The body asserts nothing itself, so what a walkthrough checks is set by its rows and by
// leveltest::play. A change in a level's behaviour is therefore recorded in the tables, not here.
// A report such as Win@155 is written on the row of the press that causes it, although it falls
// due many frames later.
TEST_P(Walk, PlaysAsWritten) { leveltest::play(GetParam()); }

// GoogleTest calls this for each entry to build the last part of the test name, giving for example
// Level61/Walk.PlaysAsWritten/ArrowWins. Names must be unique within one table and hold just
// letters, digits and underscores. HintStages can appear for both Level42 and Level45 because the
// prefix differs.
std::string nameOf(const testing::TestParamInfo<Walkthrough>& info) { return info.param.name; }

// Position 1, Level61: the arrow wins 155 frames after its press; the twelfth bubble loses 70
// frames after it.
const Walkthrough kLevel61[] = {
    {"ArrowWins", 1,
     {{0, Act::Press, "z_arrow", "sound s61_gnarlout, scene=2, Win@155"},
      {10, Act::None, "", "sound s61_shout"},
      {65, Act::None, "", "sound s61_gnarlsmeh"}}},
    {"ArrowWinsLate", 1, {{400, Act::Press, "z_arrow", "Win@555"}}},
    {"TwelveBubblesLose", 1,
     {{1, Act::Press, "z_p1", "sound s61_pop, pupirki.pup1=2"},
      {2, Act::Press, "z_p2", "sound s61_pop"},
      {3, Act::Press, "z_p3", ""},
      {4, Act::Press, "z_p4", ""},
      {5, Act::Press, "z_p5", ""},
      {6, Act::Press, "z_p6", ""},
      {7, Act::Press, "z_p7", ""},
      {8, Act::Press, "z_p8", ""},
      {9, Act::Press, "z_p9", ""},
      {10, Act::Press, "z_p10", ""},
      {11, Act::Press, "z_p11", ""},
      {12, Act::Press, "z_p12", "sound s61_pop, sound s61_sad, her=2, Loose@82"},
      // The twelfth bubble disarms the arrow at once.
      {12, Act::Press, "z_arrow", "silent"}}},
    {"PoppedBubbleDoesNothing", 1,
     {{1, Act::Press, "z_p3", "sound s61_pop"},
      {40, Act::Press, "z_p3", "silent"},
      {41, Act::Press, "z_arrow", "Win@196"}}},
    {"ElevenBubblesThenArrowWins", 1,
     {{1, Act::Press, "z_p1", ""},
      {1, Act::Press, "z_p2", ""},
      {1, Act::Press, "z_p3", ""},
      {1, Act::Press, "z_p4", ""},
      {1, Act::Press, "z_p5", ""},
      {1, Act::Press, "z_p6", ""},
      {1, Act::Press, "z_p7", ""},
      {1, Act::Press, "z_p8", ""},
      {1, Act::Press, "z_p9", ""},
      {1, Act::Press, "z_p10", ""},
      {1, Act::Press, "z_p11", ""},
      {20, Act::Press, "z_arrow", "Win@175"},
      // The arrow disarms the last bubble.
      {21, Act::Press, "z_p12", "silent, pupirki.pup12=1"}}},
    {"HintThenArrow", 1,
     {{0, Act::Hint, "", "granted, hint=2, HINTS_BOO=1, sound hint1"},
      {1, Act::Hint, "", "refused, silent"},
      {2, Act::Press, "z_arrow", "hint=1, HINTS_BOO=1, Win@157"},
      {3, Act::Hint, "", "refused"}}},
    {"ArrowWithoutHintLocks", 1,
     {{0, Act::Press, "z_arrow", "hint=1, HINTS_BOO=1, Win@155"},
      {1, Act::Hint, "", "refused"}}},
    {"SoundOffSilencesPresses", 1,
     {{0, Act::SoundButton, "", "SOUND=0"},
      {1, Act::Press, "z_p1", "silent, pupirki.pup1=2"},
      {2, Act::Press, "z_arrow", "silent, Win@157"}}},
};
// Rows may share a frame and then act in written order: in TwelveBubblesLose the twelfth bubble
// and the arrow are both pressed at frame 12, and the arrow must already be dead. Its loss falls
// at 12 + 70 = 82. A popped bubble does not count against the arrow, so a press at 41 still wins
// at 41 + 155 = 196. After the arrow HINTS_BOO stays 1, with or without an earlier hint, and
// further hints are refused.
INSTANTIATE_TEST_SUITE_P(Level61, Walk, testing::ValuesIn(kLevel61), nameOf);

// Position 2, Level42: the handle, then the bowl after 75 frames, wins; the bowl first loses.
const Walkthrough kLevel42[] = {
    {"BowlFirstLoses", 2, {{0, Act::Press, "z_unitaz", "sound s42_gnarl, action=141, Loose@100"}}},
    {"HandleThenBowlWins", 2,
     {{0, Act::Press, "z_ruchka", "sound s42_sliv, action=2"},
      {1, Act::Press, "z_ruchka", "silent"},
      {30, Act::Press, "z_unitaz", "silent"},
      {74, Act::Press, "z_unitaz", "silent"},
      {75, Act::Press, "z_unitaz", "sound s42_pobeda, action=80, Win@185"}}},
    {"BowlLongAfterHandleWins", 2,
     {{0, Act::Press, "z_ruchka", ""}, {500, Act::Press, "z_unitaz", "Win@610"}}},
    {"CatTakenOnce", 2,
     {{10, Act::Press, "z_cat", "sound s_gnarlcat, gnarlcat=2, CATS_SUMMA=1, TakeCat@10"},
      {11, Act::Press, "z_cat", "silent, CATS_SUMMA=1"}}},
    {"CatTakenWhileTheLossPlays", 2,
     {{0, Act::Press, "z_unitaz", "Loose@100"},
      {50, Act::Press, "z_cat", "sound s_gnarlcat, CATS_SUMMA=1, TakeCat@50"}}},
    {"CatTakenAfterTheReport", 2,
     {{0, Act::Press, "z_unitaz", "Loose@100"},
      {120, Act::Press, "z_cat", "CATS_SUMMA=1, TakeCat@120"}}},
    {"CatTakenEarlier", 2,
     {{0, Act::None, "", "gnarlcat=75, CATS_SUMMA=1"},
      {5, Act::Press, "z_cat", "silent, gnarlcat=75, CATS_SUMMA=1"}},
     {},
     {0}},
    {"HintStages", 2,
     {{0, Act::Hint, "", "granted, hint=2"},
      {5, Act::Press, "z_ruchka", "hint=1, HINTS_BOO=0"},
      {6, Act::Hint, "", "granted, hint=3"},
      {80, Act::Press, "z_unitaz", "hint=1, HINTS_BOO=1, Win@190"},
      {81, Act::Hint, "", "refused"}}},
    {"HintAfterTheStepShowsStageOne", 2,
     {{0, Act::Press, "z_ruchka", "hint=1, HINTS_BOO=0"},
      {1, Act::Hint, "", "granted, hint=3"},
      {2, Act::Hint, "", "refused"}}},
    {"LeftWhileTheHandleRuns", 2,
     {{0, Act::Press, "z_ruchka", ""}, {40, Act::Destroy, "", ""}}},
};
// The rows at 74 and 75 pin the edge of the 75-frame wait: the bowl is ignored one frame early,
// then accepted, and wins at 75 + 110 = 185. The handle resets HINTS_BOO to 0, which lets the next
// hint through at stage 3, while the bowl leaves it at 1. The cat stays independent of the outcome
// and can be taken even at 120, after the report at 100. CatTakenEarlier needs its empty key list
// so that {0} lands in the cat list.
INSTANTIATE_TEST_SUITE_P(Level42, Walk, testing::ValuesIn(kLevel42), nameOf);

// Position 3, Level64: the leg wins 195 frames after its press; the ostrich or the hero loses
// 135 frames after it.
const Walkthrough kLevel64[] = {
    {"LegWins", 3,
     {{0, Act::Press, "z_leg", "sound s64_pinok, straus=19, Win@195"},
      {35, Act::None, "", "sound s64_fly, her=4"},
      {95, Act::None, "", "sound s64_smehstraus, straus.straushead=2"}}},
    {"OstrichLoses", 3,
     {{0, Act::Press, "z_straus", "sound s64_orether, her=2, Loose@135"},
      {35, Act::None, "", "sound s64_hide, straus=2"},
      {65, Act::None, "", "sound s64_smehher, her=3"}}},
    {"HeroLoses", 3, {{7, Act::Press, "z_her", "sound s64_orether, her=2, Loose@142"}}},
    {"LegDisarmsTheOthers", 3,
     {{0, Act::Press, "z_leg", "Win@195"},
      {1, Act::Press, "z_straus", "silent"},
      {2, Act::Press, "z_her", "silent"}}},
    {"OstrichDisarmsTheOthers", 3,
     {{0, Act::Press, "z_straus", "Loose@135"},
      {1, Act::Press, "z_leg", "silent"},
      {2, Act::Press, "z_her", "silent"}}},
    {"HintThenLeg", 3,
     {{0, Act::Hint, "", "granted, hint=2"},
      {3, Act::Press, "z_leg", "hint=1, HINTS_BOO=1, Win@198"},
      {4, Act::Hint, "", "refused"}}},
    {"LeftBeforeTheReport", 3,
     {{0, Act::Press, "z_leg", ""}, {100, Act::Destroy, "", ""}}},
};
// The first press among leg, ostrich and hero decides the level, and the other two then stay
// silent. Act::None rows press nothing and pin a later moment of the running scene, such as the
// fly sound 35 frames after the leg. Reports count from the press: the hero at 7 loses at 7 + 135
// = 142, and the leg at 3 wins at 198. LeftBeforeTheReport leaves at 100, while the win due at 195
// is still pending.
INSTANTIATE_TEST_SUITE_P(Level64, Walk, testing::ValuesIn(kLevel64), nameOf);

// Position 4, Level45: hang up, then the hero after 10 frames, wins 120 frames after the hero
// press; the hero first loses 50 frames after it.
const Walkthrough kLevel45[] = {
    {"HeroFirstLoses", 4,
     {{0, Act::None, "", "sound s45_pogo, ambience s45_pogo"},
      {0, Act::Press, "z_hero", "sound s45_lose, scene=2, ambience none, Loose@50"}}},
    {"HangUpThenHeroWins", 4,
     {{0, Act::Press, "z_otboy", "sound s45_otbfly, scene=22"},
      {1, Act::Press, "z_otboy", "silent"},
      {5, Act::Press, "z_hero", "silent"},
      {9, Act::Press, "z_hero", "silent, ambience s45_pogo"},
      {10, Act::None, "", "sound s45_otboy, ambience s45_otboy"},
      {10, Act::Press, "z_hero", "sound s45_win, scene=36, ambience none, Win@130"}}},
    {"KeyAndCatTakenOnce", 4,
     {{3, Act::Press, "z_key", "sound s_gnarlkey, gnarlkey=2, KEYS_SUMMA=1, TakeKey@3"},
      {4, Act::Press, "z_key", "silent, KEYS_SUMMA=1"},
      {6, Act::Press, "z_cat", "sound s_gnarlcat, gnarlcat=2, CATS_SUMMA=1, TakeCat@6"},
      {7, Act::Press, "z_cat", "silent, CATS_SUMMA=1"}}},
    {"KeyTakenWhileTheWinPlays", 4,
     {{0, Act::Press, "z_otboy", ""},
      {20, Act::Press, "z_hero", "Win@140"},
      {60, Act::Press, "z_key", "KEYS_SUMMA=1, TakeKey@60"}}},
    {"KeyAndCatTakenEarlier", 4,
     {{0, Act::None, "", "gnarlkey=75, gnarlcat=75, KEYS_SUMMA=1, CATS_SUMMA=1"},
      {1, Act::Press, "z_key", "silent, KEYS_SUMMA=1"},
      {2, Act::Press, "z_cat", "silent, CATS_SUMMA=1"}},
     {2},
     {1}},
    {"OtherSlotsTakenEarlierLeaveTheseFree", 4,
     {{0, Act::None, "", "gnarlkey=1, gnarlcat=1"},
      {1, Act::Press, "z_key", "KEYS_SUMMA=3, TakeKey@1"}},
     {0, 1},
     {0, 2}},
    {"HintStages", 4,
     {{0, Act::Hint, "", "granted, hint=2"},
      {2, Act::Press, "z_otboy", "hint=1, HINTS_BOO=0"},
      {3, Act::Hint, "", "granted, hint=3"},
      {30, Act::Press, "z_hero", "hint=1, HINTS_BOO=1, Win@150"},
      {31, Act::Hint, "", "refused"}}},
    {"SoundOffKeepsTheAmbienceSilent", 4,
     {{0, Act::SoundButton, "", "SOUND=0, ambience s45_pogo"},
      {1, Act::Press, "z_otboy", "silent"},
      {11, Act::SoundButton, "", "SOUND=1, ambience s45_otboy"}}},
    {"LeftDuringTheHangUp", 4,
     {{0, Act::Press, "z_otboy", ""}, {5, Act::Destroy, "", "ambience none"}}},
};
// The hang-up swaps the ambience and arms the hero at the same frame, ten after the press, so 9 is
// refused and 10 wins at 130. The ambience follows the level even when muted: with z_otboy pressed
// at 1 the swap comes at 11, and the sound button at 11 finds s45_otboy.
// OtherSlotsTakenEarlierLeaveTheseFree starts with two keys from other slots, so taking this one
// makes KEYS_SUMMA 3. Leaving at 5 must clear the ambience before the swap is due.
INSTANTIATE_TEST_SUITE_P(Level45, Walk, testing::ValuesIn(kLevel45), nameOf);

}  // namespace
