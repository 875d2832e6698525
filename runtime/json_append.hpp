// The compact writer appending to a text, for callers that write many values into one.
#pragma once

#include <string>

#include "runtime/json.hpp"

namespace rt::json {

// Appends the text write(v) gives to `out`.
void writeTo(std::string& out, const Value& v);

}  // namespace rt::json
