#include "game/levels/Level143.hpp"

#include "game/Zvuki.hpp"

namespace game {

namespace {
constexpr int32_t kRunOpen = 110;    // r1 as the run opens
constexpr int32_t kAccepted = 100;   // r1 at an accepted press
constexpr int32_t kAcceptFrom = 105; // a press counts only while r1 is above this
constexpr int32_t kRunLapses = 150;  // r1 at which the run fails
constexpr int32_t kRunDone = 12;     // SOST after the eleventh accepted press
}  // namespace

const FrameMotion& Level143::wheelMotion() {
    // Face on at frame 1; at frame 15 turned almost edge on about its vertical axis and tilted.
    static const FrameMotion motion{"ruletka", 1, Pose{300, 120, 1.0, 1.0, 0.0}, 15, Pose{330, 140, 0.2, 0.9, -25.0}};
    return motion;
}

Level143::Level143(rt::Container& layer) : AllLevels("Level143") {
    makeScene(layer, "lvl43y");
    wheelMotion().attach(*_sprite);
    wire("z_gnarl", "clickGnarl", [this] { gag(291); });
    wire("z_her", "clickGnarl2", [this] { gag(299); });
    wire("z_13", "click13", &Level143::click13);
    startRender(Counting::WhileNonZero);
}

void Level143::gag(int32_t sound) {
    if (otchet != 0 || r1 != 0) return;
    clip("gnarl").showFrame(2);
    Zvuki::PLAY_PROMO(sound);
    otchet = 100;
}

void Level143::click13() {
    if (SOST == 0) {
        if (otchet != 0) return;
        clip("gnarl").playFrom(3);
        Zvuki::PLAY_PROMO(292);
        otchet = 500;
        return;
    }
    if (r1 <= kAcceptFrom) return;  // too soon after the last accepted press, or no run
    ++SOST;
    clip("zaval").playFrom(_ar1[static_cast<size_t>(SOST - 2)]);
    Zvuki::PLAY_PROMO(SOST < 9 ? 293 : 376);
    if (SOST < kRunDone) {
        r1 = kAccepted;
        return;
    }
    decidingPress(-1, -1);
    r1 = 0;
    otchet = 1000;
}

void Level143::clickRuletka() {
    decidingPress(-1, -1);
    clip("ruletka").playFrom(2);
    Zvuki::PLAY_PROMO(296);
    otchet = 1500;
}

void Level143::timeline() {
    switch (otchet) {
    case 125:
        clip("gnarl").showFrame(1);
        otchet = 0;
        break;
    case 512:
        _sprite->playFrom(2);
        break;
    case 524:
        r1 = kRunOpen;
        SOST = 1;
        break;
    case 528:
        clip("gnarl").showFrame(28);
        Zvuki::PLAY_PROMO(291);
        break;
    case 553:
        otchet = 0;
        clip("gnarl").showFrame(26);
        break;
    case 1008:
        clip("explosion").playFrom(2);
        Zvuki::PLAY_PROMO(294);
        break;
    case 1018:
        _sprite->showFrame(15);
        break;
    case 1043:
        clip("gnarl").showFrame(28);
        Zvuki::PLAY_PROMO(295);
        break;
    case 1153:
        reportWin();
        break;
    case 1660:
        clip("gnarl").showFrame(27);
        break;
    case 1700:
        clip("her").showFrame(2);
        Zvuki::PLAY_PROMO(298);
        break;
    case 1770:
        reportLoss();
        break;
    default:
        break;
    }
}

void Level143::everyFrame() {
    if (r1 <= 0) return;
    if (++r1 < kRunLapses) return;
    // The run has lapsed: the level can no longer be won, only the wheel answers.
    r1 = 0;
    DEL_LIS();
    HINTS_FUNCITON(-1, -1, 3);
    wire("z_ruletka", "clickRuletka", &Level143::clickRuletka);
}

}  // namespace game
