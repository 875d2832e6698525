// The data model's seam in the start-up chain and the pump: the catalogue helper and the
// player-data helper, built by the first second stage and rebuilt whole after.
#include "sdk/nativeextensions/sdk/Brindlex.hpp"
#include "sdk/nativeextensions/sdk/helpers/gamedata/BrindlexGameDataHelper.hpp"
#include "sdk/nativeextensions/sdk/helpers/playerdata/PlayerDataHelper.hpp"

namespace sdk {

// Second start-up stage, step 1: rebuild GameData in place, or build it from the catalogue.
void Brindlex::buildOrRefreshGameData() {
    if (GameData)
        GameData->RefreshData();
    else
        GameData = std::make_shared<helpers::gamedata::BrindlexGameDataHelper>();
}

// Second start-up stage, step 2: rebuild PlayerData in place, or build it from wallet and inventory.
void Brindlex::buildOrRefreshPlayerData() {
    if (PlayerData)
        PlayerData->RefreshData();
    else
        PlayerData = std::make_shared<helpers::playerdata::PlayerDataHelper>();
}

// GAME_DATA_AVAILABLE: when GameData exists, rebuild it from the catalogue document.
void Brindlex::gameDataAvailable() {
    if (GameData) GameData->BrindlexGameDataHandler();
}

// USER_DATA_AVAILABLE, PLAYER_DATA_UPDATED, USER_DATA_MERGE_SUCCESSFUL: when PlayerData exists,
// rebuild it from the wallet and inventory documents.
void Brindlex::updatePlayerData() {
    if (PlayerData) PlayerData->UpdatePlayerData();
}

}  // namespace sdk
