// One leaderboard of a LOAD_LEADERBOARD_METADATA_SUCCEEDED answer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sdk::gpg {

struct GPGLeaderboard {
    std::optional<std::string> leaderboardId;
    std::optional<std::string> name;
    int32_t scoreOrder = 0;  // a GPGScoreOrder
};

}  // namespace sdk::gpg
