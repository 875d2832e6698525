/*
 * The level has no counter running until a deciding press: clickCAR() and clickRED() set otchet to
 * their own start and then call startRender(). Progress is kept in the wiring, as the car gets its
 * handler only from the raised barrier. The numbered buttons change nothing but the inscription.
 */
#include "game/levels/Level43.hpp"

#include <string>

#include "game/Zvuki.hpp"

namespace game {

Level43::Level43(rt::Container& layer) : AllLevels("Level43") {
    makeScene(layer, "lvl43");
    // SOST is the inscription's frame here, not the progress.
    SOST = 1;
    // Hotspot and handler names count from 1, the table from 0: n = 0 gives z_b1, click1 and frame
    // 2. The lambda copies n, which is gone when the press comes.
    for (size_t n = 0; n < _arr.size(); ++n)
        wire("z_b" + std::to_string(n + 1), "click" + std::to_string(n + 1), [this, n] { Z_B_Function(n); });
    wire("z_redbutton", "clickRED", &Level43::clickRED);
    wire("z_shlagbaum", "clickSH", &Level43::clickSH);
}

void Level43::Z_B_Function(size_t n) {
    clip("num_buttons").playFrom(_arr.at(n));
    Zvuki::PLAY_PROMO(13);
    ++SOST;
    // Keeps the inscription on frames 1 to 4: after 4 the count reaches 5 and starts again at 1.
    if (SOST == 5) SOST = 1;
    clip("nadpis").showFrame(SOST);
}

void Level43::clickSH() {
    disarm("z_shlagbaum");
    clip("shlagbaum").playFrom(2);
    Zvuki::PLAY_PROMO(15);
    wire("z_car", "clickCAR", &Level43::clickCAR);
    HINTS_FUNCITON(10, 1, 2);
}

void Level43::clickCAR() {
    decidingPress();
    _sprite->playFrom(35);
    Zvuki::PLAY_PROMO(16);
    // The win follows at 590, beyond the loss at 200, so this branch cannot meet it.
    otchet = 500;
    startRender(Counting::EveryFrame);
}

void Level43::clickRED() {
    // The press itself is silent; the bang comes five frames later.
    decidingPress();
    _sprite->playFrom(2);
    otchet = 100;
    startRender(Counting::EveryFrame);
}

void Level43::timeline() {
    switch (otchet) {
    case 105:
        Zvuki::PLAY_PROMO(14);
        break;
    case 200:
        reportLoss();
        break;
    case 590:
        reportWin();
        break;
    default:
        break;
    }
}

// Z_B_Function() reads the table with at(), which throws once it is empty, so no numbered button
// may be handled after this.
void Level43::emptyArrays() { _arr.clear(); }

}  // namespace game
