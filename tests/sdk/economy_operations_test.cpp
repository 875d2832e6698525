// The economy, event and account operations against the fake's signature table: each one's log
// line, its one native call with the arguments in order, its neutral result, and the ones that
// build JSON texts, refuse bad ids or convert numbers.
#include <cmath>
#include <functional>
#include <stdexcept>

#include "sdk/nativeextensions/sdk/helpers/gamedata/BrindlexGameDataHelper.hpp"
#include "sdk/nativeextensions/sdk/helpers/playerdata/PlayerDataHelper.hpp"
#include "tests/sdk/economy_cases.hpp"
#include "tests/sdk/facade_fixture.hpp"

namespace kittest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using sdk::Brindlex;
using sdk::helpers::playerdata::UniquePlayerItem;

// What an operation gave back: nothing, a text (or none), a flag, a number or a unique item.
using Result = std::variant<std::monostate, std::optional<std::string>, bool, double, std::shared_ptr<UniquePlayerItem>>;

// One row per operation, shared by the call test, the unsupported-platform test and
// economyOperationNames(). A row added to the table is therefore run by both tests and counted in
// the catalogue-wide check.
struct OpCase {
    // Also the source of the expected native name, so it has to match the operation's spelling
    // exactly apart from the case of the first letter.
    const char* op;
    std::function<Result(Brindlex&)> run;
    // Kept apart from op because the two can differ: getFirebaseInstanceId logs the tag
    // requestFirebaseRemoteConfig.
    const char* log;
    // The full text of the native call, or null where the argument is a long document that other
    // tests compare. With null, only the native name is checked.
    const char* call;
    // Its alternative matters as well as its value: the unsupported-platform test compares the
    // variant index first.
    Result neutral;  // when the kit is absent
};

// Adapts an operation without a result to the table's signature by returning monostate. The
// callable is captured by copy, so it outlives the temporary lambda passed in.
template <class F>
std::function<Result(Brindlex&)> none(F f) {
    return [f](Brindlex& b) -> Result {
        f(b);
        return std::monostate{};
    };
}

// Builds an item whose amount 2, delta 1 and status "new" reappear in the expected documents,
// because those fields are taken from the item and not from the catalogue.
std::shared_ptr<UniquePlayerItem> uniqueItem(int32_t id, std::optional<std::string> uniqueId) {
    return std::make_shared<UniquePlayerItem>(id, "sword", 1, 2, 1, std::nullopt, std::nullopt, std::nullopt,
                                              std::nullopt, false, std::nullopt, std::nullopt, 0, true, uniqueId,
                                              "new", std::nullopt);
}

// The document sent for an item that the catalogue does not hold. The five unique keys at the end
// come from the item u-1, while the rest are defaults: the name is null although the item is
// called "sword". It is compared as text, so the order of the keys counts.
const char* kNoDoc = R"({"id":0,"name":null,"initialValue":0,"type":0,"reportingName":null,"imageUrl":null,)"
                     R"("displayName":null,"displayDescription":null,"isGacha":false,"content":null,)"
                     R"("properties":null,"limit":0,"isUnique":false,"uniqueId":"u-1","amount":2,"delta":1,)"
                     R"("status":"new","uniqueProperties":null})";

