// One price of a bundle: how much of which catalogue currency.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"

namespace sdk::data::gamedata {

struct BrindlexBundlePriceData {
    int32_t currencyId = 0;
    int32_t value = 0;

    SDK_KIT_RECORD(BrindlexBundlePriceData);
};

}  // namespace sdk::data::gamedata
