// The script layer's snapshot of the player's wallet and inventory. A refresh replaces both
// whole, never editing them in place, so whoever holds an old one keeps the old snapshot.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "sdk/nativeextensions/sdk/helpers/playerdata/Inventory.hpp"
#include "sdk/nativeextensions/sdk/helpers/playerdata/Wallet.hpp"

namespace sdk::helpers::playerdata {

class PlayerDataHelper {
public:
    // A first refresh.
    PlayerDataHelper();

    // Absent until the first refresh that finds both documents.
    std::shared_ptr<::sdk::helpers::playerdata::Wallet> Wallet;
    std::shared_ptr<::sdk::helpers::playerdata::Inventory> Inventory;

    // The second start-up stage's refresh.
    void RefreshData();
    // The pump's refresh, before it dispatches a player-data notification.
    void UpdatePlayerData();

    bool InventoryHasItem(int32_t itemId) const;
    std::shared_ptr<PlayerItem> GetItem(int32_t itemId) const;
    bool InventoryHasUniquePlayerItem(const Text& uniqueId) const;
    std::shared_ptr<UniquePlayerItem> GetUniqueItem(const Text& uniqueId) const;
    // -1 when no currency or item matches, or there is no snapshot.
    int32_t GetCurrencyBalance(int32_t currencyId) const;
    int32_t GetItemAmount(int32_t itemId) const;
    // A new list of the inventory's gachas, in inventory order.
    std::vector<std::shared_ptr<PlayerItem>> GetGachas() const;

    // Requests to the native half, without perks.
    void BuyBundle(int32_t bundleId, Text reason, Text location, Text reasonDetails = std::nullopt,
                   Text transactionId = std::nullopt);
    void OpenGacha(int32_t gachaId, Text reason, Text location, Text reasonDetails = std::nullopt);

private:
    void refresh();
};

}  // namespace sdk::helpers::playerdata
