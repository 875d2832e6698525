// Play position 24: the zipper wins, the bull loses; the toreador's body and sword are gags that
// flip between two looks.
#pragma once

#include "game/levels/AllLevels.hpp"

namespace game {

class Level53 : public AllLevels {
public:
    explicit Level53(rt::Container& layer);

private:
    void ClickBody();
    void ClickSH();
    void ClickByk();
    void ClickZipper();
    void timeline() override;
};

}  // namespace game
