/*
 * Writes a moment as local date-time text with its zone offset, and reads local date-time text
 * back into a moment. Both ways refresh the C library's zone data with tzset first, so the result
 * follows the zone set at the time of the call. The formats differ: a written text with a
 * four-digit year has 33 characters, while the reader takes exactly 19.
 */
#include "sdk/nativeextensions/sdk/helpers/utils/DateHelper.hpp"

#include <cerrno>
#include <charconv>
#include <ctime>
#include <string_view>

namespace sdk::helpers::utils {

// Pads with zeros and never shortens: "7" to length 2 gives "07", "045" to length 7 at the rear
// gives "0450000".
std::string DateHelper::EnsureLength(std::string input, size_t length, bool appendToRear) {
    if (input.size() >= length) return input;
    std::string zeros(length - input.size(), '0');
    return appendToRear ? input + zeros : zeros + input;
}

std::optional<std::string> DateHelper::ToRFC3999(const std::optional<LocalDate>& date) {
    if (!date || !date->isValid()) return std::nullopt;
    const int64_t millis = date->epochMillis();
    int64_t seconds = millis / 1000;
    int64_t ms = millis % 1000;
    // Division rounds toward zero, so moments before 1970 need a borrow: -1 gives 0 seconds and -1
    // ms, corrected to -1 second and 999 ms.
    if (ms < 0) {
        ms += 1000;
        seconds -= 1;
    }
    ::tzset();
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    if (!::localtime_r(&t, &tm)) return std::nullopt;

    auto two = [](long v) { return EnsureLength(std::to_string(v), 2); };
    std::string s = EnsureLength(std::to_string(static_cast<long long>(tm.tm_year) + 1900), 4);
    s += '-' + two(tm.tm_mon + 1) + '-' + two(tm.tm_mday) + 'T' + two(tm.tm_hour) + ':' + two(tm.tm_min) + ':' +
         two(tm.tm_sec) + '.' + EnsureLength(EnsureLength(std::to_string(ms), 3), 7, true);
    long offsetMinutes = tm.tm_gmtoff / 60;
    // The sign is written before it is dropped: -210 minutes gives '-', then 210 gives "03:30".
    s += offsetMinutes < 0 ? '-' : '+';
    if (offsetMinutes < 0) offsetMinutes = -offsetMinutes;
    s += two(offsetMinutes / 60) + ':' + two(offsetMinutes % 60);
    return s;
}

namespace {

// A decimal field with an optional sign; none when it is no decimal number.
std::optional<int> decimalField(std::string_view text) {
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
        negative = digits[0] == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) return std::nullopt;
    int value = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || ptr != digits.data() + digits.size()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

std::optional<LocalDate> DateHelper::ParseDateFromString(const std::optional<std::string>& dateString) {
    if (!dateString || dateString->size() != 19) return std::nullopt;
    std::string_view s = *dateString;
    auto year = decimalField(s.substr(0, 4));
    auto month = decimalField(s.substr(5, 2));
    auto day = decimalField(s.substr(8, 2));
    auto hour = decimalField(s.substr(11, 2));
    auto minute = decimalField(s.substr(14, 2));
    auto second = decimalField(s.substr(17, 2));
    if (!year || !month || !day || !hour || !minute || !second) return LocalDate::invalid();

    ::tzset();
    std::tm tm{};
    // The C calendar counts years from 1900 and months from 0. Month 13 of 2024 becomes index 12,
    // which mktime carries into January 2025.
    tm.tm_year = *year - 1900;
    tm.tm_mon = *month - 1;
    tm.tm_mday = *day;
    tm.tm_hour = *hour;
    tm.tm_min = *minute;
    tm.tm_sec = *second;
    tm.tm_isdst = -1;  // the zone decides, as local calendar arithmetic does
    errno = 0;
    std::time_t t = std::mktime(&tm);
    // -1 is also the true value of the second before the epoch, so it counts as a failure only
    // with errno set, which is why errno is cleared first.
    if (t == static_cast<std::time_t>(-1) && errno != 0) return LocalDate::invalid();
    return LocalDate::fromEpochMillis(static_cast<int64_t>(t) * 1000);
}

}  // namespace sdk::helpers::utils
