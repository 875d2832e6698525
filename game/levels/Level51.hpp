// Play position 11: the button starts a 250-frame sequence over an ambience; after it the
// button again wins and the stars lose.
#pragma once

#include "game/levels/AllLevels.hpp"

namespace game {

class Level51 : public AllLevels {
public:
    explicit Level51(rt::Container& layer);

private:
    void clickBUT();
    void clickStars();
    void click2();
    void timeline() override;
};

}  // namespace game
