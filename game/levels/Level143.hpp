// Play position 36: the roulette. One press on 13 starts the game; after a short scene a run
// opens in which eleven more presses on 13, each 6 to 49 frames after the one before, pile up
// the chips until they explode and win. A run that lapses leaves only the wheel, which loses.
#pragma once

#include <array>
#include <cstdint>

#include "game/levels/AllLevels.hpp"
#include "game/levels/FramePose.hpp"

namespace game {

class Level143 : public AllLevels {
public:
    explicit Level143(rt::Container& layer);

    // The wheel's turn across the scene's 15 frames.
    static const FrameMotion& wheelMotion();

private:
    // The gag of both hotspots z_gnarl and z_her (handlers clickGnarl, clickGnarl2), which
    // differ only by their sound.
    void gag(int32_t sound);
    void click13();
    void clickRuletka();
    void timeline() override;
    void everyFrame() override;

    // The frame from which the pile plays at the k-th accepted press of the run.
    static constexpr std::array<int32_t, 11> _ar1{2, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
};

}  // namespace game
