// What the level-select face of the menu object and the level-pack screen share: the three
// bonus tiles with their tallies, the sound button, the two score buttons with their busy
// guard, the video-room button's look and the button that opens the sibling-titles overlay.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/screens/Screen.hpp"

namespace game {

class MenuScreen : public Screen {
protected:
    using Screen::Screen;

    // Frames and tallies of level_ex1 (34), level_ex2 (35) and level_ex3 (41) from the keys and
    // cats; the open ones are wired to `choose`, which gets the tile's play position.
    void setBonusTiles(rt::Clip& face, std::function<void(int32_t position)> choose);
    // sound2 from the setting, wired.
    void setSoundButton(rt::Clip& face);
    // submitscore and viewscore at their frame for a new screen, wired.
    void setScoreButtons(rt::Clip& face);
    // gnarlcinema at frame 2 while the hints are unlimited (above 999), else 1.
    void setCinemaLook(rt::Clip& face);
    // zrvuests: reports "GoToComics", plays its press animation and the click; no leave.
    void wireComics(rt::Clip& face);

private:
    void pressScore(rt::Clip& face, bool submit);
};

}  // namespace game
