// The metadata of a side of a merge conflict. A null real stands as 0, an absent one as NaN.
#pragma once

#include <limits>
#include <optional>
#include <string>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"

namespace sdk::data::userdata {

struct MetaData {
    double clientTime = std::numeric_limits<double>::quiet_NaN();
    double timezoneOffset = std::numeric_limits<double>::quiet_NaN();
    std::optional<std::string> deviceModel;
    double serverTime = std::numeric_limits<double>::quiet_NaN();
    std::optional<std::string> appVersion;

    SDK_KIT_RECORD(MetaData);
};

}  // namespace sdk::data::userdata
