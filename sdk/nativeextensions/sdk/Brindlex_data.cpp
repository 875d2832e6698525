// The data model's seam in the start-up chain and the pump. The catalogue helper and the
// player-data helper are built on top of the facade; until they are, the facade holds none and
// these steps read no document.
#include "sdk/nativeextensions/sdk/Brindlex.hpp"

namespace sdk {

// Second start-up stage, step 1: rebuild GameData in place, or build it from the catalogue.
void Brindlex::buildOrRefreshGameData() {}

// Second start-up stage, step 2: rebuild PlayerData in place, or build it from wallet and inventory.
void Brindlex::buildOrRefreshPlayerData() {}

// GAME_DATA_AVAILABLE: when GameData exists, rebuild it from the catalogue document.
void Brindlex::gameDataAvailable() {}

// USER_DATA_AVAILABLE, PLAYER_DATA_UPDATED, USER_DATA_MERGE_SUCCESSFUL: when PlayerData exists,
// rebuild it from the wallet and inventory documents.
void Brindlex::updatePlayerData() {}

}  // namespace sdk
