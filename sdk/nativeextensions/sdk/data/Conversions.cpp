/*
 * Turns JSON values of any kind into the integer, flag, real, text and consent types of the kit's
 * records. Each converter switches on the value's kind; toInt and toReal send texts through
 * parseNumberText, which trims them and picks the hexadecimal or decimal reader. Integers then
 * pass through wrapToInt32, the one place where a double becomes an integer. Nothing here keeps
 * state or reports an error by exception of its own: unreadable input ends in a fixed fallback
 * such as 0, not-a-number or none.
 */
#include "sdk/nativeextensions/sdk/data/Conversions.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace sdk::data {

namespace {

// A fixed set of six characters, so the result doesn't depend on the locale.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Builds the value in a double: "1F" gives 1 * 16 + 15 = 31. Long inputs lose low digits to
// rounding, and very long ones reach infinity, instead of wrapping.
std::optional<double> parseHex(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    double value = 0.0;
    for (char c : digits) {
        int d = hexDigit(c);
        if (d < 0) return std::nullopt;
        value = value * 16.0 + d;
    }
    return value;
}

// Decimal: [digits][.digits][e[sign]digits], at least one digit in the mantissa.
std::optional<double> parseDecimal(std::string_view s) {
    size_t i = 0;
    size_t intDigits = 0, fracDigits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++intDigits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++fracDigits;
    }
    // Rejects texts such as "." or "e5", which have no digit in the mantissa.
    if (intDigits + fracDigits == 0) return std::nullopt;
    const size_t mantissaEnd = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i])) ++i, ++expDigits;
        if (expDigits == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;

    double value = 0.0;
    // from_chars would also accept words such as "inf" and "nan"; the grammar check above has
    // already turned them away. It takes no leading plus either, which is why the caller strips
    // the sign.
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (ec == std::errc() && ptr == s.data() + s.size()) return value;
    if (ec != std::errc::result_out_of_range) return std::nullopt;

    // Out of range: decide between overflow and underflow from the decimal magnitude.
    bool nonZero = false;
    // "123.4e400" gives 3 + 400 = 403, above 0, so infinity; "0.001e-400" gives -2 - 400 = -402,
    // so 0.
    long long magnitude = 0;  // position of the leading non-zero digit relative to the point
    for (size_t k = 0, pos = 0; k < mantissaEnd; ++k) {
        if (s[k] == '.') continue;
        if (!nonZero && s[k] != '0') {
            nonZero = true;
            magnitude = static_cast<long long>(intDigits) - static_cast<long long>(pos);
        }
        ++pos;
    }
    if (!nonZero) return 0.0;
    long long exponent = 0;
    if (mantissaEnd < s.size()) {
        size_t k = mantissaEnd + 1;
        bool negative = false;
        if (s[k] == '+' || s[k] == '-') negative = s[k++] == '-';
        for (; k < s.size(); ++k) {
            // Digits are no longer added once the exponent reaches a thousand million, so a long
            // exponent can't overflow the integer.
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (s[k] - '0');
        }
        if (negative) exponent = -exponent;
    }
    return magnitude + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

}  // namespace

std::optional<double> parseNumberText(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    std::string_view s = text.substr(b, e - b);
    if (s.empty()) return 0.0;
    // Tested before the sign is removed, so "-0x10" goes to the decimal reader, which stops at the
    // x and yields none.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) return parseHex(s.substr(2));
    bool negative = false;
    if (s[0] == '+' || s[0] == '-') {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    std::optional<double> v = parseDecimal(s);
    if (v && negative) *v = -*v;
    return v;
}

// Reduces modulo 2^32 and reads the result as signed: 3000000000 becomes -1294967296, and
// 4294967297 becomes 1.
int32_t wrapToInt32(double d) {
    if (!std::isfinite(d)) return 0;
    double t = std::trunc(d);
    constexpr double kTwo32 = 4294967296.0;
    double m = std::fmod(t, kTwo32);  // exact, in (-2^32, 2^32)
    // Converting a negative double to uint32_t would be undefined, so -1 is first lifted to
    // 4294967295, which the last cast turns back into -1.
    if (m < 0) m += kTwo32;           // [0, 2^32)
    auto u = static_cast<uint32_t>(m);
    return static_cast<int32_t>(u);  // two's complement (defined since C++20)
}

int32_t toInt(const rt::json::Value& v) {
    switch (v.kind()) {
        case rt::json::Kind::Number: return wrapToInt32(v.asNumber());
        case rt::json::Kind::Bool: return v.asBool() ? 1 : 0;
        case rt::json::Kind::String: {
            // The text is read as a real first and cut afterwards, so "12.9" gives 12.
            std::optional<double> d = parseNumberText(v.asString());
            return d ? wrapToInt32(*d) : 0;
        }
        default: return 0;
    }
}

bool toBool(const rt::json::Value& v) {
    switch (v.kind()) {
        case rt::json::Kind::Null: return false;
        case rt::json::Kind::Bool: return v.asBool();
        case rt::json::Kind::Number: {
            double d = v.asNumber();
            return d != 0.0 && !std::isnan(d);
        }
        case rt::json::Kind::String: return !v.asString().empty();
        default: return true;
    }
}

double toReal(const rt::json::Value& v) {
    switch (v.kind()) {
        case rt::json::Kind::Number: return v.asNumber();
        case rt::json::Kind::Bool: return v.asBool() ? 1.0 : 0.0;
        case rt::json::Kind::String: {
            std::optional<double> d = parseNumberText(v.asString());
            return d ? *d : std::numeric_limits<double>::quiet_NaN();
        }
        // Null reads as 0, whereas a text that is no number gives not-a-number, so a caller can
        // still notice the latter.
        case rt::json::Kind::Null: return 0.0;
        default: return std::numeric_limits<double>::quiet_NaN();
    }
}

std::optional<std::string> toText(const rt::json::Value& v) {
    switch (v.kind()) {
        case rt::json::Kind::Null: return std::nullopt;
        case rt::json::Kind::String: return v.asString();
        case rt::json::Kind::Number: {
            // The JSON writer has no text for these; the script engine prints them by name.
            const double d = v.asNumber();
            if (std::isnan(d)) return std::string("NaN");
            if (std::isinf(d)) return std::string(d > 0 ? "Infinity" : "-Infinity");
            return rt::json::formatNumber(d);
        }
        case rt::json::Kind::Bool: return std::string(v.asBool() ? "true" : "false");
        default: return rt::json::write(v);
    }
}

// Stricter than toBool: the texts "True", "1" and " true" are all false here, as are infinities,
// objects and arrays, though toBool accepts each of them.
bool toConsent(const rt::json::Value& v) {
    switch (v.kind()) {
        case rt::json::Kind::Bool: return v.asBool();
        case rt::json::Kind::Number: {
            double d = v.asNumber();
            return std::isfinite(d) && d != 0.0;
        }
        case rt::json::Kind::String: return v.asString() == "true";
        default: return false;
    }
}

}  // namespace sdk::data
