// One shop tab; its two lists are always set when the source is present.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"
#include "sdk/nativeextensions/sdk/data/gamedata/BrindlexShopEntryData.hpp"
#include "sdk/nativeextensions/sdk/data/gamedata/BrindlexShopImageEntry.hpp"

namespace sdk::data::gamedata {

struct BrindlexShopTabData {
    std::optional<std::string> name;
    std::optional<std::vector<BrindlexShopImageEntry>> imageEntries;
    std::optional<std::vector<BrindlexShopEntryData>> entries;
    std::optional<rt::json::Value> properties;

    SDK_KIT_RECORD(BrindlexShopTabData);
};

}  // namespace sdk::data::gamedata
