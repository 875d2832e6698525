// The payload of a player-data update as a record. The notification keeps its payload as a
// plain object; this record is offered to games that want it typed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/PerkItemData.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/PlayerCurrencyData.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/PlayerItemData.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/UniquePlayerItemData.hpp"

namespace sdk::data::playerdata {

struct PlayerDataUpdatedData {
    std::optional<std::string> reason;
    int32_t bundleId = 0;
    int32_t gachaId = 0;
    std::optional<std::vector<PerkItemData>> perkItems;
    std::optional<std::vector<PlayerItemData>> items;
    std::optional<std::vector<UniquePlayerItemData>> uniqueItems;
    std::optional<std::vector<PlayerCurrencyData>> currencies;

    SDK_KIT_RECORD(PlayerDataUpdatedData);
};

}  // namespace sdk::data::playerdata
