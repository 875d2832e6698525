// The reward records and the other users' game state.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/data/gamestate/OtherUsersGameStateData.hpp"
#include "sdk/nativeextensions/sdk/data/rewards/AdvertisementRewardData.hpp"
#include "sdk/nativeextensions/sdk/data/rewards/NotificationRewardData.hpp"

namespace {

using sdk::data::gamestate::OtherUsersGameStateData;
using sdk::data::rewards::AdvertisementRewardData;
using sdk::data::rewards::NotificationRewardData;

// The id is a text field, so the number 12 becomes "12". The reward is a whole number, so the text
// "5" becomes 5 and 3.7 is cut to 3.
TEST(RewardRecords, CurrencyIdIsAText) {
    const auto n = NotificationRewardData::FromJSONString(std::string(R"({"currencyId": 12, "reward": "5"})"));
    EXPECT_EQ(n.currencyId, "12");
    EXPECT_EQ(n.reward, 5);
    EXPECT_FALSE(n.currencyName);

    const auto a = AdvertisementRewardData::FromJSONString(
        std::string(R"({"currencyName": "gems", "currencyId": "g-1", "reward": 3.7})"));
    EXPECT_EQ(a.currencyName, "gems");
    EXPECT_EQ(a.currencyId, "g-1");
    EXPECT_EQ(a.reward, 3);
}

// Without an object the texts stay unset and the reward is 0.
TEST(RewardRecords, AbsentObjectGivesDefaults) {
    const auto a = AdvertisementRewardData::FromJSONObject(std::nullopt);
    EXPECT_FALSE(a.currencyName || a.currencyId);
    EXPECT_EQ(a.reward, 0);
}

// The data may be JSON of any shape and is handed on without conversion.
TEST(OtherUsersGameState, KeepsTheDecodedDataItself) {
    auto doc = rt::json::parse(R"({"data": [1, 2], "provider": "fb"})");
    ASSERT_TRUE(doc);
    const auto g = OtherUsersGameStateData::FromJSONObject(doc.value);
    ASSERT_TRUE(g.data);
    // Asks for the document's own array, not for one with equal elements.
    EXPECT_TRUE(g.data->sameAs(*doc.value->get("data")));
    EXPECT_EQ(g.provider, "fb");

    // A null data and a missing provider end alike, both unset.
    const auto null = OtherUsersGameStateData::FromJSONString(std::string(R"({"data": null})"));
    EXPECT_FALSE(null.data);
    EXPECT_FALSE(null.provider);
}

}  // namespace
