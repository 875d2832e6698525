// Field tables of the game-data catalogue records, keys in read order.
#include "sdk/nativeextensions/sdk/data/gamedata/BrindlexGachaContentData.hpp"
#include "sdk/nativeextensions/sdk/data/gamedata/BrindlexGameData.hpp"

namespace sdk::data::gamedata {

using ::sdk::data::field;
namespace kinds = ::sdk::data::kinds;

SDK_KIT_RECORD_DEFINE(BrindlexGameData,
                      field<&BrindlexGameData::currencies>("currencies"),
                      field<&BrindlexGameData::items>("items"),
                      field<&BrindlexGameData::bundles>("bundles"),
                      field<&BrindlexGameData::shop>("shop"))

SDK_KIT_RECORD_DEFINE(BrindlexCurrencyData,
                      field<&BrindlexCurrencyData::id>("id"),
                      field<&BrindlexCurrencyData::name>("name"),
                      field<&BrindlexCurrencyData::initialValue>("initialValue"),
                      field<&BrindlexCurrencyData::type>("type"),
                      field<&BrindlexCurrencyData::imageUrl>("imageUrl"),
                      field<&BrindlexCurrencyData::displayName>("displayName"),
                      field<&BrindlexCurrencyData::displayDescription>("displayDescription"),
                      field<&BrindlexCurrencyData::limit>("limit"))

// "reportingName" is read as well, so that nothing the native half sends is lost.
SDK_KIT_RECORD_DEFINE(BrindlexItemData,
                      field<&BrindlexItemData::id>("id"),
                      field<&BrindlexItemData::name>("name"),
                      field<&BrindlexItemData::initialValue>("initialValue"),
                      field<&BrindlexItemData::type>("type"),
                      field<&BrindlexItemData::reportingName>("reportingName"),
                      field<&BrindlexItemData::imageUrl>("imageUrl"),
                      field<&BrindlexItemData::displayName>("displayName"),
                      field<&BrindlexItemData::displayDescription>("displayDescription"),
                      field<&BrindlexItemData::isGacha>("isGacha"),
                      field<&BrindlexItemData::content>("content"),
                      field<&BrindlexItemData::properties>("properties"),
                      field<&BrindlexItemData::limit>("limit"),
                      field<&BrindlexItemData::isUnique>("isUnique"))

SDK_KIT_RECORD_DEFINE(BrindlexGachaContentData,
                      field<&BrindlexGachaContentData::id>("id"),
                      field<&BrindlexGachaContentData::type>("type"),
                      field<&BrindlexGachaContentData::amount>("amount"),
                      field<&BrindlexGachaContentData::weight>("weight"),
                      field<&BrindlexGachaContentData::position>("position"),
                      field<&BrindlexGachaContentData::imageUrl>("imageUrl"))

SDK_KIT_RECORD_DEFINE(BrindlexBundleData,
                      field<&BrindlexBundleData::id>("id"),
                      field<&BrindlexBundleData::name>("name"),
                      field<&BrindlexBundleData::prices>("prices"),
                      field<&BrindlexBundleData::items>("items"),
                      field<&BrindlexBundleData::imageUrl>("imageUrl"),
                      field<&BrindlexBundleData::displayName>("displayName"),
                      field<&BrindlexBundleData::displayDescription>("displayDescription"),
                      field<&BrindlexBundleData::properties>("properties"))

SDK_KIT_RECORD_DEFINE(BrindlexBundlePriceData,
                      field<&BrindlexBundlePriceData::currencyId>("currencyId"),
                      field<&BrindlexBundlePriceData::value>("value"))

SDK_KIT_RECORD_DEFINE(BrindlexBundleItemData,
                      field<&BrindlexBundleItemData::id>("id"),
                      field<&BrindlexBundleItemData::amount>("amount"),
                      field<&BrindlexBundleItemData::type>("type"))

SDK_KIT_RECORD_DEFINE(BrindlexShopTabData,
                      field<&BrindlexShopTabData::name>("name"),
                      field<&BrindlexShopTabData::imageEntries,
                            kinds::ListAlwaysSet<BrindlexShopImageEntry>>("imageEntries"),
                      field<&BrindlexShopTabData::entries, kinds::ListAlwaysSet<BrindlexShopEntryData>>("entries"),
                      field<&BrindlexShopTabData::properties>("properties"))

SDK_KIT_RECORD_DEFINE(BrindlexShopEntryData,
                      field<&BrindlexShopEntryData::id>("id"),
                      field<&BrindlexShopEntryData::type>("type"),
                      field<&BrindlexShopEntryData::label>("label"),
                      field<&BrindlexShopEntryData::position>("position"),
                      field<&BrindlexShopEntryData::imageEntries>("imageEntries"),
                      field<&BrindlexShopEntryData::properties>("properties"))

SDK_KIT_RECORD_DEFINE(BrindlexShopImageEntry,
                      field<&BrindlexShopImageEntry::imageUrl>("imageUrl"),
                      field<&BrindlexShopImageEntry::name>("name"))

}  // namespace sdk::data::gamedata
