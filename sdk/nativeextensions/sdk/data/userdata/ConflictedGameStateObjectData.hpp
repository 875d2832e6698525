// One game state of a side of a merge conflict.
#pragma once

#include <optional>
#include <string>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"

namespace sdk::data::userdata {

struct ConflictedGameStateObjectData {
    std::optional<std::string> access;  // which of the kit's game states (private or public)
    std::optional<std::string> data;    // the game state itself

    SDK_KIT_RECORD(ConflictedGameStateObjectData);
};

}  // namespace sdk::data::userdata
