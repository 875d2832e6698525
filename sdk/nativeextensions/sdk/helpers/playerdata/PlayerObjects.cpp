/*
 * Builds the player's versions of the catalogue objects: each constructor hands the catalogue
 * values to its base class, then stores the player's own numbers beside them. Texts taken by value
 * are moved along, so a caller that moves them in avoids a copy, while the gacha content is always
 * copied by Item.
 */
#include "sdk/nativeextensions/sdk/helpers/playerdata/PlayerObjects.hpp"

namespace sdk::helpers::playerdata {

// The numbers are stored as received: a balance of 120 with a delta of 20 reads back as 120 and
// 20, with nothing added. Limit goes to the base and does not cap the balance here.
PlayerCurrency::PlayerCurrency(int32_t id, Text name, int32_t type, int32_t currentBalance, int32_t delta,
                               Text imageURL, Text displayName, Text displayDescription, int32_t limit,
                               int32_t overflow)
    : Currency(id, std::move(name), type, std::move(imageURL), std::move(displayName), std::move(displayDescription),
               limit),
      CurrentBalance(currentBalance), Delta(delta), Overflow(overflow) {}

PlayerItem::PlayerItem(int32_t id, Text name, int32_t type, int32_t amount, int32_t delta, int32_t value,
                       Text imageURL, Text reportingName, Text displayName, Text displayDescription, bool isGacha,
                       const std::optional<std::vector<gamedata::BrindlexGachaContent>>& content, Object properties,
                       int32_t limit, bool isUnique, int32_t overflow)
    : Item(id, std::move(name), type, std::move(imageURL), std::move(reportingName), std::move(displayName),
           std::move(displayDescription), isGacha, content, std::move(properties), limit, isUnique),
      Amount(amount), Delta(delta), Value(value), Overflow(overflow) {}

// The initialisers follow the order in which the fields are declared, which is the order C++ uses
// in any case; keep the two in step when adding a field.
UniquePlayerItem::UniquePlayerItem(int32_t id, Text name, int32_t type, int32_t amount, int32_t delta, Text imageURL,
                                   Text reportingName, Text displayName, Text displayDescription, bool isGacha,
                                   const std::optional<std::vector<gamedata::BrindlexGachaContent>>& content,
                                   Object properties, int32_t limit, bool isUnique, Text uniqueId, Text status,
                                   Object uniqueProperties)
    : Item(id, std::move(name), type, std::move(imageURL), std::move(reportingName), std::move(displayName),
           std::move(displayDescription), isGacha, content, std::move(properties), limit, isUnique),
      Amount(amount), UniqueId(std::move(uniqueId)), Delta(delta), Status(std::move(status)),
      UniqueProperties(std::move(uniqueProperties)) {}

}  // namespace sdk::helpers::playerdata