const std::vector<OpCase>& cases() {
    using B = Brindlex&;
    // The neutral value of the text operations is an absent text. It needs its own type here,
    // since a bare {} in a row means monostate and would fail the index comparison.
    const Result text = std::optional<std::string>{};
    // Optional arguments that are left out appear as none in the call text, with one exception:
    // UserLogin without its last argument sends the JSON text "null". An empty perk list is not
    // left out either and is sent as "[]". The id for CreateUniqueItem contains a tab, which the
    // blank check lets through and the call text shows as \t. The table is built once, at the
    // first use.
    static const std::vector<OpCase> table{
        {"AddCurrencyToWallet", none([](B b) { b.AddCurrencyToWallet(3, 10, "Gift", "shop"); }),
         "AddCurrencyToWallet", R"(ffiAddCurrencyToWallet(3, 10, "Gift", "shop", none, none))", {}},
        {"SubtractCurrencyFromWallet",
         none([](B b) { b.SubtractCurrencyFromWallet(3, 4, "Spend", "shop", "details", "t-1"); }),
         "SubtractCurrencyFromWallet", R"(ffiSubtractCurrencyFromWallet(3, 4, "Spend", "shop", "details", "t-1"))",
         {}},
        {"AddItemToInventory", none([](B b) { b.AddItemToInventory(7, 1, "Gift", "level"); }), "AddItemToInventory",
         R"(ffiAddItemToInventory(7, 1, "Gift", "level", none, none))", {}},
        {"SubtractItemFromInventory", none([](B b) { b.SubtractItemFromInventory(7, 1, "Use", "level", "d"); }),
         "SubtractItemFromInventory", R"(ffiSubtractItemFromInventory(7, 1, "Use", "level", "d", none))", {}},
        {"SetCurrencyLimit", none([](B b) { b.SetCurrencyLimit(3, 999); }), "SetCurrencyLimit",
         "ffiSetCurrencyLimit(3, 999)", {}},
        {"SetItemLimit", none([](B b) { b.SetItemLimit(7, 5); }), "SetItemLimit", "ffiSetItemLimit(7, 5)", {}},
        {"ResetPlayerData", none([](B b) { b.ResetPlayerData(); }), "ResetPlayerData", "ffiResetPlayerData()", {}},
        {"ResetInventory", none([](B b) { b.ResetInventory(); }), "ResetInventory", "ffiResetInventory()", {}},
        {"ResetWallet", none([](B b) { b.ResetWallet(); }), "ResetWallet", "ffiResetWallet()", {}},
        {"UpdatePlayerData", none([](B b) { b.UpdatePlayerData(); }), "UpdatePlayerData", "ffiUpdatePlayerData()",
         {}},
        {"CreateUniqueItem", [](B b) -> Result { return b.CreateUniqueItem(7, "u\t1"); }, "CreateUniqueItem",
         R"(ffiCreateUniqueItem(7, "u\t1"))", std::shared_ptr<UniquePlayerItem>()},
        {"AddUniqueItemToInventory",
         none([](B b) { b.AddUniqueItemToInventory(uniqueItem(99, "u-1"), "Gift", "shop", std::nullopt, "t"); }),
         "AddUniqueItemToInventory", nullptr, {}},
        {"UpdateUniqueItemFromInventory",
         none([](B b) { b.UpdateUniqueItemFromInventory(uniqueItem(99, "u-1"), "Gift", "shop", std::nullopt, "t"); }),
         "UpdateUniqueItemFromInventory", nullptr, {}},
        {"RemoveUniqueItemFromInventory",
         none([](B b) { b.RemoveUniqueItemFromInventory(nullptr, "Sell", "shop", "d", "t"); }),
         "RemoveUniqueItemFromInventory", R"(ffiRemoveUniqueItemFromInventory(none, "Sell", "shop", "d", "t"))", {}},
        {"BuyBundle", none([](B b) { b.BuyBundle(12, "Purchase", "shop"); }), "BuyBundle",
         R"(ffiBuyBundle(12, "Purchase", "shop", none, none, none))", {}},
        {"OpenGacha", none([](B b) { b.OpenGacha(5, "Gacha", "shop", "d", std::vector<sdk::data::playerdata::PerkItemData>{}); }),
         "OpenGacha", R"(ffiOpenGacha(5, "Gacha", "shop", "d", "[]"))", {}},
        {"ShowHelpCenterWebview", none([](B b) { b.ShowHelpCenterWebview("https://help", std::nullopt); }),
         "ShowHelpCenterWebview", R"(ffiShowHelpCenterWebview("https://help", none))", {}},
        {"ClaimToken", none([](B b) { b.ClaimToken("tok", "coins"); }), "ClaimToken",
         R"(ffiClaimToken("tok", "coins"))", {}},
        {"RequestLiveEvent", none([](B b) { b.RequestLiveEvent(); }), "RequestLiveEvent", "ffiRequestLiveEvent()",
         {}},
        {"OpenLiveEvent", none([](B b) { b.OpenLiveEvent(); }), "OpenLiveEvent", "ffiOpenLiveEvent()", {}},
        {"GetLiveEventConfig", [](B b) -> Result { return b.GetLiveEventConfig(); }, "GetLiveEventConfig",
         "ffiGetLiveEventConfig()", text},
        {"GetLiveEventStartDate", [](B b) -> Result { return b.GetLiveEventStartDate(); }, "GetLiveEventStartDate",
         "ffiGetLiveEventStartDate()", -1.0},
        {"GetLiveEventEndDate", [](B b) -> Result { return b.GetLiveEventEndDate(); }, "GetLiveEventEndDate",
         "ffiGetLiveEventEndDate()", -1.0},
        {"RequestTieredEvents", none([](B b) { b.RequestTieredEvents(); }), "RequestTieredEvents",
         "ffiRequestTieredEvents()", {}},
        // The two readers answer whether they gave a record: none without an answer.
        {"GetAllTieredEvents", [](B b) -> Result { return b.GetAllTieredEvents().has_value(); },
         "GetAllTieredEvents", "ffiGetAllTieredEvents()", false},
        {"GetTieredEventProgress", [](B b) -> Result { return b.GetTieredEventProgress(7).has_value(); },
         "GetTieredEventProgress", "ffiGetTieredEventProgress()", false},
        {"ShowTieredEventProgress", none([](B b) { b.ShowTieredEventProgress(7); }), "ShowTieredEventProgress",
         "ffiShowTieredEventProgress()", {}},
        {"UserLogin", none([](B b) { b.UserLogin("id-1", "facebook", "tok"); }), "UserLogin",
         R"(ffiUserLogin("id-1", "facebook", "tok", "null"))", {}},
        {"UserLogout", none([](B b) { b.UserLogout(true); }), "UserLogout", "ffiUserLogout(true)", {}},
        {"UserPlayAsGuest", none([](B b) { b.UserPlayAsGuest(); }), "UserPlayAsGuest", "ffiUserPlayAsGuest()", {}},
        {"ShowUnauthorizedDialog", none([](B b) { b.ShowUnauthorizedDialog("t", "m", "login", "guest"); }),
         "ShowUnauthorizedDialog", R"(ffiShowUnauthorizedDialog("t", "m", "login", "guest"))", {}},
        {"IsLoggedIn", [](B b) -> Result { return b.IsLoggedIn(); }, "IsLoggedIn", "ffiIsLoggedIn()", false},
        {"RequestUserData", none([](B b) { b.RequestUserData(); }), "RequestUserData", "ffiRequestUserData()", {}},
        {"MergeUserData", none([](B b) { b.MergeUserData("{}", "local"); }), "MergeUserData",
         R"(ffiMergeUserData("{}", "local"))", {}},
        {"ShowMergeConflictDialog", none([](B b) { b.ShowMergeConflictDialog("t", "m", "local", "remote"); }),
         "ShowMergeConflictDialog", R"(ffiShowMergeConflictDialog("t", "m", "local", "remote", none))", {}},
        {"ShowSyncErrorDialog", none([](B b) { b.ShowSyncErrorDialog("t", "m", "merge"); }), "ShowSyncErrorDialog",
         R"(ffiShowSyncErrorDialog("t", "m", "merge"))", {}},
        {"ShowMergeFailedDialog", none([](B b) { b.ShowMergeFailedDialog("t", "m", "retry", "{}", "remote"); }),
         "ShowMergeFailedDialog", R"(ffiShowMergeFailedDialog("t", "m", "retry", "{}", "remote"))", {}},
        {"ResetData", none([](B b) { b.ResetData(); }), "ResetData", "ffiResetData()", {}},
        {"getFirebaseInstanceId", [](B b) -> Result { return b.getFirebaseInstanceId(); },
         "requestFirebaseRemoteConfig", "ffiGetFirebaseInstanceId()", text},
        {"requestFirebaseRemoteConfig", none([](B b) { b.requestFirebaseRemoteConfig(3600); }),
         "requestFirebaseRemoteConfig", "ffiRequestFirebaseRemoteConfig(3600)", {}},
        {"setFirebaseRemoteConfigDefaults", none([](B b) { b.setFirebaseRemoteConfigDefaults(R"({"a":1})"); }),
         "setFirebaseRemoteConfigDefaults", R"(ffiSetFirebaseRemoteConfigDefaults("{\"a\":1}"))", {}},
        {"getBooleanFirebaseRemoteConfig", [](B b) -> Result { return b.getBooleanFirebaseRemoteConfig("k", "ns"); },
         "getBooleanFirebaseRemoteConfig", R"(ffiGetBooleanFirebaseRemoteConfig("k", "ns"))", false},
        {"getDoubleFirebaseRemoteConfig", [](B b) -> Result { return b.getDoubleFirebaseRemoteConfig("k", "ns"); },
         "getDoubleFirebaseRemoteConfig", R"(ffiGetDoubleFirebaseRemoteConfig("k", "ns"))", 0.0},
        {"getLongFirebaseRemoteConfig", [](B b) -> Result { return b.getLongFirebaseRemoteConfig("k", std::nullopt); },
         "getLongFirebaseRemoteConfig", R"(ffiGetLongFirebaseRemoteConfig("k", none))", 0.0},
        {"getStringFirebaseRemoteConfig", [](B b) -> Result { return b.getStringFirebaseRemoteConfig("k", "ns"); },
         "getStringFirebaseRemoteConfig", R"(ffiGetStringFirebaseRemoteConfig("k", "ns"))", text},
    };
    return table;
}

using EconomyOpsTest = KitTest;

TEST_F(EconomyOpsTest, EveryOperationMakesItsOneCall) {
    for (const OpCase& c : cases()) {
        SCOPED_TRACE(c.op);
        // The kit is fetched before the two clears, so whatever fetching it calls or logs is not
        // counted against the operation.
        Brindlex& b = kit();
        fake->clearCalls();
        runtime.log.clear();
        c.run(b);
        EXPECT_THAT(debugLines(), ElementsAre(tagged(c.log)));
        // Stops the test unless there is exactly one call, since the lines below index it.
        ASSERT_EQ(nativeCalls().size(), 1u);
        if (c.call) {
            EXPECT_EQ(nativeCalls()[0], c.call);
        }
        // Each call is the operation's own: "ffi" and the name with a capital first letter.
        std::string native = c.op;
        // getFirebaseInstanceId, for example, becomes GetFirebaseInstanceId. The cast to unsigned
        // char is needed because toupper is undefined for negative values.
        native[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(native[0])));
        // The 4 stands for "ffi" and the opening parenthesis. Including the parenthesis keeps a
        // longer name with the same beginning from passing.
        EXPECT_EQ(nativeCalls()[0].substr(0, native.size() + 4), "ffi" + native + "(");
    }
}

