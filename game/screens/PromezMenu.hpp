// The panel that ends every level: the win panel, the run-complete panel (positions 33 and 40),
// the win panel of the bonus levels (34, 35, 41) and the fail panel. It has no fade and no
// counter: every button is live from the rebuild on and every press acts at once. The object
// lasts the whole run, and with it the place in the cross-promotion sequence.
#pragma once

#include <cstdint>

#include "game/screens/Screen.hpp"
#include "runtime/display.hpp"

namespace game {

class PromezMenu : public Screen {
public:
    // Panel kinds of the play positions.
    static constexpr int32_t KIND_WIN = 0;
    static constexpr int32_t KIND_COMPLETE = 1;
    static constexpr int32_t KIND_EXTRA = 2;

    PromezMenu(rt::Container& parent, bool win);
    ~PromezMenu() override;

    // Builds and shows the panel for the level that has just ended; a panel still shown is
    // destroyed first.
    void vosstanovleniePROMEZ(bool win);
    // Fills the score block of a win panel and makes its submit button live; nothing on a loss.
    void LEVEL_SCORE();
    void SUBMIT_SUCCESS();
    void SUBMIT_ERROR();
    void SUBMIT_DENIED();
    void destroy();
    bool VIS() const { return _VIS; }

    // The kind of a play position.
    static int32_t kindOf(int32_t position);

    rt::ClipPtr table;
    bool _superLevels = false;

    // What tests read.
    int32_t crossFrame() const { return _crossInt; }

private:
    void nextCrossPromo();
    void showSubmit(int32_t frame);
    void clickCrossPromo();
    void clickSubmit();

    bool _WIN = false;
    bool _VIS = false;
    int32_t _SOST = KIND_WIN;
    bool _last = false;
    int32_t _crossInt = 0;
};

}  // namespace game
