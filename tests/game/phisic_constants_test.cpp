/*
 * Checks the game's shared scoring, progress, language and screen rules by writing static fields
 * of `PhisicConstants`, calling one of its functions and reading the fields back. The fields are
 * the only channel between steps: a score goes from `LEVEL_TIME` and `LEVEL_CLICKS` to
 * `LEVEL_SCORE`, and from there to `HI_SCORES` and `SUM_SCORES`. Because that state is global, the
 * order of writes and calls inside a test matters. The pure functions are checked through tables
 * of inputs and expected values, with rows on both sides of each limit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "game/ClassState.hpp"
#include "game/PhisicConstants.hpp"
#include "game/Settings.hpp"
#include "game_fixture.hpp"

using game::PhisicConstants;
namespace json = rt::json;

namespace {

// The class adds nothing to the shared fixture, from which these tests use `runtime`. GoogleTest
// wants one fixture class per suite name, so the plain `TEST` cases here carry suite names of
// their own.
class PhisicConstantsTest : public gametest::GameTest {};

// Builds a JSON array in the order given. Entries may differ in kind, which the damaged record
// test needs.
json::Value listOf(const std::vector<json::Value>& values) {
    json::Value list = json::Value::array();
    for (const auto& v : values) list.push(v);
    return list;
}

struct ScoreCase {
    double random;
    int32_t time;
    int32_t clicks;
    int32_t expected;
};

// The rows fit a base of 900 plus the whole part of `random * 100`, a time bonus of 6000 minus
// `time`, and 200 for each tap below 15, with neither bonus going under zero. For 0.421, 3000 and
// 7 that gives 942 + 3000 + 8 * 200 = 5542.
TEST(LevelScore, TimeAndTapBonusesAtTheirBounds) {
    const int32_t big = std::numeric_limits<int32_t>::max();
    const ScoreCase cases[] = {
        {0.0, 0, 0, 900 + 6000 + 3000},
        {0.999999, 0, 0, 999 + 6000 + 3000},
        {1.0, 0, 0, 999 + 6000 + 3000},  // a source giving 1 would still cap the base at 999
        {0.5, 1, 1, 950 + 5999 + 2800},
        {0.0, 5999, 14, 900 + 1 + 200},
        {0.0, 6000, 15, 900},
        {0.0, 6001, 16, 900},
        {0.0, big, big, 900},  // no overflow for any press count
        {0.421, 3000, 7, 942 + 3000 + 1600},
    };
    // The inputs are streamed into the message because the failing line is the same for each row.
    for (const auto& c : cases) {
        EXPECT_EQ(PhisicConstants::levelScore(c.random, c.time, c.clicks), c.expected)
            << "r=" << c.random << " time=" << c.time << " clicks=" << c.clicks;
    }
}

TEST_F(PhisicConstantsTest, CalculatedScoreKeepsItsBaseWithin900To999) {
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        // A fixed seed makes the draw repeatable, so a failure at some seed can be run again.
        runtime->random.reseed(seed);
        // A time of 6000 and 15 taps bring both bonuses to zero, which leaves the random base
        // alone in `LEVEL_SCORE`.
        PhisicConstants::LEVEL_TIME = 6000;
        PhisicConstants::LEVEL_CLICKS = 15;
        PhisicConstants::CALCULATE_LEVEL_SCORE();
        ASSERT_GE(PhisicConstants::LEVEL_SCORE, 900);
        ASSERT_LE(PhisicConstants::LEVEL_SCORE, 999);
        // With time and taps at zero both bonuses are full, 6000 + 3000, so the same base range
        // moves up to 9900 to 9999.
        PhisicConstants::LEVEL_TIME = 0;
        PhisicConstants::LEVEL_CLICKS = 0;
        PhisicConstants::CALCULATE_LEVEL_SCORE();
        ASSERT_GE(PhisicConstants::LEVEL_SCORE, 9900);
        ASSERT_LE(PhisicConstants::LEVEL_SCORE, 9999);
    }
}

TEST_F(PhisicConstantsTest, BestScoreOnlyGrowsAndTheSumFollows) {
    PhisicConstants::HI_SCORES[0] = 1000;
    PhisicConstants::HI_SCORES[2] = 5000;
    // The scores above were written straight into the array, so the sum has to be rebuilt before
    // `CHANGE_SUM_AFTER_LEVEL` can adjust it.
    PhisicConstants::REAL_CHANGE_SUM();
    ASSERT_EQ(PhisicConstants::SUM_SCORES, 6000);
    PhisicConstants::CURRENT_LEVEL = 3;

    struct Step {
        int32_t score;
        int32_t best;
        int32_t sum;
    };
    // The rows depend on their order, since each starts from the best score the row before left.
    // Equal and lower scores change nothing. 5500 beats 5000 by 500, so the sum goes from 6000 to
    // 6500, and 5499 then falls one short.
    const Step steps[] = {{5000, 5000, 6000}, {4000, 5000, 6000}, {5500, 5500, 6500}, {5499, 5500, 6500}};
    for (const auto& s : steps) {
        PhisicConstants::LEVEL_SCORE = s.score;
        PhisicConstants::CHANGE_SUM_AFTER_LEVEL();
        EXPECT_EQ(PhisicConstants::HI_SCORES[2], s.best) << "score " << s.score;
        EXPECT_EQ(PhisicConstants::SUM_SCORES, s.sum) << "score " << s.score;
    }

    // A first win of another position adds its whole score.
    PhisicConstants::CURRENT_LEVEL = 41;
    PhisicConstants::LEVEL_SCORE = 900;
    PhisicConstants::CHANGE_SUM_AFTER_LEVEL();
    // Positions count from 1 and the array from 0, so position 41 is slot 40. Its old best was 0,
    // and 6500 + 900 makes 7400.
    EXPECT_EQ(PhisicConstants::HI_SCORES[40], 900);
    EXPECT_EQ(PhisicConstants::SUM_SCORES, 7400);
}

TEST_F(PhisicConstantsTest, ResetClearsScoresButKeepsKeysAndCats) {
    PhisicConstants::HI_SCORES.fill(1234);
    // Makes the sum nonzero before the reset, so that the zero expected below can only come from
    // `RESET_HI_SCORES`.
    PhisicConstants::REAL_CHANGE_SUM();
    PhisicConstants::TAKE_KEY(3);
    PhisicConstants::TAKE_CAT(9);
    PhisicConstants::RESET_HI_SCORES();
    EXPECT_EQ(PhisicConstants::SUM_SCORES, 0);
    EXPECT_TRUE(std::all_of(PhisicConstants::HI_SCORES.begin(), PhisicConstants::HI_SCORES.end(),
                            [](int32_t s) { return s == 0; }));
    EXPECT_EQ(PhisicConstants::KEYS_SUMMA, 1);
    EXPECT_EQ(PhisicConstants::KEYS_ARRAY[3], 1);
    EXPECT_EQ(PhisicConstants::CATS_SUMMA, 1);
    EXPECT_EQ(PhisicConstants::CATS_ARRAY[9], 1);
}

TEST_F(PhisicConstantsTest, RecordReadersTakeScoresKeysAndCats) {
    // A saved list laid out as the record keeps it: scores at 3..43, keys at 44..53, cats at 54..63.
    int64_t sum = 0;
    json::Value record = json::Value::array();
    // Entries outside the three ranges stay 0. The ranges touch each other, so a reader that
    // starts one entry off or runs one too far picks up a neighbour's value.
    for (int i = 0; i < 69; ++i) {
        int v = 0;
        // Entry 3 holds 100 for position 1 and entry 43 holds 4100 for position 41. Distinct
        // values show a shift by one, which equal scores would hide.
        if (i >= 3 && i <= 43) v = 100 * (i - 2);  // position p scores 100 p
        if (i >= 44 && i <= 53) v = std::vector<int>{1, 0, 1, 0, 0, 0, 0, 0, 0, 1}[i - 44];
        if (i >= 54 && i <= 63) v = (i == 58) ? 1 : 0;
        if (i >= 3 && i <= 43) sum += v;
        record.push(json::Value(v));
    }
    // The second argument is the entry where the reader's own block begins, and the slots are
    // filled from there. Entry 58 is therefore cat 58 - 54 = 4.
    PhisicConstants::CHANGE_ALL_LEVEL_SCORES(record, 3);
    PhisicConstants::CHANGE_KEY_PRESTART(record, 44);
    PhisicConstants::CHANGE_CAT_PRESTART(record, 54);

    EXPECT_EQ(PhisicConstants::HI_SCORES[0], 100);
    EXPECT_EQ(PhisicConstants::HI_SCORES[40], 4100);
    EXPECT_EQ(PhisicConstants::SUM_SCORES, sum);
    EXPECT_EQ(PhisicConstants::KEYS_SUMMA, 3);
    EXPECT_EQ(PhisicConstants::KEYS_ARRAY, (std::array<int32_t, 10>{1, 0, 1, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(PhisicConstants::CATS_SUMMA, 1);
    EXPECT_EQ(PhisicConstants::CATS_ARRAY[4], 1);
}

TEST_F(PhisicConstantsTest, DamagedRecordEntriesReadAsNumbersWithoutOverflow) {
    // Texts, flags and a short list read as 0; huge numbers are held to the int range.
    json::Value record = listOf({json::Value("7"), json::Value(true), json::Value(1e300), json::Value(1e300)});
    // The list has four entries, so slot 40 asks for one that is not there. Two entries are held
    // to the `int32_t` maximum, and adding them in 32 bits would overflow, so the sum must stop at
    // that maximum as well.
    PhisicConstants::CHANGE_ALL_LEVEL_SCORES(record, 0);
    EXPECT_EQ(PhisicConstants::HI_SCORES[0], 0);
    EXPECT_EQ(PhisicConstants::HI_SCORES[1], 0);
    EXPECT_EQ(PhisicConstants::HI_SCORES[2], std::numeric_limits<int32_t>::max());
    EXPECT_EQ(PhisicConstants::HI_SCORES[40], 0);
    EXPECT_EQ(PhisicConstants::SUM_SCORES, std::numeric_limits<int32_t>::max());
}

struct AspectCase {
    double width;
    double height;
    int32_t expected;
};

// The class follows the ratio of the longer side to the shorter, so portrait and landscape agree.
// The rows place the steps between 1.47 and 1.48, 1.58 and 1.59, 1.64 and 1.65, 1.74 and 1.75.
// Above 2.17 the class falls back to 1: 2170 by 1000 gives 5, 2180 by 1000 gives 1.
TEST_F(PhisicConstantsTest, AspectClassAtEveryBoundary) {
    const AspectCase cases[] = {
        {1024, 768, 1},  {1440, 960, 2},  {1280, 800, 3},  {1000, 600, 4},  {1920, 1080, 5},
        {2000, 1000, 5}, {1950, 900, 5},  {2000, 900, 1},  {100, 100, 1},
        {147, 100, 1},   {148, 100, 2},   {1480, 1000, 2}, {158, 100, 2},   {159, 100, 3},
        {164, 100, 3},   {165, 100, 4},   {174, 100, 4},   {175, 100, 5},   {217, 100, 5},
        {218, 100, 1},   {1470, 1000, 1}, {2170, 1000, 5}, {2180, 1000, 1},
        {1080, 1920, 5}, {100, 148, 2},   {100, 147, 1},   {100, 218, 1},  // portrait
    };
    for (const auto& c : cases) {
        // Put back before each row, so that no row inherits the class the previous one set.
        PhisicConstants::RAZRESHENIE_EKRANA = 1;
        PhisicConstants::CHANGE_DIMENSIONS_IN_GAME(c.width, c.height);
        EXPECT_EQ(PhisicConstants::RAZRESHENIE_EKRANA, c.expected) << c.width << "x" << c.height;
    }
}

TEST_F(PhisicConstantsTest, ZeroSideLeavesTheAspectClass) {
    PhisicConstants::CHANGE_DIMENSIONS_IN_GAME(0, 720);
    EXPECT_EQ(PhisicConstants::RAZRESHENIE_EKRANA, 1);
    // A zero side gives no usable ratio, so the class in force has to stay. The value 4 differs
    // from the launch value 1, which tells keeping the class apart from resetting it.
    PhisicConstants::RAZRESHENIE_EKRANA = 4;
    PhisicConstants::CHANGE_DIMENSIONS_IN_GAME(1024, 0);
    EXPECT_EQ(PhisicConstants::RAZRESHENIE_EKRANA, 4);
    PhisicConstants::CHANGE_DIMENSIONS_IN_GAME(0, 0);
    EXPECT_EQ(PhisicConstants::RAZRESHENIE_EKRANA, 4);
}

TEST_F(PhisicConstantsTest, LanguageCodes) {
    // Codes match exactly, including case: "zh-CN" gives 14 while "zh-cn" falls to 0. Plain "zh"
    // counts as 14, and an unknown or empty code gives 0.
    const std::pair<const char*, int32_t> cases[] = {
        {"en", 0},  {"nl", 1},  {"fr", 2},  {"de", 3},  {"es", 4},    {"pt", 5},    {"it", 6},
        {"sv", 7},  {"id", 8},  {"pl", 9},  {"tr", 10}, {"ru", 11},   {"ja", 12},   {"ko", 13},
        {"zh-CN", 14}, {"zh-TW", 15}, {"zh", 14}, {"EN", 0}, {"zh-cn", 0}, {"zh-HK", 0}, {"", 0}, {"xx", 0},
    };
    for (const auto& [code, index] : cases) {
        // Starting from 9 shows that an unknown code really writes 0 and does not leave the
        // earlier language in place.
        PhisicConstants::LANGUAGE_GAME = 9;
        PhisicConstants::LANG_PRESTART(code);
        EXPECT_EQ(PhisicConstants::LANGUAGE_GAME, index) << '"' << code << '"';
    }
}

TEST(VoucherDate, YearAbove2020OrSeptemberToDecember) {
    struct Case {
        int32_t year, month, day;
        bool expected;
    };
    // The month condition holds in any year, so 2015-12-31 passes although its year is not above
    // 2020. 2020-08-31 and 2020-09-01 lie on the two sides of the September limit.
    const Case cases[] = {
        {2020, 8, 31, false}, {2020, 9, 1, true}, {2021, 1, 1, true},  {2030, 6, 15, true},
        {2019, 10, 15, true}, {2019, 8, 31, false}, {2015, 12, 31, true}, {2020, 1, 1, false},
    };
    for (const auto& c : cases) {
        rt::LocalDateTime d;
        d.year = c.year;
        d.month = c.month;
        d.day = c.day;
        EXPECT_EQ(PhisicConstants::voucherDate(d), c.expected) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST_F(PhisicConstantsTest, SetVoucherReadsTheClockAndNeverClears) {
    ASSERT_TRUE(runtime->clock.setDate("2020-08-31"));
    PhisicConstants::SET_VOUCHER();
    EXPECT_FALSE(PhisicConstants::_vaucher_Boo);
    ASSERT_TRUE(runtime->clock.setDate("2020-09-01"));
    PhisicConstants::SET_VOUCHER();
    EXPECT_TRUE(PhisicConstants::_vaucher_Boo);
    // This date fails the rule by itself, with year 2020 and month 3, so the flag can only still
    // be true because an earlier call set it.
    ASSERT_TRUE(runtime->clock.setDate("2020-03-01"));
    PhisicConstants::SET_VOUCHER();
    EXPECT_TRUE(PhisicConstants::_vaucher_Boo);
}

TEST_F(PhisicConstantsTest, ChoosableBonusPositionsByKeysAndCats) {
    struct Case {
        int32_t count;
        bool p34, p35, p41;
    };
    // Position 35 opens by a count of 5, while 34 and 41 are still closed at 5 and open at 10.
    // Both totals are set to the same count in each row.
    const Case cases[] = {{0, false, false, false}, {5, false, true, false}, {10, true, true, true}};
    for (const auto& c : cases) {
        PhisicConstants::KEYS_SUMMA = c.count;
        PhisicConstants::CATS_SUMMA = c.count;
        EXPECT_EQ(PhisicConstants::canChoose(34), c.p34) << c.count;
        EXPECT_EQ(PhisicConstants::canChoose(35), c.p35) << c.count;
        EXPECT_EQ(PhisicConstants::canChoose(41), c.p41) << c.count;
    }
}

TEST_F(PhisicConstantsTest, ChoosableMainLineAndPack) {
    // At launch: position 1 and the first pack tile only.
    EXPECT_TRUE(PhisicConstants::canChoose(1));
    EXPECT_FALSE(PhisicConstants::canChoose(2));
    EXPECT_TRUE(PhisicConstants::canChoose(36));
    EXPECT_FALSE(PhisicConstants::canChoose(37));

    PhisicConstants::OPENED_LEVELS = 33;
    // The pack starts at position 36, so three opened tiles reach 36 + 3 - 1 = 38 and 39 stays
    // closed. The main line has its own counter, `OPENED_LEVELS`.
    PhisicConstants::PATCH_OPEN_LEVELS = 3;
    EXPECT_TRUE(PhisicConstants::canChoose(33));
    EXPECT_FALSE(PhisicConstants::canChoose(34));  // bonus levels open by keys, not by progress
    EXPECT_TRUE(PhisicConstants::canChoose(38));
    EXPECT_FALSE(PhisicConstants::canChoose(39));
    // Positions run from 1 to 41. The numbers just outside are refused, not used as an index.
    EXPECT_FALSE(PhisicConstants::canChoose(0));
    EXPECT_FALSE(PhisicConstants::canChoose(42));
}

TEST_F(PhisicConstantsTest, PositionToGoOnWith) {
    // The main line ends at 33, so an opened count of 34 still leads to 33 and not to the bonus
    // position 34.
    const std::pair<int32_t, int32_t> cases[] = {{1, 1}, {17, 17}, {33, 33}, {34, 33}};
    for (const auto& [opened, expected] : cases) {
        PhisicConstants::OPENED_LEVELS = opened;
        EXPECT_EQ(PhisicConstants::PRESTART_TEST_IN_MAIN(), expected) << opened;
    }
}

TEST_F(PhisicConstantsTest, IdentifierSetsComeFromTheSettings) {
    PhisicConstants::TEST_OR_FINAL(false);
    EXPECT_EQ(PhisicConstants::GOOGLE_HI, game::settings::releaseLeaderboards.google);
    EXPECT_EQ(PhisicConstants::APPLE_HI, game::settings::releaseLeaderboards.apple);
    PhisicConstants::TEST_OR_FINAL(true);
    EXPECT_EQ(PhisicConstants::GOOGLE_HI, game::settings::testLeaderboards.google);
    // The equality above would also hold if both sets carried the same value. This line makes sure
    // they differ.
    EXPECT_NE(PhisicConstants::GOOGLE_HI, game::settings::releaseLeaderboards.google);
}

TEST(LevelOrder, EveryLevelIdOnceAndMusicOfTheTable) {
    // Sorts a copy, so the table keeps its play order. A list holding each id from 1 to 41 once
    // sorts to exactly that run, and a repeated or missing id breaks it at some index.
    std::array<int32_t, 41> ids = PhisicConstants::LEVEL_ARRAY;
    std::sort(ids.begin(), ids.end());
    for (int32_t i = 0; i < 41; ++i) EXPECT_EQ(ids[i], i + 1);
    // position -> music, a few rows of the order table
    const std::pair<int32_t, int32_t> rows[] = {{1, 3}, {5, 1}, {18, 3}, {28, 7}, {34, 2}, {41, 6}};
    for (const auto& [position, music] : rows) {
        // Both tables count from 1 in their values and from 0 in their slots, hence the two
        // subtractions. Position 28 reads slot 27 for the level id, and the id minus one then
        // finds music 7.
        const int32_t id = PhisicConstants::LEVEL_ARRAY[position - 1];
        EXPECT_EQ(PhisicConstants::MUSIC_ARRAY[id - 1], music) << "position " << position;
    }
}

TEST_F(PhisicConstantsTest, LocalisedAndAndroidClips) {
    // Makes a clip from a bare definition with just a name and a frame count, so no game artwork
    // is needed.
    auto symbol = [](const char* name, int32_t frames) {
        auto def = std::make_shared<rt::SymbolDef>();
        def->name = name;
        def->frames = frames;
        return std::make_shared<rt::Clip>(def);
    };
    auto text = symbol("t_lang", 17);
    PhisicConstants::LANGUAGE_GAME = 15;
    // The first letter of this name is the Cyrillic С, so the same word typed with a Latin C is a
    // different identifier. Frames count from 1 and languages from 0: language 15 lands on frame
    // 16, and the clip must stop there.
    PhisicConstants::СHANGE_LANG(*text);
    EXPECT_EQ(text->currentFrame(), 16);
    EXPECT_FALSE(text->isPlaying());

    auto icon = symbol("t_icon", 2);
    PhisicConstants::IS_IOS = true;
    PhisicConstants::CHANGE_IF_ANDROID(*icon);
    EXPECT_EQ(icon->currentFrame(), 1);
    PhisicConstants::IS_IOS = false;
    PhisicConstants::CHANGE_IF_ANDROID(*icon);
    EXPECT_EQ(icon->currentFrame(), 2);
}

TEST_F(PhisicConstantsTest, ResetPutsLaunchValuesBack) {
    PhisicConstants::OPENED_LEVELS = 20;
    PhisicConstants::SOUND = false;
    PhisicConstants::HINTS_INT = 3;
    PhisicConstants::TAKE_KEY(0);
    PhisicConstants::ANDROID_BACK = game::BackKey::level;
    // The fields above were moved away from their launch values first, so each check below shows
    // that the reset wrote the value back.
    game::resetAllClassState();
    EXPECT_EQ(PhisicConstants::OPENED_LEVELS, 1);
    EXPECT_TRUE(PhisicConstants::SOUND);
    EXPECT_EQ(PhisicConstants::HINTS_INT, 1000);
    EXPECT_EQ(PhisicConstants::KEYS_SUMMA, 0);
    EXPECT_EQ(PhisicConstants::KEYS_ARRAY[0], 0);
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, game::BackKey::system);
}

}  // namespace
