/*
 * SOST counts the sweets and r1 the presses on the little door; neither resets the other, so
 * sweets may be eaten between the two door presses. Both kinds of press wait for otchet to be 0,
 * and timeline() carries either one to its end.
 */
#include "game/levels/Level44.hpp"

#include "game/Zvuki.hpp"

namespace game {

Level44::Level44(rt::Container& layer) : AllLevels("Level44") {
    makeScene(layer, "lvl44");
    wire("z_swe1", "click1", &Level44::click1);
    wire("z_swe2", "click2", &Level44::click2);
    wire("z_swe3", "click3", &Level44::click3);
    wire("z_dverca", "clickDver", &Level44::clickDver);
    KEYS_START(1);
    startRender(Counting::WhileNonZero);
}

void Level44::click1() { sweet("z_swe1", "sweet1"); }
void Level44::click2() { sweet("z_swe2", "sweet2"); }
void Level44::click3() { sweet("z_swe3", "sweet3"); }

void Level44::sweet(const char* hotspot, const char* clipName) {
    // Tested before disarming, so a press that comes too early does not use up the sweet.
    if (otchet != 0) return;
    disarm(hotspot);
    SWE_FUNCTION(clip(clipName));
}

void Level44::SWE_FUNCTION(rt::Clip& sweetClip) {
    sweetClip.playFrom(2);
    Zvuki::PLAY_PROMO(17);
    _sprite->showFrame(2);
    Zvuki::PLAY_PROMO(18);
    otchet = 100;
    SOST += 1;
    if (SOST == 3) decidingPress();  // the third sweet loses
}

void Level44::clickDver() {
    if (otchet != 0) return;
    // The first press leaves otchet at 0, so the second may follow at once.
    r1 += 1;
    if (r1 == 1) {
        clip("shkaf").playFrom(2);
        Zvuki::PLAY_PROMO(20);
        HINTS_FUNCITON(10, 0, 2);  // the level stays idle
    } else {
        decidingPress();
        clip("shkaf").playFrom(11);
        Zvuki::PLAY_PROMO(21);
        otchet = 500;
    }
}

void Level44::timeline() {
    switch (otchet) {
    case 150:
        _sprite->showFrame(3);
        Zvuki::PLAY_PROMO(19);
        break;
    case 200:
        _sprite->showFrame(4);
        // One or two sweets end here, 100 counts after the press, and free the hotspots. After the
        // third, otchet runs on and reaches the loss at 220.
        if (SOST < 3) otchet = 0;
        break;
    case 220:
        reportLoss();
        break;
    // The winning branch starts at 500, past the loss at 220, and shows frames 5, 6 and 7 before
    // it reports at 650.
    case 520:
        _sprite->showFrame(5);
        Zvuki::PLAY_PROMO(22);
        break;
    case 570:
        _sprite->showFrame(6);
        Zvuki::PLAY_PROMO(23);
        break;
    case 620:
        _sprite->showFrame(7);
        break;
    case 650:
        reportWin();
        break;
    default:
        break;
    }
}

}  // namespace game
