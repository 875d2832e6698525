/*
 * Uses one counter both to measure the hold and to play the ending. A press on the hero sets
 * otchet to 100, a release is judged by how far the count has come, and a hold that reaches 165
 * goes on to the win at 490. SOST is 1 from the press on, which makes upping() ignore releases
 * that follow no press on the hero.
 */
#include "game/levels/Level71.hpp"

#include "game/Zvuki.hpp"

namespace game {

namespace {
constexpr int32_t kHoldFrom = 100;
constexpr int32_t kHoldSafe = 115;  // from the 15th frame of the hold a release starts it over
}

Level71::Level71(rt::Container& layer) : AllLevels("Level71") {
    makeScene(layer, "lvl71");
    wire("z_her", "clickHer", &Level71::clickHer);
    listen(*_sprite, rt::pointer::UP, "upping", [this](rt::Event&) { upping(); });
    startRender(Counting::WhileNonZero);
}

void Level71::clickHer() {
    SOST = 1;
    otchet = kHoldFrom;
    // Hints locked while the hero is held.
    HINTS_FUNCITON(10, 0, 3);
}

void Level71::upping() {
    if (SOST != 1) return;
    // A release at a count of 114 loses, with the loss reported 100 frames later; one at 115 or
    // after falls through to the restart below.
    if (otchet < kHoldSafe) {
        decidingPress();
        otchet = 1000;
        _sprite->playFrom(2);
        Zvuki::PLAY_PROMO(157);
        return;
    }
    HINTS_FUNCITON(10, 0, 2);
    // Undoes what timeline() began at kHoldSafe, the sound and the animation, so that the next
    // press starts from the same state as the first.
    stopThird();
    SOST = 0;
    _sprite->showFrame(1);
    otchet = 0;
}

void Level71::timeline() {
    switch (otchet) {
    case kHoldSafe:
        _sprite->playFrom(100);
        playThird(3);
        break;
    case 165:
        // The hold is complete.
        decidingPress();
        break;
    case 280:
        clip("vodolaz").playFrom(2);
        Zvuki::PLAY_PROMO(155);
        break;
    case 385:
        _sprite->showFrame(267);
        Zvuki::PLAY_PROMO(156);
        break;
    case 490:
        reportWin();
        break;
    case 1100:
        reportLoss();
        break;
    default:
        break;
    }
}

}  // namespace game
