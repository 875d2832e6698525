// One side ("localData" or "remoteData") of a user-data merge conflict.
#pragma once

#include <optional>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"
#include "sdk/nativeextensions/sdk/data/userdata/ConflictedGameStateData.hpp"
#include "sdk/nativeextensions/sdk/data/userdata/ConflictedPlayerData.hpp"
#include "sdk/nativeextensions/sdk/data/userdata/MetaData.hpp"

namespace sdk::data::userdata {

struct MergeConflictData {
    std::optional<ConflictedPlayerData> playerData;
    std::optional<ConflictedGameStateData> gameState;
    std::optional<MetaData> metaData;

    SDK_KIT_RECORD(MergeConflictData);
};

}  // namespace sdk::data::userdata
