// Play position 21: the scene runs its own timeline; the character must be pressed within two
// windows of it and not within a third.
#pragma once

#include "game/levels/AllLevels.hpp"

namespace game {

class Level59 : public AllLevels {
public:
    explicit Level59(rt::Container& layer);

private:
    void clickPers();
    // The steps at values of otchet, then the checks at frames of the scene.
    void timeline() override;
    void everyFrame() override;
    // The character reacts to a press that passed a check.
    void react();
    void showHint(int32_t show) override;
};

}  // namespace game
