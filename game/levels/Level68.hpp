// Play position 32: a fisher, a crab and a hedgehog. The fisher and the hedgehog are pressed in
// either order, the hedgehog is dragged into the box, and the bait then wins; the bait pressed
// before the hedgehog is in the box loses. The crab is a gag.
#pragma once

#include "game/levels/AllLevels.hpp"

namespace game {

class Level68 : public AllLevels {
public:
    explicit Level68(rt::Container& layer);

private:
    void clickCrab();
    void clickFisher();
    void clickEzh();
    void clickNasadka();
    void clickE();
    void moving(rt::Event& e);
    void upping(rt::Event& e);
    void ezCL(rt::Event& e);
    void timeline() override;

    bool _moving = false;    // the hedgehog is being dragged
    bool _estSdvig = false;  // the pointer has moved since the current drag began
};

}  // namespace game
