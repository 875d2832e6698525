// Play position 27: raise the barrier, then press the car, to win; the red button loses; the six
// numbered buttons are gags that step an inscription.
#pragma once

#include <vector>

#include "game/levels/AllLevels.hpp"

namespace game {

class Level43 : public AllLevels {
public:
    explicit Level43(rt::Container& layer);

private:
    void Z_B_Function(size_t n);
    void clickSH();
    void clickCAR();
    void clickRED();
    void timeline() override;
    void emptyArrays() override;

    // Frames of num_buttons the presses on numbered buttons 1 to 6 play from.
    std::vector<int32_t> _arr{2, 10, 19, 28, 37, 46};
};

}  // namespace game
