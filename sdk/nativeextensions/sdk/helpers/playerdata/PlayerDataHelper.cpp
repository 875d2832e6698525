/*
 * Keeps a local snapshot of the player's wallet and inventory and answers lookups from it, while
 * every change goes out through the Brindlex facade. A refresh fetches two texts, decodes them and
 * builds a new Wallet and Inventory; the lookups then only walk those lists. Because the requests
 * never touch the snapshot, a lookup made right after one still gives the old numbers until a
 * refresh brings new ones. The constructor refreshes too, so the facade has to be usable by then.
 */
#include "sdk/nativeextensions/sdk/helpers/playerdata/PlayerDataHelper.hpp"

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/Brindlex.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/InventoryData.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/WalletData.hpp"

namespace sdk::helpers::playerdata {

// Wallet.

Wallet::Wallet(const std::optional<std::vector<data::playerdata::PlayerCurrencyData>>& currencies) {
    // An absent list leaves the wallet present but empty, so a balance lookup finds no match.
    if (!currencies) return;
    Currencies.reserve(currencies->size());
    for (const auto& c : *currencies)
        Currencies.push_back(std::make_shared<PlayerCurrency>(c.id, c.name, c.type, c.currentBalance, c.delta,
                                                              c.imageUrl, c.displayName, c.displayDescription,
                                                              c.limit, c.overflow));
}

// Does not touch Currencies: the balance in this wallet stays as it was. The amount is passed on
// as given, and the choice between this and Subtract sets the direction.
void Wallet::Add(int32_t currencyId, int32_t amount, Text reason, Text location, Text reasonDetails,
                 Text transactionId) {
    Brindlex::GetInstance().AddCurrencyToWallet(currencyId, amount, std::move(reason), std::move(location),
                                                std::move(reasonDetails), std::move(transactionId));
}

void Wallet::Subtract(int32_t currencyId, int32_t amount, Text reason, Text location, Text reasonDetails,
                      Text transactionId) {
    Brindlex::GetInstance().SubtractCurrencyFromWallet(currencyId, amount, std::move(reason), std::move(location),
                                                       std::move(reasonDetails), std::move(transactionId));
}

// Inventory.

Inventory::Inventory(std::optional<std::vector<data::playerdata::PlayerItemData>> items,
                     std::optional<std::vector<data::playerdata::UniquePlayerItemData>> uniqueItems) {
    // Written straight into the one line: the lists are as long as the inventory.
    std::string line = "INVENTORY 1 items: ";
    // The line has to be built before the loops below, which move the texts out of the same
    // records; logged afterwards, it could no longer be relied on to show names or properties.
    data::kinds::List<data::playerdata::PlayerItemData>::text(line, items);
    line += " uniqueItemData: ";
    data::kinds::List<data::playerdata::UniquePlayerItemData>::text(line, uniqueItems);
    Brindlex::Log(line);
    if (items) {
        Items.reserve(items->size());
        // The reference is non-const so that the moves really take the texts instead of copying
        // them. The content list is passed without a move because Item takes it by const reference
        // and copies its elements.
        for (auto& i : *items)
            Items.push_back(std::make_shared<PlayerItem>(
                i.id, std::move(i.name), i.type, i.amount, i.delta, i.value, std::move(i.imageUrl),
                std::move(i.reportingName), std::move(i.displayName), std::move(i.displayDescription), i.isGacha,
                i.content, std::move(i.properties), i.limit, i.isUnique, i.overflow));
    }
    if (uniqueItems) {
        UniqueItems.reserve(uniqueItems->size());
        // Unique items have no value or overflow but add an id of their own, a status and
        // properties. Many neighbouring arguments are of type Text, so two swapped ones would
        // still compile; check the order against the constructor.
        for (auto& u : *uniqueItems)
            UniqueItems.push_back(std::make_shared<UniquePlayerItem>(
                u.id, std::move(u.name), u.type, u.amount, u.delta, std::move(u.imageUrl), std::move(u.reportingName),
                std::move(u.displayName), std::move(u.displayDescription), u.isGacha, u.content,
                std::move(u.properties), u.limit, u.isUnique, std::move(u.uniqueId), std::move(u.status),
                std::move(u.uniqueProperties)));
    }
}

void Inventory::Add(int32_t itemId, int32_t amount, Text reason, Text location, Text reasonDetails,
                    Text transactionId) {
    Brindlex::GetInstance().AddItemToInventory(itemId, amount, std::move(reason), std::move(location),
                                               std::move(reasonDetails), std::move(transactionId));
}

void Inventory::Subtract(int32_t itemId, int32_t amount, Text reason, Text location, Text reasonDetails,
                         Text transactionId) {
    Brindlex::GetInstance().SubtractItemFromInventory(itemId, amount, std::move(reason), std::move(location),
                                                      std::move(reasonDetails), std::move(transactionId));
}

std::shared_ptr<UniquePlayerItem> Inventory::CreateUniqueItem(int32_t itemId, Text uniqueId) {
    return Brindlex::GetInstance().CreateUniqueItem(itemId, std::move(uniqueId));
}

void Inventory::AddUniqueItemToInventory(const std::shared_ptr<UniquePlayerItem>& uniquePlayerItem, Text reason,
                                         Text location, Text reasonDetails, Text transactionId) {
    Brindlex::GetInstance().AddUniqueItemToInventory(uniquePlayerItem, std::move(reason), std::move(location),
                                                     std::move(reasonDetails), std::move(transactionId));
}

void Inventory::UpdateUniqueItemFromInventory(const std::shared_ptr<UniquePlayerItem>& uniquePlayerItem, Text reason,
                                              Text location, Text reasonDetails, Text transactionId) {
    Brindlex::GetInstance().UpdateUniqueItemFromInventory(uniquePlayerItem, std::move(reason), std::move(location),
                                                          std::move(reasonDetails), std::move(transactionId));
}

void Inventory::RemoveUniqueItemFromInventory(const std::shared_ptr<UniquePlayerItem>& uniquePlayerItem, Text reason,
                                              Text location, Text reasonDetails, Text transactionId) {
    Brindlex::GetInstance().RemoveUniqueItemFromInventory(uniquePlayerItem, std::move(reason), std::move(location),
                                                          std::move(reasonDetails), std::move(transactionId));
}

// PlayerDataHelper.

PlayerDataHelper::PlayerDataHelper() { refresh(); }

// Does the same work as UpdatePlayerData. Each call that finds both texts builds new objects even
// when nothing has changed, so comparing pointers does not show whether the data differs.
void PlayerDataHelper::RefreshData() { refresh(); }

void PlayerDataHelper::UpdatePlayerData() { refresh(); }

void PlayerDataHelper::refresh() {
    Brindlex& kit = Brindlex::GetInstance();
    Text walletText = kit.GetWalletFromSdk();
    Text inventoryText = kit.GetInventoryFromSdk();
    // Wallet and inventory are replaced together or not at all: with a wallet text but no
    // inventory text, both keep their earlier state, or stay absent if there was none.
    if (!walletText || !inventoryText) return;
    // Both texts are decoded before either field is assigned, so an exception from decoding the
    // second one leaves the old pair in place.
    data::playerdata::WalletData wallet = data::playerdata::WalletData::FromJSONString(walletText);
    data::playerdata::InventoryData inventory = data::playerdata::InventoryData::FromJSONString(inventoryText);
    // The type needs its namespace here, because inside the class plain Wallet means the member
    // pointer.
    Wallet = std::make_shared<playerdata::Wallet>(wallet.currencies);
    Inventory = std::make_shared<playerdata::Inventory>(std::move(inventory.items), std::move(inventory.uniqueItems));
}

// Tests presence, not quantity: an item listed with amount 0 still counts as held.
bool PlayerDataHelper::InventoryHasItem(int32_t itemId) const { return GetItem(itemId) != nullptr; }

// Searches the ordinary items only, not the unique ones. If an id occurs twice, the first in
// inventory order wins.
std::shared_ptr<PlayerItem> PlayerDataHelper::GetItem(int32_t itemId) const {
    if (!Inventory) return nullptr;
    for (const auto& i : Inventory->GetItems())
        if (i->Id == itemId) return i;
    return nullptr;
}

bool PlayerDataHelper::InventoryHasUniquePlayerItem(const Text& uniqueId) const {
    return GetUniqueItem(uniqueId) != nullptr;
}

// Compares optional texts, so an absent id matches the first unique item that has no id, but not
// one whose id is an empty text.
std::shared_ptr<UniquePlayerItem> PlayerDataHelper::GetUniqueItem(const Text& uniqueId) const {
    if (!Inventory) return nullptr;
    for (const auto& u : Inventory->GetUniqueItems())
        if (u->UniqueId == uniqueId) return u;
    return nullptr;
}

// Tells a missing currency from an empty one: a currency listed with balance 0 gives 0, an
// unlisted one gives -1.
int32_t PlayerDataHelper::GetCurrencyBalance(int32_t currencyId) const {
    if (!Wallet) return -1;
    for (const auto& c : Wallet->GetCurrencies())
        if (c->GetId() == currencyId) return c->GetCurrentBalance();
    return -1;
}

// Reads the first match only: with item 7 listed as 2 and again as 5, the result is 2, not 7.
int32_t PlayerDataHelper::GetItemAmount(int32_t itemId) const {
    std::shared_ptr<PlayerItem> item = GetItem(itemId);
    return item ? item->GetAmount() : -1;
}

// The list is new but the items are those of the snapshot, so a write to an item's public field
// shows there too.
std::vector<std::shared_ptr<PlayerItem>> PlayerDataHelper::GetGachas() const {
    std::vector<std::shared_ptr<PlayerItem>> out;
    if (!Inventory) return out;
    for (const auto& i : Inventory->GetItems())
        if (i->IsGacha) out.push_back(i);
    return out;
}

// The final empty argument is the perks. Nothing is returned, and neither wallet nor inventory
// changes here.
void PlayerDataHelper::BuyBundle(int32_t bundleId, Text reason, Text location, Text reasonDetails,
                                 Text transactionId) {
    Brindlex::GetInstance().BuyBundle(bundleId, std::move(reason), std::move(location), std::move(reasonDetails),
                                      std::move(transactionId), std::nullopt);
}

void PlayerDataHelper::OpenGacha(int32_t gachaId, Text reason, Text location, Text reasonDetails) {
    Brindlex::GetInstance().OpenGacha(gachaId, std::move(reason), std::move(location), std::move(reasonDetails),
                                      std::nullopt);
}

}  // namespace sdk::helpers::playerdata
