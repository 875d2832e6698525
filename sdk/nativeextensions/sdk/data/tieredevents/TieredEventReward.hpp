// One reward that a tier of a tiered event gives.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"

namespace sdk::data::tieredevents {

struct TieredEventReward {
    int32_t id = 0;
    std::optional<std::string> imageUrl;
    std::optional<std::string> type;
    int32_t amount = 0;

    SDK_KIT_RECORD(TieredEventReward);
};

}  // namespace sdk::data::tieredevents
