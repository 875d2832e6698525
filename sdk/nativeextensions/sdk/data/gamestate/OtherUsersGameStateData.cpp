#include "sdk/nativeextensions/sdk/data/gamestate/OtherUsersGameStateData.hpp"

namespace sdk::data::gamestate {

using ::sdk::data::field;

SDK_KIT_RECORD_DEFINE(OtherUsersGameStateData,
                      field<&OtherUsersGameStateData::data>("data"),
                      field<&OtherUsersGameStateData::provider>("provider"))

}  // namespace sdk::data::gamestate
