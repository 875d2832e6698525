/*
 * Runs the chest puzzle with SOST as the turn. NACHALO_OTKRYVANIJA sets a turn up, a key goes
 * through POPYTKA and a chest press through clickSunduk, and both presses set otchet to the start
 * of a range that the timeline plays. A range either ends the level or stops the count to wait for
 * the next press.
 */
#include "game/levels/Level75.hpp"

#include "game/Zvuki.hpp"

namespace game {

namespace {
constexpr int32_t kLastTurn = 4;
}  // namespace

Level75::Level75(rt::Container& layer) : AllLevels("Level75") {
    makeScene(layer, "lvl75");
    NACHALO_OTKRYVANIJA();
}

void Level75::NACHALO_OTKRYVANIJA() {
    // Called from the constructor and at count 1520, which follows only from turns below 4, so
    // SOST stays inside the five-entry tables.
    const auto turn = static_cast<size_t>(SOST);
    clip("key1").showFrame(_arr1[turn]);
    clip("key2").showFrame(_arr2[turn]);
    clip("key3").showFrame(_arr3[turn]);
    _sprite->playFrom(2);
    Zvuki::PLAY_PROMO(173);
    wire("z_key1", "click1", &Level75::click1);
    wire("z_key2", "click2", &Level75::click2);
    wire("z_key3", "click3", &Level75::click3);
    HINTS_FUNCITON(10, HINT_ARR[turn], 2);
    // No key is right in turn 4, so the chest must take a press at once; in earlier turns it is
    // wired at count 1070, after the right key.
    if (SOST == kLastTurn) wire("sunduki.z_sunduk", "clickSunduk", &Level75::clickSunduk);
}

void Level75::click1() { POPYTKA(1, SOST == 1 || SOST == 2); }
void Level75::click2() { POPYTKA(2, SOST == 3); }
void Level75::click3() { POPYTKA(3, SOST == 0); }

void Level75::POPYTKA(int32_t key, bool right) {
    const auto turn = static_cast<size_t>(SOST);
    const int32_t frame = key == 1 ? _arr1[turn] : key == 2 ? _arr2[turn] : _arr3[turn];
    DEL_LIS();
    clip("sunduki.key.key_m").showFrame(frame);
    // Kept because the timeline sets the lock's key again after it changes the chest's frame, and
    // by then the key number is gone.
    otrkyvatel_kadr = frame;
    _sprite->playFrom(_pop[static_cast<size_t>(key - 1)]);
    Zvuki::PLAY_PROMO(174);
    otchet = right ? 1000 : 100;
    startRender(Counting::EveryFrame);
    if (right)
        HINTS_FUNCITON(10, 3, 2);
    else
        decidingPress();  // a wrong key loses
}

void Level75::clickSunduk() {
    if (SOST < kLastTurn) {
        // The chest opened by the right key leads to the next turn.
        disarm("sunduki.z_sunduk");
        // Each turn spans 20 chest frames: turn 0 plays from 4, turn 3 from 64.
        clip("sunduki").playFrom(4 + 20 * SOST);
        Zvuki::PLAY_PROMO(176);
        otchet = 1500;
        HINTS_FUNCITON(10, 10, 3);
    } else if (SOST == kLastTurn) {
        DEL_LIS();
        HINTS_FUNCITON(10, 3, 2);
        clip("sunduki").showFrame(83);
        Zvuki::PLAY_PROMO(177);
        _sprite->showFrame(1);
        otchet = 2000;
    } else {
        decidingPress();
        clip("sunduki").playFrom(84);
        Zvuki::PLAY_PROMO(178);
        otchet = 2500;
    }
    startRender(Counting::EveryFrame);
}

void Level75::timeline() {
    switch (otchet) {
    case 110:
    case 1010:
        clip("sunduki").showFrame(2 + 20 * SOST);
        clip("sunduki.key.key_m").showFrame(otrkyvatel_kadr);
        break;
    case 220:
        reportLoss();
        break;
    case 1070:
        // Left running, the count would go on to 1520 and start the next turn without a press on
        // the chest.
        stopRender();
        clip("sunduki").showFrame(3 + 20 * SOST);
        Zvuki::PLAY_PROMO(175);
        wire("sunduki.z_sunduk", "clickSunduk", &Level75::clickSunduk);
        break;
    case 1520:
        stopRender();
        SOST += 1;
        NACHALO_OTKRYVANIJA();
        break;
    case 2030:
        SOST += 1;
        // SOST is now 5, which sends the next chest press to the winning branch; without the stop
        // the count would reach 2675 and win unpressed.
        stopRender();
        wire("sunduki.z_sunduk", "clickSunduk", &Level75::clickSunduk);
        break;
    case 2525:
        clip("sunduki").showFrame(101);
        Zvuki::PLAY_PROMO(179);
        break;
    case 2675:
        reportWin();
        break;
    default:
        break;
    }
}

void Level75::showHint(int32_t show) {
    // Values 0, 1 and 2 give frames 2, 3 and 4 here, 3 shows the chest's own hint instead, and
    // other values put both clips at frame 1.
    clip("hint").showFrame(show >= 0 && show <= 2 ? show + 2 : 1);
    clip("sunduki.hint").showFrame(show == 3 ? 2 : 1);
}

}  // namespace game
