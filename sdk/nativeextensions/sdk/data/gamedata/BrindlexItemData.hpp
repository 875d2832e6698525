// One item of the game-data catalogue; a gacha when isGacha, its content then in content.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"
#include "sdk/nativeextensions/sdk/helpers/gamedata/BrindlexGachaContent.hpp"

namespace sdk::data::gamedata {

struct BrindlexItemData {
    int32_t id = 0;
    std::optional<std::string> name;
    int32_t initialValue = 0;
    int32_t type = 0;
    std::optional<std::string> reportingName;
    std::optional<std::string> imageUrl;
    std::optional<std::string> displayName;
    std::optional<std::string> displayDescription;
    bool isGacha = false;
    std::optional<std::vector<helpers::gamedata::BrindlexGachaContent>> content;
    std::optional<rt::json::Value> properties;  // free-form, shared with the document
    int32_t limit = 0;
    bool isUnique = false;

    SDK_KIT_RECORD(BrindlexItemData);
};

}  // namespace sdk::data::gamedata
