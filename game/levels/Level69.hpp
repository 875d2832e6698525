// Play position 26: the cheque is handed over; then the scanner wins and the shredder loses.
// Hides key slot 8.
#pragma once

#include "game/levels/AllLevels.hpp"

namespace game {

class Level69 : public AllLevels {
public:
    explicit Level69(rt::Container& layer);

private:
    void clickCheck();
    void clickScan();
    void clickSred();
    void timeline() override;
};

}  // namespace game
