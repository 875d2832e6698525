/*
 * SOST counts the croaks and also picks the frame and sound of the next one. The Gnarl has no
 * handler until the second croak, and a third croak closes the level with a loss.
 */
#include "game/levels/Level46.hpp"

#include "game/Zvuki.hpp"

namespace game {

Level46::Level46(rt::Container& layer) : AllLevels("Level46") {
    makeScene(layer, "lvl46");
    wire("frogs_inside.z_kva", "clickKVA", &Level46::clickKVA);
    startRender(Counting::WhileNonZero);
}

void Level46::clickKVA() {
    if (otchet != 0) return;  // a croak still sounds
    // Read before SOST is raised, so the three presses use frames 2, 19 and 36 with sounds 27, 28
    // and 29. The third sets otchet to 300, which is never cleared, so the index stays below 3.
    clip("frogs_inside").playFrom(_ar.at(static_cast<size_t>(SOST)));
    Zvuki::PLAY_PROMO(27 + SOST);
    ++SOST;
    if (SOST == 3) {
        decidingPress();
        otchet = 300;
        startAmbience(3);
        // Leaves before the assignment of 100 at the end, which would replace the losing count.
        return;
    }
    if (SOST == 2) {
        // The Gnarl answers only from count 115, when the second croak is over.
        wire("frogs_inside.z_gnarl", "clickGnarl", &Level46::clickGnarl);
        HINTS_FUNCITON(10, 2, 2);
    } else if (SOST == 1) {
        HINTS_FUNCITON(10, 1, 2);
    }
    otchet = 100;
}

void Level46::clickGnarl() {
    if (otchet != 0) return;
    decidingPress();
    clip("frogs_inside").playFrom(49);
    Zvuki::PLAY_PROMO(30);
    otchet = 500;
}

void Level46::timeline() {
    switch (otchet) {
    case 115:
        otchet = 0;
        break;
    case 360:
        reportLoss();
        break;
    case 620:
        reportWin();
        break;
    default:
        break;
    }
}

void Level46::showHint(int32_t show) { showCommonHint(clip("frogs_inside.hint"), show); }

void Level46::emptyArrays() { _ar.clear(); }

}  // namespace game
