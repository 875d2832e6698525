// The game-state fields a scenario can check, by name, as JSON values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/json.hpp"

namespace app {

// "CURRENT_LEVEL", an array field whole ("KEYS_ARRAY") or one entry of it ("KEYS_ARRAY[2]",
// counted from 0). Nothing, and an error text, for an unknown field or an index out of range.
std::optional<rt::json::Value> stateField(std::string_view name, std::string& error);

}  // namespace app
