/*
 * Moves through two stages held in SOST: at 0 a press on the horse starts a drag, at 1 the same
 * press wins. While the drag lasts, moving() turns the pointer's travel into frames of number13,
 * and at full length it sets SOST to 1 and removes the drag listeners. The deciding presses then
 * hand over to timeline(), from 100 for the loss and from 1000 for the win.
 */
#include "game/levels/Level65.hpp"

#include <algorithm>
#include <cmath>

#include "game/Zvuki.hpp"

namespace game {

namespace {
constexpr double kDragLength = 100;  // points below the press that complete the drag
}  // namespace

Level65::Level65(rt::Container& layer) : AllLevels("Level65") {
    makeScene(layer, "lvl65");
    wire("z_ticket", "clickTicket", &Level65::clickTicket);
    wire("z_gnarl", "clickGnarl", &Level65::clickGnarl);
    // Both listeners sit on the scene sprite and not on the horse, so the drag does not depend on
    // the pointer staying over it. They do nothing until clickHorse() sets _moving.
    listenAt(*_sprite, rt::pointer::MOVE, "moving", [this](rt::Point p) { moving(p); });
    listenAt(*_sprite, rt::pointer::UP, "upping", [this](rt::Point) { upping(); });
    wireAt("z_horse", "clickHorse", [this](rt::Point p) { clickHorse(p); });
}

void Level65::clickTicket() {
    clip("her.ticket").playFrom(2);
    Zvuki::PLAY_PROMO(111);
}

void Level65::clickHorse(rt::Point press) {
    if (SOST == 0) {
        _moving = true;
        START_Y = press.y;
        HINTS_FUNCITON(10, 0, 2);
        return;
    }
    decidingPress();
    _sprite->playFrom(151);
    Zvuki::PLAY_PROMO(117);
    clip("gnarl").showFrame(61);
    otchet = 1000;
    startRender(Counting::EveryFrame);
}

void Level65::moving(rt::Point pointer) {
    if (!_moving) return;
    rt::Clip& number13 = clip("number13");
    const double y = pointer.y;
    // Travel above the press counts as none: a press at 300 and a pointer at 280 give d = 0.
    const double d = std::max(y, START_Y) - START_Y;
    if (y <= START_Y) {
        number13.showFrame(1);
    } else if (d < kDragLength) {
        // Ten points make one frame: 37 points down show frame 3 and 99 show frame 9. The lower
        // bound keeps the first 10 points from asking for frame 0; frame 10 is kept for the
        // completed drag.
        number13.showFrame(std::max(1, static_cast<int32_t>(std::floor(d / 10))));
    } else {
        _moving = false;
        stopFollowing();
        number13.showFrame(10);
        HINTS_FUNCITON(10, 1, 2);
        SOST = 1;
        _sprite->showFrame(2);
        Zvuki::PLAY_PROMO(116);
    }
}

void Level65::upping() {
    if (!_moving) return;
    _moving = false;
    // A release before 100 points loses all progress, and the next press measures from its own y.
    if (SOST == 0) clip("number13").showFrame(1);
}

void Level65::stopFollowing() {
    unlisten(*_sprite, rt::pointer::MOVE, "moving");
    unlisten(*_sprite, rt::pointer::UP, "upping");
}

void Level65::clickGnarl() {
    decidingPress();
    clip("numberall").playFrom(2);
    // After a completed drag number13 is left alone, on the frame 10 that moving() gave it.
    if (SOST == 0) clip("number13").playFrom(2);
    Zvuki::PLAY_PROMO(112);
    otchet = 100;
    startRender(Counting::EveryFrame);
}

void Level65::timeline() {
    switch (otchet) {
    case 125:
        clip("gnarl").playFrom(2);
        Zvuki::PLAY_PROMO(113);
        break;
    case 130:
        _sprite->playFrom(3);
        Zvuki::PLAY_PROMO(114);
        break;
    case 205:
        clip("gnarl").playFrom(12);
        Zvuki::PLAY_PROMO(115);
        clip("her").showFrame(2);
        break;
    case 280:
        reportLoss();
        break;
    case 1060:
        clip("her").showFrame(3);
        Zvuki::PLAY_PROMO(118);
        break;
    case 1150:
        reportWin();
        break;
    default:
        break;
    }
}

}  // namespace game
