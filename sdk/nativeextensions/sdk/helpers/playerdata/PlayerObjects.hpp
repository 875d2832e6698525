// The wallet's currencies and the inventory's items as the player-data helper keeps them: the
// catalogue objects with the player's amounts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/nativeextensions/sdk/helpers/gamedata/CatalogueObjects.hpp"

namespace sdk::helpers::playerdata {

using gamedata::Object;
using gamedata::Text;

// Inherits GetImagePath, so a picture request from the wallet carries the catalogue currency's id
// and the kind "currency".
class PlayerCurrency : public gamedata::Currency {
public:
    PlayerCurrency(int32_t id, Text name, int32_t type, int32_t currentBalance, int32_t delta, Text imageURL,
                   Text displayName, Text displayDescription, int32_t limit, int32_t overflow);

    int32_t GetCurrentBalance() const { return CurrentBalance; }
    // Comes from the record; it is not worked out by comparing this snapshot with the one before.
    int32_t GetDelta() const { return Delta; }
    int32_t GetOverflow() const { return Overflow; }

private:
    int32_t CurrentBalance;
    int32_t Delta;
    int32_t Overflow;
};

// The amounts here are private and read-only, while the fields inherited from Item stay public and
// writable.
class PlayerItem : public gamedata::Item {
public:
    PlayerItem(int32_t id, Text name, int32_t type, int32_t amount, int32_t delta, int32_t value, Text imageURL,
               Text reportingName, Text displayName, Text displayDescription, bool isGacha,
               const std::optional<std::vector<gamedata::BrindlexGachaContent>>& content, Object properties,
               int32_t limit, bool isUnique, int32_t overflow);

    int32_t GetAmount() const { return Amount; }
    int32_t GetDelta() const { return Delta; }
    int32_t GetValue() const { return Value; }
    int32_t GetOverflow() const { return Overflow; }

private:
    int32_t Amount;
    int32_t Delta;
    int32_t Value;
    int32_t Overflow;
};

// A unique item: a catalogue item with an identity and properties of its own; public fields.
class UniquePlayerItem : public gamedata::Item {
public:
    // Takes no value and no overflow, unlike PlayerItem, so code that handles both kinds cannot
    // expect those getters here.
    UniquePlayerItem(int32_t id, Text name, int32_t type, int32_t amount, int32_t delta, Text imageURL,
                     Text reportingName, Text displayName, Text displayDescription, bool isGacha,
                     const std::optional<std::vector<gamedata::BrindlexGachaContent>>& content, Object properties,
                     int32_t limit, bool isUnique, Text uniqueId, Text status, Object uniqueProperties);

    // Writing these fields changes only the local object, for every holder of it. The inventory's
    // add, update and remove methods hand the object to the facade.
    int32_t Amount;
    // Identifies this one item, while the inherited Id names the catalogue item. Two unique items
    // can share an Id, so look them up with GetUniqueItem.
    Text UniqueId;
    int32_t Delta;
    Text Status;
    Object UniqueProperties;
};

}  // namespace sdk::helpers::playerdata
