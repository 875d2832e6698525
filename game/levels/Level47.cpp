#include "game/levels/Level47.hpp"

#include "game/PhisicConstants.hpp"
#include "game/Zvuki.hpp"

namespace game {

Level47::Level47(rt::Container& layer) : AllLevels("Level47") {
    makeScene(layer, "lvl47");
    PhisicConstants::LEV47_S = true;
    wire("z_hero", "clickHERO", &Level47::clickHERO);
    startRender(Counting::EveryFrame);
}

void Level47::clickHERO() {
    _sprite->showFrame(2);
    Zvuki::PLAY_PROMO(31);
    _o2 = 100;
}

void Level47::timeline() {
    switch (otchet) {
    case 25:
        // The loudspeaker booms every 25 frames until the sound button is pressed.
        otchet = 0;
        clip("kolonka").playFrom(2);
        playThird(1);
        break;
    case 350:
        _sprite->showFrame(4);
        Zvuki::PLAY_PROMO(33);
        break;
    case 420:
        reportWin();
        return;
    default:
        break;
    }

    if (_o2 > 0 && ++_o2 == 150) {
        _o2 = 0;
        _sprite->showFrame(1);
    }

    // The overlay's sound button cleared the flag between frames: the deciding moment.
    if (SOST == 0 && !PhisicConstants::LEV47_S) {
        SOST = 1;
        otchet = 300;
        _o2 = 0;
        stopThird();
        _sprite->showFrame(3);
        Zvuki::PLAY_PROMO(32);
        decidingPress();
        Zvuki::STOP_MUSIC();
    }
}

// One hint picture per aspect class, matching the overlay's layout of that class.
void Level47::showHint(int32_t show) {
    rt::Clip& hint = clip("hint");
    hint.showFrame(show == 0 ? 1 + PhisicConstants::RAZRESHENIE_EKRANA : 1);
}

void Level47::cleanUpBeforeRemoving() {
    AllLevels::cleanUpBeforeRemoving();
    // The overlay's sound button switches the sound again.
    PhisicConstants::LEV47_S = false;
}

}  // namespace game
