/*
 * Opens with a sleep loop that timeline() restarts every 80 frames. The first press on the hero
 * ends it and wires the Gnarl and the wall; later presses only switch between two noises. Each
 * knock lowers stenka and the level volume with it, and the knock that brings it to zero wins. A
 * press on the Gnarl loses.
 */
#include "game/levels/Level73.hpp"

#include "game/Zvuki.hpp"

namespace game {

Level73::Level73(rt::Container& layer) : AllLevels("Level73") {
    makeScene(layer, "lvl73");
    wire("her.z_her", "clickHer", &Level73::clickHer);
    clip("gnarl.spit").playFrom(1);
    playThird(5);
    otchet = 100;
    KEYS_START(9);
    CAT_START(7);
    startRender(Counting::WhileNonZero);
}

void Level73::clickHer() {
    if (SOST == 0) {
        // The noise ends the sleep loop and the Gnarl and the wall become live.
        clip("gnarl").showFrame(2);
        stopThird();
        // Leaving the count running would reach 180 and start the sleep loop again.
        otchet = 0;
        wire("z_gnarl", "clickGnarl", &Level73::clickGnarl);
        wire("z_stenka", "clickStenka", &Level73::clickStenka);
        HINTS_FUNCITON(10, 1, 2);
    }
    SOST += 1;
    // SOST goes 1, 2, 1, 2, which gives frames 2 and 3 of the hero and ambiences 14 and 15 in
    // turn.
    if (SOST == 3) SOST = 1;
    clip("her").showFrame(SOST + 1);
    startAmbience(SOST + 13);
    playThird(6);
}

void Level73::clickStenka() {
    // No cool-down: every knock counts, also while the previous one still plays.
    const int32_t before = 10 - stenka;
    // Ten frames belong to each knock, picked before stenka is lowered: at 10 it plays from frame
    // 2, at 9 from frame 12, at 1 from frame 92.
    _sprite->playFrom(2 + 10 * before);
    stenka -= 1;
    if (stenka == 0) {
        decidingPress();
        SOST = 10;
        stopAmbience();
        setLevelVolume(-1);
        Zvuki::PLAY_PROMO(165);
        otchet = 2000;
    } else {
        Zvuki::PLAY_PROMO(164);
        HINTS_FUNCITON(10, 1, 2);
        // Seven knocks left give a volume of 0.7. Without the cast a whole-number division would
        // be at risk if the divisor were ever written as 10.
        setLevelVolume(static_cast<double>(stenka) / 10.0);
    }
}

void Level73::clickGnarl() {
    decidingPress();
    clip("gnarl").showFrame(3);
    Zvuki::PLAY_PROMO(163);
    otchet = 500;
}

void Level73::timeline() {
    switch (otchet) {
    case 180:
        clip("gnarl.spit").playFrom(1);
        playThird(5);
        otchet = 100;
        break;
    case 600:
        clip("gnarl").showFrame(2);
        break;
    case 630:
        reportLoss();
        break;
    case 2020:
        clip("gnarl").showFrame(4);
        Zvuki::PLAY_PROMO(166);
        break;
    case 2115:
        reportWin();
        break;
    default:
        break;
    }
}

// Any stage other than 0 and 1 hides both hints.
void Level73::showHint(int32_t show) {
    clip("her.hint").showFrame(show == 0 ? 2 : 1);
    clip("hint").showFrame(show == 1 ? 2 : 1);
}

}  // namespace game
