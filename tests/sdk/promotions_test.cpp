// Promotions: the records (two keys spelt unlike their fields), the Promotion objects and their
// validity against the clock, the helper's lookups by bundle, shop entry and tab, and the
// facade's GetPromotions against the fake.
#include "tests/sdk/facade_fixture.hpp"

#include <cmath>

#include "sdk/nativeextensions/sdk/data/gamedata/BrindlexShopTabData.hpp"
#include "sdk/nativeextensions/sdk/helpers/gamedata/CatalogueObjects.hpp"
#include "sdk/nativeextensions/sdk/helpers/promotions/BrindlexPromotionData.hpp"
#include "sdk/nativeextensions/sdk/helpers/promotions/PromotionsHelper.hpp"

namespace kittest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace sdk::helpers::promotions;
using sdk::helpers::gamedata::Tab;

BrindlexPromotionData record(const std::string& json) { return BrindlexPromotionData::FromJSONString(json); }

Promotion promotionOf(const BrindlexPromotionData& r) {
    return Promotion(r.id, r.name, r.amountPurchased, r.maxPurchase, r.label, r.startDate, r.endDate,
                     r.affectedEntities, r.extraEntities, r.priceOverrides, r.gameAssets, r.hasSplashScreen);
}

PromotionsHelper helperOf(const std::string& listJson) {
    std::vector<BrindlexPromotionData> list;
    auto doc = rt::json::parse(listJson);
    EXPECT_TRUE(doc && doc.value->isArray()) << listJson;
    for (const auto& e : doc.value->items()) list.push_back(BrindlexPromotionData::FromJSONObject(e));
    return PromotionsHelper(list);
}

Tab tabOf(const std::string& json) {
    const auto t = sdk::data::gamedata::BrindlexShopTabData::FromJSONString(json);
    return Tab(t.name, t.entries, t.imageEntries, t.properties);
}

TEST(PromotionRecords, EveryKeyAndItsObjects) {
    const auto r = record(R"({
      "id": 11, "name": "Spring sale", "amountPurchased": 1, "maxPurchase": 3, "label": "-50%",
      "startDate": 1000, "endDate": "2000",
      "affectedEntities": [{"id": 5, "type": "BUNDLE"}],
      "extraEntities": [{"id": 1, "type": "CURRENCY", "amount": 10}, {"id": 2, "type": "ITEM", "amount": 1}],
      "priceOverride": [{"id": 7, "type": "CURRENCY", "amount": 99}],
      "gameAssets": [{"name": "bg", "locale": "en", "position": "top", "type": "image", "value": "a.png"},
                     {"name": "title", "locale": "de", "position": "mid", "type": "text", "value": "Hallo"},
                     {"name": "badge"}],
      "hasSplashscreen": true})");
    const Promotion p = promotionOf(r);
    EXPECT_EQ(p.GetId(), 11);
    EXPECT_EQ(p.GetName(), "Spring sale");
    EXPECT_EQ(p.GetAmountPurchased(), 1);
    EXPECT_EQ(p.GetMaxPurchase(), 3);
    EXPECT_EQ(p.GetLabel(), "-50%");
    EXPECT_EQ(p.GetStartDate(), 1000.0);
    EXPECT_EQ(p.GetEndDate(), 2000.0);
    EXPECT_TRUE(p.GetHasSplashScreen());
    ASSERT_EQ(p.AffectedEntities.size(), 1u);
    EXPECT_EQ(p.AffectedEntities[0].GetId(), 5);
    EXPECT_EQ(p.AffectedEntities[0].GetType(), "BUNDLE");
    ASSERT_EQ(p.ExtraEntities.size(), 2u);
    EXPECT_EQ(p.ExtraEntities[1].GetId(), 2);
    EXPECT_EQ(p.ExtraEntities[1].GetType(), "ITEM");
    EXPECT_EQ(p.ExtraEntities[1].GetAmount(), 1);
    ASSERT_EQ(p.PriceOverrides.size(), 1u);
    EXPECT_EQ(p.PriceOverrides[0].GetId(), 7);
    EXPECT_EQ(p.PriceOverrides[0].GetAmount(), 99);
    ASSERT_EQ(p.GameAssets.size(), 3u);
    EXPECT_EQ(p.GameAssets[1].GetName(), "title");
    EXPECT_EQ(p.GameAssets[1].GetLocale(), "de");
    EXPECT_EQ(p.GameAssets[1].GetPosition(), "mid");
    EXPECT_EQ(p.GameAssets[1].GetType(), "text");
    EXPECT_EQ(p.GameAssets[1].GetValue(), "Hallo");
    EXPECT_EQ(p.GameAssets[2].GetName(), "badge");
    EXPECT_FALSE(p.GameAssets[2].GetValue());
}

