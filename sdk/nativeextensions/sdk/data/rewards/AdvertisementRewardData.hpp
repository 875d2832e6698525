// The reward that comes with an advertisement: the keys of NotificationRewardData.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"

namespace sdk::data::rewards {

struct AdvertisementRewardData {
    std::optional<std::string> currencyName;
    std::optional<std::string> currencyId;
    int32_t reward = 0;

    SDK_KIT_RECORD(AdvertisementRewardData);
};

}  // namespace sdk::data::rewards
