/*
 * Each press on the pizza raises r1, which picks one entry from three parallel tables: who eats,
 * where the scene plays from and which frame the eater shows. The first press takes another route
 * if the Gnarl stands at frame 3: it starts a hold, upping() clears _moving on release, and
 * timeline() reads the flag once at count 515. The click handlers ignore presses while otchet is
 * nonzero; upping() has no such test, as a release must register during the hold.
 */
#include "game/levels/Level148.hpp"

#include "game/Zvuki.hpp"

namespace game {

namespace {
constexpr int32_t kSlices = 7;
}  // namespace

Level148::Level148(rt::Container& layer) : AllLevels("Level148") {
    makeScene(layer, "lvl48y");
    wire("z_her", "clickHer", &Level148::clickHer);
    wire("z_gnarl", "clickGnarl", &Level148::clickGnarl);
    wire("z_pizza", "clickPizza", &Level148::clickPizza);
    startRender(Counting::WhileNonZero);
    listen(*_sprite, rt::pointer::UP, "upping", [this](rt::Event&) { upping(); });
    rt::Clip* gnarl = &clip("gnarl");
    rt::Clip* her = &clip("her");
    // Entries 0, 2, 4 and 6 are the Gnarl. The order must match _arrHero, whose frames belong to
    // the eater at the same index.
    _arrName = {gnarl, her, gnarl, her, gnarl, her, gnarl};
}

// r1 counts the presses on the pizza; slice r1 is entry r1 - 1.
rt::Clip& Level148::eater() const { return *_arrName[static_cast<size_t>(r1 - 1)]; }

void Level148::upping() { _moving = false; }

void Level148::clickHer() {
    if (otchet != 0) return;
    clip("her").showFrame(4);
    Zvuki::PLAY_PROMO(331);
    otchet = 100;
}

void Level148::clickGnarl() {
    if (otchet != 0) return;
    rt::Clip& gnarl = clip("gnarl");
    // Frame 3 is the only record that the Gnarl is ready for the hold, and count 215 leaves it
    // showing. A second press finds frame 3, goes to the other branch and ends at frame 1, which
    // undoes it; a third sets it again.
    if (r1 == 0 && gnarl.currentFrame() == 1) {
        gnarl.showFrame(3);
        Zvuki::PLAY_PROMO(332);
        otchet = 200;
        HINTS_FUNCITON(-1, 1, 2);
    } else {
        gnarl.showFrame(5);
        Zvuki::PLAY_PROMO(333);
        otchet = 300;
    }
}

void Level148::clickPizza() {
    if (otchet != 0) return;
    ++r1;
    // This can hold only once, because r1 never returns to 0. Any other first press gives up the
    // winning route.
    if (r1 == 1 && clip("gnarl").currentFrame() == 3) {
        _sprite->playFrom(2);
        Zvuki::PLAY_PROMO(334);
        otchet = 500;
        _moving = true;
        return;
    }
    if (r1 == 1) HINTS_FUNCITON(-1, -1, 3);
    // eater() needs r1 from 1 to 7. The increment above gives the lower bound; the seventh slice
    // gives the upper one, as its branch never sets otchet back to 0 and so no eighth press gets
    // through.
    eater().showFrame(2);
    _sprite->playFrom(_arrKoren[static_cast<size_t>(r1 - 1)]);
    Zvuki::PLAY_PROMO(334);
    if (r1 == kSlices) {
        decidingPress(-1, -1);
        otchet = 2000;
    } else {
        otchet = 1515;
    }
}

void Level148::timeline() {
    switch (otchet) {
    case 125:
        otchet = 0;
        clip("her").showFrame(1);
        break;
    case 215:
        otchet = 0;
        break;
    case 325:
        otchet = 0;
        clip("gnarl").showFrame(1);
        break;
    case 515:
        // The hold is judged here, 15 counts after the press, and cannot start again, so the
        // release no longer matters.
        unlisten(*_sprite, rt::pointer::UP, "upping");
        if (_moving) {
            decidingPress(-1, -1);
            _sprite->playFrom(110);
            Zvuki::PLAY_PROMO(335);
            clip("her").showFrame(5);
            otchet = 600;
        } else {
            // Let go too soon: the hold was the first slice, and the Gnarl eats it.
            HINTS_FUNCITON(-1, -1, 3);
            clip("gnarl").showFrame(4);
            Zvuki::PLAY_PROMO(336);
            // r1 is already 1, so the next press takes the second entry: the hero eats and the
            // scene plays from frame 17.
            otchet = 1000;
        }
        break;
    case 670:
        clip("gnarl").showFrame(4);
        Zvuki::PLAY_PROMO(336);
        break;
    case 720:
        clip("gnarl").showFrame(5);
        Zvuki::PLAY_PROMO(337);
        break;
    case 810:
        reportWin();
        break;
    case 1050:
        clip("gnarl").showFrame(1);
        otchet = 0;
        break;
    // Slices 1 to 6 share this branch, from 1515: the eater reacts after 15 counts and is back at
    // frame 1 after 65, when the pizza can be pressed again.
    case 1530:
        eater().showFrame(_arrHero[static_cast<size_t>(r1 - 1)]);
        Zvuki::PLAY_PROMO(336);
        break;
    case 1580:
        eater().showFrame(1);
        otchet = 0;
        break;
    case 2014:
        eater().showFrame(_arrHero[kSlices - 1]);
        Zvuki::PLAY_PROMO(338);
        break;
    case 2044:
        clip("her").showFrame(4);
        Zvuki::PLAY_PROMO(339);
        break;
    case 2114:
        reportLoss();
        break;
    default:
        break;
    }
}

// Leaves seven null pointers, so eater() must not be called after this.
void Level148::emptyArrays() { _arrName = {}; }

}  // namespace game
