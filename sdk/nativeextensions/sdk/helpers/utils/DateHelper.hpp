// Date texts of the kit: a local date-time written as ISO 8601 with a seven-digit fraction and
// the zone offset, and a 19-character date-time text read back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sdk::helpers::utils {

// A moment in time, seen in the local zone (the process's, daylight-saving time included).
// A date read from fields that are no numbers holds no valid time.
class LocalDate {
public:
    static LocalDate fromEpochMillis(int64_t millis) { return LocalDate(millis, true); }
    static LocalDate invalid() { return LocalDate(0, false); }

    bool isValid() const { return valid_; }
    int64_t epochMillis() const { return millis_; }  // 0 when not valid

    bool operator==(const LocalDate&) const = default;

private:
    LocalDate(int64_t millis, bool valid) : millis_(millis), valid_(valid) {}
    int64_t millis_;
    bool valid_;
};

class DateHelper {
public:
    // "YYYY-MM-DDThh:mm:ss.mmm0000+hh:mm" from the local time; none for none and for a date
    // without a valid time.
    static std::optional<std::string> ToRFC3999(const std::optional<LocalDate>& date);

    // Reads "YYYY?MM?DD?hh?mm?ss" (exactly 19 characters, separators not looked at) as a local
    // date-time with 0 milliseconds; fields beyond their range carry into the next unit. None for
    // none or another length; a field that is no decimal number gives a date without a valid time.
    static std::optional<LocalDate> ParseDateFromString(const std::optional<std::string>& dateString);

private:
    static std::string EnsureLength(std::string input, size_t length, bool appendToRear = false);
};

}  // namespace sdk::helpers::utils
