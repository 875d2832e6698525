// The sibling-titles overlay: fifteen store buttons and a return button, laid over whatever is
// shown. It first covers the screen below while its clip stays hidden, then shows itself under
// an uncovering fade and makes its buttons live; closing runs the two fades in reverse and then
// reports "SmenaGrafiki". It never writes the back-key code: the document owns it while the
// overlay is open.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "game/screens/Screen.hpp"
#include "runtime/display.hpp"

namespace game {

class ZRV_Universe : public Screen {
public:
    // A store button of the link panel and the link it opens.
    struct StoreButton {
        std::string_view name;
        void (*link)();
    };
    // In the order they are wired.
    static std::span<const StoreButton> storeButtons();

    explicit ZRV_Universe(rt::Container& parent);
    ~ZRV_Universe() override;

    // Removes the overlay at once, in any state; nothing is reported afterwards.
    void DESTROY();

    // What tests read.
    rt::Clip* clip() const { return _mc.get(); }

private:
    void frame();
    void clickReturn();
    void clickStore(const StoreButton& button);

    rt::ClipPtr _mc;
};

}  // namespace game
