/*
 * Bubbles and arrow share one counter, which runs only after a deciding press. The twelfth pop
 * sets otchet to 100 for the loss at 170; the arrow sets it to 500, past that step, for the win at
 * 655.
 */
#include "game/levels/Level61.hpp"

#include "game/Zvuki.hpp"

namespace game {

Level61::Level61(rt::Container& layer) : AllLevels("Level61") {
    makeScene(layer, "lvl61");
    for (size_t i = 0; i < _AR.size(); ++i) {
        // Hotspot and bubble share the index the handler captures, so both arrays must keep the
        // same order.
        _AR[i] = "z_p" + std::to_string(i + 1);
        _mc[i] = &clip("pupirki.pup" + std::to_string(i + 1));
        wire(_AR[i], "clickPup", [this, i] { clickPup(i); });
    }
    wire("z_arrow", "clickArrow", &Level61::clickArrow);
}

void Level61::clickPup(size_t index) {
    rt::Clip& bubble = *_mc[index];
    // Without this test, twelve presses on one bubble would count as twelve pops.
    if (bubble.currentFrame() != 1) return;
    bubble.playFrom(2);
    // The hotspot keeps its handler: a popped bubble just does nothing.
    child(_AR[index]).setHandCursor(false);
    Zvuki::PLAY_PROMO(90);
    ++SOST;
    if (SOST == 12) {
        decidingPress();
        clip("her").showFrame(2);
        Zvuki::PLAY_PROMO(91);
        otchet = 100;
        startRender(Counting::EveryFrame);
    }
}

void Level61::clickArrow() {
    decidingPress();
    _sprite->playFrom(2);
    Zvuki::PLAY_PROMO(92);
    otchet = 500;
    startRender(Counting::EveryFrame);
}

void Level61::timeline() {
    switch (otchet) {
    case 170:
        reportLoss();
        break;
    case 510:
        clip("her").playFrom(3);
        Zvuki::PLAY_PROMO(93);
        break;
    case 565:
        clip("gnarl.head").playFrom(2);
        Zvuki::PLAY_PROMO(94);
        break;
    case 655:
        reportWin();
        break;
    default:
        break;
    }
}

// This nulls the clip pointers, so clickPup() must not run afterwards.
void Level61::emptyArrays() {
    _AR = {};
    _mc = {};
}

}  // namespace game
