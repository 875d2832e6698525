// Play position 16: holding the handle for 250 frames fills the balloon, which then smiles, and
// a press on it wins. Popping all five small balloons loses.
#pragma once

#include <array>

#include "game/levels/AllLevels.hpp"

namespace game {

class Level62 : public AllLevels {
public:
    explicit Level62(rt::Container& layer);

private:
    void clickBal(size_t index);
    void clickRUCH();
    void clickSHAR();
    void upping();
    void timeline() override;
    void showHint(int32_t show) override;
    void emptyArrays() override;

    bool NAZAL = false;                // the handle is held
    std::array<rt::Clip*, 5> _ar{};    // the small balloons bal1..bal5
};

}  // namespace game
