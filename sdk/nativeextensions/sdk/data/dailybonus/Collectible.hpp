// The data side's own reward record of a day: the keys of BrindlexCollectible. Nothing in the
// kit reads it; it shares its name with the helper object in helpers/dailybonus/.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"

namespace sdk::data::dailybonus {

struct Collectible {
    int32_t id = 0;
    std::optional<std::string> type;
    int32_t amount = 0;

    SDK_KIT_RECORD(Collectible);
};

}  // namespace sdk::data::dailybonus
