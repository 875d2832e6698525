// One reward of a day of the daily bonus.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"

namespace sdk::data::dailybonus {

struct BrindlexCollectible {
    int32_t id = 0;                    // id of the rewarded object
    std::optional<std::string> type;   // its kind
    int32_t amount = 0;

    SDK_KIT_RECORD(BrindlexCollectible);
};

}  // namespace sdk::data::dailybonus
