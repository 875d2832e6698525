// One entry of a shop tab, offering a catalogue object (type "BUNDLE" marks a bundle).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"
#include "sdk/nativeextensions/sdk/data/gamedata/BrindlexShopImageEntry.hpp"

namespace sdk::data::gamedata {

struct BrindlexShopEntryData {
    int32_t id = 0;
    std::optional<std::string> type;
    std::optional<std::string> label;
    int32_t position = 0;
    std::optional<std::vector<BrindlexShopImageEntry>> imageEntries;  // absent when the key is absent
    std::optional<rt::json::Value> properties;

    SDK_KIT_RECORD(BrindlexShopEntryData);
};

}  // namespace sdk::data::gamedata
