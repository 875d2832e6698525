// The player data of a side of a merge conflict: its wallet and inventory, each absent when
// the side does not carry it.
#pragma once

#include <optional>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/InventoryData.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/WalletData.hpp"

namespace sdk::data::userdata {

struct ConflictedPlayerData {
    std::optional<playerdata::WalletData> wallet;
    std::optional<playerdata::InventoryData> inventory;

    SDK_KIT_RECORD(ConflictedPlayerData);
};

}  // namespace sdk::data::userdata
