// The player-data helper, its wallet and inventory: refreshes from the two documents, queries,
// every change forwarded to the native half, and the pump's refresh before dispatch.
#include "sdk/nativeextensions/sdk/helpers/playerdata/PlayerDataHelper.hpp"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.hpp"
#include "tests/sdk/facade_fixture.hpp"

namespace kittest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using sdk::constants::SDKEvents;
using sdk::helpers::playerdata::PlayerDataHelper;

// Built for the edge cases: id 5 appears twice, with balances 10 and 20, to show which record
// wins, and id 6 holds -1, the same value a query gives for a missing currency.
const char* kWallet = R"({"currencies":[{"id":5,"currentBalance":10,"delta":1,"overflow":2,"name":"gold",)"
                      R"("type":1,"imageUrl":"g.png","displayName":"Gold","displayDescription":"d","limit":99},)"
                      R"({"id":5,"currentBalance":20},{"id":6,"currentBalance":-1}],"offset":0,"logic":"CLIENT"})";
// Item 7 appears twice, with amounts 3 and 9. Item 8 is the only gacha, and id 9 exists only among
// the unique items, where it has no uniqueId.
const char* kInventory =
    R"({"items":[{"id":7,"amount":3,"delta":1,"value":4,"overflow":5,"name":"sword","reportingName":"Sw",)"
    R"("properties":{"rare":true},"content":[{"id":1,"weight":5}]},{"id":8,"amount":1,"isGacha":true},)"
    R"({"id":7,"amount":9}],)"
    R"("uniqueItems":[{"id":7,"uniqueId":"u-1","amount":1,"status":"new","uniqueProperties":{"level":2}},)"
    R"({"id":9}],"offset":0,"logic":"CLIENT"})";

class PlayerDataTest : public KitTest {
protected:
    // Sets what the native half will answer at the next read; an absent argument becomes an empty
    // ExtValue. A helper that already exists keeps its snapshot until it is refreshed.
    void documents(std::optional<std::string> wallet, std::optional<std::string> inventory) {
        fake->answer("ffiGetWallet", wallet ? rt::ExtValue(*wallet) : rt::ExtValue());
        fake->answer("ffiGetInventory", inventory ? rt::ExtValue(*inventory) : rt::ExtValue());
    }
};

// Covers no document, only the wallet and only the inventory. One of the two is not enough, so
// both members stay null and the queries fall back to -1, false, null or an empty list.
TEST_F(PlayerDataTest, WithoutBothDocumentsThereIsNoSnapshot) {
    for (auto [wallet, inventory] : {std::pair<const char*, const char*>{nullptr, nullptr}, {kWallet, nullptr},
                                     {nullptr, kInventory}}) {
        // The null check comes first because a std::string must not be built from a null pointer.
        documents(wallet ? std::optional<std::string>(wallet) : std::nullopt,
                  inventory ? std::optional<std::string>(inventory) : std::nullopt);
        fake->clearCalls();
        // The constructor itself reads both documents, and it asks for the inventory even when the
        // wallet was missing.
        PlayerDataHelper helper;
        EXPECT_THAT(nativeCalls(), ElementsAre("ffiGetWallet()", "ffiGetInventory()"));  // in this order
        EXPECT_EQ(helper.Wallet, nullptr);
        EXPECT_EQ(helper.Inventory, nullptr);
        EXPECT_EQ(helper.GetCurrencyBalance(5), -1);
        EXPECT_EQ(helper.GetItemAmount(7), -1);
        EXPECT_FALSE(helper.InventoryHasItem(7));
        EXPECT_EQ(helper.GetItem(7), nullptr);
        // Without a snapshot even a query for an absent unique id is false. With one, the same
        // query can find a record that has no unique id.
        EXPECT_FALSE(helper.InventoryHasUniquePlayerItem(std::nullopt));
        EXPECT_EQ(helper.GetUniqueItem("u-1"), nullptr);
        EXPECT_THAT(helper.GetGachas(), IsEmpty());
    }
}

