// Play position 39: the kids. Three presses on the pipe bring the kids one by one; each kid is
// held for 100 frames and then pressed again, which plays the next step of the water and a
// reaction of the hero. Pressing the man once all three kids are done wins; sooner loses.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/levels/AllLevels.hpp"

namespace game {

class Level146 : public AllLevels {
public:
    explicit Level146(rt::Container& layer);

private:
    void clickKok();
    void clickKids(size_t kid);
    void clickMujik();
    void upping();
    void timeline() override;
    void emptyArrays() override;

    // The hint stages.
    int32_t stageAfterLastKok() const;
    void holdCompleted(size_t kid);
    void kidDone(size_t kid);
    bool notYetHeld(size_t kid) const { return _arrSykun[kid] == 0; }

    // By kid index 0, 1, 2: kid3 is brought first, kid1 last.
    std::array<rt::Clip*, 3> _ar1{};   // kok3, kok2, kok1
    std::array<rt::Clip*, 3> _ar2{};   // kid3, kid2, kid1
    std::array<std::string, 3> _arr;   // z_kid3, z_kid2, z_kid1
    std::array<int32_t, 3> _arrSykun{};  // 1 once the kid's hold is complete
    size_t _nomerSsuna = 0;  // the kid pressed last
    bool _moving = false;    // a hold is under way
    int32_t possal = 0;      // kids done
    // The frame from which the water plays as the first, second and third kid is done.
    static constexpr std::array<int32_t, 3> Sykun_Arr{2, 51, 101};
};

}  // namespace game
