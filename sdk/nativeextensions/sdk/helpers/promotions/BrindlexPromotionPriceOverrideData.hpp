// One price override of a promotion; type and amount are carried through unread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"

namespace sdk::helpers::promotions {

struct BrindlexPromotionPriceOverrideData {
    int32_t id = 0;
    std::optional<std::string> type;
    int32_t amount = 0;

    SDK_KIT_RECORD(BrindlexPromotionPriceOverrideData);
};

}  // namespace sdk::helpers::promotions
