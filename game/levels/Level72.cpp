/*
 * Runs on two counters: r1 times a ride in everyFrame(), and otchet plays the scenes in
 * timeline(). Each floor button restarts r1 and raises _clickkks; a ride that completes clears
 * _clickkks and raises _poezdki. Ten presses with no completed ride bare the wires that win, while
 * five rides or a press on the hero lose.
 */
#include "game/levels/Level72.hpp"

#include <string>

#include "game/Zvuki.hpp"

namespace game {

namespace {
// The position here is also the index into _arr, so floor 14 has index 12. The table and _arr must
// keep the same length and order.
constexpr int32_t kButtons[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15};
constexpr int32_t kRideStart = 100;
constexpr int32_t kRideEnd = 150;
}  // namespace

Level72::Level72(rt::Container& layer) : AllLevels("Level72") {
    makeScene(layer, "lvl72");
    for (size_t i = 0; i < _arr.size(); ++i) {
        const std::string path = "lift.kabina.kn" + std::to_string(kButtons[i]);
        _arr[i] = &clip(path);
        // The index is captured by value, so each button keeps its own after the loop has moved
        // on.
        wire(path, "clickKN", [this, i] { clickKN(static_cast<int32_t>(i)); });
    }
    wire("z_her", "clickHer", &Level72::clickHer);
    startRender(Counting::WhileNonZero);
    clip("lift.kabina.kn1").showFrame(2);  // the lift stands at floor 1
}

void Level72::showFloor(const std::string& text) {
    if (rt::TextField* floor = _sprite->text("lift.kabina.floor")) floor->setText(text);
}

void Level72::clickKN(int32_t index) {
    _clickkks += 1;
    if (_clickkks == 10) {
        // Ten presses without a completed ride: the lift stops and the wires are bared.
        HINTS_FUNCITON(10, 1, 2);
        stopThird();
        // Stops the ride under way; left running, it would complete, clear _clickkks and count
        // towards the five rides that lose.
        r1 = 0;
        DEL_LIS();
        clip("lift").showFrame(1);
        clip("lift.kabina").playFrom(3);
        Zvuki::PLAY_PROMO(158);
        otchet = 500;
        return;
    }
    HINTS_FUNCITON(10, 0, 2);
    clip("lift").playFrom(2);
    playThird(4);
    // Frame 2 marks the floor where the lift stands, so the mark is taken off all buttons now and
    // set on the chosen one when the ride ends.
    for (rt::Clip* button : _arr) button->showFrame(1);
    showFloor("");
    _etaz = index;
    r1 = kRideStart;  // starts the ride, or restarts the one under way
}

void Level72::clickHer() {
    decidingPress();
    clip("lift.kabina").showFrame(2);
    r1 = 0;
    stopThird();
    Zvuki::PLAY_PROMO(159);
    otchet = 1000;
}

void Level72::clickProvoda() {
    disarm("lift.kabina.z_provoda");
    clip("lift.kabina").playFrom(11);
    Zvuki::PLAY_PROMO(160);
    otchet = 2000;
    decidingPress();
}

void Level72::timeline() {
    switch (otchet) {
    case 570:
        otchet = 0;
        wire("lift.kabina.z_provoda", "clickProvoda", &Level72::clickProvoda);
        break;
    case 1080:
        reportLoss();
        break;
    case 2070:
        clip("lift").playFrom(2);
        playThird(4);
        break;
    case 2120:
        showFloor("13");
        break;
    case 2160:
        clip("lift.kabina").showFrame(91);
        Zvuki::PLAY_PROMO(161);
        break;
    case 2265:
        reportWin();
        break;
    case 3070:
        // The loss after five rides joins the hero's: 70 frames after the last arrival clickHer()
        // sets otchet to 1000, and the loss is reported at 1080.
        clickHer();
        break;
    default:
        break;
    }
}

void Level72::everyFrame() {
    if (r1 <= 0) return;
    r1 += 1;
    // A ride lasts 50 frames from the latest press: pressing again at 140 puts r1 back to 100 and
    // the full time runs anew.
    if (r1 != kRideEnd) return;
    // The ride completes.
    r1 = 0;
    _arr[static_cast<size_t>(_etaz)]->showFrame(2);
    showFloor(std::to_string(kButtons[_etaz]));
    _clickkks = 0;
    _poezdki += 1;
    if (_poezdki == 5) {
        decidingPress();
        otchet = 3000;
    }
}

// Stage 0 shows the hint on the first button and stage 1 the one in the cabin; any other value
// hides both.
void Level72::showHint(int32_t show) {
    clip("lift.kabina.kn1.hint").showFrame(show == 0 ? 2 : 1);
    clip("lift.kabina.hint").showFrame(show == 1 ? 2 : 1);
}

// Drops the pointers to the buttons without deleting the clips.
void Level72::emptyArrays() { _arr = {}; }

}  // namespace game
