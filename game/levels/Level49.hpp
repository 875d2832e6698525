// Play position 14: six treasures inside a bank and a thief. The thief wins once every treasure
// is taken; pressed earlier he loses.
#pragma once

#include <array>
#include <string>

#include "game/levels/AllLevels.hpp"

namespace game {

class Level49 : public AllLevels {
public:
    explicit Level49(rt::Container& layer);

private:
    void click1(size_t index);
    void clickVOR();
    void timeline() override;
    void showHint(int32_t show) override;
    void emptyArrays() override;

    std::array<std::string, 6> _obj;  // paths of the treasures obj1..obj6
};

}  // namespace game