TEST_F(EconomyOpsTest, UnsupportedPlatformGivesNeutralResultsSilently) {
    // Chosen before the first kit() in this test, so every operation below runs without native
    // support.
    platform("none");
    for (const OpCase& c : cases()) {
        SCOPED_TRACE(c.op);
        Result r = c.run(kit());
        // Equal indexes mean that the result is of the expected kind; only then can std::get on
        // the neutral value below not throw. A monostate result needs no further check.
        ASSERT_EQ(r.index(), c.neutral.index());
        if (auto* d = std::get_if<double>(&r)) {
            // The neutral numbers differ: -1 for the live-event dates and 0 for the remote values.
            EXPECT_EQ(*d, std::get<double>(c.neutral));
        }
        if (auto* t = std::get_if<std::optional<std::string>>(&r)) {
            // No text at all, as distinct from an empty one.
            EXPECT_FALSE(t->has_value());
        }
        if (auto* f = std::get_if<bool>(&r)) {
            EXPECT_FALSE(*f);
        }
        if (auto* u = std::get_if<std::shared_ptr<UniquePlayerItem>>(&r)) {
            EXPECT_EQ(*u, nullptr);
        }
    }
    // A blank in the id is not even looked at without the kit.
    EXPECT_EQ(kit().CreateUniqueItem(1, "a b"), nullptr);
    // Checked once for the whole table: without support an operation writes not even its own log
    // line, so the platform is tested before anything is logged.
    EXPECT_THAT(fake->calls(), IsEmpty());
    EXPECT_THAT(debugLines(), IsEmpty());
}

