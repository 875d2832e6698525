// Play position 9: the arrow starts a walk, after which the fourth hole wins. The three holes
// and the ventilation shaft are gags; the level cannot be lost. Hides key slot 6.
#pragma once

#include "game/levels/AllLevels.hpp"

namespace game {

class Level63 : public AllLevels {
public:
    explicit Level63(rt::Container& layer);

private:
    void hole(const char* clipName);
    void click1();
    void click2();
    void click3();
    void clickVent();
    void clickArrow();
    void click4();
    void timeline() override;
};

}  // namespace game
