// Field tables of the promotion records, keys in read order.
#include "sdk/nativeextensions/sdk/helpers/promotions/BrindlexPromotionData.hpp"

namespace sdk::helpers::promotions {

using ::sdk::data::field;

// Each row ties a struct member, named at compile time, to a key given as plain text. Renaming a
// member therefore breaks the build here, while a mistyped key still compiles and leaves its field
// unfilled. Where a row has two texts, the first is the key that fills the field and the second is
// the member's own spelling, so their order matters: "priceOverride" comes before
// "priceOverrides". The four list members hold records that have their own tables below; a field
// added to one of those structs needs a row there, not here.
SDK_KIT_RECORD_DEFINE(BrindlexPromotionData,
                      field<&BrindlexPromotionData::id>("id"),
                      field<&BrindlexPromotionData::name>("name"),
                      field<&BrindlexPromotionData::amountPurchased>("amountPurchased"),
                      field<&BrindlexPromotionData::maxPurchase>("maxPurchase"),
                      field<&BrindlexPromotionData::label>("label"),
                      field<&BrindlexPromotionData::startDate>("startDate"),
                      field<&BrindlexPromotionData::endDate>("endDate"),
                      field<&BrindlexPromotionData::affectedEntities>("affectedEntities"),
                      field<&BrindlexPromotionData::extraEntities>("extraEntities"),
                      field<&BrindlexPromotionData::priceOverrides>("priceOverride", "priceOverrides"),
                      field<&BrindlexPromotionData::gameAssets>("gameAssets"),
                      field<&BrindlexPromotionData::hasSplashScreen>("hasSplashscreen", "hasSplashScreen"))

SDK_KIT_RECORD_DEFINE(BrindlexPromotionAffectedEntityData,
                      field<&BrindlexPromotionAffectedEntityData::id>("id"),
                      field<&BrindlexPromotionAffectedEntityData::type>("type"))

SDK_KIT_RECORD_DEFINE(BrindlexPromotionExtraEntityData,
                      field<&BrindlexPromotionExtraEntityData::id>("id"),
                      field<&BrindlexPromotionExtraEntityData::type>("type"),
                      field<&BrindlexPromotionExtraEntityData::amount>("amount"))

SDK_KIT_RECORD_DEFINE(BrindlexPromotionPriceOverrideData,
                      field<&BrindlexPromotionPriceOverrideData::id>("id"),
                      field<&BrindlexPromotionPriceOverrideData::type>("type"),
                      field<&BrindlexPromotionPriceOverrideData::amount>("amount"))

SDK_KIT_RECORD_DEFINE(BrindlexPromotionGameAssetData,
                      field<&BrindlexPromotionGameAssetData::name>("name"),
                      field<&BrindlexPromotionGameAssetData::locale>("locale"),
                      field<&BrindlexPromotionGameAssetData::position>("position"),
                      field<&BrindlexPromotionGameAssetData::type>("type"),
                      field<&BrindlexPromotionGameAssetData::value>("value"))

}  // namespace sdk::helpers::promotions
