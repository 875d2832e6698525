/*
 * Drives the bomb puzzle: key presses move SOST forward or add to _mistake, and each ending, by
 * wire or by key, sets otchet to the start of its own number range and starts the frame count. The
 * timeline then acts on the numbers it meets, so the ranges from 100, 500, 1000 and 1500 must stay
 * apart. The first three end in reportLoss, the last in reportWin.
 */
#include "game/levels/Level74.hpp"

#include "game/Zvuki.hpp"

namespace game {

namespace {
constexpr int32_t kKeys = 10;
constexpr int32_t kMistakes = 5;
}  // namespace

Level74::Level74(rt::Container& layer) : AllLevels("Level74") {
    makeScene(layer, "lvl74");
    wire("z_prov1", "clickProv1", &Level74::clickProv1);
    wire("z_prov2", "clickProv2", &Level74::clickProv2);
    for (size_t i = 0; i < _arr.size(); ++i) {
        _arr[i] = "z_kn" + std::to_string(i + 1);
        _bombA[i] = &clip("bomba.bt" + std::to_string(i + 1));
    }
    for (size_t i = 0; i < _arr.size(); ++i) {
        // The index is captured by value, so each hotspot keeps its own: z_kn1 sends 0, z_kn10
        // sends 9.
        wire(_arr[i], "clickKN", [this, i] { clickKN(static_cast<int32_t>(i)); });
        _bombA[i]->clip("numb")->showFrame(static_cast<int32_t>(i) + 1);  // its digit
    }
}

void Level74::clickKN(int32_t index) {
    _bombA[static_cast<size_t>(index)]->playFrom(2);
    Zvuki::PLAY_PROMO(170);
    if (index == SOST) {
        SOST += 1;
        // The tenth right key brings SOST to 10 and skips the hint, as no next key is left.
        if (SOST < kKeys) HINTS_FUNCITON(10, SOST, 2);
    } else {
        // Wrong keys are never taken back; the order starts again, at 1 if the key was the first.
        _mistake += 1;
        if (_mistake < kMistakes) {
            // With SOST at 3, key index 0 counts as a mistake yet leaves SOST at 1, so index 1 is
            // the next right key.
            SOST = index == 0 ? 1 : 0;
            HINTS_FUNCITON(10, SOST, 2);
        }
    }
    if (_mistake == kMistakes) {
        decidingPress();
        clip("lampa").showFrame(2);
        Zvuki::PLAY_PROMO(168);
        otchet = 1000;
        startRender(Counting::EveryFrame);
    } else if (SOST == kKeys) {
        decidingPress();
        clip("lampa").showFrame(3);
        Zvuki::PLAY_PROMO(171);
        otchet = 1500;
        startRender(Counting::EveryFrame);
    }
}

void Level74::clickProv1() {
    decidingPress();
    _sprite->playFrom(2);
    Zvuki::PLAY_PROMO(167);
    otchet = 100;
    startRender(Counting::EveryFrame);
}

void Level74::clickProv2() {
    decidingPress();
    _sprite->playFrom(51);
    Zvuki::PLAY_PROMO(167);
    otchet = 500;
    startRender(Counting::EveryFrame);
}

void Level74::timeline() {
    switch (otchet) {
    case 149:
    case 549:
        clip("lampa").showFrame(2);
        Zvuki::PLAY_PROMO(168);
        break;
    case 174:
        _sprite->showFrame(50);
        Zvuki::PLAY_PROMO(169);
        break;
    case 574:
        _sprite->showFrame(101);
        Zvuki::PLAY_PROMO(169);
        break;
    case 1025:
        _sprite->showFrame(117);
        Zvuki::PLAY_PROMO(169);
        break;
    case 244:
    case 644:
    case 1095:
        reportLoss();
        break;
    case 1545:
        _sprite->playFrom(102);
        break;
    case 1560:
        Zvuki::PLAY_PROMO(172);
        break;
    case 1655:
        reportWin();
        break;
    default:
        break;
    }
}

void Level74::emptyArrays() {
    // The clips are borrowed, not owned; clickKN must not run after this, as it would use a null
    // pointer.
    _arr = {};
    _bombA = {};
}

}  // namespace game
