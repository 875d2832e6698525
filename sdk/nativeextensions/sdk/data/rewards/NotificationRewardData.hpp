// The reward that comes with a notification. The currency id is a text here, unlike the
// catalogue's integer ids.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"

namespace sdk::data::rewards {

struct NotificationRewardData {
    std::optional<std::string> currencyName;
    std::optional<std::string> currencyId;
    int32_t reward = 0;  // the amount

    SDK_KIT_RECORD(NotificationRewardData);
};

}  // namespace sdk::data::rewards
