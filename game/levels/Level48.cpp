/*
 * SOST counts the presses on the numbers, from 0 to 2, and clickMINES() turns it into a result.
 * Counting starts only with that press, so the steps before it take no time.
 */
#include "game/levels/Level48.hpp"

#include <algorithm>
#include <cmath>

#include "game/Zvuki.hpp"
#include "runtime/runtime.hpp"

namespace game {

Level48::Level48(rt::Container& layer) : AllLevels("Level48") {
    makeScene(layer, "lvl48");
    wire("z_numbers", "clickNUM", &Level48::clickNUM);
    wire("z_mines", "clickMINES", &Level48::clickMINES);
    CAT_START(2);
}

void Level48::clickNUM() {
    // The presses play sounds 34 and 35 and show frames 2 and 3 of the display.
    Zvuki::PLAY_PROMO(34 + SOST);
    SOST += 1;
    clip("numbers").showFrame(SOST + 1);
    if (SOST == 2) {
        disarm("z_numbers");
        HINTS_FUNCITON(10, 1, 2);
    } else {
        HINTS_FUNCITON(10, 0, 2);
    }
}

void Level48::clickMINES() {
    decidingPress();
    if (SOST < 2) {
        // One of three losing pictures, each as likely; the cap keeps a stray 1.0 in range.
        const int32_t r = std::min<int32_t>(2, static_cast<int32_t>(std::floor(3 * rt::current().random.next())));
        // With no press on the numbers this gives frames 2 to 4, with one press 5 to 7; frame 8 is
        // the winning picture.
        clip("pole").showFrame(SOST * 3 + 2 + r);
        Zvuki::PLAY_PROMO(36);
        otchet = 0;
    } else {
        clip("pole").showFrame(8);
        Zvuki::PLAY_PROMO(37);
        // Starts past the losing steps at 30 and 60, so only those at 330 and 400 are met.
        otchet = 300;
    }
    startRender(Counting::EveryFrame);
}

void Level48::timeline() {
    switch (otchet) {
    case 30:
        _sprite->showFrame(2);
        break;
    case 60:
        reportLoss();
        break;
    case 330:
        _sprite->showFrame(3);
        break;
    case 400:
        reportWin();
        break;
    default:
        break;
    }
}

}  // namespace game
