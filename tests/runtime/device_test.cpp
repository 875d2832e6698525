/*
 * Checks the replaceable surroundings of the runtime: the platform strings, a clock that can be
 * fixed to a date, and seeded random numbers. Bad input to the setters is refused with false and
 * leaves the earlier value standing.
 */
#include <gtest/gtest.h>

#include "runtime/device.hpp"

namespace rt {
namespace {

TEST(Device, PlatformSetsPlatformAndManufacturerTogether) {
    struct Case {
        const char* which;
        bool android;
        bool ios;
    };
    const Case cases[] = {{"android", true, false}, {"ios", false, true}, {"none", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.which);
        Device d;
        d.language = "ru";
        ASSERT_TRUE(d.setPlatform(c.which));
        // rfind with position 0 tests only the start of the string. Platform and manufacturer
        // spell Android differently, so code has to search each for its own form.
        EXPECT_EQ(d.platform.rfind("AND", 0) == 0, c.android);
        EXPECT_EQ(d.platform.rfind("iOS", 0) == 0, c.ios);
        EXPECT_EQ(d.manufacturer.find("Android") != std::string::npos, c.android);
        EXPECT_EQ(d.manufacturer.find("iOS") != std::string::npos, c.ios);
        EXPECT_EQ(d.platform.find("Android"), std::string::npos);
        EXPECT_EQ(d.language, "ru");
    }
    Device d;
    d.setPlatform("ios");
    // Names are case-sensitive, so "Android" is refused although "android" is accepted.
    EXPECT_FALSE(d.setPlatform("Android"));
    EXPECT_FALSE(d.setPlatform(""));
    EXPECT_EQ(d.manufacturer, "iOS");
}

TEST(Clock, SetDateTakesOnlyRealCalendarDays) {
    // 2000 is a leap year, being divisible by 400, while 1900 is not. "+026" has the right length
    // but a sign among its digits.
    const char* good[] = {"2026-12-31", "2024-02-29", "2000-02-29", "0001-01-01"};
    const char* bad[] = {"2023-02-29", "1900-02-29", "2026-13-01", "2026-00-10", "2026-12-32", "2026-04-31",
                         "2026-1-01", "2026/01/01", "abcd-ef-gh", "2026-01-01x", "", "0000-01-01", "+026-01-01"};
    for (const char* s : good) {
        Clock c;
        EXPECT_TRUE(c.setDate(s)) << s;
    }
    for (const char* s : bad) {
        Clock c;
        // A date fixed beforehand shows that a refusal changes nothing; no bad date has the year
        // 2020.
        c.setDate("2020-05-06");
        EXPECT_FALSE(c.setDate(s)) << s;
        EXPECT_EQ(c.now().year, 2020) << s;
    }
}

TEST(Clock, FixedDateIsReadBackAtMidnight) {
    Clock c;
    ASSERT_TRUE(c.setDate("2026-08-15"));
    LocalDateTime t = c.now();
    EXPECT_EQ(t.year, 2026);
    EXPECT_EQ(t.month, 8);
    EXPECT_EQ(t.day, 15);
    EXPECT_EQ(t.hour, 0);
    ASSERT_TRUE(c.setDate("1970-01-02"));
    // One day is 24 * 60 * 60 * 1000 milliseconds, which leaves no room for a time zone offset.
    EXPECT_EQ(c.epochMillis(), 86400000);
    c.clearFixed();
    EXPECT_GE(c.now().year, 2024);
}

TEST(Random, SeededSequencesRepeatAndStayBelowOne) {
    Random a(42), b(42), other(43);
    bool differs = false;
    // The bounds start at the wrong ends, so the first draw replaces both.
    double lo = 1, hi = 0;
    for (int i = 0; i < 100000; ++i) {
        double x = a.next();
        ASSERT_EQ(x, b.next());
        // The |= does not short-circuit, so the other generator advances on every pass and stays
        // in step.
        differs |= x != other.next();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    EXPECT_TRUE(differs);
    EXPECT_LT(lo, 0.001);
    EXPECT_GT(hi, 0.999);
    a.reseed(42);
    Random c(42);
    EXPECT_EQ(a.next(), c.next());
}

}  // namespace
}  // namespace rt