TEST(PromotionRecords, KeysAreMatchedAsSpelt) {
    const auto wrong = record(R"({"priceOverrides": [{"id": 7}], "hasSplashScreen": true})");
    EXPECT_FALSE(wrong.priceOverrides);
    EXPECT_FALSE(wrong.hasSplashScreen);
    const Promotion p = promotionOf(wrong);
    EXPECT_THAT(p.PriceOverrides, IsEmpty());
    EXPECT_FALSE(p.GetHasSplashScreen());
}

TEST(PromotionRecords, ElementOfDefaultsBecomesAnInertPromotion) {
    const PromotionsHelper h = helperOf("[null, 4]");
    ASSERT_EQ(h.Promotions.size(), 2u);
    for (const auto& p : h.Promotions) {
        EXPECT_EQ(p->GetId(), 0);
        EXPECT_FALSE(p->GetName() || p->GetLabel());
        EXPECT_TRUE(std::isnan(p->GetStartDate()));
        EXPECT_TRUE(std::isnan(p->GetEndDate()));
        EXPECT_TRUE(p->AffectedEntities.empty() && p->ExtraEntities.empty() && p->PriceOverrides.empty() &&
                    p->GameAssets.empty());
        EXPECT_FALSE(p->IsValid());
    }
}

TEST(PromotionValidity, EndDateAgainstTheClockAndPurchaseLimit) {
    rt::Runtime runtime;
    runtime.clock.setFixed(rt::LocalDateTime{2026, 12, 31, 10, 0, 0, 0});
    const int64_t now = runtime.clock.epochMillis();
    struct Case {
        const char* name;
        std::string json;
        bool valid;
    };
    auto ends = [&](int64_t delta) { return "\"endDate\": " + std::to_string(now + delta); };
    const std::vector<Case> cases{
        {"no end date", R"({"maxPurchase": 0})", false},
        {"ends now", "{" + ends(0) + "}", false},
        {"ended a moment ago", "{" + ends(-1) + "}", false},
        {"ends a moment later", "{" + ends(1) + "}", true},
        {"2 of 3 bought", "{" + ends(60000) + R"(, "maxPurchase": 3, "amountPurchased": 2})", true},
        {"3 of 3 bought", "{" + ends(60000) + R"(, "maxPurchase": 3, "amountPurchased": 3})", false},
        {"no limit, 50 bought", "{" + ends(60000) + R"(, "maxPurchase": 0, "amountPurchased": 50})", true},
        {"no limit given", "{" + ends(60000) + R"(, "amountPurchased": 50})", true},
        {"not started yet", "{" + ends(120000) + ", \"startDate\": " + std::to_string(now + 60000) + "}", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(promotionOf(record(c.json)).IsValid(), c.valid);
    }
    // The count can be replaced after construction.
    Promotion p = promotionOf(record("{" + ends(60000) + R"(, "maxPurchase": 3, "amountPurchased": 2})"));
    p.SetAmountPurchased(3);
    EXPECT_EQ(p.GetAmountPurchased(), 3);
    EXPECT_FALSE(p.IsValid());
}

// Promotion 1 affects bundle 5 as an item, 2 and 3 as a bundle; 3 has ended long ago.
constexpr const char* kList = R"([
  {"id": 1, "affectedEntities": [{"id": 5, "type": "ITEM"}, {"id": 8, "type": "BUNDLE"}], "endDate": 1},
  {"id": 2, "affectedEntities": [{"id": 9, "type": "bundle"}, {"id": 5, "type": "BUNDLE"}], "endDate": 1},
  {"id": 3, "affectedEntities": [{"id": 5, "type": "BUNDLE"}, {"id": 6, "type": "ITEM"}], "endDate": 1}])";

TEST(PromotionsHelperLookups, ByBundleFirstMatchInOrder) {
    const PromotionsHelper h = helperOf(kList);
    ASSERT_EQ(h.Promotions.size(), 3u);
    struct Case {
        int32_t bundleId;
        int32_t promotion;  // id of the promotion GetBundlePromotion gives; 0: none
        bool has;
    };
    const Case cases[] = {
        {5, 2, true},   // 1 affects 5 as an item only; 2 comes first of the bundle matches
        {8, 1, true},
        {6, 0, true},   // affected, but not as a bundle
        {9, 0, true},   // "bundle" is not "BUNDLE"
        {7, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bundleId);
        auto p = h.GetBundlePromotion(c.bundleId);
        EXPECT_EQ(p ? p->GetId() : 0, c.promotion);
        EXPECT_EQ(h.HasBundlePromotion(c.bundleId), c.has);
    }
    // What the lookup returns is the helper's own object, ended or not.
    const auto found = h.GetBundlePromotion(5);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, h.Promotions[1]);
    EXPECT_FALSE(found->IsValid());
}

