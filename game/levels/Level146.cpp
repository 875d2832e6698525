/*
 * Steps three kids through arrival, hold and second press, accepting a new press only while otchet
 * is 0. SOST counts the kids brought and is the index of the next; _arrSykun marks a finished
 * hold, and a kid so marked whose hotspot is disarmed is done. The timeline finishes what each
 * press starts, and the hint helpers read the same state to choose the next stage.
 */
#include "game/levels/Level146.hpp"

#include "game/Zvuki.hpp"

namespace game {

namespace {
constexpr size_t kKid3 = 0, kKid2 = 1, kKid1 = 2;
constexpr int32_t kKids = 3;
}  // namespace

Level146::Level146(rt::Container& layer) : AllLevels("Level146") {
    makeScene(layer, "lvl46y");
    wire("z_kok", "clickKok", &Level146::clickKok);
    for (size_t i = 0; i < 3; ++i) {
        const std::string n = std::to_string(3 - i);
        _ar1[i] = &clip("kok" + n);
        _ar2[i] = &clip("kid" + n);
        _arr[i] = "z_kid" + n;
    }
    startRender(Counting::WhileNonZero);
    listen(*_sprite, rt::pointer::UP, "upping", [this](rt::Event&) { upping(); });
    wire("z_mujik", "clickMujik", &Level146::clickMujik);
}

void Level146::clickKok() {
    if (otchet != 0) return;
    _ar1[static_cast<size_t>(SOST)]->playFrom(2);
    Zvuki::PLAY_PROMO(311);
    otchet = 100;
    if (SOST < kKids - 1) {
        HINTS_FUNCITON(-1, 0, 2);
    } else {
        // SOST is 2 here and becomes 3 at 114, so another press would index past the end of _ar1.
        disarm("z_kok");
        HINTS_FUNCITON(-1, stageAfterLastKok(), 2);
    }
}

void Level146::clickKids(size_t kid) {
    if (otchet != 0) return;
    _nomerSsuna = kid;
    if (notYetHeld(kid)) {
        _moving = true;
        otchet = 500;
        _ar2[kid]->showFrame(3);
        Zvuki::PLAY_PROMO(312);
        return;
    }
    disarm(_arr[kid]);
    _ar2[kid]->showFrame(6);
    // possal is read before it is incremented: the three kids take entries 0, 1 and 2, so the
    // water plays from 2, 51 and 101.
    clip("water").playFrom(Sykun_Arr[static_cast<size_t>(possal)]);
    ++possal;
    Zvuki::PLAY_PROMO(314);
    otchet = 1000;
    kidDone(kid);
}

void Level146::clickMujik() {
    if (otchet != 0) return;
    decidingPress(-1, -1);
    _sprite->playFrom(2);
    Zvuki::PLAY_PROMO(318);
    otchet = possal == kKids ? 3000 : 2000;
}

// Breaks off a hold: jumping to 1500 skips the completion at 600, and 1550 puts the kid back on
// frame 2 with its hold still to do.
void Level146::upping() {
    if (!_moving) return;
    _moving = false;
    otchet = 1500;
}

// By the third press on the pipe kid3 and kid2 have both been wired, so one that has been held and
// is not armed is done; if both are, stage 1 is for kid1.
int32_t Level146::stageAfterLastKok() const {
    if (notYetHeld(kKid3)) return 5;
    if (armed(_arr[kKid3])) return 6;
    if (notYetHeld(kKid2)) return 3;
    if (armed(_arr[kKid2])) return 4;
    return 1;
}

void Level146::holdCompleted(size_t kid) {
    if (kid == kKid3 && HINT == 5) HINTS_FUNCITON(-1, 6, 2);
    else if (kid == kKid2 && HINT == 3) HINTS_FUNCITON(-1, 4, 2);
    else if (kid == kKid1 && HINT == 1) HINTS_FUNCITON(-1, 2, 2);
}

void Level146::kidDone(size_t kid) {
    if (possal == kKids) {
        HINTS_FUNCITON(-1, 7, 2);
    } else if (kid == kKid3 && HINT == 6) {
        int32_t next = 2;
        if (notYetHeld(kKid2)) next = 3;
        else if (armed(_arr[kKid2])) next = 4;
        else if (notYetHeld(kKid1)) next = 1;
        HINTS_FUNCITON(-1, next, 2);
    } else if (kid == kKid2 && HINT == 4) {
        HINTS_FUNCITON(-1, notYetHeld(kKid1) ? 1 : 2, 2);
    }
}

void Level146::timeline() {
    switch (otchet) {
    case 114: {
        const size_t kid = static_cast<size_t>(SOST);
        _ar2[kid]->showFrame(2);
        wire(_arr[kid], "clickKids", [this, kid] { clickKids(kid); });
        ++SOST;
        otchet = 0;
        break;
    }
    case 550:
        Zvuki::PLAY_PROMO(312);
        break;
    case 600:
        _ar2[_nomerSsuna]->showFrame(4);
        Zvuki::PLAY_PROMO(313);
        // With _moving left set, the release that follows would send otchet to 1500 and put the
        // kid back on frame 2.
        _moving = false;
        otchet = 0;
        _arrSykun[_nomerSsuna] = 1;
        holdCompleted(_nomerSsuna);
        break;
    case 1050:
        // After the second kid possal is 2, which gives frame 3 and sound 316.
        clip("her").showFrame(possal + 1);
        Zvuki::PLAY_PROMO(314 + possal);
        otchet = 0;
        break;
    case 1550:
        otchet = 0;
        _ar2[_nomerSsuna]->showFrame(2);
        break;
    case 2013:
    case 3013:
        clip("water.water_m.splash").playFrom(2);
        break;
    case 2023:
        clip("her").showFrame(4);
        Zvuki::PLAY_PROMO(317);
        break;
    case 2053:
    case 3053:
        _sprite->showFrame(16);
        Zvuki::PLAY_PROMO(320);
        break;
    case 2123:
        reportLoss();
        break;
    case 3023:
        clip("her").playFrom(5);
        Zvuki::PLAY_PROMO(321);
        break;
    case 3123:
        reportWin();
        break;
    default:
        break;
    }
}

void Level146::emptyArrays() {
    _ar1 = {};
    _ar2 = {};
    _arr = {};
    _arrSykun = {};
}

}  // namespace game
