// The integer constant sets of the games services: time spans, collections, achievement states
// and types, and score orders.
#pragma once

#include <cstdint>

namespace sdk::gpg {

struct GPGTimeSpan {
    static constexpr int32_t DAILY = 0;
    static constexpr int32_t WEEKLY = 1;
    static constexpr int32_t ALL_TIME = 2;
};

struct GPGLeaderboardCollection {
    static constexpr int32_t PUBLIC = 0;
    static constexpr int32_t SOCIAL = 1;
};

struct GPGAchievementState {
    static constexpr int32_t UNLOCKED = 0;
    static constexpr int32_t REVEALED = 1;
    static constexpr int32_t HIDDEN = 2;
};

struct GPGAchievementType {
    static constexpr int32_t STANDARD = 0;
    static constexpr int32_t INCREMENTAL = 1;
};

struct GPGScoreOrder {
    static constexpr int32_t SMALLER_IS_BETTER = 0;
    static constexpr int32_t LARGER_IS_BETTER = 1;
};

}  // namespace sdk::gpg
