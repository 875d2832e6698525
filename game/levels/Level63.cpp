/*
 * Runs the level as short scenes on one counter: a press sets otchet to the scene's base value,
 * and timeline() acts when the count reaches a listed frame. Zero means idle, and the gags and the
 * arrow ignore presses at any other value, so one does not cut into another. The arrow's scene
 * ends by wiring the fourth hole, whose press leads to the win.
 */
#include "game/levels/Level63.hpp"

#include "game/Zvuki.hpp"

namespace game {

Level63::Level63(rt::Container& layer) : AllLevels("Level63") {
    makeScene(layer, "lvl63");
    wire("z_hole1", "click1", &Level63::click1);
    wire("z_hole2", "click2", &Level63::click2);
    wire("z_hole3", "click3", &Level63::click3);
    wire("ventkanal", "clickVent", &Level63::clickVent);  // the shaft is its own hotspot
    wire("z_arrow", "clickArrow", &Level63::clickArrow);
    startRender(Counting::WhileNonZero);
    KEYS_START(6);
}

// The count runs from 100: the `her` clip plays at 115, and 150 sets it back to zero, so the holes
// answer again after 50 frames.
void Level63::hole(const char* clipName) {
    if (otchet != 0) return;
    otchet = 100;
    clip(clipName).playFrom(2);
    Zvuki::PLAY_PROMO(100);
}

void Level63::click1() { hole("tr1"); }
void Level63::click2() { hole("tr2"); }
void Level63::click3() { hole("tr3"); }

void Level63::clickVent() {
    if (otchet != 0) return;
    // Starting at 325 passes over the `her` step at 115 and meets only the reset at 350, 25 frames
    // later.
    otchet = 325;
    clip("ventkanal").playFrom(2);
    Zvuki::PLAY_PROMO(101);
}

void Level63::clickArrow() {
    if (otchet != 0) return;
    DEL_LIS();  // the gags end with the walk
    _sprite->playFrom(2);
    Zvuki::PLAY_PROMO(102);
    HINTS_FUNCITON(10, 1, 3);  // no hint during the walk
    otchet = 500;
}

void Level63::click4() {
    decidingPress(10, 3);
    _sprite->showFrame(161);
    Zvuki::PLAY_PROMO(103);
    otchet = 1000;
}

void Level63::timeline() {
    switch (otchet) {
    case 115:
        clip("her").playFrom(2);
        break;
    case 150:
    case 350:
        otchet = 0;
        break;
    case 650:
        // The fourth hole has no handler before this point, so it cannot be pressed to effect
        // until the walk from 500 to 650 is over.
        wire("z_hole4", "click4", &Level63::click4);
        HINTS_FUNCITON(10, 1, 2);
        otchet = 0;
        break;
    case 1050:
        clip("supertrash").playFrom(2);
        Zvuki::PLAY_PROMO(104);
        break;
    case 1125:
        _sprite->showFrame(162);
        break;
    case 1170:
        reportWin();
        break;
    default:
        break;
    }
}

}  // namespace game
