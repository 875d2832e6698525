// One currency of the game-data catalogue.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"

namespace sdk::data::gamedata {

struct BrindlexCurrencyData {
    int32_t id = 0;
    std::optional<std::string> name;
    int32_t initialValue = 0;
    int32_t type = 0;
    std::optional<std::string> imageUrl;  // address of the currency's image
    std::optional<std::string> displayName;
    std::optional<std::string> displayDescription;
    int32_t limit = 0;

    SDK_KIT_RECORD(BrindlexCurrencyData);
};

}  // namespace sdk::data::gamedata
