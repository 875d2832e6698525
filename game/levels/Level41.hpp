// Play position 5: the hat flies, then its second spot wins. The dollar sign and the musician
// are gags; the level cannot be lost. Hides key slot 0.
#pragma once

#include "game/levels/AllLevels.hpp"

namespace game {

class Level41 : public AllLevels {
public:
    explicit Level41(rt::Container& layer);

private:
    void clickDollar();
    void clickMus();
    void clickShapka();
    void click2();
    void timeline() override;
};

}  // namespace game
