// One named image of a shop tab or entry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"

namespace sdk::data::gamedata {

struct BrindlexShopImageEntry {
    std::optional<std::string> imageUrl;
    std::optional<std::string> name;

    BrindlexShopImageEntry() = default;
    BrindlexShopImageEntry(std::optional<std::string> name, std::optional<std::string> imageUrl)
        : imageUrl(std::move(imageUrl)), name(std::move(name)) {}


    SDK_KIT_RECORD(BrindlexShopImageEntry);
};

}  // namespace sdk::data::gamedata
