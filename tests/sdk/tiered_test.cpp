// Tiered-event records: an event document with tiers and rewards, and the progress record whose
// tier lists take whole numbers only.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "sdk/nativeextensions/sdk/data/tieredevents/TieredEvent.hpp"
#include "sdk/nativeextensions/sdk/data/tieredevents/TieredEventProgress.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using namespace sdk::data::tieredevents;

TEST(TieredEventRecords, EventWithTiersAndRewards) {
    // The second tier gives only an id and a list holding null, so one document covers both a full
    // tier and a sparse one.
    const auto e = TieredEvent::FromJSONString(std::string(R"({
      "id": 9, "name": "Spring", "type": "collect", "startDate": "12", "endDate": 1.7e12,
      "imageUrl": "https://x/e.png",
      "tiers": [{"id": 1, "name": "Bronze", "entityId": 40, "entityType": "ITEM", "entityTierStart": 0,
                 "entityTierEnd": 10, "imageUrl": "https://x/t.png",
                 "rewards": [{"id": 3, "imageUrl": "https://x/r.png", "type": "CURRENCY", "amount": 25}]},
                {"id": 2, "rewards": [null]}]})"));
    EXPECT_EQ(e.id, 9);
    EXPECT_EQ(e.name, "Spring");
    EXPECT_EQ(e.type, "collect");
    EXPECT_EQ(e.startDate, 12.0);  // a text that spells a number
    // Too large for an int32_t, but a whole number that a double holds exactly, so plain equality
    // is enough.
    EXPECT_EQ(e.endDate, 1.7e12);
    EXPECT_EQ(e.imageUrl, "https://x/e.png");
    // Reading an empty optional is undefined, so the test must stop here if no list was read; the
    // size check guards the indexing in the same way.
    ASSERT_TRUE(e.tiers);
    ASSERT_EQ(e.tiers->size(), 2u);
    const TieredEventTier& t = (*e.tiers)[0];
    EXPECT_EQ(t.id, 1);
    EXPECT_EQ(t.name, "Bronze");
    EXPECT_EQ(t.entityId, 40);
    EXPECT_EQ(t.entityType, "ITEM");
    EXPECT_EQ(t.entityTierStart, 0);
    EXPECT_EQ(t.entityTierEnd, 10);
    EXPECT_EQ(t.imageUrl, "https://x/t.png");
    ASSERT_TRUE(t.rewards);
    ASSERT_EQ(t.rewards->size(), 1u);
    EXPECT_EQ((*t.rewards)[0].id, 3);
    EXPECT_EQ((*t.rewards)[0].imageUrl, "https://x/r.png");
    EXPECT_EQ((*t.rewards)[0].type, "CURRENCY");
    EXPECT_EQ((*t.rewards)[0].amount, 25);
    // A null reward is a reward of defaults in its place.
    const auto& nullReward = (*e.tiers)[1].rewards;
    // The null element still counts: the list has one entry, not none, and later rewards would
    // keep their positions.
    ASSERT_TRUE(nullReward);
    ASSERT_EQ(nullReward->size(), 1u);
    EXPECT_EQ((*nullReward)[0].id, 0);
    // Both texts must be absent; either one being set makes the whole expression true.
    EXPECT_FALSE((*nullReward)[0].imageUrl || (*nullReward)[0].type);
    EXPECT_EQ((*nullReward)[0].amount, 0);
}

TEST(TieredEventRecords, MissingMembersKeepDefaults) {
    const auto e = TieredEvent::FromJSONString(std::string(R"({"id": 4})"));
    // An absent date is NaN, which keeps it apart from a real 0. NaN is unequal even to itself, so
    // EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(e.startDate));
    EXPECT_TRUE(std::isnan(e.endDate));
    // A missing list is an empty optional, which is not the same as a list with no elements.
    EXPECT_FALSE(e.tiers);
    EXPECT_FALSE(e.name || e.type || e.imageUrl);
}

TEST(TieredEventProgressRecord, TierListsTakeWholeNumbersOnly) {
    struct Case {
        const char* list;  // JSON of "completedTiers"; nullptr: absent
        std::optional<std::vector<int32_t>> want;
    };
    // An element that is not a whole number within int32_t becomes 0 and keeps its place: 7.0
    // gives 7, while 2.5, "17" and 2147483648 each give 0, with no rounding, parsing, wrapping or
    // clamping. An absent member or a null gives no list; a text or a number in place of the list
    // gives an empty one.
    const Case cases[] = {
        {"[1, 2, 3]", std::vector<int32_t>{1, 2, 3}},
        {R"([1, "2", 2.5, null, true])", std::vector<int32_t>{1, 0, 0, 0, 0}},
        {"[2147483647, -2147483648, 2147483648, -2147483649, 1e300, -0.0]",
         std::vector<int32_t>{2147483647, -2147483648, 0, 0, 0, 0}},
        {R"([{}, [], "17", 7.0])", std::vector<int32_t>{0, 0, 0, 7}},
        {"[]", std::vector<int32_t>{}},
        {nullptr, std::nullopt},
        {"null", std::nullopt},
        {"\"1,2\"", std::vector<int32_t>{}},
        {"5", std::vector<int32_t>{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list ? c.list : "(absent)");
        // The list is pasted in as raw JSON, so a row may hold any value: 5 makes
        // {"completedTiers": 5}. A null pointer leaves the member out, which differs from the row
        // whose JSON is null.
        const std::string doc = c.list ? std::string(R"({"completedTiers": )") + c.list + "}" : "{}";
        const auto p = TieredEventProgress::FromJSONString(doc);
        // Compares the optionals themselves, so no list and an empty list do not pass for each
        // other.
        EXPECT_EQ(p.completedTiers, c.want);
        // The other list is never in these documents and must stay unset whatever completedTiers
        // holds.
        EXPECT_FALSE(p.claimableTiers);
    }
}

TEST(TieredEventProgressRecord, ReadsEveryKey) {
    const auto p = TieredEventProgress::FromJSONString(std::string(
        R"({"tieredEventId": 9, "currentTierId": 2, "previousAmount": 5, "currentAmount": 12,
            "completed": true, "completedTiers": [1], "claimableTiers": [2, 3]})"));
    EXPECT_EQ(p.tieredEventId, 9);
    EXPECT_EQ(p.currentTierId, 2);
    EXPECT_EQ(p.previousAmount, 5);
    EXPECT_EQ(p.currentAmount, 12);
    EXPECT_TRUE(p.completed);
    EXPECT_THAT(*p.completedTiers, ElementsAre(1));
    EXPECT_THAT(*p.claimableTiers, ElementsAre(2, 3));

    // Without their keys, both lists stay unset here, just as they do in an empty document.
    const auto bare = TieredEventProgress::FromJSONString(std::string(R"({"completed": false})"));
    EXPECT_FALSE(bare.completed);
    EXPECT_FALSE(bare.completedTiers);
    EXPECT_FALSE(bare.claimableTiers);
}

TEST(TieredEventProgressRecord, ObjectInPlaceOfAListGivesItsMemberValues) {
    const auto p = TieredEventProgress::FromJSONString(std::string(R"({"claimableTiers": {"a": 4, "b": 4.5}})"));
    ASSERT_TRUE(p.claimableTiers);
    std::vector<int32_t> got = *p.claimableTiers;
    // Sorted so that the check does not depend on the order in which the object's members are
    // visited. The whole-number rule holds here as well: 4 stays 4 and 4.5 becomes 0, giving {0,
    // 4}.
    std::sort(got.begin(), got.end());
    EXPECT_THAT(got, ElementsAreArray({0, 4}));
}

}  // namespace
