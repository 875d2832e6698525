// One currency of the wallet document: the catalogue currency and the player's balance.
#pragma once

#include <cstdint>
#include <optional>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"
#include "sdk/nativeextensions/sdk/data/gamedata/BrindlexCurrencyData.hpp"

namespace sdk::data::playerdata {

struct PlayerCurrencyData : gamedata::BrindlexCurrencyData {
    int32_t currentBalance = 0;
    int32_t delta = 0;     // carried as the native half reports it
    int32_t overflow = 0;  // likewise

    PlayerCurrencyData() = default;
    // Copies the catalogue fields of a currency; the balance fields keep their defaults.
    explicit PlayerCurrencyData(const std::optional<gamedata::BrindlexCurrencyData>& currency);

    SDK_KIT_RECORD(PlayerCurrencyData);
};

}  // namespace sdk::data::playerdata
