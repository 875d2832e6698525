// Play position 38: the hamsters. Hamsters pop up at random in six holes and the player has
// three hammer strikes. Missing with all three, then pressing hamster 2 as it comes up, wins; a
// hamster hit with any strike loses once the third strike has been made.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/levels/AllLevels.hpp"

namespace game {

class Level145 : public AllLevels {
public:
    explicit Level145(rt::Container& layer);

private:
    void clickHom(int32_t hole);
    void click2();
    void UDAR_MOLOTKOM(int32_t hole);
    void timeline() override;
    void everyFrame() override;
    void emptyArrays() override;
    rt::Clip& hamsterUp() const;

    // Hole n (1 to 6) is entry n - 1 of each.
    std::array<rt::Clip*, 6> _ar1{};     // the hamsters homa1..homa6
    std::array<rt::Clip*, 6> _ar2{};     // the hammers molot1..molot6
    std::array<std::string, 6> _arHom;   // the hole hotspots z_homa1..z_homa6
    // The frame from which a counter plays at the first, second and third count.
    static constexpr std::array<int32_t, 3> countAr{2, 11, 21};
    int32_t _udarInt = 0;    // strikes made
    int32_t _popal = 0;      // hamsters hit
    bool _moznoBit = false;  // the hamster that is up can be hit
};

}  // namespace game
