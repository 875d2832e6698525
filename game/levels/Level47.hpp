// Play position 28: a hero beside a booming loudspeaker, under a noise for music. Only the sound
// button of the in-level overlay wins: while the level runs it clears LEV47_S instead of
// switching the sound, and the level takes that as its winning move. There is no loss.
#pragma once

#include "game/levels/AllLevels.hpp"

namespace game {

class Level47 : public AllLevels {
public:
    explicit Level47(rt::Container& layer);

private:
    void clickHERO();
    void timeline() override;
    void showHint(int32_t show) override;
    void cleanUpBeforeRemoving() override;

    int32_t _o2 = 0;  // timer of the hero's reaction to a press; 0 when there is none
};

}  // namespace game
