// Play position 31: the Gnarl sleeps while the hero makes noise. The first press on the hero wakes
// the scene; ten knocks on the wall, each turning the noise down by a tenth, win; a press on the
// Gnarl loses. Key slot 9 and cat slot 7 are hidden here.
#pragma once

#include "game/levels/AllLevels.hpp"

namespace game {

class Level73 : public AllLevels {
public:
    explicit Level73(rt::Container& layer);

private:
    void clickHer();
    void clickStenka();
    void clickGnarl();
    void timeline() override;
    void showHint(int32_t show) override;

    int32_t stenka = 10;  // knocks on the wall still needed
};

}  // namespace game
