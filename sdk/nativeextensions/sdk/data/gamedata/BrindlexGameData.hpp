// The game-data catalogue document: currencies, items, bundles and the shop.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"
#include "sdk/nativeextensions/sdk/data/gamedata/BrindlexBundleData.hpp"
#include "sdk/nativeextensions/sdk/data/gamedata/BrindlexCurrencyData.hpp"
#include "sdk/nativeextensions/sdk/data/gamedata/BrindlexItemData.hpp"
#include "sdk/nativeextensions/sdk/data/gamedata/BrindlexShopTabData.hpp"

namespace sdk::data::gamedata {

struct BrindlexGameData {
    std::optional<std::vector<BrindlexCurrencyData>> currencies;
    std::optional<std::vector<BrindlexItemData>> items;
    std::optional<std::vector<BrindlexBundleData>> bundles;
    std::optional<std::vector<BrindlexShopTabData>> shop;

    SDK_KIT_RECORD(BrindlexGameData);
};

}  // namespace sdk::data::gamedata
