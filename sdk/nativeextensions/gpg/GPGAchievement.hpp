// One achievement of a LOAD_ACHIEVEMENTS_SUCCEEDED answer; fields equal the element's keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sdk::gpg {

struct GPGAchievement {
    std::optional<std::string> achievementId;
    int32_t currentSteps = 0;
    std::optional<std::string> description;
    int32_t lastUpdated = 0;  // read from any number, cut toward zero and wrapped into 32 bits
    std::optional<std::string> name;
    int32_t state = 0;  // a GPGAchievementState
    int32_t totalSteps = 0;
    int32_t type = 0;  // a GPGAchievementType
};

}  // namespace sdk::gpg
