/*
 * The button's hotspot serves twice, first with clickBUT() and, after the sequence, with click2().
 * Between the two it is disarmed, and the stars have no handler before the sequence ends.
 * timeline() does the second wiring itself and stops the counting, so each ending must set otchet
 * and start it again.
 */
#include "game/levels/Level51.hpp"

#include "game/Zvuki.hpp"

namespace game {

Level51::Level51(rt::Container& layer) : AllLevels("Level51") {
    makeScene(layer, "lvl51");
    wire("z_but", "clickBUT", &Level51::clickBUT);
}

void Level51::clickBUT() {
    disarm("z_but");
    _sprite->playFrom(2);
    Zvuki::PLAY_PROMO(44);
    startAmbience(5);
    // The sequence runs from here to 350, with new pictures at 150 and 250.
    otchet = 100;
    startRender(Counting::EveryFrame);
    HINTS_FUNCITON(10, 0, 3);  // no hint while the sequence runs
}

void Level51::clickStars() {
    decidingPress();
    _sprite->playFrom(101);
    Zvuki::PLAY_PROMO(48);
    otchet = 1000;
    startRender(Counting::EveryFrame);
    // The ambience plays on until the level is left.
}

void Level51::click2() {
    decidingPress();
    _sprite->playFrom(200);
    Zvuki::PLAY_PROMO(49);
    stopAmbience();
    // The win comes 90 counts later, at 1590; the stars start at 1000 and lose at 1150.
    otchet = 1500;
    startRender(Counting::EveryFrame);
}

void Level51::timeline() {
    switch (otchet) {
    case 150:
        _sprite->showFrame(51);
        Zvuki::PLAY_PROMO(45);
        break;
    case 250:
        _sprite->showFrame(52);
        Zvuki::PLAY_PROMO(46);
        break;
    // The player may take any time from here, as neither ending is reached without a press.
    case 350:
        // Waits for the second press with no counter running.
        stopRender();
        _sprite->showFrame(100);
        Zvuki::PLAY_PROMO(47);
        wire("z_but", "click2", &Level51::click2);
        HINTS_FUNCITON(10, 0, 2);
        wire("z_stars", "clickStars", &Level51::clickStars);
        break;
    case 1150:
        reportLoss();
        break;
    case 1590:
        reportWin();
        break;
    default:
        break;
    }
}

}  // namespace game
