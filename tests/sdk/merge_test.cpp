// One side of a user-data merge conflict: player data, game states and metadata, with the two
// ways in which these records depart from the others (an always-present game-state list, and
// null reals that read as 0).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "sdk/nativeextensions/sdk/data/userdata/MergeConflictData.hpp"

namespace {

using namespace sdk::data::userdata;

// Builds the record from text, so these tests cover parsing and field reading together; where a
// test needs no value at all it calls FromJSONObject with nullopt instead.
MergeConflictData side(const char* json) { return MergeConflictData::FromJSONString(std::string(json)); }

TEST(MergeConflictRecords, FullSide) {
    // serverTime comes as the text "12" and has to read as the real 12.0, while the other two
    // times come as numbers. The payload leaves out inventory, so one absent member sits beside a
    // present wallet.
    const auto s = side(R"({
      "playerData": {"wallet": {"currencies": [{"id": 1, "name": "gold", "currentBalance": 40},
                                               {"id": 2, "name": "gems", "currentBalance": 3}]}},
      "gameState": {"gameStates": [{"access": "private", "data": "{\"lvl\":4}"},
                                   {"access": "public", "data": "p"}]},
      "metaData": {"clientTime": 1700000000000, "timezoneOffset": -60, "deviceModel": "Pixel",
                   "serverTime": "12", "appVersion": "1.2.0"}})");
    // ASSERT, not EXPECT, guards each optional: the lines below dereference it, which is undefined
    // for an empty one, so the test has to stop here.
    ASSERT_TRUE(s.playerData);
    ASSERT_TRUE(s.playerData->wallet);
    ASSERT_TRUE(s.playerData->wallet->currencies);
    ASSERT_EQ(s.playerData->wallet->currencies->size(), 2u);
    EXPECT_EQ((*s.playerData->wallet->currencies)[0].name, "gold");
    EXPECT_EQ((*s.playerData->wallet->currencies)[0].currentBalance, 40);
    EXPECT_EQ((*s.playerData->wallet->currencies)[1].id, 2);
    EXPECT_FALSE(s.playerData->inventory);

    ASSERT_TRUE(s.gameState);
    ASSERT_EQ(s.gameState->gameStates.size(), 2u);
    EXPECT_EQ(s.gameState->gameStates[0].access, "private");
    // One level of escaping is removed and no more: the inner text {"lvl":4} stays a string and
    // isn't parsed into a value.
    EXPECT_EQ(s.gameState->gameStates[0].data, "{\"lvl\":4}");
    EXPECT_EQ(s.gameState->gameStates[1].access, "public");
    EXPECT_EQ(s.gameState->gameStates[1].data, "p");

    ASSERT_TRUE(s.metaData);
    // The value is far beyond 32 bits but below 2^53, so a double holds it exactly and plain
    // equality is right.
    EXPECT_EQ(s.metaData->clientTime, 1700000000000.0);
    EXPECT_EQ(s.metaData->timezoneOffset, -60.0);
    EXPECT_EQ(s.metaData->deviceModel, "Pixel");
    EXPECT_EQ(s.metaData->serverTime, 12.0);
    EXPECT_EQ(s.metaData->appVersion, "1.2.0");
}

TEST(MergeConflictRecords, SubRecordsAbsentWhenMissingOrNull) {
    // The last input parses but its root is an array, which has no named members, so it must give
    // the same result as the empty object.
    for (const char* json : {"{}", R"({"playerData": null, "gameState": null, "metaData": null})", "[]"}) {
        SCOPED_TRACE(json);
        const auto s = side(json);
        EXPECT_FALSE(s.playerData || s.gameState || s.metaData);
    }
    const auto none = MergeConflictData::FromJSONObject(std::nullopt);
    EXPECT_FALSE(none.playerData || none.gameState || none.metaData);
}

TEST(MergeConflictRecords, GameStateListIsAlwaysThere) {
    // A gameState of 5 is neither null nor an object, yet the record exists with an empty list.
    // This differs from a null gameState, for which the test above expects no record.
    for (const char* json : {R"({"gameState": {}})", R"({"gameState": {"gameStates": null}})",
                             R"({"gameState": {"gameStates": []}})", R"({"gameState": 5})"}) {
        SCOPED_TRACE(json);
        const auto s = side(json);
        ASSERT_TRUE(s.gameState);
        EXPECT_TRUE(s.gameState->gameStates.empty());
    }
    EXPECT_TRUE(ConflictedGameStateData::FromJSONObject(std::nullopt).gameStates.empty());
    // Elements that are no objects keep their place with absent texts.
    const auto s = side(R"({"gameState": {"gameStates": [null, 3, {"access": "public"}]}})");
    // The count of 3 shows that null and 3 aren't dropped. If they were, the object sent third
    // would move to index 0.
    ASSERT_EQ(s.gameState->gameStates.size(), 3u);
    EXPECT_FALSE(s.gameState->gameStates[0].access || s.gameState->gameStates[0].data);
    EXPECT_FALSE(s.gameState->gameStates[1].access);
    EXPECT_EQ(s.gameState->gameStates[2].access, "public");
    EXPECT_FALSE(s.gameState->gameStates[2].data);
}

// Null and absent must stay apart for reals. In the first round clientTime is null and reads 0.0,
// while timezoneOffset and serverTime are absent and read NaN.
TEST(MergeConflictRecords, MetaDataNullRealIsZeroAbsentIsNaN) {
    // Each of the three reals in turn sent as null, the others absent.
    const std::pair<const char*, double MetaData::*> reals[] = {
        {"clientTime", &MetaData::clientTime},
        {"timezoneOffset", &MetaData::timezoneOffset},
        {"serverTime", &MetaData::serverTime},
    };
    for (const auto& [key, field] : reals) {
        SCOPED_TRACE(key);
        const std::string json =
            std::string(R"({"metaData": {")") + key + R"(": null, "deviceModel": null, "appVersion": null}})";
        const auto s = side(json.c_str());
        ASSERT_TRUE(s.metaData);
        for (const auto& [other, otherField] : reals) {
            const double value = (*s.metaData).*otherField;
            // Pointers to members can be compared, so this picks out the one field whose key was
            // sent.
            if (otherField == field) {
                EXPECT_EQ(value, 0.0) << other;
                // -0.0 == 0.0 is true, so the equality above can't rule out a negative zero; the
                // sign bit does.
                EXPECT_FALSE(std::signbit(value)) << other;
            } else {
                // NaN equals nothing, itself included, so an equality check could not pass here.
                EXPECT_TRUE(std::isnan(value)) << other;
            }
        }
        EXPECT_FALSE(s.metaData->deviceModel);  // texts stay absent for null
        EXPECT_FALSE(s.metaData->appVersion);
    }
}

}  // namespace
