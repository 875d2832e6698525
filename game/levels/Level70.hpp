// Play position 29: drag the first jar to the left, press the second jar, then the fish (or the
// Gnarl) to win; the Gnarl pressed earlier loses; a short tap on the first jar is a feeding gag.
#pragma once

#include "game/levels/AllLevels.hpp"

namespace game {

class Level70 : public AllLevels {
public:
    explicit Level70(rt::Container& layer);

private:
    void clickBanka(rt::Point press);
    void clickGnarl();
    void moving(rt::Point pointer);
    void upping();
    void timeline() override;
    void everyFrame() override;

    bool _moving = false;  // the first jar is held by the pointer
    double _snos = 0;      // horizontal offset of the pointer from the jar, taken at the press
};

}  // namespace game
