// Play position 30: a timed run on a two-lane road. The car must be out of the lane of the first
// obstacle, then of the second, and the head of the third must be pressed before time runs out.
#pragma once

#include "game/levels/AllLevels.hpp"

namespace game {

class Level56 : public AllLevels {
public:
    explicit Level56(rt::Container& layer);

private:
    void ClickCar();
    void ClickPult();
    void ClickWIN();
    void crash();
    void timeline() override;
    void showHint(int32_t show) override;
    // The car is in the lane of the obstacle still to come.
    bool inLaneOfNextObstacle() const;
};

}  // namespace game
