// One currency line of the wallet-and-inventory analytics event; filled by the caller.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sdk::data {

struct TrackingCurrency {
    std::optional<std::string> name;
    int32_t currentBalance = 0;
    int32_t delta = 0;
    int32_t type = 0;
};

}  // namespace sdk::data
