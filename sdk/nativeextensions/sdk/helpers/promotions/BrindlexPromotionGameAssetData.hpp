// One game asset of a promotion; its meaning belongs to the native half and the caller.
#pragma once

#include <optional>
#include <string>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"

namespace sdk::helpers::promotions {

struct BrindlexPromotionGameAssetData {
    std::optional<std::string> name;
    std::optional<std::string> locale;
    std::optional<std::string> position;
    std::optional<std::string> type;
    std::optional<std::string> value;

    SDK_KIT_RECORD(BrindlexPromotionGameAssetData);
};

}  // namespace sdk::helpers::promotions
