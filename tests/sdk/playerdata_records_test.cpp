// The wallet, inventory, unique-item and perk records: reading, the constructors from
// catalogue records and objects, and the documents written back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/nativeextensions/sdk/data/playerdata/InventoryData.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/PerkItemData.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/PlayerDataNewUniqueItemInfo.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/PlayerDataUpdatedData.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/WalletData.hpp"
#include "sdk/nativeextensions/sdk/helpers/gamedata/CatalogueObjects.hpp"

namespace {

using ::testing::IsEmpty;
using namespace sdk::data::playerdata;
using sdk::data::gamedata::BrindlexCurrencyData;
using sdk::data::gamedata::BrindlexItemData;
using sdk::helpers::gamedata::BrindlexGachaContent;
using sdk::helpers::gamedata::Item;

TEST(PlayerDataRecords, WalletCurrenciesReadTheirOwnAndTheCatalogueKeys) {
    WalletData w = WalletData::FromJSONString(
        R"({"currencies":[{"currentBalance":10,"delta":2,"id":5,"name":"gold","initialValue":1,"type":3,)"
        R"("imageUrl":"g.png","displayName":"Gold","displayDescription":"d","limit":99},{"overflow":4}],)"
        R"("offset":7,"logic":"CLIENT"})");
    ASSERT_TRUE(w.currencies);
    ASSERT_EQ(w.currencies->size(), 2u);
    const PlayerCurrencyData& c = (*w.currencies)[0];
    EXPECT_EQ(c.currentBalance, 10);
    EXPECT_EQ(c.delta, 2);
    EXPECT_EQ(c.id, 5);
    EXPECT_EQ(c.name, "gold");
    EXPECT_EQ(c.initialValue, 1);
    EXPECT_EQ(c.type, 3);
    EXPECT_EQ(c.imageUrl, "g.png");
    EXPECT_EQ(c.displayName, "Gold");
    EXPECT_EQ(c.displayDescription, "d");
    EXPECT_EQ(c.limit, 99);
    EXPECT_EQ(c.overflow, 0);  // absent
    EXPECT_EQ((*w.currencies)[1].overflow, 4);
    EXPECT_EQ(w.offset, 7);
    EXPECT_EQ(w.logic, "CLIENT");

    WalletData empty = WalletData::FromJSONString("{}");
    EXPECT_FALSE(empty.currencies);
    EXPECT_EQ(empty.logic, std::nullopt);
}

TEST(PlayerDataRecords, InventoryItemsAndUniqueItems) {
    InventoryData inv = InventoryData::FromJSONString(
        R"({"items":[{"amount":2,"id":7,"content":[{"id":1,"weight":5}]},{"overflow":3,"value":8,"isGacha":1}]})");
    EXPECT_FALSE(inv.uniqueItems);  // absent key: absent list
    ASSERT_EQ(inv.items->size(), 2u);
    const PlayerItemData& i = (*inv.items)[0];
    EXPECT_EQ(i.amount, 2);
    EXPECT_EQ(i.id, 7);
    ASSERT_TRUE(i.content);
    ASSERT_EQ(i.content->size(), 1u);
    const BrindlexGachaContent& c = (*i.content)[0];
    EXPECT_EQ(c.id, 1);
    EXPECT_EQ(c.weight, 5);
    EXPECT_EQ(c.amount, 0);
    EXPECT_EQ(c.position, 0);
    EXPECT_EQ(c.type, std::nullopt);
    EXPECT_EQ(c.imageUrl, std::nullopt);
    EXPECT_EQ((*inv.items)[1].overflow, 3);
    EXPECT_EQ((*inv.items)[1].value, 8);
    EXPECT_TRUE((*inv.items)[1].isGacha);

    InventoryData withEmpty = InventoryData::FromJSONString(R"({"uniqueItems":[]})");
    ASSERT_TRUE(withEmpty.uniqueItems);
    EXPECT_THAT(*withEmpty.uniqueItems, IsEmpty());
}

TEST(PlayerDataRecords, ConstructorsFromCatalogueRecordsCopyTheCatalogueFields) {
    BrindlexCurrencyData base = BrindlexCurrencyData::FromJSONString(
        R"({"id":5,"name":"gold","initialValue":1,"type":3,"imageUrl":"g","displayName":"G",)"
        R"("displayDescription":"d","limit":9})");
    PlayerCurrencyData c(base);
    EXPECT_EQ(c.id, 5);
    EXPECT_EQ(c.initialValue, 1);
    EXPECT_EQ(c.limit, 9);
    EXPECT_EQ(c.displayDescription, "d");
    EXPECT_EQ(c.currentBalance, 0);
    EXPECT_EQ(PlayerCurrencyData(std::nullopt).name, std::nullopt);

    BrindlexItemData item = BrindlexItemData::FromJSONString(
        R"({"id":7,"name":"sword","properties":{"rare":true},"content":[{"id":1}],"isUnique":true,"limit":2})");
    PlayerItemData p(item);
    EXPECT_EQ(p.id, 7);
    EXPECT_EQ(p.name, "sword");
    EXPECT_TRUE(p.isUnique);
    EXPECT_EQ(p.limit, 2);
    EXPECT_EQ(p.content->size(), 1u);
    EXPECT_TRUE(p.properties->sameAs(*item.properties));
    EXPECT_EQ(p.amount, 0);
    EXPECT_EQ(PlayerItemData(std::nullopt).id, 0);
}

TEST(PlayerDataRecords, UniqueItemFromACatalogueItem) {
    Item item(7, "sword", 2, "i.png", "Sw", "Sword", "Sharp", true,
              std::vector<BrindlexGachaContent>{{1, "coin", 2, 3, 4, "c.png"}, {5, std::nullopt, 6, 7, 8, std::nullopt}},
              rt::json::parse(R"({"rare":true})").value, 9, true);
    UniquePlayerItemData u(&item);
    ASSERT_EQ(u.content->size(), 2u);
    const BrindlexGachaContent& c = (*u.content)[0];
    EXPECT_EQ(c.id, 1);
    EXPECT_EQ(c.type, "coin");
    EXPECT_EQ(c.amount, 2);
    EXPECT_EQ(c.weight, 3);
    EXPECT_EQ(c.position, 4);
    EXPECT_EQ(c.imageUrl, "c.png");
    EXPECT_EQ((*u.content)[1].position, 8);
    EXPECT_TRUE(u.properties->sameAs(*item.Properties));
    EXPECT_EQ(u.reportingName, "Sw");
    EXPECT_EQ(u.uniqueId, std::nullopt);
    u.uniqueId = "u-1";
    u.status = "new";
    EXPECT_EQ(u.toJSONString(),
              R"({"id":7,"name":"sword","initialValue":0,"type":2,"reportingName":"Sw","imageUrl":"i.png",)"
              R"("displayName":"Sword","displayDescription":"Sharp","isGacha":true,"content":[)"
              R"({"id":1,"type":"coin","amount":2,"weight":3,"position":4,"imageUrl":"c.png"},)"
              R"({"id":5,"type":null,"amount":6,"weight":7,"position":8,"imageUrl":null}],)"
              R"("properties":{"rare":true},"limit":9,"isUnique":true,"uniqueId":"u-1","amount":0,"delta":0,)"
              R"("status":"new","uniqueProperties":null})");

    // Content: absent when read without the key, an empty list when built from an item without it.
    UniquePlayerItemData read = UniquePlayerItemData::FromJSONString(R"({"id":7,"uniqueId":"u"})");
    EXPECT_FALSE(read.content);
    EXPECT_THAT(read.toJSONString(), ::testing::HasSubstr(R"("content":null)"));
    Item bare(1, std::nullopt, 0, std::nullopt, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt,
              std::nullopt, 0, false);
    UniquePlayerItemData built(&bare);
    ASSERT_TRUE(built.content);
    EXPECT_THAT(built.toJSONString(), ::testing::HasSubstr(R"("content":[])"));
    EXPECT_EQ(UniquePlayerItemData(nullptr).id, 0);
}

TEST(PlayerDataRecords, PerkListsAreNeverAbsent) {
    PerkItemData p = PerkItemData::FromJSONString(R"({"name":"x"})");
    EXPECT_EQ(p.name, "x");
    ASSERT_TRUE(p.priceReductions && p.additions && p.gachaWeights);
    EXPECT_THAT(*p.priceReductions, IsEmpty());
    EXPECT_THAT(*p.additions, IsEmpty());
    EXPECT_THAT(*p.gachaWeights, IsEmpty());
    EXPECT_TRUE(PerkItemData::FromJSONString(R"({"additions":null})").additions.has_value());
    EXPECT_TRUE(PerkItemData::FromJSONString(std::nullopt).gachaWeights.has_value());

    PerkItemData q = PerkItemData::FromJSONString(
        R"({"additions":[{"id":1,"type":"item","additionValue":5}],"priceReductions":[{"currencyId":2,"discountValue":10}],)"
        R"("gachaWeights":[{"id":3,"type":"item","weight":4}]})");
    EXPECT_EQ(q.additions->at(0).additionValue, "5");
    EXPECT_EQ(q.priceReductions->at(0).discountValue, 10);
    EXPECT_EQ(q.gachaWeights->at(0).weight, 4);

    EXPECT_EQ(PerkItemData::listToJSON(std::nullopt), std::nullopt);
    EXPECT_EQ(PerkItemData::listToJSON(std::vector<PerkItemData>{}), "[]");
}

TEST(PlayerDataRecords, PayloadRecords) {
    PlayerDataUpdatedData d = PlayerDataUpdatedData::FromJSONString(
        R"({"reason":"Purchase","bundleId":12,"perkItems":[{"name":"p"}],"items":[{"id":7,"amount":3}],)"
        R"("currencies":[{"id":1,"currentBalance":50}]})");
    EXPECT_EQ(d.reason, "Purchase");
    EXPECT_EQ(d.bundleId, 12);
    EXPECT_EQ(d.perkItems->at(0).name, "p");
    EXPECT_EQ(d.items->at(0).amount, 3);
    EXPECT_FALSE(d.uniqueItems);
    EXPECT_EQ(d.currencies->at(0).currentBalance, 50);

    PlayerDataNewUniqueItemInfo n =
        PlayerDataNewUniqueItemInfo::FromJSONString(R"({"uniquePlayerItem":{"id":7,"uniqueId":"u"},"tierId":2})");
    ASSERT_TRUE(n.uniquePlayerItem);
    EXPECT_EQ(n.uniquePlayerItem->uniqueId, "u");
    EXPECT_EQ(n.tierId, 2);
    EXPECT_FALSE(PlayerDataNewUniqueItemInfo::FromJSONString(R"({"uniquePlayerItem":null})").uniquePlayerItem);
}

}  // namespace
