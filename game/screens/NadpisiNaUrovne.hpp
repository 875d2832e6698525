// The in-level overlay: the controls over a running level (play position, hint, sound, back to
// the menus, key and cat tallies). All its buttons are live from the rebuild on; it never leaves
// by itself. When the document leaves a level it is the overlay that lays the closing fade over
// its layer, 15 frames long, and reports when it is complete. The entry fade and the closing
// fades run on separate handlers that share one counter and one fade slot.
#pragma once

#include <cstdint>

#include "game/screens/Screen.hpp"
#include "runtime/display.hpp"

namespace game {

class NadpisiNaUrovne : public Screen {
public:
    // Frames of a closing fade.
    static constexpr int32_t CLOSING_TIME = 15;
    // The counter of the way to the video room ends at this value instead of 0.
    static constexpr int32_t TO_CINEMA = 2000;

    // Keeps the layer and builds the overlay on it.
    explicit NadpisiNaUrovne(rt::Container& parent);
    ~NadpisiNaUrovne() override;

    // Builds and shows the overlay for the level that is starting; an overlay still shown is
    // destroyed first.
    void VOSSTANOVLENIE_MENU();
    // The overlay clip shows the frame: the aspect class in a level, 5 + the class between levels.
    void SMENA_KADRA(int32_t frame);
    void HINTS_KADR();
    void CHANGE_KEYS_SUMMA();
    void CHANGE_CAT_SUMMA();
    // The closing fade, then "RestartLevel".
    void ZATEM_IN_PROMEZ();
    // The closing fade, then "GoToGnarlCinema".
    void ZATEM_TO_CINEMA();
    void destroy();
    bool VIS() const { return _VIS; }

    // What tests read.
    rt::Clip* clip() const { return menu.get(); }
    int32_t fadeCounter() const { return _fade_int; }

private:
    void startClosing(int32_t counter);
    void entryFrame();
    void closingFrame();
    void clickHint();
    void clickMenu();
    void clickSound();

    rt::ClipPtr menu;
    int32_t _fade_int = 0;
    bool _VIS = false;
};

}  // namespace game
