/*
 * Turns the records into shared Promotion objects and finds them again by walking the list in
 * order. The tab lookup asks the entry lookup, which asks HasBundlePromotion; GetBundlePromotion
 * stands apart with a stricter test. The list is public and may be changed from outside, so null
 * elements are skipped.
 */
#include "sdk/nativeextensions/sdk/helpers/promotions/PromotionsHelper.hpp"

#include "sdk/nativeextensions/sdk/helpers/gamedata/CatalogueObjects.hpp"

namespace sdk::helpers::promotions {

namespace {
constexpr const char* kBundle = "BUNDLE";
}

PromotionsHelper::PromotionsHelper(const std::optional<std::vector<BrindlexPromotionData>>& promotions) {
    if (!promotions) return;
    Promotions.reserve(promotions->size());
    for (const BrindlexPromotionData& r : *promotions)
        Promotions.push_back(std::make_shared<Promotion>(r.id, r.name, r.amountPurchased, r.maxPurchase, r.label,
                                                         r.startDate, r.endDate, r.affectedEntities, r.extraEntities,
                                                         r.priceOverrides, r.gameAssets, r.hasSplashScreen));
}

// An affected entity with id 7 and another type, or none, gives null here, while
// HasBundlePromotion(7) says true.
std::shared_ptr<Promotion> PromotionsHelper::GetBundlePromotion(int32_t bundleId) const {
    for (const auto& p : Promotions) {
        if (!p) continue;
        for (const AffectedEntity& e : p->AffectedEntities)
            if (e.GetId() == bundleId && e.GetType() == kBundle) return p;
    }
    return nullptr;
}

bool PromotionsHelper::HasBundlePromotion(int32_t bundleId) const {
    for (const auto& p : Promotions) {
        if (!p) continue;
        for (const AffectedEntity& e : p->AffectedEntities)
            if (e.GetId() == bundleId) return true;
    }
    return false;
}

// "BUNDLE" is asked of the shop entry, not of the affected entity, so a true answer does not
// promise that GetBundlePromotion finds something for the same id.
bool PromotionsHelper::HasActiveEntryPromotion(const gamedata::Entry& entry) const {
    return entry.GetType() == kBundle && HasBundlePromotion(entry.GetId());
}

bool PromotionsHelper::HasActiveTabPromotion(const gamedata::Tab& tab) const {
    for (const auto& entry : tab.GetEntries())
        if (entry && HasActiveEntryPromotion(*entry)) return true;
    return false;
}

}  // namespace sdk::helpers::promotions
