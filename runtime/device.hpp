// Device facts, clock and calendar, and random numbers: one injectable set.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace rt {

struct Device {
    std::string platform = "Linux desktop";  // the platform text ("AND ...", "iOS ...")
    std::string manufacturer = "Desktop";    // the manufacturer text ("Android", "iOS")
    std::string language = "en";             // system language code ("en", "zh-CN", ...)
    int32_t screenWidth = 1024;              // full-screen size in pixels
    int32_t screenHeight = 720;

    // "android", "ios" or "none": sets the platform and manufacturer texts together
    // ("AND ..."/"Android", "iOS ..."/"iOS", or desktop texts that name neither).
    // Returns false, changing nothing, for any other name.
    bool setPlatform(std::string_view which);
};

struct LocalDateTime {
    int32_t year = 1970;
    int32_t month = 1;  // 1..12
    int32_t day = 1;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int32_t millisecond = 0;
};

class Clock {
public:
    // The local date and time: the fixed one when set, else the system clock.
    LocalDateTime now() const;
    // Milliseconds since the epoch (of the fixed date at midnight UTC when set).
    int64_t epochMillis() const;
    void setFixed(LocalDateTime t) { fixed_ = t; }
    void clearFixed() { fixed_.reset(); }
    // Fixes the date at midnight: "YYYY-MM-DD", a real calendar day of the years 1..9999;
    // false, changing nothing, otherwise.
    bool setDate(std::string_view yyyyMmDd);

private:
    std::optional<LocalDateTime> fixed_;
};

class Random {
public:
    Random();  // seeded from the system clock
    explicit Random(uint64_t seed) { reseed(seed); }
    void reseed(uint64_t seed);
    // Uniform in [0, 1); never returns 1.
    double next();

private:
    std::mt19937_64 engine_;
};

}  // namespace rt
