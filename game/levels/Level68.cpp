/*
 * Counts finished steps in SOST: one for the fisher, one for the hedgehog, in either order, and a
 * third when the hedgehog lands in the box. The fisher's scene ends by wiring the bait, and the
 * hedgehog's scene ends by adding the drag handlers. During a drag moving() only watches the
 * position until it falls in the box, while upping() handles a release outside it. The bait then
 * reads SOST to choose between win and loss.
 */
#include "game/levels/Level68.hpp"

#include "game/Zvuki.hpp"

namespace game {

namespace {
// The hedgehog's home, in the scene's coordinates.
constexpr double kHomeX = 646;
constexpr double kHomeY = 607;

// The box: the hedgehog's position must lie strictly inside.
bool inBox(double x, double y) { return x > 415 && x < 540 && y > 290 && y < 390; }
}  // namespace

Level68::Level68(rt::Container& layer) : AllLevels("Level68") {
    makeScene(layer, "lvl68");
    wire("z_crab", "clickCrab", &Level68::clickCrab);
    wire("z_fisher", "clickFisher", &Level68::clickFisher);
    wire("z_ezh", "clickEzh", &Level68::clickEzh);
    startRender(Counting::WhileNonZero);
}

void Level68::clickCrab() {
    clip("crab").playFrom(2);
    Zvuki::PLAY_PROMO(133);
}

void Level68::clickFisher() {
    if (otchet != 0) return;  // the hedgehog's step runs
    SOST += 1;
    // One press only: a second would raise SOST again and make the count reach 3 without the box.
    disarm("z_fisher");
    clip("fisher.fisher_m").playFrom(2);
    Zvuki::PLAY_PROMO(134);
    otchet = 100;
    HINTS_FUNCITON(10, SOST == 1 ? 1 : 2, 2);
}

void Level68::clickEzh() {
    if (otchet != 0) return;  // the fisher's step runs
    SOST += 1;
    clip("ezh").playFrom(2);
    Zvuki::PLAY_PROMO(138);
    otchet = 3000;
    disarm("z_ezh");
    HINTS_FUNCITON(10, SOST == 1 ? 0 : 2, 2);
}

void Level68::clickNasadka() {
    decidingPress();
    // All three steps are needed. With fisher and hedgehog both pressed but the hedgehog still
    // outside the box, SOST is 2 and the bait loses.
    if (SOST < 3) {
        clip("fisher.fisher_m").playFrom(51);
        Zvuki::PLAY_PROMO(136);
        otchet = 2000;
    } else {
        clip("fisher.fisher_m").playFrom(194);
        Zvuki::PLAY_PROMO(135);
        otchet = 1000;
    }
}

void Level68::clickE() {
    if (SOST == 2) {
        _moving = true;
        dragChild("ezh");
        // Cleared at the start of each drag so that ezCL() can tell a plain tap from a drag.
        _estSdvig = false;
        HINTS_FUNCITON(10, 2, 2);
    } else {
        // The fisher has not been pressed yet.
        clip("ezh").playFrom(13);
        Zvuki::PLAY_PROMO(139);
    }
}

void Level68::moving(rt::Event&) {
    if (!_moving) return;
    _estSdvig = true;
    rt::DisplayObject& ezh = child("ezh");
    // The test runs on every move during a drag, so the hedgehog is caught as soon as it enters
    // the box, without waiting for the release. A position of (480, 340) is inside; x = 415 lies
    // on the edge and is not.
    if (!inBox(ezh.x(), ezh.y())) return;
    // Dropped in the box: it stays there.
    stopDragging();
    clip("fisher.fisher_m").showFrame(193);
    unlisten(*_sprite, rt::pointer::MOVE, "moving");
    // _moving is still true here, so if upping() stayed attached the coming release would send the
    // hedgehog back home.
    unlisten(*_sprite, rt::pointer::UP, "upping");
    disarm("ezh");
    unlisten(ezh, rt::pointer::CLICK, "ezCL");
    SOST += 1;
    HINTS_FUNCITON(10, 3, 2);
    clip("ezh").showFrame(35);
    Zvuki::PLAY_PROMO(139);
}

// Ends a drag that never reached the box: the hedgehog returns to its home position, and a new
// press can start over.
void Level68::upping(rt::Event&) {
    if (!_moving) return;
    _moving = false;
    rt::DisplayObject& ezh = child("ezh");
    ezh.setX(kHomeX);
    ezh.setY(kHomeY);
    stopDragging();
}

void Level68::ezCL(rt::Event&) {
    // A press and release without a move; the release has already put it home.
    if (SOST == 2 && !_estSdvig) {
        clip("ezh").playFrom(13);
        Zvuki::PLAY_PROMO(139);
    }
}

void Level68::timeline() {
    switch (otchet) {
    case 150:
        otchet = 0;
        clip("fisher.fisher_m.her").showFrame(2);
        wire("z_nasadka", "clickNasadka", &Level68::clickNasadka);
        break;
    case 1200:
        reportWin();
        break;
    case 2055:
        Zvuki::PLAY_PROMO(137);
        break;
    case 2080:
        clip("fisher.fisher_m.her").showFrame(3);
        break;
    case 2150:
        reportLoss();
        break;
    case 3020: {
        clip("ezh").playFrom(13);
        Zvuki::PLAY_PROMO(139);
        otchet = 0;
        listen(*_sprite, rt::pointer::MOVE, "moving", [this](rt::Event& e) { moving(e); });
        listen(*_sprite, rt::pointer::UP, "upping", [this](rt::Event& e) { upping(e); });
        // From here the `ezh` clip itself takes the presses; the z_ezh hotspot was disarmed when
        // the step began. Zeroing otchet above also lets the fisher answer, if it has not been
        // pressed yet.
        wire("ezh", "clickE", &Level68::clickE);
        listen(child("ezh"), rt::pointer::CLICK, "ezCL", [this](rt::Event& e) { ezCL(e); });
        break;
    }
    default:
        break;
    }
}

}  // namespace game
