// The game states of a side of a merge conflict. The list is always there, empty when the
// source, the key or its value is missing.
#pragma once

#include <vector>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"
#include "sdk/nativeextensions/sdk/data/userdata/ConflictedGameStateObjectData.hpp"

namespace sdk::data::userdata {

struct ConflictedGameStateData {
    std::vector<ConflictedGameStateObjectData> gameStates;

    SDK_KIT_RECORD(ConflictedGameStateData);
};

}  // namespace sdk::data::userdata
