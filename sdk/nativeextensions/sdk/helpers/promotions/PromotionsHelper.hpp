// The promotions of one GetPromotions call, with lookups by bundle, shop entry and shop tab.
// The lookups test neither validity nor dates: an ended or sold-out promotion still matches.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "sdk/nativeextensions/sdk/helpers/promotions/BrindlexPromotionData.hpp"
#include "sdk/nativeextensions/sdk/helpers/promotions/Promotion.hpp"

namespace sdk::helpers::gamedata {
class Entry;
class Tab;
}  // namespace sdk::helpers::gamedata

namespace sdk::helpers::promotions {

class PromotionsHelper {
public:
    explicit PromotionsHelper(const std::optional<std::vector<BrindlexPromotionData>>& promotions);

    // The first promotion with an affected entity of this id and of the type "BUNDLE"; none else.
    std::shared_ptr<Promotion> GetBundlePromotion(int32_t bundleId) const;
    // Whether any promotion affects this id, whatever the entity's type.
    bool HasBundlePromotion(int32_t bundleId) const;
    // A shop entry of the type "BUNDLE" whose id some promotion affects.
    bool HasActiveEntryPromotion(const gamedata::Entry& entry) const;
    // A tab with at least one entry that passes HasActiveEntryPromotion.
    bool HasActiveTabPromotion(const gamedata::Tab& tab) const;

    std::vector<std::shared_ptr<Promotion>> Promotions;  // in the order of the records
};

}  // namespace sdk::helpers::promotions
