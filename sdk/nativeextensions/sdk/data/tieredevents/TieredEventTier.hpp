// One tier of a tiered event: the entity it names, its start and end values, its rewards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"
#include "sdk/nativeextensions/sdk/data/tieredevents/TieredEventReward.hpp"

namespace sdk::data::tieredevents {

struct TieredEventTier {
    int32_t id = 0;
    std::optional<std::string> name;
    int32_t entityId = 0;
    std::optional<std::string> entityType;
    int32_t entityTierStart = 0;
    int32_t entityTierEnd = 0;
    std::optional<std::string> imageUrl;
    std::optional<std::vector<TieredEventReward>> rewards;

    SDK_KIT_RECORD(TieredEventTier);
};

}  // namespace sdk::data::tieredevents
