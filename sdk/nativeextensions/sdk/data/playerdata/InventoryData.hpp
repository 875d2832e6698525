// The inventory document of the native half: items and unique items.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/PlayerItemData.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/UniquePlayerItemData.hpp"

namespace sdk::data::playerdata {

struct InventoryData {
    std::optional<std::vector<PlayerItemData>> items;
    std::optional<std::vector<UniquePlayerItemData>> uniqueItems;
    int32_t offset = 0;               // carried, never interpreted
    std::optional<std::string> logic;  // likewise

    SDK_KIT_RECORD(InventoryData);
};

}  // namespace sdk::data::playerdata