TEST_F(EconomyOpsTest, CreateUniqueItemRefusesABlankBeforeAnyCall) {
    try {
        // Together with the checks after the catch, this fixes the order of steps: the operation
        // logs its name, then refuses the id, and the native side is not reached.
        kit().CreateUniqueItem(7, "my sword");
        // Without this line the test would pass when nothing is thrown.
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "UniqueId cannot contain whitespace, for uniqueId: my sword");
    }
    EXPECT_THAT(nativeCalls(), IsEmpty());
    EXPECT_THAT(debugLines(), ElementsAre(tagged("CreateUniqueItem")));

    // A line break passes, and no id at all is sent as none.
    kit().CreateUniqueItem(7, "a\nb");
    kit().CreateUniqueItem(7, std::nullopt);
    EXPECT_THAT(nativeCalls(), ElementsAre(R"(ffiCreateUniqueItem(7, "a\nb"))", "ffiCreateUniqueItem(7, none)"));
}

TEST_F(EconomyOpsTest, CreateUniqueItemReadsTheAnswer) {
    // No answer: an item of defaults, not none.
    std::shared_ptr<UniquePlayerItem> empty = kit().CreateUniqueItem(7, "u-1");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Id, 0);
    EXPECT_EQ(empty->Amount, 0);
    EXPECT_EQ(empty->Name, std::nullopt);
    EXPECT_EQ(empty->UniqueId, std::nullopt);
    EXPECT_TRUE(empty->Content.empty());

    // The answer repeats the requested id and fills fields of each kind: numbers, texts, a flag, a
    // content list and a nested object.
    fake->answer("ffiCreateUniqueItem",
                 std::string(R"({"id":7,"name":"sword","type":2,"amount":1,"delta":1,"reportingName":"Sword",)"
                             R"("content":[{"id":1,"weight":5}],"properties":{"p":1},"isUnique":true,)"
                             R"("uniqueId":"u-1","status":"created","uniqueProperties":{"level":3}})"));
    std::shared_ptr<UniquePlayerItem> item = kit().CreateUniqueItem(7, "u-1");
    EXPECT_EQ(item->Id, 7);
    EXPECT_EQ(item->Name, "sword");
    EXPECT_EQ(item->Type, 2);
    EXPECT_EQ(item->Amount, 1);
    EXPECT_EQ(item->ReportingName, "Sword");
    ASSERT_EQ(item->Content.size(), 1u);
    EXPECT_EQ(item->Content[0].GetWeight(), 5);
    EXPECT_TRUE(item->IsUnique);
    EXPECT_EQ(item->UniqueId, "u-1");
    EXPECT_EQ(item->Status, "created");
    ASSERT_TRUE(item->UniqueProperties);
    // The unique properties stay a JSON value, so they are compared by writing them back to text.
    EXPECT_EQ(rt::json::write(*item->UniqueProperties), R"({"level":3})");

    // A malformed answer: defaults and the reader's line.
    fake->answer("ffiCreateUniqueItem", std::string("{oops"));
    runtime.log.clear();
    // Malformed text gives the same default item as no answer; only the log tells them apart, with
    // the operation's line and the reader's.
    EXPECT_EQ(kit().CreateUniqueItem(7, "u-1")->Id, 0);
    EXPECT_EQ(debugLines().size(), 2u);
}

