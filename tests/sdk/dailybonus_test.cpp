// The daily-bonus configuration: its records, the helper objects built from them, and the
// facade's GetDailyBonusConfig against the fake.
#include "tests/sdk/facade_fixture.hpp"

#include "sdk/nativeextensions/sdk/data/dailybonus/BrindlexDailyBonus.hpp"
#include "sdk/nativeextensions/sdk/data/dailybonus/DayConfig.hpp"
#include "sdk/nativeextensions/sdk/helpers/dailybonus/DailyBonus.hpp"

namespace kittest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace records = sdk::data::dailybonus;
namespace helper = sdk::helpers::dailybonus;

// Days out of order, one without a number, one without rewards, one reward of wrong types and
// one null reward.
constexpr const char* kConfig = R"({
  "url": "https://bonus.example/daily", "type": "calendar",
  "days": [
    {"day": 3, "status": "collected", "collectibles": [{"id": 7, "type": "CURRENCY", "amount": 50},
                                                      {"id": "8", "type": 12, "amount": 2.9}, null]},
    {"day": 1, "status": "available"},
    {"status": "locked", "collectibles": []}
  ]})";

// The days keep the order of the text, 3, 1 and then the one without a number; nothing is sorted
// by day.
TEST(DailyBonusRecords, ReadTheDocumentInItsOrder) {
    const auto r = records::BrindlexDailyBonus::FromJSONString(std::string(kConfig));
    EXPECT_EQ(r.url, "https://bonus.example/daily");
    EXPECT_EQ(r.type, "calendar");
    // Both checks stop the test, because the lines below dereference the list and index three
    // days.
    ASSERT_TRUE(r.days);
    ASSERT_EQ(r.days->size(), 3u);
    const auto& d0 = (*r.days)[0];
    EXPECT_EQ(d0.day, 3);
    EXPECT_EQ(d0.status, "collected");
    ASSERT_TRUE(d0.collectibles);
    ASSERT_EQ(d0.collectibles->size(), 3u);
    EXPECT_EQ((*d0.collectibles)[0].id, 7);
    EXPECT_EQ((*d0.collectibles)[0].type, "CURRENCY");
    EXPECT_EQ((*d0.collectibles)[0].amount, 50);
    // Fields of the wrong type are converted, not dropped: the text "8" becomes the number 8, the
    // number 12 becomes the text "12", and 2.9 is cut to 2, not rounded to 3.
    EXPECT_EQ((*d0.collectibles)[1].id, 8);
    EXPECT_EQ((*d0.collectibles)[1].type, "12");
    EXPECT_EQ((*d0.collectibles)[1].amount, 2);
    EXPECT_EQ((*d0.collectibles)[2].id, 0);  // null reward keeps its place with defaults
    EXPECT_FALSE((*d0.collectibles)[2].type);
    EXPECT_EQ((*r.days)[1].day, 1);
    EXPECT_FALSE((*r.days)[1].collectibles);  // absent stays absent in the record
    // A day without a number reads as 0, so 0 cannot be told from a missing value.
    EXPECT_EQ((*r.days)[2].day, 0);
    // An empty list in the text is a present, empty list here, unlike the absent one of the day
    // before.
    ASSERT_TRUE((*r.days)[2].collectibles);
    EXPECT_THAT(*(*r.days)[2].collectibles, IsEmpty());
}

// Reads a single day as its own document, without the configuration around it.
TEST(DailyBonusRecords, DataSideDayConfigReadsItsOwnCollectibles) {
    const auto d = records::DayConfig::FromJSONString(
        std::string(R"({"day": 2, "status": "s", "collectibles": [{"id": 4, "type": "ITEM", "amount": 1}]})"));
    EXPECT_EQ(d.day, 2);
    EXPECT_EQ(d.status, "s");
    ASSERT_TRUE(d.collectibles);
    ASSERT_EQ(d.collectibles->size(), 1u);
    const records::Collectible& c = (*d.collectibles)[0];
    EXPECT_EQ(c.id, 4);
    EXPECT_EQ(c.type, "ITEM");
    EXPECT_EQ(c.amount, 1);
}

TEST(DailyBonusRecords, NothingToReadGivesDefaults) {
    // In turn: an empty text, a JSON null, an object without keys, an array where an object is
    // expected, and a text that breaks off. None of them throws, and each gives a record with all
    // three fields absent.
    for (const char* text : {"", "null", "{}", "[1,2]", "{\"days\":"}) {
        SCOPED_TRACE(text);
        const auto r = records::BrindlexDailyBonus::FromJSONString(std::string(text));
        EXPECT_FALSE(r.url || r.type || r.days);
    }
    const auto none = records::BrindlexDailyBonus::FromJSONObject(std::nullopt);
    EXPECT_FALSE(none.url || none.type || none.days);
}