TEST_F(PlayerDataTest, QueriesAnswerTheFirstMatch) {
    documents(kWallet, kInventory);
    PlayerDataHelper helper;
    // The first record with id 5 has 10 and the second 20. The balances are neither summed nor
    // taken from the last record.
    EXPECT_EQ(helper.GetCurrencyBalance(5), 10);
    EXPECT_EQ(helper.GetCurrencyBalance(6), -1);  // a balance of -1 reads as a missing currency
    EXPECT_EQ(helper.GetCurrencyBalance(4), -1);
    EXPECT_EQ(helper.GetItemAmount(7), 3);
    EXPECT_EQ(helper.GetItemAmount(1), -1);
    EXPECT_TRUE(helper.InventoryHasItem(8));
    EXPECT_FALSE(helper.InventoryHasItem(9));  // a unique item is no item
    EXPECT_EQ(helper.GetItem(7)->Name, "sword");
    EXPECT_TRUE(helper.InventoryHasUniquePlayerItem("u-1"));
    EXPECT_FALSE(helper.InventoryHasUniquePlayerItem("U-1"));
    EXPECT_TRUE(helper.InventoryHasUniquePlayerItem(std::nullopt));  // the second has no unique id
    // An absent id matches the first record that has no uniqueId, which is the second one, with Id
    // 9.
    EXPECT_EQ(helper.GetUniqueItem(std::nullopt)->Id, 9);

    auto gachas = helper.GetGachas();
    ASSERT_EQ(gachas.size(), 1u);
    EXPECT_EQ(gachas[0]->Id, 8);
    // gachas is the test's own list, so emptying it must leave the helper's data alone.
    gachas.clear();
    EXPECT_EQ(helper.GetGachas().size(), 1u);
    // Three items, because the repeated id 7 is kept as a record of its own and only the queries
    // stop at the first.
    EXPECT_EQ(helper.Inventory->GetItems().size(), 3u);
}

TEST_F(PlayerDataTest, ObjectsCarryTheRecordsValues) {
    documents(kWallet, kInventory);
    PlayerDataHelper helper;
    const auto& gold = *helper.Wallet->GetCurrencies().at(0);
    EXPECT_EQ(gold.GetId(), 5);
    EXPECT_EQ(gold.GetName(), "gold");
    EXPECT_EQ(gold.GetType(), 1);
    EXPECT_EQ(gold.GetCurrentBalance(), 10);
    EXPECT_EQ(gold.GetDelta(), 1);
    EXPECT_EQ(gold.GetOverflow(), 2);
    EXPECT_EQ(gold.GetDisplayName(), "Gold");
    EXPECT_EQ(gold.GetDisplayDescription(), "d");
    EXPECT_EQ(gold.GetLimit(), 99);
    EXPECT_TRUE(gold.HasImage());

    const auto& sword = *helper.Inventory->GetItems().at(0);
    EXPECT_EQ(sword.GetAmount(), 3);
    EXPECT_EQ(sword.GetDelta(), 1);
    EXPECT_EQ(sword.GetValue(), 4);
    EXPECT_EQ(sword.GetOverflow(), 5);
    EXPECT_EQ(sword.ReportingName, "Sw");
    ASSERT_EQ(sword.Content.size(), 1u);
    EXPECT_EQ(sword.Content[0].GetWeight(), 5);

    const auto& unique = *helper.Inventory->GetUniqueItems().at(0);
    EXPECT_EQ(unique.Id, 7);
    EXPECT_EQ(unique.UniqueId, "u-1");
    // The unique item's own amount, not the 3 of the ordinary item that shares its id 7.
    EXPECT_EQ(unique.Amount, 1);
    EXPECT_EQ(unique.Status, "new");
    EXPECT_EQ(rt::json::write(*unique.UniqueProperties), R"({"level":2})");
    // The lists handed out are the snapshot's own.
    EXPECT_EQ(&helper.Inventory->GetItems(), &helper.Inventory->GetItems());
}

TEST_F(PlayerDataTest, TheInventoryLogsItsRecords) {
    // The wallet may be an empty object but has to be there, since without it no inventory would
    // be built and nothing logged.
    documents("{}", R"({"items":[{"id":7,"amount":2}]})");
    PlayerDataHelper helper;
    std::string line;
    // Other log lines are skipped. If no line matches, the text stays empty and the checks below
    // fail.
    for (const std::string& l : debugLines())
        if (l.find("INVENTORY 1 items: ") != std::string::npos) line = l;
    EXPECT_THAT(line, ::testing::StartsWith(tagged("INVENTORY 1 items: [{\"amount\":2,")));
    EXPECT_THAT(line, ::testing::HasSubstr("\"id\":7,"));
    EXPECT_THAT(line, ::testing::EndsWith(" uniqueItemData: null"));
}

TEST_F(PlayerDataTest, EachDocumentIsJudgedByItself) {
    documents("", kInventory);
    PlayerDataHelper helper;
    ASSERT_NE(helper.Wallet, nullptr);
    EXPECT_THAT(helper.Wallet->GetCurrencies(), IsEmpty());
    EXPECT_EQ(helper.GetItemAmount(7), 3);

    // A text that cannot be parsed still counts as a document. It replaces the earlier inventory
    // with an empty one, and the wallet is refreshed alongside it, whereas a missing document
    // would leave both as they were.
    documents(kWallet, "{oops");
    helper.RefreshData();
    EXPECT_EQ(helper.GetCurrencyBalance(5), 10);
    EXPECT_THAT(helper.Inventory->GetItems(), IsEmpty());
    EXPECT_THAT(helper.Inventory->GetUniqueItems(), IsEmpty());
}

