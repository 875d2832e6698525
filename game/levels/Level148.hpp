// Play position 41: the pizza. Pressing the Gnarl before the pizza has been touched and then
// holding the pizza for 15 frames wins; otherwise each press on the pizza feeds a slice to the
// Gnarl and the hero in turn, and the seventh slice loses.
#pragma once

#include <array>
#include <cstdint>

#include "game/levels/AllLevels.hpp"

namespace game {

class Level148 : public AllLevels {
public:
    explicit Level148(rt::Container& layer);

private:
    void clickHer();
    void clickGnarl();
    void clickPizza();
    void upping();
    void timeline() override;
    void emptyArrays() override;
    rt::Clip& eater() const;

    bool _moving = false;  // the hold is under way; any release clears it
    // The scene frame from which the k-th slice plays.
    static constexpr std::array<int32_t, 7> _arrKoren{2, 17, 32, 47, 62, 77, 92};
    // The frame the eater of the k-th slice shows once it has taken it.
    static constexpr std::array<int32_t, 7> _arrHero{4, 3, 4, 3, 4, 3, 6};
    std::array<rt::Clip*, 7> _arrName{};  // the eater of each slice
};

}  // namespace game
