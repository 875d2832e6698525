// Play position 23: press the horse, drag the pointer 100 points down, press the horse again to
// win; the Gnarl loses; the ticket is a gag.
#pragma once

#include "game/levels/AllLevels.hpp"

namespace game {

class Level65 : public AllLevels {
public:
    explicit Level65(rt::Container& layer);

private:
    void clickTicket();
    void clickHorse(rt::Point press);
    void clickGnarl();
    void moving(rt::Point pointer);
    void upping();
    void stopFollowing();
    void timeline() override;

    bool _moving = false;  // a drag of the horse is under way
    double START_Y = 0;    // stage y of the press that began it
};

}  // namespace game