TEST(PromotionsHelperLookups, ByShopEntryAndTab) {
    const PromotionsHelper h = helperOf(kList);
    const Tab tab = tabOf(R"({"name": "shop", "entries": [
        {"id": 6, "type": "BUNDLE"}, {"id": 5, "type": "ITEM"}, {"id": 7, "type": "BUNDLE"}]})");
    ASSERT_EQ(tab.GetEntries().size(), 3u);
    EXPECT_TRUE(h.HasActiveEntryPromotion(*tab.GetEntries()[0]));   // 6 affected (as an item)
    EXPECT_FALSE(h.HasActiveEntryPromotion(*tab.GetEntries()[1]));  // affected id, but not a bundle entry
    EXPECT_FALSE(h.HasActiveEntryPromotion(*tab.GetEntries()[2]));  // bundle nobody affects

    // The tab answers for any of its entries, wherever the one that passes stands.
    struct TabCase {
        const char* name;
        const char* entries;
        bool active;
    };
    const TabCase tabs[] = {
        {"first", R"([{"id": 6, "type": "BUNDLE"}, {"id": 5, "type": "ITEM"}])", true},
        {"middle", R"([{"id": 7, "type": "BUNDLE"}, {"id": 9, "type": "BUNDLE"}, {"id": 4, "type": "ITEM"}])", true},
        {"last", R"([{"id": 5, "type": "ITEM"}, {"id": 7, "type": "BUNDLE"}, {"id": 8, "type": "BUNDLE"}])", true},
        {"none passes", R"([{"id": 5, "type": "ITEM"}, {"id": 7, "type": "BUNDLE"}])", false},
        {"empty", "[]", false},
    };
    for (const TabCase& c : tabs) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(h.HasActiveTabPromotion(tabOf(std::string(R"({"entries": )") + c.entries + "}")), c.active);
    }
    EXPECT_FALSE(h.HasActiveTabPromotion(tabOf("{}")));
}

TEST(PromotionsHelperLookups, EmptyHelperAnswersNeutrally) {
    const PromotionsHelper h(std::nullopt);
    EXPECT_THAT(h.Promotions, IsEmpty());
    EXPECT_EQ(h.GetBundlePromotion(5), nullptr);
    EXPECT_FALSE(h.HasBundlePromotion(5));
    const Tab tab = tabOf(R"({"entries": [{"id": 5, "type": "BUNDLE"}]})");
    EXPECT_FALSE(h.HasActiveEntryPromotion(*tab.GetEntries()[0]));
    EXPECT_FALSE(h.HasActiveTabPromotion(tab));
}

using PromotionsOpTest = KitTest;

TEST_F(PromotionsOpTest, LogsTwiceAndBuildsANewHelperEachCall) {
    fake->answer("ffiGetAllPromotions", std::string(kList));
    runtime.log.clear();
    auto first = kit().GetPromotions();
    EXPECT_THAT(debugLines(), ElementsAre(tagged("GetPromotions"), tagged("GetAllPromotions")));
    EXPECT_THAT(nativeCalls(), ElementsAre("ffiGetAllPromotions()"));
    ASSERT_TRUE(first);
    ASSERT_EQ(first->Promotions.size(), 3u);
    EXPECT_EQ(first->Promotions[2]->GetId(), 3);
    auto second = kit().GetPromotions();
    ASSERT_TRUE(second);
    EXPECT_NE(first->Promotions[0], second->Promotions[0]);
}

TEST_F(PromotionsOpTest, AnswersOtherThanAList) {
    struct Case {
        rt::ExtValue answer;
        bool helper;
        size_t promotions;
        size_t logLines;
    };
    const Case cases[] = {
        {rt::ExtValue(), false, 0, 2},
        {int32_t{3}, false, 0, 2},                     // not a text
        {std::string("[]"), true, 0, 2},
        {std::string("null"), true, 0, 2},
        {std::string("\"x\""), true, 0, 2},
        {std::string("[oops"), true, 0, 3},            // the reader's line
        {std::string(R"({"a": {"id": 4}})"), true, 1, 2},  // an object's member values
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rt::describe(c.answer));
        fake->answer("ffiGetAllPromotions", c.answer);
        runtime.log.clear();
        auto h = kit().GetPromotions();
        EXPECT_EQ(h != nullptr, c.helper);
        if (h) {
            EXPECT_EQ(h->Promotions.size(), c.promotions);
        }
        EXPECT_EQ(debugLines().size(), c.logLines);
    }
}

TEST_F(PromotionsOpTest, UnsupportedGivesNoneSilently) {
    platform("none");
    EXPECT_EQ(kit().GetPromotions(), nullptr);
    EXPECT_THAT(fake->calls(), IsEmpty());
    EXPECT_THAT(debugLines(), IsEmpty());
}

}  // namespace
}  // namespace kittest
