// Play position 10: seven presses move the clock on, then the big man, then the blinds win.
// The Gnarl, and the big man before the seventh clock press, are gags; the level cannot be lost.
#pragma once

#include "game/levels/AllLevels.hpp"

namespace game {

class Level67 : public AllLevels {
public:
    explicit Level67(rt::Container& layer);

private:
    void clickGnarl();
    void clickClock();
    void clickBugay();
    void clickJal();
    void beforeCount() override;
    void timeline() override;
};

}  // namespace game
