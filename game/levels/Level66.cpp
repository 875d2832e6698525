/*
 * Counts presses on the box in SOST, and the press on the hero reads that count to choose the
 * ending. Below 2 the script starts at 100 and reports the loss at 270; otherwise it starts at
 * 1000 and reports the win at 1195.
 */
#include "game/levels/Level66.hpp"

#include "game/Zvuki.hpp"

namespace game {

Level66::Level66(rt::Container& layer) : AllLevels("Level66") {
    makeScene(layer, "lvl66");
    wire("z_korobka", "clickKorobka", &Level66::clickKorobka);
    wire("z_her", "clickHER", &Level66::clickHER);
    KEYS_START(7);
    CAT_START(6);
}

void Level66::clickKorobka() {
    ++SOST;
    if (SOST == 1) {
        clip("korobka").playFrom(2);
        Zvuki::PLAY_PROMO(119);
        HINTS_FUNCITON(10, 0, 2);
    } else if (SOST == 2) {
        // With the box disarmed SOST stops at 2, the value clickHER() needs for the win.
        disarm("z_korobka");
        _sprite->showFrame(2);
        startAmbience(12);
        HINTS_FUNCITON(10, 1, 2);
    }
}

void Level66::clickHER() {
    decidingPress();
    // The ambience, where it runs, plays on through the outcome.
    if (SOST < 2) {
        clip("action").playFrom(2);
        otchet = 100;
    } else {
        clip("action").playFrom(112);
        otchet = 1000;
    }
    Zvuki::PLAY_PROMO(120);
    // The box only changes frames, sounds and hints, so the counter is not needed until the
    // outcome begins.
    startRender(Counting::EveryFrame);
}

void Level66::timeline() {
    switch (otchet) {
    case 155: Zvuki::PLAY_PROMO(121); break;
    case 210: Zvuki::PLAY_PROMO(122); break;
    case 270: reportLoss(); break;
    case 1040: Zvuki::PLAY_PROMO(123); break;
    case 1105: Zvuki::PLAY_PROMO(124); break;
    case 1195: reportWin(); break;
    default: break;
    }
}

}  // namespace game
