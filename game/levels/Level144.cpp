/*
 * Presses and releases set otchet, and the timeline carries out what follows at fixed counts. SOST
 * picks what a press does: 0 starts the opening scene, 1 begins a hold, 2 decides a win. A hold
 * ends in one of two ways: a release resets otchet to 0, or the count reaches 1150 and the hold
 * can no longer be broken.
 */
#include "game/levels/Level144.hpp"

#include <string>

#include "game/Zvuki.hpp"

namespace game {

namespace {
const char* const kHotspots[] = {"z_her", "z_kom1", "z_kom2", "z_kom3"};  // by `which` - 1
constexpr int32_t kGiantComes = 1050;
}  // namespace

Level144::Level144(rt::Container& layer) : AllLevels("Level144") {
    makeScene(layer, "lvl44y");
    startAmbience(23);
    wireAll();
    listen(*_sprite, rt::pointer::UP, "upping", [this](rt::Event&) { upping(); });
    startRender(Counting::WhileNonZero);
    CAT_START(8);
}

void Level144::wireAll() {
    for (int32_t which = 1; which <= 4; ++which)
        wire(kHotspots[which - 1], "clickAll", [this, which] { clickAll(which); });
}

void Level144::clickAll(int32_t which) {
    if (otchet != 0) return;
    switch (SOST) {
    case 0:
        SOST = 1;
        _sprite->playFrom(2);
        Zvuki::PLAY_PROMO(300);
        otchet = 100;
        HINTS_FUNCITON(-1, 1, 2);
        break;
    case 1:
        _moving = true;
        _nnn = which;
        // A held mosquito cannot be pressed again until the giant has come.
        if (which > 1) disarm(kHotspots[which - 1]);
        otchet = 1000;
        break;
    default:
        decidingPress(-1, -1);
        _sprite->playFrom(51);
        Zvuki::PLAY_PROMO(303);
        otchet = 1500;
        break;
    }
}

void Level144::upping() {
    if (!_moving) return;
    if (otchet >= kGiantComes) {
        stopThird();
        clip("megakomar").showFrame(1);
    }
    otchet = 0;
    _moving = false;
    if (_nnn <= 1) return;
    // A mosquito counts once at most: its press disarmed it, and wireAll arms it again only after
    // the release listener is gone.
    ++_CLICKER;
    clip("kom" + std::to_string(_nnn - 1)).playFrom(2);
    Zvuki::PLAY_PROMO(301);
    if (_CLICKER == 3) {
        decidingPress(-1, -1);
        otchet = 500;
    }
}

void Level144::timeline() {
    switch (otchet) {
    case 150:
        otchet = 0;
        break;
    case 570:
        reportLoss();
        break;
    case kGiantComes:
        clip("megakomar").playFrom(2);
        playThird(8);
        break;
    case 1150:
        Zvuki::PLAY_PROMO(302);
        // This removes the release listener too, and wireAll does not restore it, so a release
        // after 1150 cannot reset otchet before 1200 moves SOST to 2.
        DEL_LIS();
        HINTS_FUNCITON(-1, 0, 2);
        break;
    case 1200:
        otchet = 0;
        SOST = 2;
        wireAll();
        break;
    case 1610:
        reportWin();
        break;
    default:
        break;
    }
}

}  // namespace game
