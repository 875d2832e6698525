#include "game/levels/Level145.hpp"

#include <algorithm>
#include <cmath>

#include "game/Zvuki.hpp"
#include "runtime/runtime.hpp"

namespace game {

namespace {
constexpr int32_t kHoles = 6;
constexpr int32_t kStrikes = 3;
constexpr int32_t kLocked = 100;     // r1 at a strike
constexpr int32_t kLockEnds = 130;   // r1 at which a strike's lock ends
constexpr int32_t kLockRenew = 120;  // r1 again while a hit still plays
}  // namespace

Level145::Level145(rt::Container& layer) : AllLevels("Level145") {
    makeScene(layer, "lvl45y");
    for (int32_t n = 1; n <= kHoles; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        _ar1[i] = &clip("homa" + std::to_string(n));
        _ar2[i] = &clip("molot" + std::to_string(n));
        _arHom[i] = "z_homa" + std::to_string(n);
    }
    // The holes take presses without the hand cursor: nothing gives away where a hamster is.
    for (int32_t n = 1; n <= kHoles; ++n)
        listen(child(_arHom[static_cast<size_t>(n - 1)]), rt::pointer::DOWN, "clickHom",
               [this, n](rt::Event&) { clickHom(n); });
    otchet = 80;
    startRender(Counting::EveryFrame);
}

rt::Clip& Level145::hamsterUp() const { return *_ar1[static_cast<size_t>(SOST - 1)]; }

void Level145::clickHom(int32_t hole) {
    if (r1 != 0) return;
    if (hole != SOST) {
        UDAR_MOLOTKOM(hole);
        if (_popal == 0) {
            if (_udarInt < kStrikes) HINTS_FUNCITON(-1, SOST == 1 ? 1 : 0, 2);
            else HINTS_FUNCITON(-1, 2, 2);
        }
    } else if (_moznoBit) {
        UDAR_MOLOTKOM(hole);
        ++_popal;
        _moznoBit = false;
        otchet = 500;
        HINTS_FUNCITON(-1, -1, 3);
    }
    // A hamster still rising cannot be hit, and its hole is no miss either.
}

void Level145::UDAR_MOLOTKOM(int32_t hole) {
    _ar2[static_cast<size_t>(hole - 1)]->playFrom(2);
    Zvuki::PLAY_PROMO(306);
    r1 = kLocked;
    clip("count1").playFrom(countAr[static_cast<size_t>(std::min(_udarInt, kStrikes - 1))]);
    ++_udarInt;
    // The third miss while no hamster is up: none may pop before the strike phase ends.
    if (_udarInt == kStrikes && _popal == 0 && otchet < 200) otchet = 130;
}

void Level145::click2() {
    decidingPress(-1, -1);
    clip("homa2").showFrame(77);
    Zvuki::PLAY_PROMO(309);
    otchet = 2000;
    startRender(Counting::EveryFrame);
}

void Level145::timeline() {
    switch (otchet) {
    case 200: {
        const double draw = rt::current().random.next();
        SOST = std::clamp(1 + static_cast<int32_t>(std::floor(draw * kHoles)), 1, kHoles);
        hamsterUp().playFrom(2);
        Zvuki::PLAY_PROMO(304);
        // A hint on show follows hamsters 1 and 2 between stages 1 and 0 without being spent.
        if (_popal == 0) {
            const int32_t hint = clip("hint").currentFrame();
            if (SOST == 1 && hint == 2) HINTS_FUNCITON(1, 1, 1);
            else if (SOST == 1 && hint == 1) HINTS_FUNCITON(-1, 1, 2);
            else if (SOST == 2 && hint == 3) HINTS_FUNCITON(0, 0, 1);
            else if (SOST == 2 && hint == 1) HINTS_FUNCITON(-1, 0, 2);
        }
        break;
    }
    case 210:
        _moznoBit = true;
        break;
    case 235:
        _moznoBit = false;
        hamsterUp().playFrom(36);
        SOST = 0;
        break;
    case 245:
        otchet = 100;
        break;
    case 509:
        hamsterUp().showFrame(46);
        Zvuki::PLAY_PROMO(307);
        break;
    case 515:
        clip("count2").playFrom(countAr[static_cast<size_t>(std::clamp(_popal, 1, kStrikes) - 1)]);
        break;
    case 559:
        hamsterUp().playFrom(47);
        SOST = 0;
        break;
    case 569:
        otchet = 100;
        break;
    case 1020:
        reportLoss();
        break;
    case 1530:
        clip("homa2").playFrom(57);
        Zvuki::PLAY_PROMO(308);
        // The counter waits for the press on hamster 2, however long it takes.
        stopRender();
        listen(child("z_homa2"), rt::pointer::DOWN, "click2", [this](rt::Event&) { click2(); });
        break;
    case 2050:
        clip("homa2").playFrom(78);
        break;
    case 2100:
        clip("homa2").showFrame(89);
        Zvuki::PLAY_PROMO(310);
        break;
    case 2190:
        reportWin();
        break;
    default:
        break;
    }
}

void Level145::everyFrame() {
    if (r1 > 0 && ++r1 == kLockEnds) {
        r1 = 0;
        if (_udarInt >= kStrikes) {
            DEL_LIS();
            otchet = _popal > 0 ? 1000 : 1500;
        }
    }
    // While a hit plays, the lock is renewed until the counter has returned to 100.
    if (r1 == 0 && otchet > 500 && otchet < 600 && _udarInt < kStrikes) r1 = kLockRenew;
}

void Level145::emptyArrays() {
    _ar1 = {};
    _ar2 = {};
    _arHom = {};
}

}  // namespace game
