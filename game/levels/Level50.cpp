/*
 * The hero's first spot and the branch are both open at the start, and whichever is pressed first
 * settles the outcome. The branch removes the first spot and wires a second one, which leads to
 * the win. No handler tests otchet, so this exchange of hotspots is what keeps the order.
 */
#include "game/levels/Level50.hpp"

#include "game/Zvuki.hpp"

namespace game {

Level50::Level50(rt::Container& layer) : AllLevels("Level50") {
    makeScene(layer, "lvl50");
    wire("tree_inside.z_hero", "clickHERO", &Level50::clickHERO);
    wire("tree_inside.z_vetka", "clickVetka", &Level50::clickVetka);
    startRender(Counting::WhileNonZero);
    CAT_START(3);
}

void Level50::clickVetka() {
    HINTS_FUNCITON(10, 1, 2);
    disarm("tree_inside.z_vetka");
    // From here on the level can no longer be lost.
    disarm("tree_inside.z_hero");
    clip("tree_inside").playFrom(131);
    Zvuki::PLAY_PROMO(42);
    // Wired as the animation starts, so the winning press need not wait for its end.
    wire("tree_inside.z_hero2", "click2", &Level50::click2);
}

void Level50::click2() {
    decidingPress();
    Zvuki::PLAY_PROMO(43);
    clip("tree_inside").playFrom(151);
    // Both endings last 150 counts: 500 to 650 here, 100 to 250 for the loss.
    otchet = 500;
}

void Level50::clickHERO() {
    decidingPress();
    clip("tree_inside").playFrom(2);
    otchet = 100;
    Zvuki::PLAY_PROMO(41);
}

void Level50::timeline() {
    switch (otchet) {
    case 250:
        reportLoss();
        break;
    case 650:
        reportWin();
        break;
    default:
        break;
    }
}

void Level50::showHint(int32_t show) { showCommonHint(clip("tree_inside.hint"), show); }

}  // namespace game
