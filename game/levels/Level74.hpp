// Play position 35: a bomb with a keypad of ten keys, a lamp and two wires. The keys pressed in
// order win; a wrong key restarts the order and five wrong keys lose; either wire loses.
#pragma once

#include <array>
#include <string>

#include "game/levels/AllLevels.hpp"

namespace game {

class Level74 : public AllLevels {
public:
    explicit Level74(rt::Container& layer);

private:
    void clickKN(int32_t index);
    void clickProv1();
    void clickProv2();
    void timeline() override;
    void emptyArrays() override;

    int32_t _mistake = 0;                 // wrong keys pressed
    std::array<std::string, 10> _arr;     // the keypad hotspots z_kn1..z_kn10
    std::array<rt::Clip*, 10> _bombA{};   // the bomb's buttons bomba.bt1..bt10, same order
};

}  // namespace game
