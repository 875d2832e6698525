// Play position 33: a lift with fourteen floor buttons (no 13). Ten presses in a row, each before
// the ride of the previous one ends, stop the lift and bare the wires, which take it to floor 13
// and win. Five completed rides or a press on the hero lose.
#pragma once

#include <array>

#include "game/levels/AllLevels.hpp"

namespace game {

class Level72 : public AllLevels {
public:
    explicit Level72(rt::Container& layer);

private:
    void clickKN(int32_t index);
    void clickHer();
    void clickProvoda();
    void timeline() override;
    // The ride timer r1.
    void everyFrame() override;
    void showHint(int32_t show) override;
    void emptyArrays() override;
    void showFloor(const std::string& text);

    int32_t _etaz = 0;      // index in _arr of the button of the ride under way
    int32_t _clickkks = 0;  // presses since the last completed ride
    int32_t _poezdki = 0;   // completed rides
    std::array<rt::Clip*, 14> _arr{};  // lift.kabina.kn1..kn12, kn14, kn15
};

}  // namespace game
