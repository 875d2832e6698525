// One bundle of the game-data catalogue: a set of catalogue objects with prices.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"
#include "sdk/nativeextensions/sdk/data/gamedata/BrindlexBundleItemData.hpp"
#include "sdk/nativeextensions/sdk/data/gamedata/BrindlexBundlePriceData.hpp"

namespace sdk::data::gamedata {

struct BrindlexBundleData {
    int32_t id = 0;
    std::optional<std::string> name;
    std::optional<std::vector<BrindlexBundlePriceData>> prices;
    std::optional<std::vector<BrindlexBundleItemData>> items;
    std::optional<std::string> imageUrl;
    std::optional<std::string> displayName;
    std::optional<std::string> displayDescription;
    std::optional<rt::json::Value> properties;

    SDK_KIT_RECORD(BrindlexBundleData);
};

}  // namespace sdk::data::gamedata
