#include "game/levels/Level60.hpp"

#include <array>
#include <string>

#include "game/Zvuki.hpp"

namespace game {

namespace {
// The demonstration order: clip number and its sound.
struct Step {
    int32_t clip;
    int32_t sound;
};
constexpr std::array<Step, 4> kOrder{{{3, 85}, {1, 83}, {4, 86}, {2, 84}}};

std::string nClip(int32_t n) { return "n" + std::to_string(n); }
}  // namespace

Level60::Level60(rt::Container& layer) : AllLevels("Level60") {
    makeScene(layer, "lvl60");
    // Stage 0 current, hint button locked while the demonstration runs.
    HINTS_FUNCITON(10, 0, 3);
    startRender(Counting::EveryFrame);
    KEYS_START(5);
}

void Level60::clickInOrder(int32_t clipNumber, int32_t order) {
    if (SOST != order) {
        clickFAIL();
        return;
    }
    // The clip keeps its handler and hand: a second press on it is out of order.
    ++SOST;
    clip(nClip(clipNumber)).playFrom(2);
    Zvuki::PLAY_PROMO(kOrder[static_cast<size_t>(order)].sound);
    if (SOST == 4) wire("pers", "clickPers", &Level60::clickPers);
    HINTS_FUNCITON(10, SOST, 2);
}

void Level60::clickFAIL() {
    decidingPress();
    for (int32_t n = 1; n <= 6; ++n) clip(nClip(n)).playFrom(26);
    Zvuki::PLAY_PROMO(88);
    clip("pers").showFrame(101);
    otchet = 1000;
    startRender(Counting::EveryFrame);
}

void Level60::clickPers() {
    decidingPress();
    clip("pers").playFrom(2);
    Zvuki::PLAY_PROMO(89);
    otchet = 2000;
    startRender(Counting::EveryFrame);
}

void Level60::timeline() {
    switch (otchet) {
    case 50:
    case 70:
    case 90:
    case 110: {
        const Step& step = kOrder[static_cast<size_t>((otchet - 50) / 20)];
        clip(nClip(step.clip)).playFrom(2);
        Zvuki::PLAY_PROMO(step.sound);
        break;
    }
    case 130:
        for (int32_t n = 1; n <= 6; ++n) clip(nClip(n)).playFrom(2);
        Zvuki::PLAY_PROMO(87);
        break;
    case 140:
        HINTS_FUNCITON(10, 0, 2);
        stopRender();
        // Each clip's position in the order: n3 first, n1 second, n4 third, n2 fourth.
        wire("n1", "click1", [this] { clickInOrder(1, 1); });
        wire("n2", "click2", [this] { clickInOrder(2, 3); });
        wire("n3", "click3", [this] { clickInOrder(3, 0); });
        wire("n4", "click4", [this] { clickInOrder(4, 2); });
        wire("n5", "clickFAIL", &Level60::clickFAIL);
        wire("n6", "clickFAIL", &Level60::clickFAIL);
        break;
    case 1050:
        reportLoss();
        break;
    case 2120:
        reportWin();
        break;
    default:
        break;
    }
}

void Level60::showHint(int32_t show) {
    // Stage k shows the hint of the next clip to press and leaves the others as they are.
    static constexpr std::array<const char*, 5> kHints{"n3.hint", "n1.hint", "n4.hint", "n2.hint", "pers.hint"};
    if (show >= 0 && show < static_cast<int32_t>(kHints.size())) {
        clip(kHints[static_cast<size_t>(show)]).showFrame(2);
        return;
    }
    for (const char* h : kHints) clip(h).showFrame(1);
}

}  // namespace game
