/*
 * Two of the four hotspots decide the level, the other two toggle a look. The toggles leave otchet
 * and the rendering alone, so they can be pressed again and again; the deciding presses set otchet
 * and leave the rest to timeline().
 */
#include "game/levels/Level53.hpp"

#include "game/Zvuki.hpp"

namespace game {

namespace {
// Frame 1 goes to 2 and whatever else goes back to 1.
void flip(rt::Clip& c) { c.showFrame(c.currentFrame() == 1 ? 2 : 1); }
}  // namespace

Level53::Level53(rt::Container& layer) : AllLevels("Level53") {
    makeScene(layer, "lvl53");
    wire("z_body", "ClickBody", &Level53::ClickBody);
    wire("toreo.shpaga.z_shpaga", "ClickSH", &Level53::ClickSH);
    wire("z_byk", "ClickByk", &Level53::ClickByk);
    wire("z_zipper", "ClickZipper", &Level53::ClickZipper);
}

void Level53::ClickBody() {
    flip(clip("toreo.telo"));
    Zvuki::PLAY_PROMO(55);
}

void Level53::ClickSH() {
    flip(clip("toreo.shpaga"));
    Zvuki::PLAY_PROMO(56);
}

void Level53::ClickZipper() {
    decidingPress();
    clip("byk2").playFrom(2);
    Zvuki::PLAY_PROMO(58);
    // 500 lies past the loss step at 200, so the win follows at 675.
    otchet = 500;
    startRender(Counting::EveryFrame);
}

void Level53::ClickByk() {
    decidingPress();
    _sprite->playFrom(2);
    Zvuki::PLAY_PROMO(57);
    otchet = 100;
    startRender(Counting::EveryFrame);
}

void Level53::timeline() {
    switch (otchet) {
    case 200:
        reportLoss();
        break;
    case 535:
        clip("toreo.golova").showFrame(2);
        break;
    case 675:
        reportWin();
        break;
    default:
        break;
    }
}

}  // namespace game
