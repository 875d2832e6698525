// Play position 34: five turns at a chest, three keys each. In the first four turns one key is
// right and opens the chest, whose press leads to the next turn; in the fifth every key is wrong
// and the chest itself, pressed twice, wins. A wrong key loses.
#pragma once

#include <array>

#include "game/levels/AllLevels.hpp"

namespace game {

class Level75 : public AllLevels {
public:
    explicit Level75(rt::Container& layer);

private:
    void NACHALO_OTKRYVANIJA();
    void click1();
    void click2();
    void click3();
    // The try of key 1..3; `right` when it is the turn's right choice.
    void POPYTKA(int32_t key, bool right);
    void clickSunduk();
    void timeline() override;
    void showHint(int32_t show) override;

    int32_t otrkyvatel_kadr = 0;  // the frame of the key last tried, shown in the lock
    // The frames key1, key2 and key3 show in turns 0 to 4.
    static constexpr std::array<int32_t, 5> _arr1{2, 8, 4, 9, 3};
    static constexpr std::array<int32_t, 5> _arr2{4, 9, 6, 2, 5};
    static constexpr std::array<int32_t, 5> _arr3{5, 10, 7, 1, 7};
    // The scene frame from which the try of key 1, 2 or 3 plays.
    static constexpr std::array<int32_t, 3> _pop{16, 27, 38};
    // The hint stage of turns 0 to 4.
    static constexpr std::array<int32_t, 5> HINT_ARR{2, 0, 0, 1, 3};
};

}  // namespace game
