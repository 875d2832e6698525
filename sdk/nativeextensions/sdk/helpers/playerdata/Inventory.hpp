// The inventory snapshot: the player's items and unique items. Changes go to the native half
// and show only in the next snapshot.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "sdk/nativeextensions/sdk/data/playerdata/PlayerItemData.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/UniquePlayerItemData.hpp"
#include "sdk/nativeextensions/sdk/helpers/playerdata/PlayerObjects.hpp"

namespace sdk::helpers::playerdata {

class Inventory {
public:
    // The lists are taken over: their texts move into the items.
    Inventory(std::optional<std::vector<data::playerdata::PlayerItemData>> items,
              std::optional<std::vector<data::playerdata::UniquePlayerItemData>> uniqueItems);

    const std::vector<std::shared_ptr<PlayerItem>>& GetItems() const { return Items; }
    const std::vector<std::shared_ptr<UniquePlayerItem>>& GetUniqueItems() const { return UniqueItems; }

    void Add(int32_t itemId, int32_t amount, Text reason, Text location, Text reasonDetails = std::nullopt,
             Text transactionId = std::nullopt);
    void Subtract(int32_t itemId, int32_t amount, Text reason, Text location, Text reasonDetails = std::nullopt,
                  Text transactionId = std::nullopt);

    // The facade's answer, handed back unchanged; its error for an id with a blank passes on.
    std::shared_ptr<UniquePlayerItem> CreateUniqueItem(int32_t itemId, Text uniqueId = std::nullopt);
    void AddUniqueItemToInventory(const std::shared_ptr<UniquePlayerItem>& uniquePlayerItem, Text reason,
                                  Text location, Text reasonDetails, Text transactionId);
    void UpdateUniqueItemFromInventory(const std::shared_ptr<UniquePlayerItem>& uniquePlayerItem, Text reason,
                                       Text location, Text reasonDetails, Text transactionId);
    void RemoveUniqueItemFromInventory(const std::shared_ptr<UniquePlayerItem>& uniquePlayerItem, Text reason,
                                       Text location, Text reasonDetails, Text transactionId);

private:
    std::vector<std::shared_ptr<PlayerItem>> Items;
    std::vector<std::shared_ptr<UniquePlayerItem>> UniqueItems;
};

}  // namespace sdk::helpers::playerdata
