// The game state of other users: the decoded data itself and the provider it came from.
#pragma once

#include <optional>
#include <string>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"

namespace sdk::data::gamestate {

struct OtherUsersGameStateData {
    std::optional<rt::json::Value> data;  // shared with the document
    std::optional<std::string> provider;

    SDK_KIT_RECORD(OtherUsersGameStateData);
};

}  // namespace sdk::data::gamestate
