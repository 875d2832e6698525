// Play position 13: a chase. The monster moves one unit right on every frame towards the car,
// and each press on the car pushes it ahead. Not caught when the counter reaches 496: a win;
// caught, or a tenth push: a loss.
#pragma once

#include "game/levels/AllLevels.hpp"

namespace game {

class Level54 : public AllLevels {
public:
    explicit Level54(rt::Container& layer);

private:
    void ClickCar();
    void timeline() override;
    void showHint(int32_t show) override;
};

}  // namespace game
