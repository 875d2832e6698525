/*
 * Runs the overlay as a countdown held in otchet: while it is above 0, frame() takes one off per
 * call, and each stage ends on its own value, swaps fades and visibility and sets the counter for
 * the next stage. The constructor starts the opening stages and the return button the closing
 * ones; between them the counter rests at 0 with the buttons wired. The last stage detaches
 * frame() and reports.
 */
#include "game/screens/ZRV_Universe.hpp"

#include <string>

#include "game/AllEvents.hpp"
#include "game/PhisicConstants.hpp"
#include "game/SSYLKI.hpp"
#include "game/Zvuki.hpp"

namespace game {

namespace {
constexpr const char* kHandler = "render";
// Counter values at which the overlay acts.
constexpr int32_t kBelowCovered = 0;
constexpr int32_t kOverlayUncovered = 100;
// A stage counts down from its value plus FADES_TIME and must not meet another stage's value on
// the way. The closing stage starts at 500 + FADES_TIME, so a FADES_TIME above 100 would reach 600
// first.
constexpr int32_t kOverlayCovered = 500;
constexpr int32_t kBelowUncovered = 600;

constexpr ZRV_Universe::StoreButton kStoreButtons[] = {
    {"but_zrvs", SSYLKI::ZRV_BRISK},        {"but_zrvu", SSYLKI::ZRV_PIMLOW},
    {"but_zrvc", SSYLKI::ZRV_ELDER},        {"but_zrvje", SSYLKI::ZRV_Jestreel},
    {"but_zrvpq1", SSYLKI::ZRV_Pixquip},    {"but_zrvpq2", SSYLKI::ZRV_Pixquip2},
    {"but_zrvbl", SSYLKI::ZRV_Boxlark},     {"but_zrvwj", SSYLKI::ZRV_Webjape},
    {"but_zrvgl1", SSYLKI::ZRV_Gloam},      {"but_zrvgl2", SSYLKI::ZRV_Gloam2},
    {"but_zrvdw", SSYLKI::ZRV_Dimwick},     {"but_zrvgr1", SSYLKI::ZRV_Goofrun},
    {"but_zrvwm", SSYLKI::ZRV_Westmark},    {"but_zrvcj", SSYLKI::ZRV_Crownjest},
    {"but_zrvwm2", SSYLKI::ZRV_Westmark_2},
};
}  // namespace

std::span<const ZRV_Universe::StoreButton> ZRV_Universe::storeButtons() { return kStoreButtons; }

ZRV_Universe::ZRV_Universe(rt::Container& parent) : Screen(parent, "ZRV_Universe") {
    _mc = addClip("zrv_universe");
    _mc->setVisible(false);
    if (PhisicConstants::IS_IOS) clipAt(*_mc, "zrv_all").showFrame(SSYLKI::QUIBBLETON_BOO ? 2 : 3);
    layFade(FADE_IN);
    otchet = PhisicConstants::FADES_TIME;
    attach(kHandler, [this] { frame(); });
}

ZRV_Universe::~ZRV_Universe() {
    if (_mc) dropClip(_mc);
}

void ZRV_Universe::frame() {
    if (otchet <= 0) return;
    --otchet;
    switch (otchet) {
    case kBelowCovered:
        layFade(FADE_OUT);
        _mc->setVisible(true);
        otchet = kOverlayUncovered + PhisicConstants::FADES_TIME;
        break;
    case kOverlayUncovered:
        removeFade();
        // Each lambda refers to the table entry itself, which has static storage and so outlives
        // the wiring.
        for (const StoreButton& button : kStoreButtons) {
            wire(child(*_mc, "zrv_all." + std::string(button.name)), "clickStore",
                 [this, &button](rt::Event&) { clickStore(button); });
        }
        wire(child(*_mc, "returnmain"), "clickReturn", [this](rt::Event&) { clickReturn(); });
        // Parks the counter: frame() returns early until clickReturn() sets it again.
        otchet = 0;
        break;
    case kOverlayCovered:
        _mc->setVisible(false);
        layFade(FADE_OUT);
        otchet = kBelowUncovered + PhisicConstants::FADES_TIME;
        break;
    case kBelowUncovered:
        // The uncovering fade stays until DESTROY.
        detach(kHandler);
        // Comes last, with no member used after it, so a listener may call DESTROY().
        report(AllEvents::SMENA_GRAFIKI);
        break;
    default:
        break;
    }
}

void ZRV_Universe::clickStore(const StoreButton& button) {
    button.link();
    if (_mc) PhisicConstants::goTOOOO(clipAt(*_mc, "zrv_all." + std::string(button.name)), 2);
}

void ZRV_Universe::clickReturn() {
    // Unwired first, so that a second press cannot restart the closing countdown.
    unwireAll();
    layFade(FADE_IN);
    otchet = kOverlayCovered + PhisicConstants::FADES_TIME;
    PhisicConstants::goTOOOO(clipAt(*_mc, "returnmain"), 2);
    Zvuki::PLAY_PROMO(1);
}

void ZRV_Universe::DESTROY() {
    tearDown();
    dropClip(_mc);
}

}  // namespace game
