// Play position 17: the box pressed twice, then the hero, wins; the hero pressed earlier loses.
// Hides key slot 7 and cat slot 6.
#pragma once

#include "game/levels/AllLevels.hpp"

namespace game {

class Level66 : public AllLevels {
public:
    explicit Level66(rt::Container& layer);

private:
    void clickKorobka();
    void clickHER();
    void timeline() override;
};

}  // namespace game
