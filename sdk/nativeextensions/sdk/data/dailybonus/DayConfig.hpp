// The data side's own day record: the keys of BrindlexDayConfig, its rewards read as this
// folder's Collectible. Nothing in the kit reads it; it shares its name with the helper object
// in helpers/dailybonus/.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"
#include "sdk/nativeextensions/sdk/data/dailybonus/Collectible.hpp"

namespace sdk::data::dailybonus {

struct DayConfig {
    int32_t day = 0;
    std::optional<std::string> status;
    std::optional<std::vector<Collectible>> collectibles;

    SDK_KIT_RECORD(DayConfig);
};

}  // namespace sdk::data::dailybonus