// The helper holds plain vectors where the record holds optional lists, so an absent reward list
// turns into an empty one and callers need no presence check. The null reward is still counted,
// which keeps three rewards on the first day.
TEST(DailyBonusHelper, CopiesEveryDayAndRewardInOrder) {
    const auto r = records::BrindlexDailyBonus::FromJSONString(std::string(kConfig));
    const helper::DailyBonus bonus(r.url, r.type, r.days);
    EXPECT_EQ(bonus.GetUrl(), "https://bonus.example/daily");
    EXPECT_EQ(bonus.GetType(), "calendar");
    ASSERT_EQ(bonus.Days.size(), 3u);
    EXPECT_EQ(bonus.Days[0].GetDay(), 3);
    EXPECT_EQ(bonus.Days[0].GetStatus(), "collected");
    ASSERT_EQ(bonus.Days[0].Collectibles.size(), 3u);
    EXPECT_EQ(bonus.Days[0].Collectibles[0].GetId(), 7);
    EXPECT_EQ(bonus.Days[0].Collectibles[0].GetType(), "CURRENCY");
    EXPECT_EQ(bonus.Days[0].Collectibles[0].GetAmount(), 50);
    EXPECT_EQ(bonus.Days[0].Collectibles[1].GetType(), "12");
    EXPECT_EQ(bonus.Days[1].GetDay(), 1);
    EXPECT_THAT(bonus.Days[1].Collectibles, IsEmpty());  // a day without rewards
    EXPECT_EQ(bonus.Days[2].GetDay(), 0);
    EXPECT_EQ(bonus.Days[2].GetStatus(), "locked");
}

using DailyBonusOpTest = KitTest;

TEST_F(DailyBonusOpTest, BuildsANewHelperFromTheAnswer) {
    fake->answer("ffiGetDailyBonusConfig", std::string(kConfig));
    runtime.log.clear();
    auto first = kit().GetDailyBonusConfig();
    EXPECT_THAT(debugLines(), ElementsAre(tagged("GetDailyBonusConfig")));
    EXPECT_THAT(nativeCalls(), ElementsAre("ffiGetDailyBonusConfig()"));
    auto second = kit().GetDailyBonusConfig();
    ASSERT_TRUE(first && second);
    // Each call asks the native side again and builds its own object. Emptying the first helper's
    // days must leave the second with its three, which shows that they share no list.
    EXPECT_NE(first.get(), second.get());
    ASSERT_EQ(first->Days.size(), 3u);
    first->Days.clear();
    EXPECT_EQ(second->Days.size(), 3u);
    EXPECT_EQ(fake->callsOf("ffiGetDailyBonusConfig").size(), 2u);
}

TEST_F(DailyBonusOpTest, NoOrBadAnswerGivesAnEmptyHelper) {
    struct Case {
        rt::ExtValue answer;
        size_t logLines;  // the operation's own, plus the reader's for a malformed text
    };
    // No answer at all, an answer that is not text, and a text that is not JSON. Only the last one
    // reaches the reader, whose complaint makes the second log line.
    const Case cases[] = {{rt::ExtValue(), 1}, {int32_t{5}, 1}, {std::string("{oops"), 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(rt::describe(c.answer));
        fake->answer("ffiGetDailyBonusConfig", c.answer);
        // Cleared for each case, or the line counts would add up over the loop.
        runtime.log.clear();
        auto bonus = kit().GetDailyBonusConfig();
        // The caller gets an object even when nothing could be read; a null result is kept for an
        // unsupported platform, as the next test shows.
        ASSERT_TRUE(bonus);
        EXPECT_FALSE(bonus->GetUrl());
        EXPECT_FALSE(bonus->GetType());
        EXPECT_THAT(bonus->Days, IsEmpty());
        EXPECT_EQ(debugLines().size(), c.logLines);
    }
}

TEST_F(DailyBonusOpTest, UnsupportedGivesNoneSilently) {
    platform("none");
    // A valid answer is prepared on purpose: the null result can then come only from the platform,
    // not from a lack of data.
    fake->answer("ffiGetDailyBonusConfig", std::string(kConfig));
    EXPECT_EQ(kit().GetDailyBonusConfig(), nullptr);
    EXPECT_THAT(fake->calls(), IsEmpty());
    EXPECT_THAT(debugLines(), IsEmpty());
}

}  // namespace
}  // namespace kittest
