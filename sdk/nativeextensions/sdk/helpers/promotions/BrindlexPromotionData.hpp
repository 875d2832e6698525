// One promotion of the native half. Two keys differ from their fields: "priceOverride"
// (singular) fills priceOverrides and "hasSplashscreen" fills hasSplashScreen; the other
// spellings fill nothing.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"
#include "sdk/nativeextensions/sdk/helpers/promotions/BrindlexPromotionAffectedEntityData.hpp"
#include "sdk/nativeextensions/sdk/helpers/promotions/BrindlexPromotionExtraEntityData.hpp"
#include "sdk/nativeextensions/sdk/helpers/promotions/BrindlexPromotionGameAssetData.hpp"
#include "sdk/nativeextensions/sdk/helpers/promotions/BrindlexPromotionPriceOverrideData.hpp"

namespace sdk::helpers::promotions {

struct BrindlexPromotionData {
    int32_t id = 0;
    std::optional<std::string> name;
    int32_t amountPurchased = 0;
    int32_t maxPurchase = 0;  // 0: no limit
    std::optional<std::string> label;
    double startDate = std::numeric_limits<double>::quiet_NaN();  // in the unit of endDate
    double endDate = std::numeric_limits<double>::quiet_NaN();    // milliseconds since the epoch
    std::optional<std::vector<BrindlexPromotionAffectedEntityData>> affectedEntities;
    std::optional<std::vector<BrindlexPromotionExtraEntityData>> extraEntities;
    std::optional<std::vector<BrindlexPromotionPriceOverrideData>> priceOverrides;
    std::optional<std::vector<BrindlexPromotionGameAssetData>> gameAssets;
    bool hasSplashScreen = false;

    SDK_KIT_RECORD(BrindlexPromotionData);
};

}  // namespace sdk::helpers::promotions
