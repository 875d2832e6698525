// Play position 15: the scene shows four of its six clips in an order; the player repeats it,
// then presses the character to win. A press out of order loses. Hides key slot 5.
#pragma once

#include "game/levels/AllLevels.hpp"

namespace game {

class Level60 : public AllLevels {
public:
    explicit Level60(rt::Container& layer);

private:
    // A press on n1..n4: right while SOST is `order`, else a press out of order.
    void clickInOrder(int32_t clipNumber, int32_t order);
    void clickFAIL();
    void clickPers();
    void timeline() override;
    void showHint(int32_t show) override;
};

}  // namespace game
