// Tolerant reading of the native half's JSON texts: it never fails and never hands a malformed
// text back to its caller.
#pragma once

#include <optional>
#include <string>

#include "runtime/json.hpp"

namespace sdk::helpers::utils {

class JSONHelper {
public:
    // None or the empty text: a new empty object, nothing logged. A malformed text: a new empty
    // object and one log line "Json parse error: <reason> with input string: <text>". Otherwise
    // the decoded value itself; none for the text "null".
    [[nodiscard]] static std::optional<rt::json::Value> JsonDecodeString(const std::optional<std::string>& inString);
};

}  // namespace sdk::helpers::utils
