#include "game/levels/Level58.hpp"

#include <stdexcept>
#include <string>

#include "game/AllEvents.hpp"
#include "game/PhisicConstants.hpp"
#include "game/Zvuki.hpp"

namespace game {

namespace {
constexpr std::array<int, 9> kTargets{1, 4, 8, 11, 14, 17, 19, 20, 22};
constexpr std::array<int, 14> kDecoys{2, 3, 5, 6, 7, 9, 10, 12, 13, 15, 16, 18, 21, 23};
constexpr int32_t kInField = 9;  // the tenth hides on the fail panel
constexpr int32_t kClockStart = 1000;
constexpr int32_t kWinFrom = 2070;
constexpr int32_t kWinAt = 2000;
}  // namespace

Level58::Level58(rt::Container& layer) : AllLevels("Level58") {
    makeScene(layer, "lvl58");
    showCount(0);
    field("currenttime").setText("0:20");
    otchet = kClockStart;
    for (size_t i = 0; i < arG.size(); ++i) arG[i] = &clip("tr" + std::to_string(kTargets[i]));
    for (size_t i = 0; i < arB.size(); ++i) arB[i] = &clip("tr" + std::to_string(kDecoys[i]));
    listenAt(*_sprite, rt::pointer::DOWN, "clickALL", [this](rt::Point at) { clickALL(at); });
    startRender(Counting::ByLevel);
}

rt::TextField& Level58::field(std::string_view path) const {
    rt::TextField* text = child(path).asTextField();
    if (!text) throw std::logic_error("Level58: the scene child " + std::string(path) + " is not a text field");
    return *text;
}

void Level58::showCount(int32_t found) { field("howmany").setText(std::to_string(found) + "/10"); }

void Level58::timeline() {
    // The clock counts down.
    --otchet;
    if (otchet % 50 == 0 && otchet < kClockStart) {
        const int32_t seconds = otchet / 50;
        field("currenttime").setText((otchet > 450 ? "0:" : "0:0") + std::to_string(seconds));
        if (otchet > 0 && otchet < 200) Zvuki::PLAY_PROMO(76);
    }
    if (otchet == 0) FAIL_MENU();
    else if (otchet == kWinAt) reportWin();
}

void Level58::clickALL(rt::Point at) {
    // Bounding boxes, not drawn shapes; a target counts only while it shows frame 1.
    for (size_t i = 0; i < arG.size(); ++i) {
        rt::Clip& target = *arG[i];
        if (target.currentFrame() == 1 && target.hitTestPoint(at, false)) {
            ++SOST;
            showCount(SOST);
            Zvuki::PLAY_PROMO(74);
            target.playFrom(2);
            TEST_CHANGE_HINTS(static_cast<int32_t>(i));
            return;
        }
    }
    for (rt::Clip* decoy : arB) {
        if (decoy->hitTestPoint(at, false)) {
            decoy->showFrame(2);
            Zvuki::PLAY_PROMO(75);
            FAIL_MENU();
            // With all nine found the hint moves to the tenth target; no target index is needed.
            if (SOST == kInField) TEST_CHANGE_HINTS(-1);
            else HINTS_FUNCITON(10, 10, 3);
            return;
        }
    }
}

void Level58::FAIL_MENU() {
    // The clock stops with its last text.
    stopRender();
    DEL_LIS();
    _sprite->playFrom(2);
    Zvuki::PLAY_PROMO(77);
    // The panel's buttons get no hand cursor.
    listen(child("betw_fake.restart"), rt::pointer::DOWN, "clickRESTART", [this](rt::Event&) { clickRESTART(); });
    listen(child("betw_fake.tr24_click"), rt::pointer::DOWN, "click24", [this](rt::Event&) { click24(); });
}

void Level58::click24() {
    if (SOST != kInField) return;
    decidingPress();
    clip("betw_fake.tr24").playFrom(2);
    Zvuki::PLAY_PROMO(78);
    field("howmany").setText("10/10");
    // Counting down from here leaves the clock text alone; the win comes at kWinAt.
    otchet = kWinFrom;
    startRender(Counting::ByLevel);
}

void Level58::clickRESTART() {
    DEL_LIS();
    Zvuki::PLAY_PROMO(1);
    reportOnce(AllEvents::RESTART_LEVEL);
}

void Level58::TEST_CHANGE_HINTS(int32_t found) {
    if (SOST == kInField) {
        if (PhisicConstants::HINTS_BOO) HINTS_FUNCITON(9, 9, 3);
        else HINTS_FUNCITON(10, 9, 2);
        return;
    }
    if (HINT != found) return;
    // The hinted target was found: the hint moves on to the first target still there.
    int32_t next = 0;
    while (next < static_cast<int32_t>(arG.size()) && arG[static_cast<size_t>(next)]->currentFrame() != 1) ++next;
    if (PhisicConstants::HINTS_BOO) HINTS_FUNCITON(next, next, 3);
    else HINTS_FUNCITON(10, next, 2);
}

void Level58::showHint(int32_t show) {
    rt::Clip& tenth = clip("betw_fake.tr24.hint");
    if (show >= 0 && show < kInField) {
        for (int32_t i = 0; i < show; ++i) arG[static_cast<size_t>(i)]->clip("hint")->showFrame(1);
        arG[static_cast<size_t>(show)]->clip("hint")->showFrame(2);
        return;
    }
    for (rt::Clip* target : arG) target->clip("hint")->showFrame(1);
    tenth.showFrame(show == kInField ? 2 : 1);
}

void Level58::emptyArrays() {
    arG = {};
    arB = {};
}

}  // namespace game
