/*
 * Copies the promotion records of the native half into objects of their own and answers whether a
 * promotion is still open. The constructor runs the four optional record lists through one
 * template, so the list members exist afterwards even when a record had none, and nothing points
 * back into the records. IsValid reads the clock and the purchase count anew on each call, so its
 * answer can change as time passes or after SetAmountPurchased.
 */
#include "sdk/nativeextensions/sdk/helpers/promotions/Promotion.hpp"

#include <chrono>
#include <utility>

#include "runtime/runtime.hpp"

namespace sdk::helpers::promotions {

namespace {

// One new object per record, in order; an absent list gives an empty one.
template <class Object, class Record, class Make>
std::vector<Object> objectsOf(const std::optional<std::vector<Record>>& records, Make make) {
    std::vector<Object> out;
    if (!records) return out;
    out.reserve(records->size());
    for (const Record& r : *records) out.push_back(make(r));
    return out;
}

// The current runtime's clock goes first, so validity follows that clock and not the machine's;
// the system clock serves only while no runtime is current.
int64_t nowMillis() {
    if (rt::hasCurrent()) return rt::current().clock.epochMillis();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

AffectedEntity::AffectedEntity(int32_t id, Text type) : Id(id), Type(std::move(type)) {}
ExtraEntity::ExtraEntity(int32_t id, Text type, int32_t amount) : Id(id), Type(std::move(type)), Amount(amount) {}
PriceOverride::PriceOverride(int32_t id, Text type, int32_t amount)
    : Id(id), Type(std::move(type)), Amount(amount) {}
GameAsset::GameAsset(Text name, Text locale, Text position, Text type, Text value)
    : Name(std::move(name)), Locale(std::move(locale)), Position(std::move(position)), Type(std::move(type)),
      Value(std::move(value)) {}

// The texts arrive by value and are moved in, the lists arrive by reference and are copied element
// by element. Members are initialised in the order of the class, lists first; no initialiser reads
// another member.
Promotion::Promotion(int32_t id, Text name, int32_t amountPurchased, int32_t maxPurchase, Text label,
                     double startDate, double endDate,
                     const std::optional<std::vector<BrindlexPromotionAffectedEntityData>>& affectedEntities,
                     const std::optional<std::vector<BrindlexPromotionExtraEntityData>>& extraEntities,
                     const std::optional<std::vector<BrindlexPromotionPriceOverrideData>>& priceOverrides,
                     const std::optional<std::vector<BrindlexPromotionGameAssetData>>& gameAssets,
                     bool hasSplashScreen)
    : AffectedEntities(objectsOf<AffectedEntity>(
          affectedEntities, [](const BrindlexPromotionAffectedEntityData& r) { return AffectedEntity(r.id, r.type); })),
      ExtraEntities(objectsOf<ExtraEntity>(extraEntities,
                                           [](const BrindlexPromotionExtraEntityData& r) {
                                               return ExtraEntity(r.id, r.type, r.amount);
                                           })),
      PriceOverrides(objectsOf<PriceOverride>(priceOverrides,
                                              [](const BrindlexPromotionPriceOverrideData& r) {
                                                  return PriceOverride(r.id, r.type, r.amount);
                                              })),
      GameAssets(objectsOf<GameAsset>(gameAssets,
                                      [](const BrindlexPromotionGameAssetData& r) {
                                          return GameAsset(r.name, r.locale, r.position, r.type, r.value);
                                      })),
      Id(id),
      Name(std::move(name)),
      AmountPurchased(amountPurchased),
      MaxPurchase(maxPurchase),
      Label(std::move(label)),
      StartDate(startDate),
      EndDate(endDate),
      HasSplashScreen(hasSplashScreen) {}

// The end is exclusive: with EndDate 2000 the promotion is open at 1999 and closed at 2000.
bool Promotion::IsValid() const {
    // NaN compares false, so a promotion without an end date is never open.
    if (!(EndDate > static_cast<double>(nowMillis()))) return false;
    // With 2 bought of 3 there is room, with 3 of 3 there is none. A maximum of 0 fails the first
    // comparison for 5 bought (5 < 0) and passes through the second.
    return AmountPurchased < MaxPurchase || MaxPurchase == 0;
}

}  // namespace sdk::helpers::promotions
