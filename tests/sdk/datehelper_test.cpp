// Date texts written and read in the local zone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "sdk/nativeextensions/sdk/helpers/utils/DateHelper.hpp"

namespace {

using sdk::helpers::utils::DateHelper;
using sdk::helpers::utils::LocalDate;

// Sets the process's zone for one test and restores it after.
class ZoneTest : public ::testing::Test {
protected:
    // The value is copied into a string because setenv may invalidate the pointer from getenv.
    // When TZ was not set, saved_ stays empty, and TearDown removes the variable instead of
    // setting it.
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        if (tz) saved_ = tz;
    }
    void TearDown() override {
        if (saved_) setenv("TZ", saved_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    // Takes a POSIX zone text, where the sign is the reverse of the usual one: IST-5:30 lies east
    // of Greenwich and is written as +05:30. tzset makes the C library read the changed variable.
    static void zone(const char* posix) {
        setenv("TZ", posix, 1);
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

// 2024-03-05T07:08:09Z
constexpr int64_t kMoment = 1709622489000;

TEST_F(ZoneTest, WritesLocalTimeFractionAndOffset) {
    struct Case {
        const char* zone;
        int64_t millis;
        const char* text;
    };
    // The fraction has seven digits, so 8 ms is written as 0080000. Eight hours before the moment
    // is 23:08:09 UTC on the 4th, which EST5 shows as 18:08:09. One millisecond before the epoch
    // falls back into 1969, and the year 9 is padded to four digits.
    const Case cases[] = {
        {"UTC0", kMoment + 8, "2024-03-05T07:08:09.0080000+00:00"},
        {"UTC0", kMoment + 123, "2024-03-05T07:08:09.1230000+00:00"},
        {"IST-5:30", kMoment, "2024-03-05T12:38:09.0000000+05:30"},
        {"EST5", kMoment, "2024-03-05T02:08:09.0000000-05:00"},
        {"EST5", kMoment - 8 * 3600 * 1000, "2024-03-04T18:08:09.0000000-05:00"},
        {"UTC0", -1, "1969-12-31T23:59:59.9990000+00:00"},
        {"UTC0", -61851686400000, "0009-12-31T00:00:00.0000000+00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        zone(c.zone);
        auto s = DateHelper::ToRFC3999(LocalDate::fromEpochMillis(c.millis));
        ASSERT_TRUE(s);
        EXPECT_EQ(*s, c.text);
        // 19 characters of date and time, 8 of fraction with its point and 6 of offset.
        EXPECT_EQ(s->size(), 33u);
    }
}

TEST_F(ZoneTest, DaylightSavingOffsetIsTheOneAtTheDate) {
    // One hour east in winter and two in summer, so the offset must come from the date being
    // written and not from the current one.
    zone("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(*DateHelper::ToRFC3999(LocalDate::fromEpochMillis(1704067200000)),  // 2024-01-01T00:00Z
              "2024-01-01T01:00:00.0000000+01:00");
    EXPECT_EQ(*DateHelper::ToRFC3999(LocalDate::fromEpochMillis(1719792000000)),  // 2024-07-01T00:00Z
              "2024-07-01T02:00:00.0000000+02:00");
}

TEST_F(ZoneTest, NoneAndInvalidGiveNone) {
    EXPECT_FALSE(DateHelper::ToRFC3999(std::nullopt));
    // A date can be present and still invalid; both forms of nothing give no text.
    EXPECT_FALSE(DateHelper::ToRFC3999(LocalDate::invalid()));
}

TEST_F(ZoneTest, ParsesNineteenCharactersAsLocalTime) {
    zone("IST-5:30");
    auto d = DateHelper::ParseDateFromString(std::string("2024-03-05 12:38:09"));
    ASSERT_TRUE(d && d->isValid());
    EXPECT_EQ(d->epochMillis(), kMoment);
    // Separators are not looked at; the month 01 is January.
    auto jan = DateHelper::ParseDateFromString(std::string("2024x01y15z00:00:00"));
    ASSERT_TRUE(jan && jan->isValid());
    EXPECT_EQ(*DateHelper::ToRFC3999(jan), "2024-01-15T00:00:00.0000000+05:30");
}

TEST_F(ZoneTest, FieldsCarryIntoTheNextUnit) {
    zone("UTC0");
    // February 2023 has 28 days, so day 30 runs on to 2 March. Second 60 below carries through
    // minute, hour, day and month into the new year.
    auto d = DateHelper::ParseDateFromString(std::string("2023-02-30T00:00:00"));
    ASSERT_TRUE(d && d->isValid());
    EXPECT_EQ(*DateHelper::ToRFC3999(d), "2023-03-02T00:00:00.0000000+00:00");
    auto s = DateHelper::ParseDateFromString(std::string("2023-12-31T23:59:60"));
    EXPECT_EQ(*DateHelper::ToRFC3999(s), "2024-01-01T00:00:00.0000000+00:00");
}

TEST_F(ZoneTest, WrongLengthsAndBadFields) {
    zone("UTC0");
    EXPECT_FALSE(DateHelper::ParseDateFromString(std::nullopt));
    // 18, 20 and 33 characters: only 19 are accepted, so the 33-character text that ToRFC3999
    // writes cannot be read back here.
    EXPECT_FALSE(DateHelper::ParseDateFromString(std::string("2024-03-05T12:38:0")));
    EXPECT_FALSE(DateHelper::ParseDateFromString(std::string("2024-03-05T12:38:090")));
    EXPECT_FALSE(DateHelper::ParseDateFromString(std::string("2024-03-05T07:08:09.0000000+00:00")));
    // With the right length but a letter in the month, the result is a present, invalid date
    // rather than none, so callers have to check both.
    auto bad = DateHelper::ParseDateFromString(std::string("2024-0a-05T12:38:09"));
    ASSERT_TRUE(bad);
    EXPECT_FALSE(bad->isValid());
}

}  // namespace
