#include "game/levels/Level59.hpp"

#include "game/PhisicConstants.hpp"
#include "game/Zvuki.hpp"

namespace game {

namespace {
constexpr int32_t kIdle = -1;
constexpr int32_t kDecided = 10;  // SOST once the outcome is fixed
}  // namespace

Level59::Level59(rt::Container& layer) : AllLevels("Level59") {
    makeScene(layer, "lvl59");
    otchet = 0;
    startRender(Counting::ByLevel);
    wire("pers_all.z_pers", "clickPers", &Level59::clickPers);
}

void Level59::clickPers() {
    // What a press does depends on the scene's frame and on how far the player has come.
    const int32_t frame = _sprite->currentFrame();
    if (frame >= 70 && frame <= 108 && SOST == 0) {
        SOST = 1;
        HINTS_FUNCITON(10, 10, 0);
    } else if (frame >= 146 && frame <= 175 && SOST == 2) {
        SOST = 3;
        HINTS_FUNCITON(10, 10, 3);
    } else if (frame >= 206 && frame <= 234 && SOST == 4) {
        SOST = 5;
    }
}

void Level59::timeline() {
    if (otchet <= kIdle) return;
    ++otchet;
    switch (otchet) {
    case 20:
        _sprite->playFrom(2);
        startAmbience(10);
        otchet = kIdle;
        break;
    case 135:
        clip("pers_all").showFrame(1);
        startAmbience(10);
        ++SOST;
        if (SOST == 2) {
            // Stage 0 again for the second window: shown at once while a hint is in use, and
            // current for the next request otherwise.
            if (PhisicConstants::HINTS_BOO) HINTS_FUNCITON(0, 0, 3);
            else HINTS_FUNCITON(10, 0, 0);
        }
        otchet = kIdle;
        break;
    case 235:
        clip("pers_all").showFrame(1);
        startAmbience(10);
        _sprite->playFrom(401);
        Zvuki::PLAY_PROMO(81);
        break;
    case 245:
        stopAmbience();
        break;
    case 325:
        reportLoss();
        break;
    case 1010:
        stopAmbience();
        Zvuki::PLAY_PROMO(80);
        break;
    case 1080:
        reportLoss();
        break;
    case 2110:
        reportWin();
        break;
    default:
        break;
    }
}

void Level59::react() {
    clip("pers_all").showFrame(2);
    Zvuki::PLAY_PROMO(79);
    stopAmbience();
}

void Level59::everyFrame() {
    // The scene clip's frame after this frame's steps.
    switch (_sprite->currentFrame()) {
    case 110:
        if (SOST == 1) {
            react();
            otchet = 100;
        } else {
            otchet = 1000;
            _sprite->playFrom(302);
            decidingPress();
            SOST = kDecided;
        }
        break;
    case 176:
        if (SOST == 3) {
            react();
            otchet = 100;
        } else {
            decidingPress();
            otchet = 1000;
            _sprite->playFrom(351);
            SOST = kDecided;
        }
        break;
    case 235:
        if (SOST == 5) {
            react();
            otchet = 200;
            decidingPress();
            SOST = kDecided;
        }
        break;
    case 300:
        clip("pers_all").showFrame(3);
        Zvuki::PLAY_PROMO(82);
        stopAmbience();
        otchet = 2000;
        // The character stays armed, but no press acts any more.
        HINTS_FUNCITON(10, 10, 3);
        break;
    default:
        break;
    }
}

void Level59::showHint(int32_t show) { showCommonHint(clip("pers_all.hint"), show); }

}  // namespace game
