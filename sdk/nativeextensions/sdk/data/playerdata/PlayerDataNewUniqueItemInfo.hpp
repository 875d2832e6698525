// The payload of a new unique item as a record. The notification reads its payload itself;
// this record is offered to games that want it typed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/UniquePlayerItemData.hpp"

namespace sdk::data::playerdata {

struct PlayerDataNewUniqueItemInfo {
    std::optional<UniquePlayerItemData> uniquePlayerItem;
    int32_t bundleId = 0;
    int32_t gachaId = 0;
    int32_t tierId = 0;
    std::optional<std::string> reason;

    SDK_KIT_RECORD(PlayerDataNewUniqueItemInfo);
};

}  // namespace sdk::data::playerdata
