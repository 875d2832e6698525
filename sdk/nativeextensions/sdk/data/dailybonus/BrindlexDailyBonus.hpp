// The daily-bonus configuration as the native half describes it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"
#include "sdk/nativeextensions/sdk/data/dailybonus/BrindlexDayConfig.hpp"

namespace sdk::data::dailybonus {

struct BrindlexDailyBonus {
    std::optional<std::string> url;
    std::optional<std::string> type;
    std::optional<std::vector<BrindlexDayConfig>> days;

    SDK_KIT_RECORD(BrindlexDailyBonus);
};

}  // namespace sdk::data::dailybonus
