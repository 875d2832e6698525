/*
 * Settles the level on the first press: it starts one of two scenes on the shared counter, from
 * 100 for the loss or from 1000 for the win, and timeline() plays it out. The loss is reported at
 * 235, long before the first winning step at 1035.
 */
#include "game/levels/Level64.hpp"

#include "game/Zvuki.hpp"

namespace game {

Level64::Level64(rt::Container& layer) : AllLevels("Level64") {
    makeScene(layer, "lvl64");
    wire("z_straus", "clickLoose", &Level64::clickLoose);
    wire("z_her", "clickLoose", &Level64::clickLoose);
    wire("z_leg", "clickLeg", &Level64::clickLeg);
}

void Level64::clickLeg() {
    decidingPress();
    otchet = 1000;
    clip("straus").playFrom(19);
    Zvuki::PLAY_PROMO(108);
    // Counting begins with the press, since nothing needs timing before it; from 1000 the win is
    // reported 195 frames later.
    startRender(Counting::EveryFrame);
}

void Level64::clickLoose() {
    decidingPress();
    clip("her").showFrame(2);
    Zvuki::PLAY_PROMO(105);
    otchet = 100;
    startRender(Counting::EveryFrame);
}

void Level64::timeline() {
    switch (otchet) {
    case 135:
        clip("straus").playFrom(2);
        Zvuki::PLAY_PROMO(106);
        break;
    case 165:
        clip("her").showFrame(3);
        Zvuki::PLAY_PROMO(107);
        break;
    case 235:
        reportLoss();
        break;
    case 1035:
        clip("her").playFrom(4);
        Zvuki::PLAY_PROMO(109);
        break;
    case 1095:
        clip("straus.straushead").playFrom(2);
        Zvuki::PLAY_PROMO(110);
        break;
    case 1195:
        reportWin();
        break;
    default:
        break;
    }
}

}  // namespace game
