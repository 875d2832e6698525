// One item line of the wallet-and-inventory analytics event; filled by the caller.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sdk::data {

struct TrackingItem {
    std::optional<std::string> name;
    int32_t amount = 0;
    int32_t delta = 0;
    int32_t type = 0;
    std::optional<std::string> uniqueItemId;
    std::optional<std::string> uniqueItemIdType;
};

}  // namespace sdk::data
