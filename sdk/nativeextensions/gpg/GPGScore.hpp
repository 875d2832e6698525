// One leaderboard entry of a LOAD_SCORES_SUCCEEDED answer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sdk::gpg {

struct GPGScore {
    std::optional<std::string> displayRank;  // the rank as shown, not a number
    std::optional<std::string> displayScore;
    std::optional<std::string> playerId;
    std::optional<std::string> playerName;
    int32_t rank = 0;
    double score = 0;
    double timestamp = 0;
    std::optional<std::string> scoreTag;
    std::optional<std::string> hiResImageUrl;
    std::optional<std::string> iconImageUrl;
};

}  // namespace sdk::gpg
