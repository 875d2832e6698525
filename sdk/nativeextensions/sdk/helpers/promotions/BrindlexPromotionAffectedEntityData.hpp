// One catalogue object that a promotion affects ("BUNDLE" for a bundle of the catalogue).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"

namespace sdk::helpers::promotions {

struct BrindlexPromotionAffectedEntityData {
    int32_t id = 0;
    std::optional<std::string> type;

    SDK_KIT_RECORD(BrindlexPromotionAffectedEntityData);
};

}  // namespace sdk::helpers::promotions