// A catalogue with one item, built by the second start-up stage.
class UniqueDocumentTest : public KitTest {
protected:
    // The answer has to be in place before Init, which builds the catalogue from it. The calls
    // made during start-up are then cleared, so that firstArgument() finds just the one made by
    // the test.
    void SetUp() override {
        fake->answer("ffiGetBrindlexGameData",
                     std::string(R"({"items":[{"id":7,"name":"sword","initialValue":4,"type":2,"reportingName":"Sw",)"
                                 R"("imageUrl":"https://i/7.png","displayName":"Sword","displayDescription":"Sharp",)"
                                 R"("isGacha":true,"content":[{"id":1,"type":"coin","amount":2,"weight":3,)"
                                 R"("position":4,"imageUrl":"c.png"},{"id":2}],"properties":{"rare":true},)"
                                 R"("limit":9,"isUnique":true}]})"));
        kit().Init(false, false, false, 0, false);
        fake->clearCalls();
    }
    // Parses the first argument of the single call with this name. If there was no call, at()
    // throws, and if the argument was none, std::get does, so the test fails instead of reading a
    // value that is not there.
    rt::json::Value firstArgument(const char* call) {
        auto calls = fake->callsOf(call);
        EXPECT_EQ(calls.size(), 1u);
        return *rt::json::parse(std::get<std::string>(calls.at(0).args.at(0))).value;
    }
};

