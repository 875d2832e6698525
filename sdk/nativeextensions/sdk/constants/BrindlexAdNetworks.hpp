// Ad network names offered to games.
#pragma once

namespace sdk::constants {

class BrindlexAdNetworks {
public:
    static constexpr const char* ADMOB = "Admob";
    static constexpr const char* CHARTBOOST = "Chartboost";
};

}  // namespace sdk::constants
