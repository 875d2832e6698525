// Play position 22: a hundred presses on the green button win; one press on the red button
// loses. Hides key slot 4 and cat slot 5.
#pragma once

#include "game/levels/AllLevels.hpp"

namespace game {

class Level57 : public AllLevels {
public:
    explicit Level57(rt::Container& layer);

private:
    void ClickGreen();
    void ClickRed();
    void timeline() override;
    void showHint(int32_t show) override;
    void showCount();
};

}  // namespace game
