// The player's progress in one tiered event. The two tier lists take whole numbers only: any
// other element (a fraction, a number out of range, a text, null, ...) stands as 0 in its place.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"

namespace sdk::data::tieredevents {

struct TieredEventProgress {
    int32_t tieredEventId = 0;  // the event's id
    int32_t currentTierId = 0;  // the id of the tier reached
    int32_t previousAmount = 0;
    int32_t currentAmount = 0;
    bool completed = false;
    std::optional<std::vector<int32_t>> completedTiers;
    std::optional<std::vector<int32_t>> claimableTiers;

    SDK_KIT_RECORD(TieredEventProgress);
};

}  // namespace sdk::data::tieredevents
