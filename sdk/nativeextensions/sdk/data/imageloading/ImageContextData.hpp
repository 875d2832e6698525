// The context of one image of the native half's image cache, as RequestImage gave it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"

namespace sdk::data::imageloading {

struct ImageContextData {
    std::optional<std::string> imageType;  // "currency", "bundle" or "item" from the catalogue objects
    int32_t id = 0;
    std::optional<std::string> imageUrl;

    ImageContextData() = default;
    ImageContextData(int32_t id, std::optional<std::string> imageType, std::optional<std::string> imageUrl)
        : imageType(std::move(imageType)), id(id), imageUrl(std::move(imageUrl)) {}

    SDK_KIT_RECORD(ImageContextData);
};

}  // namespace sdk::data::imageloading
