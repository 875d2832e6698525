#include "game/levels/Level54.hpp"

#include <cmath>

#include "game/Zvuki.hpp"

namespace game {

namespace {
constexpr int32_t kChaseEnd = 496;
constexpr const char* kCar = "car";
constexpr const char* kCarM = "car.car_m";
}  // namespace

Level54::Level54(rt::Container& layer) : AllLevels("Level54") {
    makeScene(layer, "lvl54");
    wire("car.car_m.z_car", "ClickCar", &Level54::ClickCar);
    // The chase counts from the monster's start: it lasts until the counter reaches 496.
    otchet = static_cast<int32_t>(std::floor(child("monster").x()));
    startAmbience(6);
    startRender(Counting::EveryFrame);
}

void Level54::ClickCar() {
    rt::Clip& carM = clip(kCarM);
    if (carM.currentFrame() != 1) return;  // a push look still runs
    clip(kCar).playFrom(SOST * 10 + 2);
    SOST += 1;
    carM.showFrame(2);
    Zvuki::PLAY_PROMO(59);
    if (SOST < 10) {
        r1 = 1;
    } else {
        // The tenth push loses.
        SOST = 100;
        otchet = 1000;
        decidingPress();
        return;
    }
    if (SOST < 9) {
        HINTS_FUNCITON(10, 0, 2);
    } else {
        HINTS_FUNCITON(10, 10, 3);  // the ninth push already locks the hint
    }
}

void Level54::timeline() {
    rt::Clip& carM = clip(kCarM);
    if (otchet < kChaseEnd) {
        rt::DisplayObject& monster = child("monster");
        monster.setX(monster.x() + 1);
        // The two x values are compared as they stand, each in its own parent.
        if (monster.x() >= carM.x() && carM.currentFrame() == 1) {
            otchet = 1075;
            decidingPress();
            carM.playFrom(3);
            Zvuki::PLAY_PROMO(63);
        }
    } else if (otchet == kChaseEnd) {
        // Not caught: the win. No hint call here; a hint shown stays shown.
        clip("monster").playFrom(2);
        stopAmbience();
        Zvuki::PLAY_PROMO(197);
        DEL_LIS();
        otchet = 2000;
    } else {
        switch (otchet) {
        case 1010:
            carM.showFrame(1);
            break;
        case 1040:
            clip(kCar).playFrom(102);
            Zvuki::PLAY_PROMO(60);
            break;
        case 1100:
            clip("flag").playFrom(2);
            Zvuki::PLAY_PROMO(61);
            break;
        case 1170:
            reportLoss();
            return;
        case 2050:
            clip("car.car_m.her").playFrom(2);
            Zvuki::PLAY_PROMO(62);
            break;
        case 2120:
            reportWin();
            return;
        default:
            break;
        }
    }
    // The push look lasts 10 frames; it ends after this frame's catch test.
    if (r1 > 0) {
        r1 += 1;
        if (r1 == 11) {
            r1 = 0;
            carM.showFrame(1);
        }
    }
}

void Level54::showHint(int32_t show) { showCommonHint(clip("car.car_m.hint"), show); }

}  // namespace game
