// The wallet document of the native half.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/PlayerCurrencyData.hpp"

namespace sdk::data::playerdata {

struct WalletData {
    std::optional<std::vector<PlayerCurrencyData>> currencies;
    int32_t offset = 0;               // carried, never interpreted
    std::optional<std::string> logic;  // likewise

    SDK_KIT_RECORD(WalletData);
};

}  // namespace sdk::data::playerdata
