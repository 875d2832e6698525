/*
 * A treasure's hand cursor doubles as the mark that it is still there, and SOST counts those
 * taken. The thief compares SOST with kTreasures to choose the ending, and only his press starts
 * the counting.
 */
#include "game/levels/Level49.hpp"

#include "game/Zvuki.hpp"

namespace game {

namespace {
constexpr int32_t kTreasures = 6;
}

Level49::Level49(rt::Container& layer) : AllLevels("Level49") {
    makeScene(layer, "lvl49");
    for (size_t i = 0; i < _obj.size(); ++i) {
        // The path is kept because click1() looks the treasure up by it on later presses; index 0
        // stands for obj1.
        _obj[i] = "bank_inside.treasures.obj" + std::to_string(i + 1);
        wire(_obj[i], "click1", [this, i] { click1(i); });
    }
    wire("bank_inside.z_vor", "clickVOR", &Level49::clickVOR);
}

void Level49::click1(size_t index) {
    rt::DisplayObject& treasure = child(_obj[index]);
    // A taken treasure keeps its handler and only loses the hand.
    if (!treasure.handCursor()) return;
    // Must come before the search below, or this treasure could be chosen as the next one.
    treasure.setHandCursor(false);
    clip(_obj[index]).playFrom(2);
    ++SOST;
    Zvuki::PLAY_PROMO(38);
    // The next stage is the first treasure still there, or the thief once all are taken.
    int32_t next = kTreasures;
    // With obj1 and obj3 taken, the search stops at index 1, which is obj2. The order of taking is
    // free.
    for (size_t i = 0; i < _obj.size(); ++i) {
        if (child(_obj[i]).handCursor()) {
            next = static_cast<int32_t>(i);
            break;
        }
    }
    HINTS_FUNCITON(10, next, 2);
}

void Level49::clickVOR() {
    decidingPress();
    if (SOST < kTreasures) {
        clip("bank_inside").playFrom(56);
        Zvuki::PLAY_PROMO(39);
    } else {
        clip("bank_inside").playFrom(2);
        Zvuki::PLAY_PROMO(40);
        // Starts beyond the loss at 120; the win follows 130 counts later. The losing branch
        // leaves otchet as it stands.
        otchet = 400;
    }
    startRender(Counting::EveryFrame);
}

void Level49::timeline() {
    switch (otchet) {
    case 120:
        reportLoss();
        break;
    case 530:
        reportWin();
        break;
    default:
        break;
    }
}

void Level49::showHint(int32_t show) { showCommonHint(clip("bank_inside.hint"), show); }

void Level49::emptyArrays() { _obj = {}; }

}  // namespace game
