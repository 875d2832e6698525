// One unique item: a catalogue item with an identity of its own. Also the document sent back
// to the native half when a unique item is added, updated or removed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"
#include "sdk/nativeextensions/sdk/helpers/gamedata/BrindlexGachaContent.hpp"

namespace sdk::helpers::gamedata {
class Item;
}

namespace sdk::data::playerdata {

struct UniquePlayerItemData {
    int32_t id = 0;  // the catalogue item's id
    std::optional<std::string> name;
    int32_t initialValue = 0;
    int32_t type = 0;
    std::optional<std::string> reportingName;
    std::optional<std::string> imageUrl;
    std::optional<std::string> displayName;
    std::optional<std::string> displayDescription;
    bool isGacha = false;
    std::optional<std::vector<helpers::gamedata::BrindlexGachaContent>> content;
    std::optional<rt::json::Value> properties;
    int32_t limit = 0;
    bool isUnique = false;
    std::optional<std::string> uniqueId;  // the identity of this one item
    int32_t amount = 0;
    int32_t delta = 0;
    std::optional<std::string> status;
    std::optional<rt::json::Value> uniqueProperties;

    UniquePlayerItemData() = default;
    // The catalogue fields from an item (none: all defaults); the unique fields are left for
    // the caller to fill.
    explicit UniquePlayerItemData(const helpers::gamedata::Item* item);

    SDK_KIT_RECORD(UniquePlayerItemData);

    // The record as one JSON object text with the eighteen members.
    std::string toJSONString() const;
};

}  // namespace sdk::data::playerdata
