// Play position 25: the frog croaks at each press; after the second croak the Gnarl wins, and a
// third croak loses.
#pragma once

#include <vector>

#include "game/levels/AllLevels.hpp"

namespace game {

class Level46 : public AllLevels {
public:
    explicit Level46(rt::Container& layer);

private:
    void clickKVA();
    void clickGnarl();
    void timeline() override;
    void showHint(int32_t show) override;
    void emptyArrays() override;

    std::vector<int32_t> _ar{2, 19, 36};  // frames of frogs_inside the croaks play from
};

}  // namespace game
