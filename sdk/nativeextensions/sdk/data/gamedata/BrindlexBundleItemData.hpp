// One part of a bundle's content.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"

namespace sdk::data::gamedata {

struct BrindlexBundleItemData {
    int32_t id = 0;
    int32_t amount = 0;
    std::optional<std::string> type;

    SDK_KIT_RECORD(BrindlexBundleItemData);
};

}  // namespace sdk::data::gamedata
