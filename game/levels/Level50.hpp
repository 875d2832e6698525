// Play position 8: inside the tree. The branch, then the hero at his second spot, wins; the
// hero pressed before the branch loses. Hides cat slot 3.
#pragma once

#include "game/levels/AllLevels.hpp"

namespace game {

class Level50 : public AllLevels {
public:
    explicit Level50(rt::Container& layer);

private:
    void clickVetka();
    void click2();
    void clickHERO();
    void timeline() override;
    void showHint(int32_t show) override;
};

}  // namespace game
