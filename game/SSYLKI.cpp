/*
 * Opens store pages for this game and its sibling titles. Each ZRV_ function passes its pair of
 * addresses from the settings to ALL_LINKS, which picks one by PhisicConstants::IS_IOS and hands
 * it to the runtime's opener, so IS_IOS must be set before a link is used. Separately,
 * KOSTRY_RIABIN raises a date switch from the runtime's clock.
 */
#include "game/SSYLKI.hpp"

#include "game/PhisicConstants.hpp"
#include "game/Settings.hpp"
#include "runtime/runtime.hpp"

namespace game {

bool SSYLKI::QUIBBLETON_BOO = false;

namespace {
void openStore(const settings::StoreLink& link) { SSYLKI::ALL_LINKS(link.ios, link.android); }
}  // namespace

void SSYLKI::ZRV_BRISK() { openStore(settings::storeBrisk); }
void SSYLKI::ZRV_PIMLOW() { openStore(settings::storePimlow); }
void SSYLKI::ZRV_ELDER() { openStore(settings::storeElder); }
void SSYLKI::ZRV_Jestreel() { openStore(settings::storeJestreel); }
void SSYLKI::ZRV_Webjape() { openStore(settings::storeWebjape); }
void SSYLKI::ZRV_Pixquip() { openStore(settings::storePixquip); }
void SSYLKI::ZRV_Pixquip2() { openStore(settings::storePixquip2); }
void SSYLKI::ZRV_Boxlark() { openStore(settings::storeBoxlark); }
void SSYLKI::ZRV_Gloam() { openStore(settings::storeGloam); }
void SSYLKI::ZRV_Gloam2() { openStore(settings::storeGloam2); }
void SSYLKI::ZRV_Dimwick() { openStore(settings::storeDimwick); }
void SSYLKI::ZRV_Westmark() { openStore(settings::storeWestmark); }
void SSYLKI::ZRV_Goofrun() { openStore(settings::storeGoofrun); }
void SSYLKI::ZRV_Crownjest() { openStore(settings::storeCrownjest); }
void SSYLKI::ZRV_Westmark_2() { openStore(settings::storeWestmark2); }

void SSYLKI::ALL_LINKS(std::string_view ios, std::string_view android) {
    const std::string_view address = PhisicConstants::IS_IOS ? ios : android;
    // A title with no page on the current platform, such as the second Westmark title on iOS, ends
    // here without reaching the opener.
    if (address.empty()) return;
    rt::current().opener.open(address);
}

bool SSYLKI::quibbletonDate(const rt::LocalDateTime& date) { return date.year > 2019 || date.month > 8; }

// The switch is only raised here: a date that fails the rule leaves it as it was, and
// resetClassState lowers it again.
void SSYLKI::KOSTRY_RIABIN() {
    if (quibbletonDate(rt::current().clock.now())) QUIBBLETON_BOO = true;
}

void SSYLKI::resetClassState() { QUIBBLETON_BOO = false; }

}  // namespace game
