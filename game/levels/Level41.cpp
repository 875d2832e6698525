/*
 * SOST tells whether the hat has been pressed, and the musician's song uses it to choose its
 * pictures. Pressing the hat starts a branch at 100, and only its end at 120 wires the second
 * spot, whose handler leads to the win at 750. Apart from the dollar sign, the handlers wait for
 * otchet to be 0, so the song and the hat cannot overlap.
 */
#include "game/levels/Level41.hpp"

#include "game/Zvuki.hpp"

namespace game {

Level41::Level41(rt::Container& layer) : AllLevels("Level41") {
    makeScene(layer, "lvl41");
    wire("z_dollar", "clickDollar", &Level41::clickDollar);
    wire("z_shapka", "clickShapka", &Level41::clickShapka);
    wire("z_musicant", "clickMus", &Level41::clickMus);
    startRender(Counting::WhileNonZero);
    KEYS_START(0);
}

void Level41::clickDollar() {
    // A gag that also plays while another branch runs.
    clip("znak").playFrom(2);
    Zvuki::PLAY_PROMO(8);
}

void Level41::clickMus() {
    if (otchet != 0) return;
    otchet = 300;
    // Frame 2 before the hat is pressed, frame 3 after.
    _sprite->showFrame(SOST + 2);  // the song before or after the hat
    clip("malchik").showFrame(2);
    Zvuki::PLAY_PROMO(10);
}

void Level41::clickShapka() {
    if (otchet != 0) return;
    disarm("z_shapka");
    _sprite->playFrom(4);
    Zvuki::PLAY_PROMO(9);
    SOST = 1;
    otchet = 100;
    HINTS_FUNCITON(10, 1, 2);
}

void Level41::click2() {
    if (otchet != 0) return;
    decidingPress();
    _sprite->playFrom(24);
    Zvuki::PLAY_PROMO(12);
    otchet = 700;
}

void Level41::timeline() {
    switch (otchet) {
    case 120:
        // Cleared along with the wiring, since click2() ignores presses while otchet is nonzero.
        otchet = 0;
        wire("z_shapka2", "click2", &Level41::click2);
        break;
    // Before the hat the scene returns to frame 1, after it to frame 23, just ahead of frame 24
    // from which click2() plays on. The song blocks other moves until 450.
    case 400:
        // Back to the picture the song started from.
        _sprite->showFrame(SOST == 0 ? 1 : 23);
        clip("malchik").showFrame(1);
        clip("babka").showFrame(2);
        Zvuki::PLAY_PROMO(11);
        break;
    case 450:
        clip("babka").showFrame(1);
        otchet = 0;
        break;
    case 750:
        reportWin();
        break;
    default:
        break;
    }
}

}  // namespace game
