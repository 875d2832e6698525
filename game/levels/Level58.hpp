// Play position 18: find ten things in 20 seconds. Nine lie in the field; a decoy or the end of
// the time brings the scene's own fail panel, where the tenth hides, and whose restart button
// asks for the level anew. The level never reports a loss.
#pragma once

#include <array>
#include <string_view>

#include "game/levels/AllLevels.hpp"

namespace game {

class Level58 : public AllLevels {
public:
    explicit Level58(rt::Container& layer);

private:
    void clickALL(rt::Point at);
    void click24();
    void clickRESTART();
    void FAIL_MENU();
    void TEST_CHANGE_HINTS(int32_t found);
    void showCount(int32_t found);
    rt::TextField& field(std::string_view path) const;
    void timeline() override;
    void showHint(int32_t show) override;
    void emptyArrays() override;

    std::array<rt::Clip*, 9> arG{};   // the targets to find
    std::array<rt::Clip*, 14> arB{};  // the decoys
};

}  // namespace game
