/*
 * Hanging up changes the ambience and sets SOST to 1 after ten counts, and the press on the hero
 * reads SOST to choose sound, animation and result. Presses on the hero during those ten counts
 * are ignored.
 */
#include "game/levels/Level45.hpp"

#include "game/Zvuki.hpp"

namespace game {

Level45::Level45(rt::Container& layer) : AllLevels("Level45") {
    makeScene(layer, "lvl45");
    startAmbience(1);
    wire("z_otboy", "clickOtboy", &Level45::clickOtboy);
    wire("z_hero", "clickHero", &Level45::clickHero);
    startRender(Counting::WhileNonZero);
    KEYS_START(2);
    CAT_START(1);
}

void Level45::clickOtboy() {
    disarm("z_otboy");
    _sprite->playFrom(22);
    Zvuki::PLAY_PROMO(24);
    otchet = 100;
    HINTS_FUNCITON(10, 1, 2);
}

void Level45::clickHero() {
    if (otchet != 0) return;  // the first frames of the hang-up
    decidingPress();
    // Sound 25 for the losing press, 26 for the winning one.
    Zvuki::PLAY_PROMO(25 + SOST);
    stopAmbience();
    if (SOST == 0) {
        _sprite->playFrom(2);
        otchet = 300;
    } else {
        _sprite->playFrom(36);
        otchet = 500;
    }
}

void Level45::timeline() {
    switch (otchet) {
    case 110:
        // Lets the hero answer again; SOST is set in the same step, so his next press wins.
        otchet = 0;
        startAmbience(2);
        SOST = 1;
        break;
    case 350:
        reportLoss();
        break;
    case 620:
        reportWin();
        break;
    default:
        break;
    }
}

}  // namespace game
