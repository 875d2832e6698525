/*
 * Keeps the game catalogue as shared objects and answers lookups by id or name. Construction and
 * the update methods all go through rebuild(), which fetches the JSON text, parses it and lets
 * AddDataToHelper replace the lists. Lookups scan those lists through firstOf.
 */
#include "sdk/nativeextensions/sdk/helpers/gamedata/BrindlexGameDataHelper.hpp"

#include "sdk/nativeextensions/sdk/Brindlex.hpp"

namespace sdk::helpers::gamedata {

namespace {

// Returns the first match in list order, so duplicates further down are never seen. Null entries
// are skipped before pred dereferences them, and an unset list or no match gives nullptr.
template <class T, class Pred>
std::shared_ptr<T> firstOf(const BrindlexGameDataHelper::List<T>& list, Pred pred) {
    if (!list) return nullptr;
    for (const auto& o : *list)
        if (o && pred(*o)) return o;
    return nullptr;
}

}  // namespace

BrindlexGameDataHelper::BrindlexGameDataHelper() { rebuild("Brindlex GameData created"); }

void BrindlexGameDataHelper::RefreshData() { rebuild("Brindlex GameData Refreshed"); }

void BrindlexGameDataHelper::BrindlexGameDataHandler() { UpdateBrindlexGameData(); }

void BrindlexGameDataHelper::UpdateBrindlexGameData() { rebuild("Brindlex Game Data Updated"); }

// Without text it returns early: the present lists stay as they are and nothing is logged. The log
// line therefore appears just after a completed replacement.
void BrindlexGameDataHelper::rebuild(const char* logLine) {
    Text text = Brindlex::GetInstance().GetBrindlexGameDataFromSdk();
    if (!text) return;
    data::gamedata::BrindlexGameData catalogue = data::gamedata::BrindlexGameData::FromJSONString(text);
    AddDataToHelper(catalogue.currencies, catalogue.items, catalogue.bundles, catalogue.shop);
    Brindlex::Log(logLine);
}

// Each list is filled in a local vector and then moved in, replacing the old one instead of adding
// to it. An absent input still assigns an empty list. Callers that hold an old shared_ptr keep the
// old object, so they must look it up again after an update.
void BrindlexGameDataHelper::AddDataToHelper(
    const std::optional<std::vector<data::gamedata::BrindlexCurrencyData>>& currencies,
    const std::optional<std::vector<data::gamedata::BrindlexItemData>>& items,
    const std::optional<std::vector<data::gamedata::BrindlexBundleData>>& bundles,
    const std::optional<std::vector<data::gamedata::BrindlexShopTabData>>& shop) {
    std::vector<std::shared_ptr<Currency>> newCurrencies;
    if (currencies)
        for (const auto& c : *currencies)
            newCurrencies.push_back(std::make_shared<Currency>(c.id, c.name, c.type, c.imageUrl, c.displayName,
                                                               c.displayDescription, c.limit));
    Currencies = std::move(newCurrencies);

    std::vector<std::shared_ptr<Item>> newItems;
    if (items)
        for (const auto& i : *items)
            newItems.push_back(std::make_shared<Item>(i.id, i.name, i.type, i.imageUrl, i.reportingName,
                                                      i.displayName, i.displayDescription, i.isGacha, i.content,
                                                      i.properties, i.limit, i.isUnique));
    Items = std::move(newItems);

    std::vector<std::shared_ptr<Bundle>> newBundles;
    if (bundles)
        for (const auto& b : *bundles)
            newBundles.push_back(std::make_shared<Bundle>(b.id, b.name, b.prices, b.items, b.imageUrl, b.displayName,
                                                          b.displayDescription, b.properties));
    Bundles = std::move(newBundles);

    // Qualified because the member Shop hides the class name in this scope.
    Shop = std::make_shared<gamedata::Shop>(shop);
}

std::shared_ptr<Bundle> BrindlexGameDataHelper::GetBundleById(int32_t bundleId) const {
    return firstOf(Bundles, [&](const Bundle& b) { return b.GetId() == bundleId; });
}
std::shared_ptr<Bundle> BrindlexGameDataHelper::GetBundleByName(const Text& name) const {
    return firstOf(Bundles, [&](const Bundle& b) { return b.GetName() == name; });
}
std::shared_ptr<Item> BrindlexGameDataHelper::GetItemById(int32_t itemId) const {
    return firstOf(Items, [&](const Item& i) { return i.Id == itemId; });
}
std::shared_ptr<Item> BrindlexGameDataHelper::GetItemByName(const Text& name) const {
    return firstOf(Items, [&](const Item& i) { return i.Name == name; });
}
// Id and IsGacha are tested together, so a plain item does not end the search. With id 5 first on
// a plain item and then on a gacha, GetItemById(5) returns the first and this returns the second.
std::shared_ptr<Item> BrindlexGameDataHelper::GetGachaById(int32_t gachaId) const {
    return firstOf(Items, [&](const Item& i) { return i.Id == gachaId && i.IsGacha; });
}
std::shared_ptr<Item> BrindlexGameDataHelper::GetGachaByName(const Text& name) const {
    return firstOf(Items, [&](const Item& i) { return i.Name == name && i.IsGacha; });
}
std::shared_ptr<Currency> BrindlexGameDataHelper::GetCurrencyById(int32_t currencyId) const {
    return firstOf(Currencies, [&](const Currency& c) { return c.GetId() == currencyId; });
}
std::shared_ptr<Currency> BrindlexGameDataHelper::GetCurrencyByName(const Text& name) const {
    return firstOf(Currencies, [&](const Currency& c) { return c.GetName() == name; });
}

// Returns a new vector in Items order, empty if there are none. Changing the vector leaves the
// helper alone, but the items in it are shared.
std::vector<std::shared_ptr<Item>> BrindlexGameDataHelper::GetAllGachas() const {
    std::vector<std::shared_ptr<Item>> out;
    if (Items)
        for (const auto& i : *Items)
            if (i && i->IsGacha) out.push_back(i);
    return out;
}

}  // namespace sdk::helpers::gamedata
