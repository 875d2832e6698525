// Walkthroughs of play positions 33 to 35: every win and loss with the frame of its report, the
// guards and the hint stages.
#include <gtest/gtest.h>

#include "tests/support/level_harness.hpp"

namespace {

using leveltest::Act;
using leveltest::Row;
using leveltest::Walkthrough;

// Plays scripted runs of three levels and checks what each frame brings. A walkthrough is a name,
// a play position and a list of rows, where a row holds a frame, an action, its target and the
// expected effects. Small builders make the long press sequences, and the tables join them with
// rows of their own that carry further checks. Each table is instantiated as its own group, and
// one shared test body hands every entry to the harness. Frames are absolute, so moving a press
// also means moving each later frame counted from it, the Win or Loose frame included.
class Walk33to35 : public testing::TestWithParam<Walkthrough> {};

// The body holds no expectations, so a new case is a new table entry and needs no new code. Every
// table in this fixture runs through this one call.
TEST_P(Walk33to35, PlaysAsWritten) { leveltest::play(GetParam()); }

// GoogleTest needs these names to be unique within one instantiation and made only of letters,
// digits and underscores. The same name may appear in two tables, as HintStages does for Level72
// and Level74, because the instantiation prefix keeps them apart.
std::string nameOf(const testing::TestParamInfo<Walkthrough>& info) { return info.param.name; }

// Appends without sorting, so the result is often out of frame order: in the first Level72 case
// the presses on frames 0 to 90 are followed by a check on frame 0. Where both lists have a row on
// the same frame, the one from the first list stays ahead. Calls can be nested, as the case with
// the pause after the ninth press does to join two runs of presses and their checks.
std::vector<Row> with(std::vector<Row> rows, const std::vector<Row>& more) {
    // The first list is taken by value, so this changes a private copy and a list built once can
    // be extended differently by several cases.
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// `count` presses on one target, `every` frames apart from frame `first`.
std::vector<Row> presses(const std::string& target, int32_t first, int32_t count, int32_t every) {
    std::vector<Row> rows;
    // The last press falls on first + (count - 1) * every. A start of 0 with 10 presses 10 frames
    // apart gives frames 0, 10 and so on to 90; a start of 3 with 7 presses 1 apart gives 3 to 9.
    // A count of zero gives an empty list.
    for (int32_t i = 0; i < count; ++i) rows.push_back({first + i * every, Act::Press, target, ""});
    return rows;
}

// Position 33, Level72. A ride completes on the 50th frame after the last press on a floor
// button; ten presses without a completed ride bare the wires 70 frames later.
const Walkthrough kLevel72[] = {
    {"TenQuickPressesOnOneButtonBareTheWiresWhichWin", 33,
     with(presses("lift.kabina.kn5", 0, 10, 10),
          {{0, Act::None, "",
            "sound s72_lift, lift=2, lift.kabina.kn1=1, lift.kabina.kn5=1, text lift.kabina.floor"},
           {90, Act::None, "", "sound s72_blow, lift=1, lift.kabina=3"},
           // Only the wires are live now, and only 70 frames later.
           {91, Act::Press, "z_her", "silent"},
           {92, Act::Press, "lift.kabina.kn5", "silent"},
           {140, Act::None, "", "lift.kabina.kn5=1, text lift.kabina.floor"},
           {159, Act::Press, "lift.kabina.z_provoda", "silent"},
           {160, Act::Press, "lift.kabina.z_provoda", "sound s72_electro, lift.kabina=11, Win@425"},
           {230, Act::None, "", "sound s72_lift, lift=2, text lift.kabina.floor"},
           {280, Act::None, "", "text lift.kabina.floor 13"},
           {320, Act::None, "", "sound s72_smeh, lift.kabina=91"}})},
    {"RidesShowTheirFloorsAndNeverThirteen", 33,
     {{0, Act::None, "", "lift.kabina.kn1=2, text lift.kabina.floor 1"},
      {0, Act::Press, "lift.kabina.kn14", ""},
      {49, Act::None, "", "lift.kabina.kn14=1, text lift.kabina.floor"},
      {50, Act::None, "", "lift.kabina.kn14=2, text lift.kabina.floor 14"},
      {60, Act::Press, "lift.kabina.kn12", "lift.kabina.kn14=1"},
      {110, Act::None, "", "lift.kabina.kn12=2, text lift.kabina.floor 12"},
      {120, Act::Press, "lift.kabina.kn15", ""},
      {170, Act::None, "", "lift.kabina.kn15=2, text lift.kabina.floor 15"}}},
    {"PressesRestartTheRideToTheLastFloor", 33,
     {{0, Act::Press, "lift.kabina.kn3", ""},
      {49, Act::Press, "lift.kabina.kn7", ""},
      {98, Act::None, "", "lift.kabina.kn7=1, lift.kabina.kn3=1"},
      {99, Act::None, "", "lift.kabina.kn7=2, lift.kabina.kn3=1, text lift.kabina.floor 7"}}},
    {"PauseAfterTheNinthPressStartsTheCountAgain", 33,
     with(with(presses("lift.kabina.kn2", 0, 9, 1), presses("lift.kabina.kn4", 60, 9, 1)),
          {{58, Act::None, "", "lift.kabina.kn2=2, text lift.kabina.floor 2"},
           {68, Act::None, "", "lift=2, lift.kabina=1"},
           {69, Act::Press, "lift.kabina.kn4", "sound s72_blow, lift=1, lift.kabina=3"},
           {139, Act::Press, "lift.kabina.z_provoda", "Win@404"}})},
    {"FiveCompletedRidesLose", 33,
     {{0, Act::Press, "lift.kabina.kn1", ""},
      {60, Act::Press, "lift.kabina.kn2", ""},
      {120, Act::Press, "lift.kabina.kn3", ""},
      {180, Act::Press, "lift.kabina.kn4", ""},
      {240, Act::Press, "lift.kabina.kn5", ""},
      {290, Act::None, "", "lift.kabina.kn5=2, text lift.kabina.floor 5"},
      {291, Act::Press, "z_her", "silent"},
      {292, Act::Press, "lift.kabina.kn6", "silent"},
      {360, Act::None, "", "sound s72_fail, lift.kabina=2, Loose@440"}}},
    {"HeroLosesAndCancelsTheRide", 33,
     {{0, Act::Press, "lift.kabina.kn3", ""},
      {10, Act::Press, "z_her", "sound s72_fail, lift.kabina=2, Loose@90"},
      {11, Act::Press, "lift.kabina.kn3", "silent"},
      {50, Act::None, "", "lift.kabina.kn3=1, text lift.kabina.floor"}}},
    {"HintStages", 33,
     with(presses("lift.kabina.kn9", 3, 7, 1),
          {{0, Act::Hint, "", "granted, lift.kabina.kn1.hint=2, lift.kabina.hint=1"},
           {1, Act::Press, "lift.kabina.kn9", "lift.kabina.kn1.hint=1, HINTS_BOO=0"},
           {2, Act::Hint, "", "granted, lift.kabina.kn1.hint=2"},
           {2, Act::Press, "lift.kabina.kn9", "lift.kabina.kn1.hint=1, HINTS_BOO=0"},
           {11, Act::Hint, "", "granted"},
           // The tenth press hides the hint and makes the wires' stage current.
           {11, Act::Press, "lift.kabina.kn9", "lift.kabina.kn1.hint=1, lift.kabina=3, HINTS_BOO=0"},
           {12, Act::Hint, "", "granted, lift.kabina.hint=2"},
           {81, Act::Press, "lift.kabina.z_provoda", "lift.kabina.hint=1, HINTS_BOO=1, Win@346"},
           {82, Act::Hint, "", "refused"}})},
    {"LeftDuringARide", 33,
     {{0, Act::Press, "lift.kabina.kn8", ""}, {20, Act::Destroy, "", ""}}},
};
// The end frames above are counted from the deciding event: the win comes 265 frames after the
// press on the wires (160 to 425, 139 to 404, 81 to 346). A press on z_her loses 80 frames later
// (10 to 90). Five completed rides lose 150 frames after the fifth completes: 290, then the fail
// sound on 360, then Loose on 440. The prefix Level72 goes into each full test name, so a filter
// can select this table alone.
INSTANTIATE_TEST_SUITE_P(Level72, Walk33to35, testing::ValuesIn(kLevel72), nameOf);

// Position 34, Level75. The right keys are key 3, 1, 1 and 2 in turns 0 to 3; the chest is live
// 70 frames after the right key and the next turn opens 20 frames after its press. Turn 4 opens
// on frame 360 when every key is pressed as soon as it can be.
std::vector<Row> toTurnFour() {
    // Each turn takes 90 frames, 70 from key to chest and 20 from chest to next turn, so keys fall
    // on 0, 90, 180 and 270 and the chest on 70, 160, 250 and 340. The sunduki frame moves on by
    // 20 a turn: in turn n the chest is live at 3 + 20n and pressed at 4 + 20n, as with 23 and 24
    // in turn 1. The silent rows pin the guards: the chest before any key and one frame early, a
    // second key in the same turn, and a second press on the chest.
    return {
        {0, Act::Press, "sunduki.z_sunduk", "silent"},
        {0, Act::Press, "z_key3", "sound s75_keyselect, scene=38, sunduki.key.key_m=5"},
        {1, Act::Press, "z_key1", "silent"},
        {10, Act::None, "", "sunduki=2"},
        {69, Act::Press, "sunduki.z_sunduk", "silent"},
        {70, Act::None, "", "sound s75_open, sunduki=3"},
        {70, Act::Press, "sunduki.z_sunduk", "sound s75_change, sunduki=4"},
        {71, Act::Press, "sunduki.z_sunduk", "silent"},
        {90, Act::None, "", "sound s75_vylet, scene=2, key1=8, key2=9, key3=10"},
        {90, Act::Press, "z_key1", "scene=16, sunduki.key.key_m=8"},
        {160, Act::None, "", "sunduki=23"},
        {160, Act::Press, "sunduki.z_sunduk", "sunduki=24"},
        {180, Act::None, "", "key1=4, key2=6, key3=7"},
        {180, Act::Press, "z_key1", ""},
        {250, Act::Press, "sunduki.z_sunduk", "sunduki=44"},
        {270, Act::None, "", "key1=9, key2=2, key3=1"},
        {270, Act::Press, "z_key2", "scene=27, sunduki.key.key_m=2"},
        {340, Act::None, "", "sunduki=63"},
        {340, Act::Press, "sunduki.z_sunduk", "sunduki=64"},
        {360, Act::None, "", "sound s75_vylet, key1=3, key2=5, key3=7"},
    };
}

// The rows before a frame.
std::vector<Row> before(std::vector<Row> rows, int32_t frame) {
    // The cut is strict: a row on the given frame goes too. With 270 both the check that opens
    // turn 3 and the right key pressed on that frame are dropped, so the case using it adds the
    // check again and then presses a wrong key on 275. The remaining rows keep their order.
    std::erase_if(rows, [frame](const Row& r) { return r.at >= frame; });
    return rows;
}

// A wrong key loses 120 frames after its press in whichever turn it comes: 5 gives 125, 275 gives
// 395, 400 gives 520. In the last turn all three keys lose and the chest takes presses at once.
// Its second press counts only from 30 frames after the first, so 389 is silent and 390 works, and
// the win follows 175 frames later on 565.
const Walkthrough kLevel75[] = {
    {"FiveTurnsAndTheChestTwiceWin", 34,
     with(toTurnFour(),
          {{360, Act::Press, "sunduki.z_sunduk", "sound s75_wow, sunduki=83, scene=1"},
           {361, Act::Press, "z_key1", "silent"},
           {389, Act::Press, "sunduki.z_sunduk", "silent"},
           {390, Act::Press, "sunduki.z_sunduk", "sound s75_change2, sunduki=84, Win@565"},
           {391, Act::Press, "sunduki.z_sunduk", "silent"},
           {415, Act::None, "", "sound s75_smehkaka, sunduki=101"}})},
    {"WrongKeyInTheFirstTurnLoses", 34,
     {{5, Act::Press, "z_key1", "sound s75_keyselect, scene=16, sunduki.key.key_m=2, Loose@125"},
      {6, Act::Press, "z_key3", "silent"},
      {15, Act::None, "", "sunduki=2, sunduki.key.key_m=2"}}},
    {"WrongKeyInTheFourthTurnLoses", 34,
     with(before(toTurnFour(), 270),
          {{270, Act::None, "", "key1=9, key2=2, key3=1"},
           {275, Act::Press, "z_key3", "sunduki.key.key_m=1, Loose@395"},
           {285, Act::None, "", "sunduki=62"}})},
    {"KeyOneInTheLastTurnLoses", 34,
     with(toTurnFour(),
          {{365, Act::Press, "z_key1", "scene=16, sunduki.key.key_m=3, Loose@485"},
           {366, Act::Press, "sunduki.z_sunduk", "silent"},
           {375, Act::None, "", "sunduki=82"}})},
    {"KeyTwoInTheLastTurnLoses", 34,
     with(toTurnFour(), {{360, Act::Press, "z_key2", "sunduki.key.key_m=5, Loose@480"}})},
    {"KeyThreeInTheLastTurnLoses", 34,
     with(toTurnFour(), {{400, Act::Press, "z_key3", "sunduki.key.key_m=7, Loose@520"}})},
    {"HintsOfTheTurns", 34,
     {{0, Act::Hint, "", "granted, hint=4, sunduki.hint=1"},
      {1, Act::Press, "z_key3", "hint=1, HINTS_BOO=0"},
      {2, Act::Hint, "", "granted, hint=1, sunduki.hint=2"},
      {71, Act::Press, "sunduki.z_sunduk", "sunduki.hint=1, HINTS_BOO=1"},
      // The change to the next turn keeps the hint button dead.
      {72, Act::Hint, "", "refused"},
      {90, Act::Hint, "", "refused"},
      {91, Act::None, "", "HINTS_BOO=0"},
      {91, Act::Hint, "", "granted, hint=2"},
      {92, Act::Press, "z_key1", "hint=1"},
      {162, Act::Press, "sunduki.z_sunduk", ""},
      {182, Act::Press, "z_key1", ""},
      {252, Act::Press, "sunduki.z_sunduk", ""},
      {272, Act::Hint, "", "granted, hint=3"},
      {273, Act::Press, "z_key2", "hint=1, HINTS_BOO=0"},
      {343, Act::Press, "sunduki.z_sunduk", ""},
      {363, Act::Hint, "", "granted, sunduki.hint=2, hint=1"},
      {364, Act::Press, "sunduki.z_sunduk", "sunduki.hint=1, HINTS_BOO=0"},
      {365, Act::Hint, "", "granted, sunduki.hint=2"},
      {394, Act::Press, "sunduki.z_sunduk", "sunduki.hint=1, HINTS_BOO=1, Win@569"},
      {395, Act::Hint, "", "refused"}}},
    {"WrongKeyLocksTheHint", 34,
     {{0, Act::Hint, "", "granted, hint=4"},
      {3, Act::Press, "z_key2", "hint=1, HINTS_BOO=1, Loose@123"},
      {4, Act::Hint, "", "refused"}}},
    {"LeftWhileTheChestIsLive", 34,
     {{0, Act::Press, "z_key3", ""}, {100, Act::Destroy, "", ""}}},
};
// In HintsOfTheTurns the presses run a few frames behind the earliest possible ones, so the turns
// open on 91, 182, 272 and 363 instead of 90, 180, 270 and 360. Changing the frame of one press
// there shifts all the rows after it.
INSTANTIATE_TEST_SUITE_P(Level75, Walk33to35, testing::ValuesIn(kLevel75), nameOf);

// Position 35, Level74. Keys z_kn1..z_kn10 press bomba.bt1..bt10.
std::vector<Row> keys(std::initializer_list<int> numbers, int32_t first) {
    std::vector<Row> rows;
    int32_t at = first;
    // One key per frame, in the order given, so the nth number lands on first + n - 1. Nine keys
    // from frame 0 fill frames 0 to 8, which leaves frame 9 for a tenth press written out in the
    // table.
    for (int n : numbers) rows.push_back({at++, Act::Press, "z_kn" + std::to_string(n), ""});
    return rows;
}

// The win comes 155 frames after the tenth right key, so its frame shows where the order was
// restarted. For 1, 2, 3, 1, 2 and on to 10, the second 1 on frame 3 already counts as the first
// key, key 10 falls on frame 12 and the win on 167. After 1, 2, 5 the count is back at zero, so
// the 2 that follows is wrong as well and the order begins with the 1 on frame 4. Right keys do
// not clear the wrong ones: four wrong, nine right and one more wrong still lose, 95 frames after
// the last press.
const Walkthrough kLevel74[] = {
    {"KeysInOrderWin", 35,
     with(keys({1, 2, 3, 4, 5, 6, 7, 8, 9}, 0),
          {{0, Act::None, "", "bomba.bt1.numb=1, bomba.bt7.numb=7, bomba.bt10.numb=10, bomba.bt1=2"},
           {1, Act::None, "", "sound s74_but, bomba.bt2=2"},
           {9, Act::Press, "z_kn10", "sound s74_but, sound s74_green, lampa=3, Win@164"},
           {10, Act::Press, "z_prov1", "silent"},
           {54, Act::None, "", "scene=102"},
           {69, Act::None, "", "sound s74_gnarlsmeh"}})},
    {"FirstKeyAgainRestartsTheOrderAtOne", 35,
     with(keys({1, 2, 3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0), {{12, Act::None, "", "lampa=3, Win@167"}})},
    {"FirstKeyTwiceAtTheStartCountsOnceRightOnceWrong", 35,
     with(keys({1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0), {{10, Act::None, "", "Win@165"}})},
    {"OtherWrongKeyRestartsAtZero", 35,
     with(keys({1, 2, 5, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0),
          {{3, Act::None, "", "lampa=1"}, {13, Act::Press, "z_kn10", "lampa=3, Win@168"}})},
    {"FifthWrongKeyLosesEvenAfterNineRight", 35,
     with(keys({5, 5, 5, 5, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0),
          {{13, Act::Press, "z_kn3", "sound s74_pikpik, lampa=2, Loose@108"},
           {14, Act::Press, "z_kn10", "silent"},
           {38, Act::None, "", "sound s74_blow, scene=117"}})},
    {"TenthRightKeyWinsWithFourWrong", 35,
     with(keys({2, 2, 2, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0), {{13, Act::None, "", "Win@168"}})},
    {"FirstWireLoses", 35,
     {{0, Act::Press, "z_prov1", "sound s74_cut, scene=2, Loose@144"},
      {1, Act::Press, "z_prov2", "silent"},
      {2, Act::Press, "z_kn1", "silent, bomba.bt1=1"},
      {49, Act::None, "", "sound s74_pikpik, lampa=2"},
      {74, Act::None, "", "sound s74_blow, scene=50"}}},
    {"SecondWireLoses", 35,
     {{3, Act::Press, "z_kn1", ""},
      {4, Act::Press, "z_prov2", "sound s74_cut, scene=51, Loose@148"},
      {53, Act::None, "", "sound s74_pikpik, lampa=2"},
      {78, Act::None, "", "sound s74_blow, scene=101"}}},
    {"HintStages", 35,
     with(keys({1, 2, 3}, 0),
          {{3, Act::Hint, "", "granted, hint=5"},
           {4, Act::Press, "z_kn7", "hint=1, HINTS_BOO=0"},
           {5, Act::Hint, "", "granted, hint=2"},
           {6, Act::Press, "z_kn1", "hint=1, HINTS_BOO=0"},
           {7, Act::Hint, "", "granted, hint=3"},
           {8, Act::Press, "z_prov1", "hint=1, HINTS_BOO=1, Loose@152"},
           {9, Act::Hint, "", "refused"}})},
    {"LeftBeforeAnyPress", 35, {{30, Act::Destroy, "", ""}}},
};
// In the HintStages case above, the hint frame is the number of the next right key plus one: 5
// after keys 1 to 3, 2 once a wrong key has reset the order, and 3 after key 1. Cutting either
// wire loses 144 frames later, as 0 to 144, 4 to 148 and 8 to 152 show.
INSTANTIATE_TEST_SUITE_P(Level74, Walk33to35, testing::ValuesIn(kLevel74), nameOf);

}  // namespace
