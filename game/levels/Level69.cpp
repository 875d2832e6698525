/*
 * Plays in two parts with a wait between them. The cheque starts the count at 100; at 200 the
 * count is halted and the scanner and the shredder are wired. The one that is pressed restarts the
 * count from its own base, 1000 for the win at 1210 or 2000 for the loss at 2188.
 */
#include "game/levels/Level69.hpp"

#include "game/Zvuki.hpp"

namespace game {

Level69::Level69(rt::Container& layer) : AllLevels("Level69") {
    makeScene(layer, "lvl69");
    wire("z_check", "clickCheck", &Level69::clickCheck);
    KEYS_START(8);
}

void Level69::clickCheck() {
    // A second press would throw the count back to 100 and run the hand-over again.
    disarm("z_check");
    _sprite->playFrom(2);
    Zvuki::PLAY_PROMO(140);
    otchet = 100;
    // Stage 1 becomes current, but no hint while the cheque is being handed over.
    HINTS_FUNCITON(10, 1, 3);
    startRender(Counting::EveryFrame);
}

void Level69::clickScan() {
    decidingPress();
    _sprite->playFrom(62);
    Zvuki::PLAY_PROMO(143);
    otchet = 1000;
    startRender(Counting::EveryFrame);
}

void Level69::clickSred() {
    decidingPress();
    _sprite->playFrom(37);
    Zvuki::PLAY_PROMO(146);
    otchet = 2000;
    startRender(Counting::EveryFrame);
}

void Level69::timeline() {
    switch (otchet) {
    case 150:
    // The smile is shared by two scenes: it comes 50 frames into the hand-over and 123 frames
    // after the shredder is pressed.
    case 2123:
        clip("gnarl_smile").playFrom(2);
        Zvuki::PLAY_PROMO(141);
        break;
    case 200:
        // The level waits on frame 36 for the scanner or the shredder.
        _sprite->showFrame(36);
        Zvuki::PLAY_PROMO(142);
        HINTS_FUNCITON(10, 1, 2);
        // The wait is made by stopping the render and not by zeroing otchet, so both clickScan()
        // and clickSred() must call startRender() again.
        stopRender();
        wire("z_scan", "clickScan", &Level69::clickScan);
        wire("z_schredder", "clickSred", &Level69::clickSred);
        break;
    case 1085:
        clip("gnarl_smile").showFrame(51);
        _sprite->playFrom(135);
        Zvuki::PLAY_PROMO(144);
        break;
    case 1115:
        clip("her").showFrame(3);
        Zvuki::PLAY_PROMO(145);
        break;
    case 1210:
        reportWin();
        break;
    case 2023:
        clip("schredder").playFrom(2);
        Zvuki::PLAY_PROMO(147);
        break;
    case 2073:
        clip("her").showFrame(2);
        break;
    case 2188:
        reportLoss();
        break;
    default:
        break;
    }
}

}  // namespace game