TEST_F(PlayerDataTest, ARefreshReplacesBothWholeOrNothing) {
    documents(kWallet, kInventory);
    PlayerDataHelper helper;
    // Keeping the old objects lets the test compare identity, so it can tell a replaced snapshot
    // from one changed in place.
    auto oldWallet = helper.Wallet;
    auto oldInventory = helper.Inventory;

    // The wallet is there, the inventory is not: nothing changes, also not the wallet.
    documents(R"({"currencies":[{"id":5,"currentBalance":99}]})", std::nullopt);
    helper.UpdatePlayerData();
    EXPECT_EQ(helper.Wallet, oldWallet);
    // The new wallet offered 99, but without an inventory beside it the old balance of 10 stays.
    EXPECT_EQ(helper.GetCurrencyBalance(5), 10);

    documents(R"({"currencies":[{"id":5,"currentBalance":99}]})", R"({"items":[]})");
    helper.UpdatePlayerData();
    EXPECT_NE(helper.Wallet, oldWallet);
    EXPECT_NE(helper.Inventory, oldInventory);
    EXPECT_EQ(helper.GetCurrencyBalance(5), 99);
    EXPECT_EQ(helper.GetItemAmount(7), -1);
    // Whoever held the old snapshot keeps it.
    EXPECT_EQ(oldWallet->GetCurrencies().at(0)->GetCurrentBalance(), 10);
    EXPECT_EQ(oldInventory->GetItems().size(), 3u);
}

TEST_F(PlayerDataTest, EveryChangeIsForwardedToTheNativeHalf) {
    documents(kWallet, kInventory);
    PlayerDataHelper helper;
    // Drops the two document reads made by the constructor, so that the list starts with the first
    // change.
    fake->clearCalls();
    helper.Wallet->Add(5, 10, "Gift", "shop");
    helper.Wallet->Subtract(5, 3, "Spend", "shop", "d", "t");
    helper.Inventory->Add(7, 1, "Gift", "level");
    helper.Inventory->Subtract(7, 1, "Use", "level", "d");
    auto created = helper.Inventory->CreateUniqueItem(7);
    ASSERT_NE(created, nullptr);
    auto unique = helper.Inventory->GetUniqueItems().at(0);
    helper.Inventory->AddUniqueItemToInventory(unique, "Gift", "shop", std::nullopt, std::nullopt);
    helper.Inventory->UpdateUniqueItemFromInventory(unique, "Upgrade", "shop", std::nullopt, std::nullopt);
    // A null item is passed on as none and does not stop the call.
    helper.Inventory->RemoveUniqueItemFromInventory(nullptr, "Sell", "shop", std::nullopt, "t");
    helper.BuyBundle(12, "Purchase", "shop");
    helper.OpenGacha(8, "Gacha", "shop", "d");
    // Fixes the order and the number of calls: ten changes, ten native calls. The arguments are
    // then checked for some of them by their index in this list.
    EXPECT_THAT(fake->callNames(),
                ElementsAre("ffiAddCurrencyToWallet", "ffiSubtractCurrencyFromWallet", "ffiAddItemToInventory",
                            "ffiSubtractItemFromInventory", "ffiCreateUniqueItem", "ffiAddUniqueItemToInventory",
                            "ffiUpdateUniqueItemFromInventory", "ffiRemoveUniqueItemFromInventory", "ffiBuyBundle",
                            "ffiOpenGacha"));
    std::vector<std::string> calls = nativeCalls();
    EXPECT_EQ(calls[0], R"(ffiAddCurrencyToWallet(5, 10, "Gift", "shop", none, none))");
    EXPECT_EQ(calls[1], R"(ffiSubtractCurrencyFromWallet(5, 3, "Spend", "shop", "d", "t"))");
    EXPECT_EQ(calls[3], R"(ffiSubtractItemFromInventory(7, 1, "Use", "level", "d", none))");
    EXPECT_EQ(calls[4], "ffiCreateUniqueItem(7, none)");
    EXPECT_EQ(calls[7], R"(ffiRemoveUniqueItemFromInventory(none, "Sell", "shop", none, "t"))");
    EXPECT_EQ(calls[8], R"(ffiBuyBundle(12, "Purchase", "shop", none, none, none))");  // no perks
    EXPECT_EQ(calls[9], R"(ffiOpenGacha(8, "Gacha", "shop", "d", none))");
    // Requests only: the snapshot is unchanged.
    EXPECT_EQ(helper.GetCurrencyBalance(5), 10);
    EXPECT_EQ(helper.GetItemAmount(7), 3);

    // The same id 7 was accepted above without a second argument, so it is the text "a b" that is
    // refused.
    EXPECT_THROW(helper.Inventory->CreateUniqueItem(7, "a b"), std::invalid_argument);
}

