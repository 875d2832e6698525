/*
 * Tracks progress in SOST: 0 while the first jar is in place, 1 once it is pulled aside, 2 when
 * the second jar's scene is over. clickBanka() serves both jars through one hotspot, and moving()
 * and upping() carry the drag of the first. otchet runs the scenes, while r1 separately times how
 * long the first jar is held. clickGnarl() reads SOST to choose the ending.
 */
#include "game/levels/Level70.hpp"

#include "game/Zvuki.hpp"

namespace game {

namespace {
constexpr double kJarHome = 237;  // the first jar's x at rest
constexpr double kJarLeft = 100;  // passing this x completes the drag
constexpr int32_t kHoldStart = 100;
constexpr int32_t kHoldEnd = 115;  // r1 at 15 frames after the press: no longer a tap
}  // namespace

Level70::Level70(rt::Container& layer) : AllLevels("Level70") {
    makeScene(layer, "lvl70");
    wire("z_gnarl", "clickGnarl", &Level70::clickGnarl);
    wireAt("z_banka", "clickBanka", [this](rt::Point p) { clickBanka(p); });
    listenAt(*_sprite, rt::pointer::MOVE, "moving", [this](rt::Point p) { moving(p); });
    listenAt(*_sprite, rt::pointer::UP, "upping", [this](rt::Point) { upping(); });
    startRender(Counting::WhileNonZero);
    startAmbience(13);
}

void Level70::clickBanka(rt::Point press) {
    if (otchet != 0) return;  // the feeding gag or the second jar still plays
    if (SOST == 0) {
        HINTS_FUNCITON(10, 0, 2);
        _moving = true;
        // Keeping the offset stops the jar from jumping to the pointer. A press at 260 on a jar at
        // 237 stores 23, and a pointer at 200 then puts the jar at 177.
        _snos = press.x - child("banka1").x();
        r1 = kHoldStart;
        return;
    }
    HINTS_FUNCITON(10, 2, 2);
    // The scene sets otchet back to zero at its end, so a hotspot left armed could play it twice.
    disarm("z_banka");
    clip("banka2").playFrom(2);
    Zvuki::PLAY_PROMO(150);
    otchet = 1000;
}

void Level70::moving(rt::Point pointer) {
    if (!_moving) return;
    rt::DisplayObject& jar = child("banka1");
    double x = pointer.x - _snos;
    if (x > kJarHome) {
        x = kJarHome;
    } else if (x < kJarLeft) {
        // The jar stops at 100, and only a computed x below that completes the drag: with an
        // offset of 23 the pointer must pass left of 123.
        x = kJarLeft;
        unlisten(*_sprite, rt::pointer::MOVE, "moving");
        // With upping() detached, the release that follows cannot take the jar back to its home
        // position.
        unlisten(*_sprite, rt::pointer::UP, "upping");
        Zvuki::PLAY_PROMO(152);
        SOST = 1;
        HINTS_FUNCITON(10, 1, 2);
    }
    jar.setX(x);
}

void Level70::upping() {
    if (!_moving) return;
    _moving = false;
    // An unfinished drag goes back home however long it lasted; a tap also starts the feeding gag,
    // and a longer hold does nothing more.
    child("banka1").setX(kJarHome);
    if (r1 < kHoldEnd) {
        // Let go within 14 frames: a tap, wherever the jar was moved.
        _sprite->showFrame(2);
        clip("banka1").playFrom(2);
        Zvuki::PLAY_PROMO(150);
        otchet = 500;
    }
    r1 = 0;
    _snos = 0;
}

void Level70::clickGnarl() {
    if (otchet != 0) return;
    decidingPress();
    if (SOST < 2) {
        _sprite->playFrom(3);
        Zvuki::PLAY_PROMO(148);
        otchet = 100;
    } else {
        clip("fish_all").playFrom(81);
        Zvuki::PLAY_PROMO(154);
        otchet = 2000;
    }
}

void Level70::timeline() {
    switch (otchet) {
    case 187:
        Zvuki::PLAY_PROMO(149);
        break;
    case 282:
        reportLoss();
        break;
    case 537:
    // The feeding gag from 500 and the second jar from 1000 share this step, 37 frames in. The gag
    // then resets at 597, while the other scene goes on to 1097.
    case 1037:
        clip("fish_all").playFrom(2);
        Zvuki::PLAY_PROMO(151);
        break;
    case 597:
        _sprite->showFrame(1);
        otchet = 0;
        break;
    case 1097:
        clip("fish_all").playFrom(69);
        Zvuki::PLAY_PROMO(153);
        break;
    case 1137:
        _sprite->showFrame(97);
        Zvuki::PLAY_PROMO(149);
        otchet = 0;
        SOST = 2;
        // The fish borrows the Gnarl's handler: with SOST at 2 a press on either one takes the
        // winning branch.
        wire("z_fish", "clickGnarl", &Level70::clickGnarl);
        break;
    case 2010:
        _sprite->playFrom(90);
        break;
    case 2100:
        reportWin();
        break;
    default:
        break;
    }
}

// The hold timer of the first jar counts up to 115 and stays there.
void Level70::everyFrame() {
    if (r1 > 0 && r1 < kHoldEnd) ++r1;
}

}  // namespace game
