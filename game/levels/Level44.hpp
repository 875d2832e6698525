// Play position 12: two presses on the cupboard's little door win; all three sweets lose.
// Hides key slot 1.
#pragma once

#include "game/levels/AllLevels.hpp"

namespace game {

class Level44 : public AllLevels {
public:
    explicit Level44(rt::Container& layer);

private:
    void click1();
    void click2();
    void click3();
    void sweet(const char* hotspot, const char* clipName);
    void SWE_FUNCTION(rt::Clip& sweetClip);
    void clickDver();
    void timeline() override;
};

}  // namespace game
