// One tiered event of the native half. The dates are carried as given, never interpreted.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"
#include "sdk/nativeextensions/sdk/data/tieredevents/TieredEventTier.hpp"

namespace sdk::data::tieredevents {

struct TieredEvent {
    int32_t id = 0;
    std::optional<std::string> name;
    std::optional<std::string> type;
    double startDate = std::numeric_limits<double>::quiet_NaN();
    double endDate = std::numeric_limits<double>::quiet_NaN();
    std::optional<std::string> imageUrl;
    std::optional<std::vector<TieredEventTier>> tiers;

    SDK_KIT_RECORD(TieredEvent);
};

}  // namespace sdk::data::tieredevents
