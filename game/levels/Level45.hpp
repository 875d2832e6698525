// Play position 4: hang up, then the hero, wins; the hero pressed first loses. Over a looping
// ambience. Hides key slot 2 and cat slot 1.
#pragma once

#include "game/levels/AllLevels.hpp"

namespace game {

class Level45 : public AllLevels {
public:
    explicit Level45(rt::Container& layer);

private:
    void clickOtboy();
    void clickHero();
    void timeline() override;
};

}  // namespace game
