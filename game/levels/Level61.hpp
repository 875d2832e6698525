// Play position 1: a sheet of bubble wrap. The arrow wins at any time before the last bubble
// pops; popping all twelve bubbles loses.
#pragma once

#include <array>
#include <string>

#include "game/levels/AllLevels.hpp"

namespace game {

class Level61 : public AllLevels {
public:
    explicit Level61(rt::Container& layer);

private:
    void clickPup(size_t index);
    void clickArrow();
    void timeline() override;
    void emptyArrays() override;

    std::array<std::string, 12> _AR;  // the bubble hotspots z_p1..z_p12
    std::array<rt::Clip*, 12> _mc{};  // their bubbles pupirki.pup1..pup12, same order
};

}  // namespace game
