// One extra entity of a promotion; type and amount are carried through unread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"

namespace sdk::helpers::promotions {

struct BrindlexPromotionExtraEntityData {
    int32_t id = 0;
    std::optional<std::string> type;
    int32_t amount = 0;

    SDK_KIT_RECORD(BrindlexPromotionExtraEntityData);
};

}  // namespace sdk::helpers::promotions
