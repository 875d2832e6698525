// Play position 37: the mosquitoes. The first press lets them in; holding a hotspot brings the
// giant mosquito after 50 frames and completes the step after 150, and one more press wins.
// Letting go of a mosquito sooner squashes it; the third squash loses.
#pragma once

#include <cstdint>

#include "game/levels/AllLevels.hpp"

namespace game {

class Level144 : public AllLevels {
public:
    explicit Level144(rt::Container& layer);

private:
    // `which`: 1 the hero, 2..4 the mosquitoes 1..3.
    void clickAll(int32_t which);
    void upping();
    void wireAll();
    void timeline() override;

    int32_t _nnn = 0;       // the hotspot of the current hold
    bool _moving = false;   // a hold is under way
    int32_t _CLICKER = 0;   // mosquitoes squashed
};

}  // namespace game
