// Store links: each opens the store page of this game or of a sibling title, the iOS page on iOS
// (every platform but Android) and the Android page on Android. The addresses are build settings
// (game/Settings.hpp). Also keeps the date switch that the link panels read.
#pragma once

#include <string_view>

namespace rt {
struct LocalDateTime;
}

namespace game {

class SSYLKI {
public:
    SSYLKI() = delete;

    // Set once at start-up by KOSTRY_RIABIN; never cleared.
    static bool QUIBBLETON_BOO;

    static void ZRV_BRISK();
    static void ZRV_PIMLOW();  // this game
    static void ZRV_ELDER();
    static void ZRV_Jestreel();
    static void ZRV_Webjape();
    static void ZRV_Pixquip();
    static void ZRV_Pixquip2();
    static void ZRV_Boxlark();
    static void ZRV_Gloam();
    static void ZRV_Gloam2();
    static void ZRV_Dimwick();
    static void ZRV_Westmark();
    static void ZRV_Goofrun();
    static void ZRV_Crownjest();
    static void ZRV_Westmark_2();

    // Sets QUIBBLETON_BOO from the local date of the runtime's clock.
    static void KOSTRY_RIABIN();
    // The date rule: a year above 2019, or a month (1..12) above 8.
    static bool quibbletonDate(const rt::LocalDateTime& date);

    // Opens the address of the platform; an empty address opens nothing.
    static void ALL_LINKS(std::string_view ios, std::string_view android);

    // Back to the launch state.
    static void resetClassState();
};

}  // namespace game
