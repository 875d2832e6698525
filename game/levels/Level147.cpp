/*
 * Two independent counts decide the level: SOST holds the turns of valve 1 in the current series
 * and _vvv the turns of valve 2. Each click handler returns at once unless otchet is 0. A branch
 * that takes time sets otchet to its own starting number, and timeline() then acts at fixed counts
 * above it, ending by putting otchet back to 0 or by reporting the result. The time limit of the
 * series runs apart from this, in r1, so that it goes on while otchet is 0.
 */
#include "game/levels/Level147.hpp"

#include "game/Zvuki.hpp"

namespace game {

namespace {
constexpr int32_t kLampLit = 8;     // turns of valve 2 that light the lamp
constexpr int32_t kSeries = 7;      // turns of valve 1 that win
constexpr int32_t kTurned = 100;    // r1 at a turn of valve 1
// The limit is the difference from kTurned: 120 - 100 gives 20 frames. r1 at 0 means that no limit
// is running.
constexpr int32_t kSeriesEnds = 120;
}  // namespace

Level147::Level147(rt::Container& layer) : AllLevels("Level147") {
    makeScene(layer, "lvl47y");
    wire("z_her", "clickHer", &Level147::clickHer);
    wire("z_gnarl", "clickGnarl", &Level147::clickGnarl);
    wire("z_ventil1", "click1", &Level147::click1);
    wire("z_ventil2", "click2", &Level147::click2);
    startRender(Counting::WhileNonZero);
    HINTS_FUNCITON(-1, 1, 2);
    CAT_START(9);
}

void Level147::clickHer() {
    if (otchet != 0) return;
    // Blocks the valves for 25 counts, until timeline() reaches 125. That is longer than the 20
    // frames allowed between turns, so this press in mid-series costs the series.
    otchet = 100;
    clip("her").showFrame(2);
    Zvuki::PLAY_PROMO(322);
}

void Level147::clickGnarl() {
    if (otchet != 0) return;
    clip("gnarl").showFrame(2);
    Zvuki::PLAY_PROMO(323);
    otchet = 300;
}

void Level147::click2() {
    if (otchet != 0) return;
    ++_vvv;
    clip("ventil2").playFrom(2);
    Zvuki::PLAY_PROMO(329);
    if (_vvv == kLampLit) {
        // The lamp shows only at 1507; until then the nonzero otchet holds off a ninth turn and a
        // turn of valve 1.
        otchet = 1500;
        HINTS_FUNCITON(-1, 0, 2);
    } else if (_vvv == kLampLit + 1) {
        // The ninth turn is not counted towards the next lamp, so eight more are needed. otchet
        // stays 0 and the valves answer at once.
        _vvv = 0;
        clip("ventil2.lampa").showFrame(1);
        HINTS_FUNCITON(-1, 1, 2);
    }
}

void Level147::click1() {
    if (otchet != 0) return;
    // Tested before SOST is raised, so a lit lamp loses even on what would be the seventh turn.
    if (_vvv == kLampLit) {
        decidingPress(-1, -1);
        clip("ventil1").playFrom(35);
        Zvuki::PLAY_PROMO(324);
        otchet = 500;
        return;
    }
    ++SOST;
    if (SOST == kSeries) {
        decidingPress(-1, -1);
        // Stops the time limit; otherwise everyFrame() would clear SOST while the winning sequence
        // plays.
        r1 = 0;
        clip("ventil1").showFrame(12);
        Zvuki::PLAY_PROMO(327);
        otchet = 1000;
        return;
    }
    clip("ventil1").playFrom(2);
    Zvuki::PLAY_PROMO(326);
    // Restarts the limit at each turn, so the 20 frames are counted from the latest turn and not
    // from the first.
    r1 = kTurned;
}

void Level147::timeline() {
    switch (otchet) {
    case 125:
        otchet = 0;
        clip("her").showFrame(1);
        break;
    case 325:
        otchet = 0;
        clip("gnarl").showFrame(1);
        break;
    // The losing branch started at 500 and reports at 640; the winning one starts at 1000 and
    // reports at 1210.
    case 550:
        _sprite->playFrom(2);
        clip("gnarl").showFrame(3);
        break;
    case 570:
        clip("her").showFrame(2);
        Zvuki::PLAY_PROMO(325);
        break;
    case 640:
        reportLoss();
        break;
    case 1100:
        clip("ventil1").playFrom(13);
        break;
    case 1120:
        clip("her").showFrame(3);
        break;
    case 1140:
        clip("gnarl").showFrame(2);
        Zvuki::PLAY_PROMO(328);
        break;
    case 1190:
        clip("gnarl").showFrame(1);
        break;
    case 1210:
        reportWin();
        break;
    case 1507:
        otchet = 0;
        clip("ventil2.lampa").showFrame(2);
        Zvuki::PLAY_PROMO(330);
        break;
    default:
        break;
    }
}

void Level147::everyFrame() {
    // Too long since the last turn of valve 1: the series is lost.
    if (r1 > 0 && ++r1 == kSeriesEnds) {
        r1 = 0;
        SOST = 0;
    }
}

}  // namespace game
