// One content entry of a gacha as a record; the item readers build BrindlexGachaContent instead.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"

namespace sdk::data::gamedata {

struct BrindlexGachaContentData {
    int32_t id = 0;
    std::optional<std::string> type;
    int32_t amount = 0;
    int32_t weight = 0;
    int32_t position = 0;
    std::optional<std::string> imageUrl;

    SDK_KIT_RECORD(BrindlexGachaContentData);
};

}  // namespace sdk::data::gamedata