TEST_F(PlayerDataTest, TheStartUpChainAsksForItsDocumentsInOrder) {
    documents(kWallet, kInventory);
    fake->answer("ffiGetBrindlexGameData", std::string(R"({"items":[{"id":7}]})"));
    kit().Init(true, false, false, 0, false, "{}");
    // Discards what Init has already called, so the list below holds only what the acceptance sets
    // off.
    fake->clearCalls();
    raise(SDKEvents::PRIVACY_POLICY_STATUS, R"({"accepted":true})");
    // The three documents are read before ffiInit, so the helper has its data by the time the
    // native half is started. Registration and the server time follow.
    EXPECT_THAT(nativeCalls(), ElementsAre("ffiGetBrindlexGameData()", "ffiGetWallet()", "ffiGetInventory()",
                                           R"(ffiInit(true, false, "{}"))", R"(ffiRegisterDevice("GooglePlay"))",
                                           "ffiRequestServerTime()"));
    auto helper = kit().PlayerData;
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->GetCurrencyBalance(5), 10);
    auto wallet = helper->Wallet;

    // A later acceptance refreshes the same helper with a new snapshot.
    raise(SDKEvents::PRIVACY_POLICY_STATUS, R"({"accepted":true})");
    // The helper keeps its identity, so a reference to it stays good, but a Wallet taken from it
    // earlier is now an old snapshot.
    EXPECT_EQ(kit().PlayerData, helper);
    EXPECT_NE(helper->Wallet, wallet);
}

// A listener of each player-data notification already sees the new snapshot; before the first
// second stage there is no helper, and nothing is asked for.
TEST_F(PlayerDataTest, ThePumpRefreshesBeforeItDispatches) {
    for (const char* code :
         {SDKEvents::USER_DATA_AVAILABLE, SDKEvents::PLAYER_DATA_UPDATED, SDKEvents::USER_DATA_MERGE_SUCCESSFUL}) {
        SCOPED_TRACE(code);
        // Each round starts without a facade helper left from the round before, and with a new
        // fake that has no earlier answers or calls.
        game::resetAllClassState();
        fake = ext::BrindlexFake::install(runtime.extensions);
        raise(code, "{}");
        EXPECT_THAT(nativeCalls(), IsEmpty());

        documents(kWallet, kInventory);
        kit().Init(false, false, false, 0, false);
        // Changed after Init has built the helper from the first wallet, so a balance of 42 can
        // only come from a refresh set off by the event.
        documents(R"({"currencies":[{"id":5,"currentBalance":42}]})", kInventory);
        int32_t seenBalance = 0;
        // The listener holds seenBalance by reference, and that variable ends with the round,
        // which is why the listener is removed at the end of the loop body.
        kit().addEventListener(code, this, "look", [&](rt::Event&) {
            seenBalance = kit().PlayerData->GetCurrencyBalance(5);
        });
        fake->clearCalls();
        raise(code, "{}");
        EXPECT_EQ(seenBalance, 42);
        // One event causes one refresh: each document is read once, in the usual order.
        EXPECT_THAT(nativeCalls(), ElementsAre("ffiGetWallet()", "ffiGetInventory()"));
        kit().removeListenersOf(this);
    }
}

TEST_F(PlayerDataTest, AChangeShowsOnlyAfterTheUpdateIsHandled) {
    documents(kWallet, kInventory);
    kit().Init(false, false, false, 0, false);
    auto& data = *kit().PlayerData;
    data.Wallet->Add(5, 5, "Gift", "shop");
    EXPECT_EQ(data.GetCurrencyBalance(5), 10);
    documents(R"({"currencies":[{"id":5,"currentBalance":15}]})", kInventory);
    // A tick without a notification must not read the documents, although the new wallet is
    // already waiting.
    runtime.stage.tick();
    EXPECT_EQ(data.GetCurrencyBalance(5), 10);
    raise(SDKEvents::PLAYER_DATA_UPDATED, R"({"reason":"Gift"})");
    // The 15 comes from the document set above, not from adding 5 to 10 locally. The notification
    // is what makes the helper read it.
    EXPECT_EQ(data.GetCurrencyBalance(5), 15);
}

}  // namespace
}  // namespace kittest
