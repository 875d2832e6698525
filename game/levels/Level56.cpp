/*
 * The counter otchet is the clock of the whole run, and timeline() starts the obstacles and makes
 * the lane tests at fixed values of it. SOST is the lane, 0 or 1, which ClickCar() toggles. A
 * crash or a press on the third obstacle's head moves the clock to a range of its own, 2000 or
 * 3000, where the result is reported.
 */
#include "game/levels/Level56.hpp"

#include "game/PhisicConstants.hpp"
#include "game/Zvuki.hpp"

namespace game {

namespace {
// The clock values at which the lane is tested against the first and the second obstacle.
constexpr int32_t kFirstTest = 290;
constexpr int32_t kSecondTest = 490;
}  // namespace

Level56::Level56(rt::Container& layer) : AllLevels("Level56") {
    makeScene(layer, "lvl56");
    startAmbience(8);
    wire("car.car_m", "ClickCar", &Level56::ClickCar);
    // The first obstacle starts 100 counts later, at 200, and the lane is tested at 290.
    otchet = 100;
    startRender(Counting::EveryFrame);
}

void Level56::ClickCar() {
    Zvuki::PLAY_PROMO(66);
    if (SOST == 0) {
        SOST = 1;
        clip("car").playFrom(2);
    } else {
        SOST = 0;
        clip("car").playFrom(7);
    }
    // A hint in use follows the car: shown in the lane of the next obstacle, hidden out of it.
    if (!PhisicConstants::HINTS_BOO) return;
    if (otchet < kFirstTest) {
        HINTS_FUNCITON(SOST == 1 ? 10 : 0, 0, 3);
    } else if (otchet < kSecondTest) {
        HINTS_FUNCITON(SOST == 1 ? 0 : 10, 0, 3);
    }
}

void Level56::ClickPult() {
    clip("car.car_m").playFrom(8);
    Zvuki::PLAY_PROMO(69);
}

void Level56::ClickWIN() {
    decidingPress();
    clip("obstacle3.golova").playFrom(2);
    Zvuki::PLAY_PROMO(70);
    clip("car.pult").playFrom(9);
    clip("car.car_m").showFrame(39);
    Zvuki::PLAY_PROMO(71);
    // Jumps over the time limit at 685; the win is reported at 3110.
    otchet = 3000;
}

void Level56::crash() {
    decidingPress();
    clip("car.car_m").playFrom(16);
    stopAmbience();
    Zvuki::PLAY_PROMO(67);
    // Past the steps of the road, so no further obstacle starts. The loss comes 50 counts later,
    // at 2050.
    otchet = 2000;
}

void Level56::timeline() {
    switch (otchet) {
    case 200:
        clip("obstacle1").playFrom(2);
        break;
    case kFirstTest:
        if (SOST == 0) crash();
        break;
    case 300:
        // A car that dodged the first obstacle now stands in the lane of the second, so a hint in
        // use must come back without a press.
        if (SOST == 1 && PhisicConstants::HINTS_BOO) HINTS_FUNCITON(0, 0, 3);
        // Skips 50 counts, so the second obstacle starts 50 counts after this step, not 100.
        otchet = 350;
        break;
    case 400:
        clip("obstacle2").playFrom(2);
        break;
    case kSecondTest:
        if (SOST == 1) crash();
        break;
    case 500:
        otchet = 550;
        break;
    case 600:
        clip("obstacle3").playFrom(2);
        startAmbience(9);
        clip("car.car_m").playFrom(2);
        clip("car.pult").playFrom(2);
        Zvuki::PLAY_PROMO(68);
        if (PhisicConstants::HINTS_BOO)
            HINTS_FUNCITON(1, 1, 3);
        else
            HINTS_FUNCITON(10, 1, 2);
        // Wired only at this step, so the head cannot be pressed early; the player then has 85
        // counts until 685.
        wire("car.pult", "ClickPult", &Level56::ClickPult);
        wire("obstacle3.golova", "ClickWIN", &Level56::ClickWIN);
        break;
    case 685:
        // Time is up.
        decidingPress();
        clip("car.pult").playFrom(9);
        clip("car.car_m").playFrom(26);
        Zvuki::PLAY_PROMO(67);
        break;
    case 735:
    case 2050:
        reportLoss();
        break;
    case 3110:
        reportWin();
        break;
    default:
        break;
    }
}

// False in both lanes at exactly 290 and from 490 on.
bool Level56::inLaneOfNextObstacle() const {
    return (SOST == 0 && otchet < kFirstTest) || (SOST == 1 && otchet > kFirstTest && otchet < kSecondTest);
}

void Level56::showHint(int32_t show) {
    rt::Clip& car = clip("car.car_m.hint");
    rt::Clip& head = clip("obstacle3.golova.hint");
    if (show == 0) {
        // Out of the lane this leaves the hints as they are; hiding takes another value, such as
        // 10, which reaches the last branch.
        if (inLaneOfNextObstacle()) car.showFrame(2);
    } else if (show == 1) {
        car.showFrame(1);
        head.showFrame(2);
    } else {
        car.showFrame(1);
        head.showFrame(1);
    }
}

}  // namespace game