TEST_F(UniqueDocumentTest, TheDocumentHoldsTheCatalogueValuesAndTheItemsOwn) {
    auto item = uniqueItem(7, "u-7");
    item->Name = "renamed";  // the catalogue's values stand, not the item's
    // Unlike the name, the unique properties belong to the item and go into the document as they
    // are.
    item->UniqueProperties = rt::json::parse(R"({"level":2})").value;
    kit().AddUniqueItemToInventory(item, "Gift", "shop", "d", "t");
    // The name is "sword" and not "renamed", which shows that the catalogue entry is used. The
    // second content entry had only an id in the answer, so its type and image come out as null
    // and its numbers as 0.
    EXPECT_EQ(rt::json::write(firstArgument("ffiAddUniqueItemToInventory")),
              R"({"id":7,"name":"sword","initialValue":0,"type":2,"reportingName":"Sw","imageUrl":"https://i/7.png",)"
              R"("displayName":"Sword","displayDescription":"Sharp","isGacha":true,"content":[)"
              R"({"id":1,"type":"coin","amount":2,"weight":3,"position":4,"imageUrl":"c.png"},)"
              R"({"id":2,"type":null,"amount":0,"weight":0,"position":0,"imageUrl":null}],"properties":{"rare":true},)"
              R"("limit":9,"isUnique":true,"uniqueId":"u-7","amount":2,"delta":1,"status":"new",)"
              R"("uniqueProperties":{"level":2}})");
    // The first argument is left open because it was compared just above; reason, location,
    // details and transaction follow in the order given.
    EXPECT_THAT(fake->callsOf("ffiAddUniqueItemToInventory")[0].args,
                ElementsAre(::testing::_, rt::ExtValue(std::string("Gift")), rt::ExtValue(std::string("shop")),
                            rt::ExtValue(std::string("d")), rt::ExtValue(std::string("t"))));

    kit().RemoveUniqueItemFromInventory(item, "Sell", "shop", std::nullopt, std::nullopt);
    // For an item in the catalogue, removal sends a document too, with the item's unique id in it.
    EXPECT_EQ(firstArgument("ffiRemoveUniqueItemFromInventory").get("uniqueId")->asString(), "u-7");
}

TEST_F(UniqueDocumentTest, AnItemOutsideTheCatalogue) {
    // Added or updated: defaults under every key but the five unique ones.
    kit().AddUniqueItemToInventory(uniqueItem(99, "u-1"), "Gift", "shop", std::nullopt, std::nullopt);
    // An update follows the same rule as an addition, so both calls are compared with the same
    // text.
    kit().UpdateUniqueItemFromInventory(uniqueItem(99, "u-1"), "Gift", "shop", std::nullopt, std::nullopt);
    EXPECT_EQ(rt::json::write(firstArgument("ffiAddUniqueItemToInventory")), kNoDoc);
    EXPECT_EQ(rt::json::write(firstArgument("ffiUpdateUniqueItemFromInventory")), kNoDoc);
    // Removed: no document at all.
    kit().RemoveUniqueItemFromInventory(uniqueItem(99, "u-1"), "Sell", "shop", std::nullopt, std::nullopt);
    // back() picks the latest call, since the addition and the update are in the list as well.
    EXPECT_EQ(nativeCalls().back(), R"(ffiRemoveUniqueItemFromInventory(none, "Sell", "shop", none, none))");
}

TEST_F(UniqueDocumentTest, NothingToAddOrUpdateIsRefused) {
    // Adding and updating need an item and throw without one, whereas removal accepts a null item
    // and sends none, as its row in the table shows.
    EXPECT_THROW(kit().AddUniqueItemToInventory(nullptr, "Gift", "shop", std::nullopt, std::nullopt),
                 std::invalid_argument);
    EXPECT_THROW(kit().UpdateUniqueItemFromInventory(nullptr, "Gift", "shop", std::nullopt, std::nullopt),
                 std::invalid_argument);
    EXPECT_THAT(nativeCalls(), IsEmpty());
    // Looks for the line among others, because the log is not cleared after start-up. It also
    // shows that the name is logged before the refusal.
    EXPECT_THAT(debugLines(), ::testing::Contains(tagged("AddUniqueItemToInventory")));
}

TEST_F(EconomyOpsTest, BeforeAnyCatalogueTheItemIsNotFound) {
    // The precondition of this test: Init has not run, so there is no catalogue to search.
    ASSERT_EQ(kit().GameData, nullptr);
    kit().AddUniqueItemToInventory(uniqueItem(7, "u-1"), "Gift", "shop", std::nullopt, std::nullopt);
    // Id 7 is in the catalogue of the tests above, but here it gives the document of an unknown
    // item, and the call is still made.
    EXPECT_EQ(std::get<std::string>(fake->callsOf("ffiAddUniqueItemToInventory")[0].args[0]), kNoDoc);
}

