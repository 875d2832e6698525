/*
 * The bowl's outcome depends on SOST, which becomes 1 only when the handle's branch has run from
 * 100 to 175. A press on the bowl during those 75 counts is ignored, so it neither wins nor loses.
 */
#include "game/levels/Level42.hpp"

#include "game/Zvuki.hpp"

namespace game {

Level42::Level42(rt::Container& layer) : AllLevels("Level42") {
    makeScene(layer, "lvl42");
    wire("z_ruchka", "clickRuchka", &Level42::clickRuchka);
    wire("z_unitaz", "clickUnitaz", &Level42::clickUnitaz);
    startRender(Counting::WhileNonZero);
    CAT_START(0);
}

void Level42::clickRuchka() {
    // The handle works once; a second press would restart the count at 100.
    disarm("z_ruchka");
    clip("action").playFrom(2);
    Zvuki::PLAY_PROMO(5);
    otchet = 100;
    HINTS_FUNCITON(10, 1, 2);
}

void Level42::clickUnitaz() {
    if (otchet != 0) return;  // the handle's animation still runs
    decidingPress();
    if (SOST == 0) {
        clip("action").playFrom(141);
        otchet = 500;
        Zvuki::PLAY_PROMO(6);
    } else {
        clip("action").playFrom(80);
        otchet = 800;
        Zvuki::PLAY_PROMO(7);
    }
}

void Level42::timeline() {
    switch (otchet) {
    case 175:
        // Opens the bowl again, now with SOST at 1 so that it leads to 800 and the win at 910.
        otchet = 0;
        SOST = 1;
        break;
    case 600:
        reportLoss();
        break;
    case 910:
        reportWin();
        break;
    default:
        break;
    }
}

}  // namespace game
