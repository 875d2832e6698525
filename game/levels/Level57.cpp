/*
 * SOST counts the green presses and showCount() puts it on the screen. Rendering starts only with
 * a deciding press: the hundredth green one sets otchet to 500 for the win at 560, a red one sets
 * it to 100 for the loss at 185.
 */
#include "game/levels/Level57.hpp"

#include <stdexcept>
#include <string>

#include "game/Zvuki.hpp"

namespace game {

namespace {
constexpr int32_t kPresses = 100;
}  // namespace

Level57::Level57(rt::Container& layer) : AllLevels("Level57") {
    makeScene(layer, "lvl57");
    showCount();
    wire("button_green", "ClickGreen", &Level57::ClickGreen);
    wire("button_red", "ClickRed", &Level57::ClickRed);
    KEYS_START(4);
    CAT_START(5);
}

// Reads SOST as it stands, so it has to run after the increment: 7 gives "7/100". It throws if the
// scene's howmany is no text field, which in the constructor means that no level is made.
void Level57::showCount() {
    rt::TextField* howmany = child("howmany").asTextField();
    if (!howmany) throw std::logic_error("Level57: the scene child howmany is not a text field");
    howmany->setText(std::to_string(SOST) + "/" + std::to_string(kPresses));
}

void Level57::ClickGreen() {
    ++SOST;
    showCount();
    Zvuki::PLAY_PROMO(72);
    // The 99th press just changes the scene's frame; the next one wins.
    if (SOST == kPresses - 1) {
        _sprite->showFrame(2);
    } else if (SOST == kPresses) {
        decidingPress();
        otchet = 500;
        clip("button_green").showFrame(1);
        startRender(Counting::EveryFrame);
    }
    // Each press below the hundredth hides a shown hint and frees the hint button again.
    if (SOST < kPresses) HINTS_FUNCITON(10, 0, 2);
}

void Level57::ClickRed() {
    decidingPress();
    Zvuki::PLAY_PROMO(73);
    otchet = 100;
    clip("button_red").showFrame(1);
    startRender(Counting::EveryFrame);
}

void Level57::timeline() {
    switch (otchet) {
    case 115:
        clip("gnarl").playFrom(2);
        break;
    case 185:
        reportLoss();
        break;
    case 560:
        reportWin();
        break;
    default:
        break;
    }
}

// The hint sits on the green button.
void Level57::showHint(int32_t show) { showCommonHint(clip("button_green.hint"), show); }

}  // namespace game
