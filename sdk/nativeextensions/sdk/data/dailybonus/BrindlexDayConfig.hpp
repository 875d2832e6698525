// One day of the daily-bonus series.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"
#include "sdk/nativeextensions/sdk/data/dailybonus/BrindlexCollectible.hpp"

namespace sdk::data::dailybonus {

struct BrindlexDayConfig {
    int32_t day = 0;                     // neither sorted nor validated
    std::optional<std::string> status;   // as the native half reports it
    std::optional<std::vector<BrindlexCollectible>> collectibles;

    SDK_KIT_RECORD(BrindlexDayConfig);
};

}  // namespace sdk::data::dailybonus
