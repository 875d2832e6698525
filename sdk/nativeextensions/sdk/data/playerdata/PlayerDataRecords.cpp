// Field tables of the wallet, inventory, unique-item and perk records, keys in read order.
#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/InventoryData.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/PerkItemData.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/PlayerDataNewUniqueItemInfo.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/PlayerDataUpdatedData.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/WalletData.hpp"
#include "sdk/nativeextensions/sdk/helpers/gamedata/CatalogueObjects.hpp"

namespace sdk::data::playerdata {

using ::sdk::data::field;
using ::sdk::data::fieldOf;
using gamedata::BrindlexCurrencyData;
using gamedata::BrindlexItemData;

SDK_KIT_RECORD_DEFINE(WalletData,
                      field<&WalletData::currencies>("currencies"),
                      field<&WalletData::offset>("offset"),
                      field<&WalletData::logic>("logic"))

SDK_KIT_RECORD_DEFINE(InventoryData,
                      field<&InventoryData::items>("items"),
                      field<&InventoryData::uniqueItems>("uniqueItems"),
                      field<&InventoryData::offset>("offset"),
                      field<&InventoryData::logic>("logic"))

PlayerCurrencyData::PlayerCurrencyData(const std::optional<BrindlexCurrencyData>& currency) {
    if (currency) static_cast<BrindlexCurrencyData&>(*this) = *currency;
}

SDK_KIT_RECORD_DEFINE(PlayerCurrencyData,
                      field<&PlayerCurrencyData::currentBalance>("currentBalance"),
                      field<&PlayerCurrencyData::delta>("delta"),
                      fieldOf<PlayerCurrencyData, &BrindlexCurrencyData::id>("id"),
                      fieldOf<PlayerCurrencyData, &BrindlexCurrencyData::name>("name"),
                      fieldOf<PlayerCurrencyData, &BrindlexCurrencyData::initialValue>("initialValue"),
                      fieldOf<PlayerCurrencyData, &BrindlexCurrencyData::type>("type"),
                      fieldOf<PlayerCurrencyData, &BrindlexCurrencyData::imageUrl>("imageUrl"),
                      fieldOf<PlayerCurrencyData, &BrindlexCurrencyData::displayName>("displayName"),
                      fieldOf<PlayerCurrencyData, &BrindlexCurrencyData::displayDescription>("displayDescription"),
                      field<&PlayerCurrencyData::overflow>("overflow"),
                      fieldOf<PlayerCurrencyData, &BrindlexCurrencyData::limit>("limit"))

PlayerItemData::PlayerItemData(const std::optional<BrindlexItemData>& item) {
    if (!item) return;
    id = item->id;
    name = item->name;
    initialValue = item->initialValue;
    type = item->type;
    imageUrl = item->imageUrl;
    displayName = item->displayName;
    displayDescription = item->displayDescription;
    isGacha = item->isGacha;
    content = item->content;
    properties = item->properties;
    limit = item->limit;
    isUnique = item->isUnique;
    reportingName = item->reportingName;  // kept as well, like the reader below
}

// "reportingName" is read as well, as for the catalogue item, so that the inventory object
// carries what the native half sends.
SDK_KIT_RECORD_DEFINE(PlayerItemData,
                      field<&PlayerItemData::amount>("amount"),
                      field<&PlayerItemData::delta>("delta"),
                      field<&PlayerItemData::value>("value"),
                      fieldOf<PlayerItemData, &BrindlexItemData::id>("id"),
                      fieldOf<PlayerItemData, &BrindlexItemData::name>("name"),
                      fieldOf<PlayerItemData, &BrindlexItemData::initialValue>("initialValue"),
                      fieldOf<PlayerItemData, &BrindlexItemData::type>("type"),
                      fieldOf<PlayerItemData, &BrindlexItemData::reportingName>("reportingName"),
                      fieldOf<PlayerItemData, &BrindlexItemData::imageUrl>("imageUrl"),
                      fieldOf<PlayerItemData, &BrindlexItemData::displayName>("displayName"),
                      fieldOf<PlayerItemData, &BrindlexItemData::displayDescription>("displayDescription"),
                      fieldOf<PlayerItemData, &BrindlexItemData::isGacha>("isGacha"),
                      fieldOf<PlayerItemData, &BrindlexItemData::content>("content"),
                      fieldOf<PlayerItemData, &BrindlexItemData::properties>("properties"),
                      fieldOf<PlayerItemData, &BrindlexItemData::limit>("limit"),
                      fieldOf<PlayerItemData, &BrindlexItemData::isUnique>("isUnique"),
                      field<&PlayerItemData::overflow>("overflow"))

UniquePlayerItemData::UniquePlayerItemData(const helpers::gamedata::Item* item) {
    if (!item) return;
    id = item->Id;
    name = item->Name;
    type = item->Type;
    imageUrl = item->ImageURL;
    reportingName = item->ReportingName;
    displayName = item->DisplayName;
    displayDescription = item->DisplayDescription;
    isGacha = item->IsGacha;
    std::vector<helpers::gamedata::BrindlexGachaContent> list;
    list.reserve(item->Content.size());
    for (const auto& c : item->Content)
        list.emplace_back(c.GetId(), c.GetType(), c.GetAmount(), c.GetWeight(), c.GetPosition(), c.getImageUrl());
    content = std::move(list);
    properties = item->Properties;
    limit = item->Limit;
    isUnique = item->IsUnique;
}

std::string UniquePlayerItemData::toJSONString() const { return rt::json::write(toJSONValue(*this)); }

SDK_KIT_RECORD_DEFINE(UniquePlayerItemData,
                      field<&UniquePlayerItemData::id>("id"),
                      field<&UniquePlayerItemData::name>("name"),
                      field<&UniquePlayerItemData::initialValue>("initialValue"),
                      field<&UniquePlayerItemData::type>("type"),
                      field<&UniquePlayerItemData::reportingName>("reportingName"),
                      field<&UniquePlayerItemData::imageUrl>("imageUrl"),
                      field<&UniquePlayerItemData::displayName>("displayName"),
                      field<&UniquePlayerItemData::displayDescription>("displayDescription"),
                      field<&UniquePlayerItemData::isGacha>("isGacha"),
                      field<&UniquePlayerItemData::content>("content"),
                      field<&UniquePlayerItemData::properties>("properties"),
                      field<&UniquePlayerItemData::limit>("limit"),
                      field<&UniquePlayerItemData::isUnique>("isUnique"),
                      field<&UniquePlayerItemData::uniqueId>("uniqueId"),
                      field<&UniquePlayerItemData::amount>("amount"),
                      field<&UniquePlayerItemData::delta>("delta"),
                      field<&UniquePlayerItemData::status>("status"),
                      field<&UniquePlayerItemData::uniqueProperties>("uniqueProperties"))

SDK_KIT_RECORD_DEFINE(PerkItemData,
                      field<&PerkItemData::name>("name"),
                      field<&PerkItemData::priceReductions>("priceReductions"),
                      field<&PerkItemData::additions>("additions"),
                      field<&PerkItemData::gachaWeights>("gachaWeights"))

std::optional<std::string> PerkItemData::listToJSON(const std::optional<std::vector<PerkItemData>>& perks) {
    if (!perks) return std::nullopt;
    rt::json::Value list = rt::json::Value::array();
    for (const PerkItemData& p : *perks) list.push(toJSONValue(p));
    return rt::json::write(list);
}

SDK_KIT_RECORD_DEFINE(PerkPriceReduction,
                      field<&PerkPriceReduction::currencyId>("currencyId"),
                      field<&PerkPriceReduction::discountValue>("discountValue"))

SDK_KIT_RECORD_DEFINE(PerkAddition,
                      field<&PerkAddition::id>("id"),
                      field<&PerkAddition::type>("type"),
                      field<&PerkAddition::additionValue>("additionValue"))

SDK_KIT_RECORD_DEFINE(PerkGachaWeight,
                      field<&PerkGachaWeight::id>("id"),
                      field<&PerkGachaWeight::type>("type"),
                      field<&PerkGachaWeight::weight>("weight"))

SDK_KIT_RECORD_DEFINE(PlayerDataUpdatedData,
                      field<&PlayerDataUpdatedData::reason>("reason"),
                      field<&PlayerDataUpdatedData::bundleId>("bundleId"),
                      field<&PlayerDataUpdatedData::gachaId>("gachaId"),
                      field<&PlayerDataUpdatedData::perkItems>("perkItems"),
                      field<&PlayerDataUpdatedData::items>("items"),
                      field<&PlayerDataUpdatedData::uniqueItems>("uniqueItems"),
                      field<&PlayerDataUpdatedData::currencies>("currencies"))

SDK_KIT_RECORD_DEFINE(PlayerDataNewUniqueItemInfo,
                      field<&PlayerDataNewUniqueItemInfo::uniquePlayerItem>("uniquePlayerItem"),
                      field<&PlayerDataNewUniqueItemInfo::bundleId>("bundleId"),
                      field<&PlayerDataNewUniqueItemInfo::gachaId>("gachaId"),
                      field<&PlayerDataNewUniqueItemInfo::tierId>("tierId"),
                      field<&PlayerDataNewUniqueItemInfo::reason>("reason"))

}  // namespace sdk::data::playerdata
