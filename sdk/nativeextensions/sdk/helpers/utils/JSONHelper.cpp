/*
 * Decodes a JSON text so that a parse failure reaches the caller as an empty object and a log
 * line.
 */
#include "sdk/nativeextensions/sdk/helpers/utils/JSONHelper.hpp"

#include "sdk/nativeextensions/sdk/helpers/utils/KitLog.hpp"

namespace sdk::helpers::utils {

std::optional<rt::json::Value> JSONHelper::JsonDecodeString(const std::optional<std::string>& inString) {
    if (!inString || inString->empty()) return rt::json::Value::object();
    rt::json::ParseResult result = rt::json::parse(*inString);
    if (!result) {
        std::string line = "Json parse error: ";
        line += result.error.message;
        line += " with input string: ";
        line += *inString;
        kitLog(line);
        return rt::json::Value::object();
    }
    // A well-formed "null" gives none, which keeps it apart from empty or malformed text, both of
    // which give an object.
    if (result.value->isNull()) return std::nullopt;
    return std::move(result.value);
}

}  // namespace sdk::helpers::utils
