// Play position 19: press the hero and hold for 65 frames to win. A release within the first 15
// frames loses; a later one before the 65th starts the hold over.
#pragma once

#include "game/levels/AllLevels.hpp"

namespace game {

class Level71 : public AllLevels {
public:
    explicit Level71(rt::Container& layer);

private:
    void clickHer();
    void upping();
    void timeline() override;
};

}  // namespace game
