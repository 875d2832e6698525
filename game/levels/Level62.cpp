/*
 * Holding the handle fills a balloon, and pressing the filled one wins; popping all five small
 * balloons loses. NAZAL tells whether the handle is held, and timeline() checks it while otchet is
 * between 500 and 1000. A full hold moves otchet to 1100, and at 1150 the clip shar becomes
 * pressable; its press leads from 1500 to the win at 1710.
 */
#include "game/levels/Level62.hpp"

#include <string>

#include "game/Zvuki.hpp"

namespace game {

Level62::Level62(rt::Container& layer) : AllLevels("Level62") {
    makeScene(layer, "lvl62");
    for (size_t i = 0; i < _ar.size(); ++i) {
        const std::string name = "bal" + std::to_string(i + 1);
        _ar[i] = &clip(name);
        wire(name, "clickBal", [this, i] { clickBal(i); });
    }
    wire("z_ruchka", "clickRUCH", &Level62::clickRUCH);
    // Listened for on the scene, not the handle, so a release elsewhere on the scene also breaks
    // the hold.
    listen(*_sprite, rt::pointer::UP, "upping", [this](rt::Event&) { upping(); });
    // Zero is the idle value, between holds and while shar waits for its press.
    startRender(Counting::WhileNonZero);
}

void Level62::clickRUCH() {
    NAZAL = true;
    otchet = 500;
    clip("ballon").showFrame(2);
    startAmbience(11);
    HINTS_FUNCITON(10, 0, 2);
}

// Only drops the flag; timeline() winds the hold back on its next run.
void Level62::upping() { NAZAL = false; }

void Level62::clickBal(size_t index) {
    rt::Clip& balloon = *_ar[index];
    // A popped balloon keeps its handler; it never comes back to frame 1.
    if (balloon.currentFrame() != 1) return;
    balloon.playFrom(2);
    balloon.setHandCursor(false);
    Zvuki::PLAY_PROMO(95);
    ++SOST;
    if (SOST == 5) {
        decidingPress();
        clip("her").showFrame(2);
        Zvuki::PLAY_PROMO(96);
        // Replaces whatever the counter was doing; the loss follows 60 counts later, at 160.
        otchet = 100;
    }
}

void Level62::clickSHAR() {
    decidingPress();
    clip("shar").playFrom(152);
    Zvuki::PLAY_PROMO(99);
    otchet = 1500;
}

void Level62::timeline() {
    if (otchet == 160) {
        reportLoss();
        return;
    }
    if (otchet > 500 && otchet < 1000) {
        if (!NAZAL) {
            // The hold is broken: back to idle, the next hold starts from its beginning.
            stopAmbience();
            clip("ballon").showFrame(1);
            otchet = 0;
            stopThird();
            clip("shar").showFrame(1);
            return;
        }
        // The filling starts after 100 counts of holding and the hold is complete after 250.
        if (otchet == 600) {
            clip("shar").playFrom(2);
            playThird(2);
        } else if (otchet == 750) {
            clip("ballon").showFrame(1);
            // With the handle and the release listener both gone, a finished hold can be neither
            // restarted nor broken.
            disarm("z_ruchka");
            unlisten(*_sprite, rt::pointer::UP, "upping");
            clip("her").playFrom(3);
            HINTS_FUNCITON(10, 1, 3);
            Zvuki::PLAY_PROMO(97);
            stopAmbience();
            otchet = 1100;
        }
        return;
    }
    switch (otchet) {
    case 1150:
        // Stops the count, so the press on shar has no time limit.
        otchet = 0;
        HINTS_FUNCITON(10, 1, 2);
        clip("shar.shar_m.smile").playFrom(2);
        Zvuki::PLAY_PROMO(98);
        wire("shar", "clickSHAR", &Level62::clickSHAR);
        break;
    case 1520:
        _sprite->showFrame(2);
        break;
    case 1710:
        reportWin();
        break;
    default:
        break;
    }
}

// Sets both hints on each call, so at most one shows; 10 hides both.
void Level62::showHint(int32_t show) {
    clip("hint").showFrame(show == 0 ? 2 : 1);
    clip("shar.hint").showFrame(show == 1 ? 2 : 1);
}

void Level62::emptyArrays() { _ar = {}; }

}  // namespace game
