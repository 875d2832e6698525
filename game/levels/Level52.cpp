/*
 * Each press picks a starting value for the counter otchet, and timeline() plays out the steps
 * that follow it. The pills start it at 100, which leads to the loss at 310; the eyes start it at
 * 500, past both pill steps, which leads to the win at 750.
 */
#include "game/levels/Level52.hpp"

#include "game/Zvuki.hpp"

namespace game {

Level52::Level52(rt::Container& layer) : AllLevels("Level52") {
    makeScene(layer, "lvl52");
    wire("z_red", "clickRED", &Level52::clickRED);
    wire("z_blue", "clickBlue", &Level52::clickBlue);
    wire("z_eyes", "clickEYES", &Level52::clickEYES);
    CAT_START(4);
}

void Level52::clickRED() { pill(2); }
void Level52::clickBlue() { pill(101); }

// The pills differ just in the frame the scene plays from.
void Level52::pill(int32_t from) {
    decidingPress();
    _sprite->playFrom(from);
    Zvuki::PLAY_PROMO(50);
    otchet = 100;
    startRender(Counting::EveryFrame);
}

void Level52::clickEYES() {
    decidingPress();
    _sprite->playFrom(201);
    Zvuki::PLAY_PROMO(52);
    otchet = 500;
    startRender(Counting::EveryFrame);
}

void Level52::timeline() {
    switch (otchet) {
    case 230:
        clip("morpheus").showFrame(2);
        Zvuki::PLAY_PROMO(51);
        break;
    case 310:
        reportLoss();
        break;
    case 540:
        clip("morpheus").showFrame(3);
        Zvuki::PLAY_PROMO(53);
        break;
    case 570:
        _sprite->playFrom(234);
        Zvuki::PLAY_PROMO(54);
        break;
    case 750:
        reportWin();
        break;
    default:
        break;
    }
}

}  // namespace game
