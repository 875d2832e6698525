#include "game/levels/Level55.hpp"

#include "game/Zvuki.hpp"

namespace game {

namespace {
constexpr int32_t kPresses = 10;
}

Level55::Level55(rt::Container& layer) : AllLevels("Level55") {
    makeScene(layer, "lvl55");
    startAmbience(7);
    wire("z_her", "ClickHER", &Level55::ClickHER);
    startRender(Counting::WhileNonZero);
    KEYS_START(3);
}

void Level55::ClickHER() {
    // A press within 10 frames of the last is ignored; the hotspot keeps its hand.
    if (otchet != 0) return;
    otchet = 10;
    _sprite->playFrom(SOST * 10 + 2);
    ++SOST;
    Zvuki::PLAY_PROMO(64);
    if (SOST < kPresses) {
        HINTS_FUNCITON(10, 0, 2);
    } else {
        // The deciding press locks the hints; the hero is disarmed once its animation has run.
        HINTS_FUNCITON(10, 10, 3);
    }
}

void Level55::timeline() {
    switch (otchet) {
    case 20:
        if (SOST == kPresses) {
            decidingPress();
            Zvuki::PLAY_PROMO(65);
            otchet = 100;
        } else {
            otchet = 0;
        }
        break;
    case 170:
        reportWin();
        break;
    default:
        break;
    }
}

}  // namespace game
