// Play position 6: two presses on the number display, then the mines, win; the mines pressed
// earlier lose with one of three losing pictures drawn at random. Hides cat slot 2.
#pragma once

#include "game/levels/AllLevels.hpp"

namespace game {

class Level48 : public AllLevels {
public:
    explicit Level48(rt::Container& layer);

private:
    void clickNUM();
    void clickMINES();
    void timeline() override;
};

}  // namespace game
