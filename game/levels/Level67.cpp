/*
 * Leads through three stages: the clock counts its presses in SOST, the seventh lets clickBugay()
 * take its second branch, and that scene ends by wiring the blinds, whose press wins. otchet paces
 * these scenes and makes the clock and the big man ignore presses while it is not zero. The Gnarl
 * has a separate counter, r1, so his gag can overlap the others.
 */
#include "game/levels/Level67.hpp"

#include "game/Zvuki.hpp"

namespace game {

Level67::Level67(rt::Container& layer) : AllLevels("Level67") {
    makeScene(layer, "lvl67");
    wire("z_gnarl", "clickGnarl", &Level67::clickGnarl);
    wire("z_clock", "clickClock", &Level67::clickClock);
    wire("z_bugay", "clickBugay", &Level67::clickBugay);
    startRender(Counting::WhileNonZero);
}

void Level67::clickGnarl() {
    if (r1 != 0) return;  // its own cool-down, whatever the level is doing
    clip("gnarl").playFrom(2);
    Zvuki::PLAY_PROMO(125);
    r1 = 100;
}

void Level67::clickClock() {
    if (otchet != 0) return;
    SOST += 1;
    // Frame 1 stands for no presses, so the first press shows frame 2 and the seventh frame 8.
    clip("clock").showFrame(SOST + 1);
    Zvuki::PLAY_PROMO(126);
    if (SOST == 7) {
        disarm("z_gnarl");
        // Disarming the clock holds SOST at 7, which keeps clickBugay() on its second branch from
        // here on.
        disarm("z_clock");
        otchet = 100;
        HINTS_FUNCITON(10, 1, 2);
    } else {
        HINTS_FUNCITON(10, 0, 2);
    }
}

void Level67::clickBugay() {
    if (otchet != 0) return;
    if (SOST < 7) {
        clip("bugay").playFrom(2);
        Zvuki::PLAY_PROMO(129);
        otchet = 500;
    } else {
        // The count returns to zero at 1100, so without this another press could replay the whole
        // scene.
        disarm("z_bugay");
        clip("bugay").playFrom(19);
        Zvuki::PLAY_PROMO(130);
        otchet = 1000;
        HINTS_FUNCITON(10, 2, 3);  // locked until the blinds are in reach
    }
}

void Level67::clickJal() {
    decidingPress();
    clip("gnarl").showFrame(51);
    clip("jaluzi").playFrom(12);
    Zvuki::PLAY_PROMO(132);
    otchet = 1500;
}

void Level67::beforeCount() {
    // The Gnarl takes its next press 30 frames after the last.
    if (r1 > 0) {
        r1 += 1;
        // The return to zero is what lets clickGnarl() accept a press again; without it he would
        // answer only once.
        if (r1 == 130) r1 = 0;
    }
}

void Level67::timeline() {
    switch (otchet) {
    case 120:
        clip("jaluzi").playFrom(2);
        Zvuki::PLAY_PROMO(127);
        break;
    case 140:
        clip("gnarl2").playFrom(2);
        Zvuki::PLAY_PROMO(128);
        break;
    case 150:
        otchet = 0;
        break;
    case 515:
        clip("her").showFrame(2);
        break;
    case 540:
        clip("her").showFrame(1);
        otchet = 0;
        break;
    case 1100:
        HINTS_FUNCITON(10, 2, 2);
        _sprite->playFrom(2);
        // The count rests at zero until the blinds are pressed, and they get their handler only
        // here, so they cannot be used out of turn.
        otchet = 0;
        Zvuki::PLAY_PROMO(131);
        wire("z_jaluzi", "clickJal", &Level67::clickJal);
        break;
    case 1520:
        clip("her").showFrame(3);
        Zvuki::PLAY_PROMO(196);
        break;
    case 1585:
        reportWin();
        break;
    default:
        break;
    }
}

}  // namespace game
