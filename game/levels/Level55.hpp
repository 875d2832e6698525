// Play position 20: ten presses on the hero, each at least 10 frames after the last, win;
// nothing loses. Over a looping ambience. Hides key slot 3.
#pragma once

#include "game/levels/AllLevels.hpp"

namespace game {

class Level55 : public AllLevels {
public:
    explicit Level55(rt::Container& layer);

private:
    void ClickHER();
    void timeline() override;
};

}  // namespace game