TEST_F(EconomyOpsTest, PerkListsAreSentAsOneJSONArray) {
    using sdk::data::playerdata::PerkItemData;
    // additionValue is the number 5 here but leaves as the text "5" in the call below, while
    // weight and discountValue stay numbers.
    PerkItemData perk = PerkItemData::FromJSONString(
        R"({"name":"half","priceReductions":[{"currencyId":3,"discountValue":50}],)"
        R"("additions":[{"id":7,"type":"item","additionValue":5}],"gachaWeights":[{"id":2,"type":"item","weight":9}]})");
    // Three forms are told apart: an empty list is sent as "[]", a filled one as a single array,
    // and a list left out, as in the OpenGacha call, as none.
    kit().BuyBundle(12, "Purchase", "shop", std::nullopt, std::nullopt, std::vector<PerkItemData>{});
    // The second perk is a default one: it keeps its place in the array, with a null name and
    // three empty lists.
    kit().BuyBundle(12, "Purchase", "shop", "d", "t", std::vector<PerkItemData>{perk, PerkItemData{}});
    kit().OpenGacha(5, "Gacha", "shop");
    EXPECT_THAT(nativeCalls(),
                ElementsAre(R"(ffiBuyBundle(12, "Purchase", "shop", none, none, "[]"))",
                            R"(ffiBuyBundle(12, "Purchase", "shop", "d", "t", )"
                            R"("[{\"name\":\"half\",\"priceReductions\":[{\"currencyId\":3,\"discountValue\":50}],)"
                            R"(\"additions\":[{\"id\":7,\"type\":\"item\",\"additionValue\":\"5\"}],)"
                            R"(\"gachaWeights\":[{\"id\":2,\"type\":\"item\",\"weight\":9}]},)"
                            R"({\"name\":null,\"priceReductions\":[],\"additions\":[],\"gachaWeights\":[]}]"))",
                            R"(ffiOpenGacha(5, "Gacha", "shop", none, none))"));
}

TEST_F(EconomyOpsTest, JSONArgumentsOfHelpCentreAndLogin) {
    kit().ShowHelpCenterWebview("https://help", rt::json::parse(R"(["billing","vip"])").value);
    kit().UserLogin("id-1", "facebook", "tok", rt::json::parse(R"({"nonce":"n"})").value);
    // A JSON value that is a plain text is still written as JSON, so it arrives with its own
    // quotes inside the argument.
    kit().UserLogin("id-1", "facebook", "tok", rt::json::Value("plain"));
    EXPECT_THAT(nativeCalls(), ElementsAre(R"(ffiShowHelpCenterWebview("https://help", "[\"billing\",\"vip\"]"))",
                                           R"(ffiUserLogin("id-1", "facebook", "tok", "{\"nonce\":\"n\"}"))",
                                           R"(ffiUserLogin("id-1", "facebook", "tok", "\"plain\""))"));
    // The token is a credential: it reaches the native half only, never a log or trace line.
    for (const std::string& line : debugLines()) EXPECT_EQ(line.find("tok"), std::string::npos) << line;
    // The quotes are part of the search, so the trace is checked for the token as a whole text and
    // not for these three letters inside a longer word.
    for (const std::string& line : rt::current().trace.lines()) EXPECT_EQ(line.find("\"tok\""), std::string::npos) << line;
}

TEST_F(EconomyOpsTest, ClaimedTokenStaysOutOfTheTrace) {
    // A distinctive text, so that a match in the trace could only be the token itself.
    kit().ClaimToken("reward-secret", "coins");
    EXPECT_THAT(nativeCalls(), ElementsAre(R"(ffiClaimToken("reward-secret", "coins"))"));
    for (const std::string& line : rt::current().trace.lines())
        EXPECT_EQ(line.find("reward-secret"), std::string::npos) << line;
}

TEST_F(EconomyOpsTest, NumberAnswers) {
    const double nan = std::nan("");
    struct Case {
        rt::ExtValue answer;
        double date;      // the live-event dates read the answer itself
        double remote;    // the remote values take it as text first
    };
    // Blanks around a number are ignored, an empty text counts as 0, and a text that is no number
    // gives NaN. Numbers that come as numbers reach the dates unchanged, but the remote values
    // read text only and give 0 for 12.5 and for 9. No answer gives 0 for the dates as well, not
    // the -1 of a platform without the kit.
    const std::vector<Case> table{
        {std::string(""), 0, 0},
        {std::string("abc"), nan, nan},
        {std::string(" 42 "), 42, 42},
        {std::string("-1.5e3"), -1500, -1500},
        {rt::ExtValue(), 0, 0},
        {12.5, 12.5, 0},
        {int32_t{9}, 9, 0},
        {true, 0, 0},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(rt::describe(c.answer));
        // All four native functions get the same answer, so one row checks both ways of reading
        // it.
        for (const char* call : {"ffiGetLiveEventStartDate", "ffiGetLiveEventEndDate",
                                 "ffiGetDoubleFirebaseRemoteConfig", "ffiGetLongFirebaseRemoteConfig"})
            fake->answer(call, c.answer);
        // NaN is not equal to itself, so an expected NaN has to be tested with isnan.
        auto same = [](double got, double want) { return std::isnan(want) ? std::isnan(got) : got == want; };
        EXPECT_TRUE(same(kit().GetLiveEventStartDate(), c.date));
        EXPECT_TRUE(same(kit().GetLiveEventEndDate(), c.date));
        EXPECT_TRUE(same(kit().getDoubleFirebaseRemoteConfig("k", "ns"), c.remote));
        EXPECT_TRUE(same(kit().getLongFirebaseRemoteConfig("k", "ns"), c.remote));
    }
}

