// Play position 7: the red pill, the blue pill and the eyes. The eyes win; either pill loses.
// Hides cat slot 4.
#pragma once

#include <cstdint>

#include "game/levels/AllLevels.hpp"

namespace game {

class Level52 : public AllLevels {
public:
    explicit Level52(rt::Container& layer);

private:
    void clickRED();
    void clickBlue();
    void clickEYES();
    void pill(int32_t from);
    void timeline() override;
};

}  // namespace game
