/*
 * Switches the platform texts, reads or freezes the clock and draws random numbers. Clock keeps
 * one optional fixed date: while it is set, now() and epochMillis() both answer from it, otherwise
 * each asks the system clock. setDate() checks its text in full before it stores anything, so a
 * refused date leaves the clock as it was.
 */
#include "runtime/device.hpp"

#include <chrono>
#include <ctime>

namespace rt {

bool Device::setPlatform(std::string_view which) {
    if (which == "android") {
        platform = "AND 32,0,0,1";
        manufacturer = "Android";
    } else if (which == "ios") {
        platform = "iOS 32,0,0,1";
        manufacturer = "iOS";
    } else if (which == "none") {
        // Desktop texts name neither phone platform.
        platform = Device{}.platform;
        manufacturer = Device{}.manufacturer;
    } else {
        return false;
    }
    return true;
}

namespace {

bool leapYear(int32_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Needs m in 1..12, since it indexes the table unchecked.
int32_t daysInMonth(int32_t y, int32_t m) {
    static const int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leapYear(y) ? 29 : days[m - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, which puts the leap day last. For 1970-01-01, y becomes 1969,
    // era 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 - 719468 gives 0.
    y -= m <= 2;
    // Integer division rounds towards zero, so negative years are shifted first to round down.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

}  // namespace

LocalDateTime Clock::now() const {
    if (fixed_) return *fixed_;
    auto t = std::chrono::system_clock::now();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
    std::time_t secs = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    localtime_r(&secs, &tm);
    LocalDateTime r;
    // std::tm counts years from 1900 and months from 0.
    r.year = tm.tm_year + 1900;
    r.month = tm.tm_mon + 1;
    r.day = tm.tm_mday;
    r.hour = tm.tm_hour;
    r.minute = tm.tm_min;
    r.second = tm.tm_sec;
    r.millisecond = static_cast<int32_t>(ms % 1000);
    return r;
}

int64_t Clock::epochMillis() const {
    if (!fixed_) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
    const LocalDateTime& f = *fixed_;
    int64_t days = daysFromCivil(f.year, f.month, f.day);
    // The fixed fields are taken as UTC: 1970-01-02 01:00 gives 25 hours, or 90000000.
    return ((days * 24 + f.hour) * 60 + f.minute) * 60000 + f.second * 1000LL + f.millisecond;
}

bool Clock::setDate(std::string_view s) {
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
    auto digits = [&](size_t from, size_t count, int32_t& out) {
        out = 0;
        for (size_t i = from; i < from + count; ++i) {
            if (s[i] < '0' || s[i] > '9') return false;
            out = out * 10 + (s[i] - '0');
        }
        return true;
    };
    int32_t y, m, d;
    if (!digits(0, 4, y) || !digits(5, 2, m) || !digits(8, 2, d)) return false;
    // The month range is tested before daysInMonth() runs. "2023-02-29" fails here, as that
    // February has 28 days.
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m)) return false;
    LocalDateTime t;
    t.year = y;
    t.month = m;
    t.day = d;
    fixed_ = t;
    return true;
}

Random::Random() {
    auto a = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    auto b = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    reseed(a ^ (b * 0x9E3779B97F4A7C15ull));
}

void Random::reseed(uint64_t seed) { engine_.seed(seed); }

double Random::next() {
    // 53 random bits over 2^53: every value is below 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace rt
