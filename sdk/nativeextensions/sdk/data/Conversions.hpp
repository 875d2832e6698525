// Conversions of a present JSON value to the field types of kit records and notifications.
// None of them has undefined behaviour on any input: not-a-number and infinities never reach an
// integer cast.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/json.hpp"

namespace sdk::data {

// Reads a number text as the kit does: blanks around it ignored; decimal with optional sign,
// fraction and exponent, or hexadecimal after "0x"; the empty (or all-blank) text reads as 0;
// an overflowing literal gives an infinity. None for a text that is no number.
[[nodiscard]] std::optional<double> parseNumberText(std::string_view text);

// The fraction cut toward zero, wrapped to 32 bits in two's complement; NaN and infinities give 0.
[[nodiscard]] int32_t wrapToInt32(double d);

// int: numbers cut and wrapped, texts read as numbers (no number: 0), true 1, false 0,
// objects and arrays 0.
[[nodiscard]] int32_t toInt(const rt::json::Value& v);
// bool: false for false, 0, not-a-number and the empty text; true for everything else (the
// text "false", objects and arrays included).
[[nodiscard]] bool toBool(const rt::json::Value& v);
// real: numbers unchanged, texts read as numbers (no number: NaN), true 1, false 0,
// objects and arrays NaN.
[[nodiscard]] double toReal(const rt::json::Value& v);
// text: texts unchanged, numbers as their shortest decimal text, "true"/"false", objects and
// arrays as their compact JSON text; none only for null.
[[nodiscard]] std::optional<std::string> toText(const rt::json::Value& v);
// Consent is never assumed: true only for JSON true, a non-zero finite number or the text "true".
[[nodiscard]] bool toConsent(const rt::json::Value& v);

}  // namespace sdk::data
