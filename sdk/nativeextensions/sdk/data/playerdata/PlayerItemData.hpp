// One item of the inventory document: the catalogue item and how many the player holds.
#pragma once

#include <cstdint>
#include <optional>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"
#include "sdk/nativeextensions/sdk/data/gamedata/BrindlexItemData.hpp"

namespace sdk::data::playerdata {

struct PlayerItemData : gamedata::BrindlexItemData {
    int32_t amount = 0;
    int32_t delta = 0;     // carried as the native half reports it
    int32_t value = 0;     // likewise
    int32_t overflow = 0;  // likewise

    PlayerItemData() = default;
    // Copies the catalogue fields of an item (content and properties shared); the inventory
    // fields keep their defaults.
    explicit PlayerItemData(const std::optional<gamedata::BrindlexItemData>& item);

    SDK_KIT_RECORD(PlayerItemData);
};

}  // namespace sdk::data::playerdata
