// Play position 40: the valves. Seven turns of valve 1, each within 20 frames of the one
// before, win. Eight turns of valve 2 light its lamp, and a turn of valve 1 then loses; a ninth
// turn of valve 2 puts the lamp out and starts its count again.
#pragma once

#include <cstdint>

#include "game/levels/AllLevels.hpp"

namespace game {

class Level147 : public AllLevels {
public:
    explicit Level147(rt::Container& layer);

private:
    void clickHer();
    void clickGnarl();
    void click1();
    void click2();
    void timeline() override;
    void everyFrame() override;

    int32_t _vvv = 0;  // turns of valve 2 since its lamp was put out; 8: lit or lighting
};

}  // namespace game
