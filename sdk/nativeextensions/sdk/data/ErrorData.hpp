// The kit's error record, carried by every error notification.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"

namespace sdk::data {

struct ErrorData {
    int32_t id = 0;
    std::optional<std::string> name;
    std::optional<std::string> message;

    ErrorData() = default;
    ErrorData(int32_t id, std::optional<std::string> name, std::optional<std::string> message)
        : id(id), name(std::move(name)), message(std::move(message)) {}

    SDK_KIT_RECORD(ErrorData);
};

}  // namespace sdk::data
