// Play position 2: the flush handle, then the bowl, wins; the bowl pressed first loses.
// Hides cat slot 0.
#pragma once

#include "game/levels/AllLevels.hpp"

namespace game {

class Level42 : public AllLevels {
public:
    explicit Level42(rt::Container& layer);

private:
    void clickRuchka();
    void clickUnitaz();
    void timeline() override;
};

}  // namespace game
