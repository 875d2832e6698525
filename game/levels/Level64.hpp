// Play position 3: the ostrich, the hero and a leg. The leg wins; the ostrich or the hero loses.
#pragma once

#include "game/levels/AllLevels.hpp"

namespace game {

class Level64 : public AllLevels {
public:
    explicit Level64(rt::Container& layer);

private:
    void clickLeg();
    void clickLoose();
    void timeline() override;
};

}  // namespace game