TEST_F(EconomyOpsTest, TheTieredEventIdIsNotSent) {
    // Two different ids lead to identical calls; the argument has no effect on what the native
    // side receives.
    kit().ShowTieredEventProgress(7);
    kit().ShowTieredEventProgress(8);
    kit().GetTieredEventProgress(7);
    kit().GetTieredEventProgress(8);
    EXPECT_THAT(nativeCalls(), ElementsAre("ffiShowTieredEventProgress()", "ffiShowTieredEventProgress()",
                                           "ffiGetTieredEventProgress()", "ffiGetTieredEventProgress()"));
}

TEST_F(EconomyOpsTest, TieredEventAnswers) {
    struct Case {
        std::optional<std::string> answer;
        std::optional<std::vector<int32_t>> ids;  // none: no list
    };
    // Only a missing answer gives no list. A null entry keeps its place with id 0, an object is
    // read as the list of its values, and a number, a null or a malformed text gives an empty
    // list.
    const std::vector<Case> table{
        {std::nullopt, std::nullopt},
        {"[]", std::vector<int32_t>{}},
        {R"([{"id":3,"name":"spring"},null,{"id":4}])", std::vector<int32_t>{3, 0, 4}},
        {R"({"a":{"id":5},"b":{"id":6}})", std::vector<int32_t>{5, 6}},
        {"42", std::vector<int32_t>{}},
        {"null", std::vector<int32_t>{}},
        {"{oops", std::vector<int32_t>{}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.answer ? *c.answer : "none");
        fake->answer("ffiGetAllTieredEvents", c.answer ? rt::ExtValue(*c.answer) : rt::ExtValue());
        // Cleared after the answer is set and before the call, so index 0 below is the operation's
        // own line.
        runtime.log.clear();
        auto events = kit().GetAllTieredEvents();
        ASSERT_EQ(events.has_value(), c.ids.has_value());
        if (!events) {
            EXPECT_THAT(debugLines(), ElementsAre(tagged("GetAllTieredEvents")));
            // Without a list there are no ids to compare, and dereferencing c.ids would be
            // invalid.
            continue;
        }
        std::vector<int32_t> ids;
        for (const auto& e : *events) ids.push_back(e.id);
        EXPECT_EQ(ids, *c.ids);
        // The answer itself is the second line.
        ASSERT_GE(debugLines().size(), 2u);
        // Written before any parsing result matters: even malformed text is logged as it came. The
        // check above asks for at least two lines because such a text can add the reader's.
        EXPECT_EQ(debugLines()[1], tagged(*c.answer));
    }

    fake->answer("ffiGetTieredEventProgress", std::string(R"({"tieredEventId":7,"currentAmount":12})"));
    auto progress = kit().GetTieredEventProgress(7);
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->tieredEventId, 7);
    EXPECT_EQ(progress->currentAmount, 12);
    fake->answer("ffiGetTieredEventProgress", std::string("{oops"));
    // Malformed text gives a record of defaults, whereas no answer, tested next, gives no record.
    // Callers can therefore not take a present record as proof of a readable answer.
    EXPECT_EQ(kit().GetTieredEventProgress(7)->tieredEventId, 0);
    fake->answer("ffiGetTieredEventProgress", rt::ExtValue());
    EXPECT_FALSE(kit().GetTieredEventProgress(7).has_value());
}

TEST_F(EconomyOpsTest, NativeErrorsReachTheCaller) {
    // Makes the native call itself fail. The facade does not swallow the error or turn it into a
    // neutral result.
    fake->fail("ffiBuyBundle", "boom");
    EXPECT_THROW(kit().BuyBundle(1, "r", "l"), std::runtime_error);
}

}  // namespace

const std::vector<std::string>& economyOperationNames() {
    // The lambda runs once, at the first call, and copies the op names in table order. The vector
    // is static, so the returned reference stays valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const OpCase& c : cases()) out.push_back(c.op);
        return out;
    }();
    return names;
}

}  // namespace kittest
