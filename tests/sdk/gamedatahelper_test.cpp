// The catalogue helper: rebuilds from the catalogue document, first-match lookups, absent
// lists, shared properties, pictures, and its place in the start-up chain and the pump.
#include "sdk/nativeextensions/sdk/helpers/gamedata/BrindlexGameDataHelper.hpp"

#include <type_traits>

#include "sdk/nativeextensions/sdk/constants/SDKEvents.hpp"
#include "tests/sdk/facade_fixture.hpp"

namespace kittest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using sdk::constants::SDKEvents;
using sdk::helpers::gamedata::BrindlexGameDataHelper;
using sdk::helpers::gamedata::Item;

// The records are chosen for their edge cases: gold has no id, id 7 occurs twice, the chest's
// content ends in a null, and item 9 has no name and an empty picture address. Later tests count
// on the numbers here, such as four items of which two are gachas, so an added record changes
// their results.
const char* kCatalogue = R"({
  "currencies": [
    {"name": "gold", "type": 1, "imageUrl": "https://i/gold.png", "limit": 999, "initialValue": 5},
    {"id": 2, "name": "Gems", "displayName": "Gems", "displayDescription": "Shiny"}
  ],
  "items": [
    {"id": 7, "name": "sword", "type": 3, "isGacha": false, "properties": {"rare": true}, "reportingName": "Sw"},
    {"id": 7, "name": "second sword"},
    {"id": 8, "name": "chest", "isGacha": true,
     "content": [{"id": 1, "type": "coin", "amount": 2, "weight": 3, "position": 4, "imageUrl": "c.png"}, null]},
    {"id": 9, "isGacha": true, "imageUrl": ""}
  ],
  "bundles": [
    {"id": 12, "name": "starter", "prices": [{"currencyId": 1, "value": 100}],
     "items": [{"id": 7, "amount": 2, "type": "ITEM"}, {"id": 1, "amount": 50, "type": "CURRENCY"}],
     "imageUrl": "https://i/b.png", "properties": {"tag": "new"}}
  ],
  "shop": [
    {"name": "main", "properties": {"order": 1},
     "entries": [{"id": 12, "type": "BUNDLE", "label": "Buy", "position": 1,
                  "imageEntries": [{"name": "bg", "imageUrl": "bg.png"}]},
                 {"id": 7, "type": "ITEM"}],
     "imageEntries": [{"name": "banner", "imageUrl": "banner.png"}]}
  ]
})";

// What a lookup found, "none" included: the table below compares these texts, so a lookup that
// finds nothing fails its row instead of being dereferenced.
template <class Object>
std::string found(const std::shared_ptr<Object>& object) {
    if (!object) return "none";
    // Item exposes the fields Id and Name, while the other types go through getters. The choice
    // must be made at compile time: with a plain if, both branches would have to compile for each
    // type, and one of them would not.
    if constexpr (std::is_same_v<Object, Item>)
        return std::to_string(object->Id) + " " + object->Name.value_or("(no name)");
    else
        return std::to_string(object->GetId()) + " " + object->GetName().value_or("(no name)");
}

// Lets a test choose the catalogue text the bridge will answer with. The helper asks when it is
// constructed and again at each rebuild, so catalogue() has to come before the step under test.
class GameDataTest : public KitTest {
protected:
    // nullopt becomes an ExtValue without a text, which is not the same as "": the helper ignores
    // the first and rebuilds to an empty catalogue from the second.
    void catalogue(std::optional<std::string> text) {
        fake->answer("ffiGetBrindlexGameData", text ? rt::ExtValue(*text) : rt::ExtValue());
    }
};

// No answer is set, so the bridge gives no text. The three lists exist and are empty, and lookups
// answer null instead of failing.
TEST_F(GameDataTest, WithoutATextTheHelperIsEmptyAndSilent) {
    BrindlexGameDataHelper helper;
    // Only the request is logged. The "created" line belongs to a catalogue that was really built.
    EXPECT_THAT(debugLines(), ElementsAre(tagged("GetBrindlexGameDataFromSdk")));
    // A null Shop means that no catalogue was ever built. A catalogue without a "shop" member
    // gives a Shop with no tabs instead.
    EXPECT_EQ(helper.Shop, nullptr);
    EXPECT_THAT(*helper.Currencies, IsEmpty());
    EXPECT_THAT(*helper.Items, IsEmpty());
    EXPECT_THAT(*helper.Bundles, IsEmpty());
    // 0 and nullopt are the arguments most likely to match by accident, because an absent id reads
    // as 0 and absent names compare equal. With no records, they too must find nothing.
    EXPECT_EQ(helper.GetItemById(0), nullptr);
    EXPECT_EQ(helper.GetItemByName(std::nullopt), nullptr);
    EXPECT_EQ(helper.GetCurrencyById(0), nullptr);
    EXPECT_EQ(helper.GetBundleByName(std::nullopt), nullptr);
    EXPECT_EQ(helper.GetGachaById(0), nullptr);
    EXPECT_THAT(helper.GetAllGachas(), IsEmpty());

    // The same empty state is expected where the kit is not supported, so game code can build the
    // helper there as well.
    platform("none");
    BrindlexGameDataHelper inert;
    EXPECT_EQ(inert.Shop, nullptr);
    EXPECT_THAT(*inert.Items, IsEmpty());
}

TEST_F(GameDataTest, ObjectsCarryTheRecordsValues) {
    catalogue(kCatalogue);
    BrindlexGameDataHelper helper;
    EXPECT_EQ(debugLines().back(), tagged("Brindlex GameData created"));

    ASSERT_EQ(helper.Currencies->size(), 2u);
    const auto& gold = *(*helper.Currencies)[0];
    // Absent numbers and absent texts are treated differently: the missing id reads as 0, while
    // the missing display name below stays nullopt.
    EXPECT_EQ(gold.GetId(), 0);  // absent id
    EXPECT_EQ(gold.GetName(), "gold");
    EXPECT_EQ(gold.GetType(), 1);
    EXPECT_EQ(gold.GetLimit(), 999);
    EXPECT_EQ(gold.GetDisplayName(), std::nullopt);
    EXPECT_EQ((*helper.Currencies)[1]->GetDisplayDescription(), "Shiny");

    std::shared_ptr<Item> chest = helper.GetItemById(8);
    // The ASSERT forms end the test at once, so the lines after them may dereference the pointer
    // or index the list.
    ASSERT_NE(chest, nullptr);
    // The null element is counted too. Dropping it would shift the later elements away from their
    // positions in the document.
    ASSERT_EQ(chest->Content.size(), 2u);
    const auto& c = chest->Content[0];
    EXPECT_EQ(c.GetId(), 1);
    EXPECT_EQ(c.GetType(), "coin");
    EXPECT_EQ(c.GetAmount(), 2);
    EXPECT_EQ(c.GetWeight(), 3);
    EXPECT_EQ(c.GetPosition(), 4);
    EXPECT_EQ(c.getImageUrl(), "c.png");
    EXPECT_EQ(chest->Content[1].GetId(), 0);  // a null element: defaults in its place
    EXPECT_EQ(chest->Content[1].GetType(), std::nullopt);
    const auto sword = helper.GetItemById(7);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->ReportingName, "Sw");

    auto bundle = helper.GetBundleById(12);
    ASSERT_NE(bundle, nullptr);
    ASSERT_EQ(bundle->GetPrices().size(), 1u);
    EXPECT_EQ(bundle->GetPrices()[0].GetCurrencyId(), 1);
    EXPECT_EQ(bundle->GetPrices()[0].GetValue(), 100);
    ASSERT_EQ(bundle->GetItems().size(), 2u);
    EXPECT_EQ(bundle->GetItems()[0].GetId(), 7);
    EXPECT_EQ(bundle->GetItems()[0].GetType(), "ITEM");
    EXPECT_EQ(bundle->GetItems()[0].GetAmount(), 2);
    EXPECT_EQ(bundle->GetItems()[1].GetAmount(), 50);

    ASSERT_NE(helper.Shop, nullptr);
    ASSERT_EQ(helper.Shop->GetTabs().size(), 1u);
    const auto& tab = *helper.Shop->GetTabs()[0];
    EXPECT_EQ(tab.GetName(), "main");
    ASSERT_EQ(tab.GetEntries().size(), 2u);
    ASSERT_EQ(tab.GetImageEntries().size(), 1u);
    // The tab and its entry each have their own picture list: "banner" belongs to the tab, and
    // "bg" is found only through the entry.
    EXPECT_EQ(tab.GetImageEntries()[0].GetName(), "banner");
    EXPECT_EQ(tab.GetImageEntries()[0].GetImageUrl(), "banner.png");
    const auto& entry = *tab.GetEntries()[0];
    EXPECT_EQ(entry.GetId(), 12);
    EXPECT_EQ(entry.GetType(), "BUNDLE");
    EXPECT_EQ(entry.GetLabel(), "Buy");
    EXPECT_EQ(entry.GetPosition(), 1);
    ASSERT_EQ(entry.GetImageEntries().size(), 1u);
    EXPECT_EQ(entry.GetImageEntries()[0].GetImageUrl(), "bg.png");
    EXPECT_THAT(tab.GetEntries()[1]->GetImageEntries(), IsEmpty());  // absent list: empty
    // The entry is changed through one path and read back through a fresh walk from Shop, so the
    // getters must hand out the shop's own entries. Copies would still show id 7 and type "ITEM".
    tab.GetEntries()[1]->SetId(8);
    tab.GetEntries()[1]->SetType("GACHA");
    EXPECT_EQ(helper.Shop->GetTabs()[0]->GetEntries()[1]->GetId(), 8);
    EXPECT_EQ(helper.Shop->GetTabs()[0]->GetEntries()[1]->GetType(), "GACHA");
}

// Lookups and property getters give access to the helper's own objects, so a change made by one
// caller is seen by the next.
TEST_F(GameDataTest, PropertiesAreSharedWithTheDocument) {
    catalogue(kCatalogue);
    BrindlexGameDataHelper helper;
    auto sword = helper.GetItemById(7);
    ASSERT_NE(sword, nullptr);
    ASSERT_TRUE(sword->Properties);
    EXPECT_EQ(rt::json::write(*sword->Properties), R"({"rare":true})");
    // The object handed out is the helper's own, and its properties are one object.
    EXPECT_EQ(helper.GetItemByName("sword"), sword);
    // This compares pointers, not contents: a repeated lookup must give the very same item.
    EXPECT_EQ(helper.GetItemById(7), sword);
    // The write goes into the JSON object itself, so whoever holds this item sees the new member.
    sword->Properties->set("seen", rt::json::Value(true));
    EXPECT_TRUE(sword->Properties->has("seen"));
    const auto bundle = helper.GetBundleById(12);
    ASSERT_NE(bundle, nullptr);
    ASSERT_TRUE(bundle->GetProperties());
    EXPECT_EQ(rt::json::write(*bundle->GetProperties()), R"({"tag":"new"})");
    ASSERT_NE(helper.Shop, nullptr);
    ASSERT_EQ(helper.Shop->GetTabs().size(), 1u);
    ASSERT_TRUE(helper.Shop->GetTabs()[0]->GetProperties());
    EXPECT_EQ(rt::json::write(*helper.Shop->GetTabs()[0]->GetProperties()), R"({"order":1})");
}

// Each lookup walks its list in order and stops at the first match. Duplicates are therefore
// legal, and the later one can still be reached by its own name.
TEST_F(GameDataTest, LookupsAnswerTheFirstMatch) {
    catalogue(kCatalogue);
    BrindlexGameDataHelper helper;
    using H = BrindlexGameDataHelper&;
    // The lambdas capture nothing, so they convert to one function pointer type, and found() turns
    // items, currencies and bundles into text. That lets lookups with different result types share
    // a table. Id 0 finds gold because gold's missing id reads as 0.
    const std::pair<std::string (*)(H), const char*> lookups[] = {
        {[](H h) { return found(h.GetItemById(7)); }, "7 sword"},  // same id twice: the first
        {[](H h) { return found(h.GetItemById(9)); }, "9 (no name)"},
        {[](H h) { return found(h.GetGachaById(7)); }, "none"},  // not a gacha
        {[](H h) { return found(h.GetGachaById(8)); }, "8 chest"},
        {[](H h) { return found(h.GetGachaByName("chest")); }, "8 chest"},
        {[](H h) { return found(h.GetGachaByName("sword")); }, "none"},
        {[](H h) { return found(h.GetItemByName("second sword")); }, "7 second sword"},
        {[](H h) { return found(h.GetItemByName(std::nullopt)); }, "9 (no name)"},  // absent names are equal
        {[](H h) { return found(h.GetGachaByName(std::nullopt)); }, "9 (no name)"},
        {[](H h) { return found(h.GetItemByName("Sword")); }, "none"},  // case-sensitive
        {[](H h) { return found(h.GetCurrencyById(0)); }, "0 gold"},
        {[](H h) { return found(h.GetCurrencyById(2)); }, "2 Gems"},
        {[](H h) { return found(h.GetCurrencyByName("Gems")); }, "2 Gems"},
        {[](H h) { return found(h.GetCurrencyByName("gems")); }, "none"},
        {[](H h) { return found(h.GetBundleByName("starter")); }, "12 starter"},
        {[](H h) { return found(h.GetBundleById(12)); }, "12 starter"},
        {[](H h) { return found(h.GetBundleById(13)); }, "none"},
    };
    for (size_t i = 0; i < std::size(lookups); ++i) {
        // Several rows expect the same text, such as "none", so the row index is needed to tell
        // which one failed.
        SCOPED_TRACE(i);
        EXPECT_EQ(lookups[i].first(helper), lookups[i].second);
    }

    // The list keeps catalogue order. The first sword says false and the second has no isGacha at
    // all, and both are left out, so an absent mark counts as not a gacha.
    std::vector<std::shared_ptr<Item>> gachas = helper.GetAllGachas();
    ASSERT_EQ(gachas.size(), 2u);
    EXPECT_EQ(found(gachas[0]), "8 chest");
    EXPECT_EQ(found(gachas[1]), "9 (no name)");
    gachas.clear();  // a new list each time
    // Clearing the caller's list must not touch the catalogue: the four items are still there, and
    // the next call finds both gachas again.
    EXPECT_EQ(helper.Items->size(), 4u);
    EXPECT_EQ(helper.GetAllGachas().size(), 2u);

    // A list a caller set to absent finds nothing.
    helper.Items.reset();
    // A reset list is absent, not empty, so the lookups have to test for the list itself before
    // walking it.
    helper.Currencies.reset();
    helper.Bundles.reset();
    EXPECT_EQ(helper.GetItemById(7), nullptr);
    EXPECT_EQ(helper.GetGachaById(8), nullptr);
    EXPECT_THAT(helper.GetAllGachas(), IsEmpty());
    EXPECT_EQ(helper.GetCurrencyById(2), nullptr);
    EXPECT_EQ(helper.GetBundleById(12), nullptr);
}

// A rebuild is whole or does not happen; there is no merging. A text replaces the catalogue, no
// text leaves it alone, and an empty or malformed text empties it.
TEST_F(GameDataTest, RebuildsReplaceEverythingOrNothing) {
    catalogue(kCatalogue);
    BrindlexGameDataHelper helper;
    // The old item is held across the rebuild on purpose. The shared pointer keeps it alive after
    // the helper lets go of its list, and its values must not change.
    std::shared_ptr<Item> oldSword = helper.GetItemById(7);

    catalogue(R"({"items":[{"id":7,"name":"blade"}]})");
    // RefreshData and BrindlexGameDataHandler rebuild in the same way but close with different log
    // lines, "Refreshed" and "Updated"; the constructor says "created".
    helper.RefreshData();
    EXPECT_EQ(debugLines().back(), tagged("Brindlex GameData Refreshed"));
    EXPECT_EQ(found(helper.GetItemById(7)), "7 blade");
    EXPECT_EQ(found(oldSword), "7 sword");  // an object handed out keeps its catalogue
    // The new text has no currencies, and the old two must not linger.
    EXPECT_THAT(*helper.Currencies, IsEmpty());
    ASSERT_NE(helper.Shop, nullptr);  // no "shop": a shop without tabs
    EXPECT_THAT(helper.Shop->GetTabs(), IsEmpty());

    // No text: nothing changes and nothing is logged.
    catalogue(std::nullopt);
    // The log still holds the lines of earlier builds, so it is cleared to leave only this call's
    // own.
    runtime.log.clear();
    helper.BrindlexGameDataHandler();
    EXPECT_THAT(debugLines(), ElementsAre(tagged("GetBrindlexGameDataFromSdk")));
    // The one remaining item is the blade of the previous rebuild, not an empty list.
    EXPECT_EQ(helper.Items->size(), 1u);

    // The empty text empties the catalogue.
    catalogue("");
    // The empty text counts as an answer, unlike none: the rebuild runs, logs its closing line and
    // leaves a Shop without tabs.
    helper.BrindlexGameDataHandler();
    EXPECT_EQ(debugLines().back(), tagged("Brindlex Game Data Updated"));
    EXPECT_THAT(*helper.Items, IsEmpty());
    ASSERT_NE(helper.Shop, nullptr);
    EXPECT_THAT(helper.Shop->GetTabs(), IsEmpty());

    // A malformed text likewise, after the reader's own line.
    catalogue(kCatalogue);
    // The catalogue is filled again first. It was already empty, so without this step the check
    // after the malformed text would prove nothing.
    helper.RefreshData();
    catalogue("{oops");
    runtime.log.clear();
    helper.RefreshData();
    EXPECT_THAT(*helper.Items, IsEmpty());
    // The three lines are the request, the reader's error and the closing line of the rebuild,
    // which is why the error is looked for at index 1.
    ASSERT_EQ(debugLines().size(), 3u);
    EXPECT_THAT(debugLines()[1], ::testing::HasSubstr("Json parse error: "));
}

// GetImagePath asks for a stored path and, when there is none, requests the picture and returns
// nullopt. It keeps no note of earlier requests, so calling it on each frame would send a request
// on each frame until a path exists.
TEST_F(GameDataTest, PicturesAreAskedForEachTimeThePathIsMissing) {
    catalogue(kCatalogue);
    BrindlexGameDataHelper helper;
    // Drops the catalogue request made by the constructor, so the list below begins with the first
    // picture call.
    fake->clearCalls();
    const auto chest = helper.GetItemById(8);
    const auto empty = helper.GetItemById(9);
    const auto bundle = helper.GetBundleById(12);
    ASSERT_NE(chest, nullptr);
    ASSERT_NE(empty, nullptr);
    ASSERT_NE(bundle, nullptr);
    ASSERT_FALSE(helper.Currencies->empty());
    // The chest has no picture address, yet both calls are still made, with none in its place. The
    // second call repeats the pair.
    EXPECT_EQ(chest->GetImagePath(), std::nullopt);
    EXPECT_EQ(chest->GetImagePath(), std::nullopt);
    EXPECT_EQ(empty->GetImagePath(), std::nullopt);  // asks with its empty address
    EXPECT_EQ((*helper.Currencies)[0]->GetImagePath(), std::nullopt);
    EXPECT_EQ(bundle->GetImagePath(), std::nullopt);
    // A request carries the address, the object's id and its kind. Gold is requested with id 0,
    // the value its missing id reads as.
    EXPECT_THAT(nativeCalls(), ElementsAre("ffiGetImagePath(none)", R"(ffiRequestImage(none, 8, "item"))",
                                           "ffiGetImagePath(none)", R"(ffiRequestImage(none, 8, "item"))",
                                           R"(ffiGetImagePath(""))", R"(ffiRequestImage("", 9, "item"))",
                                           R"(ffiGetImagePath("https://i/gold.png"))",
                                           R"(ffiRequestImage("https://i/gold.png", 0, "currency"))",
                                           R"(ffiGetImagePath("https://i/b.png"))",
                                           R"(ffiRequestImage("https://i/b.png", 12, "bundle"))"));

    fake->clearCalls();
    // Once a path is known the method ends after the first call, so no ffiRequestImage may follow.
    fake->answer("ffiGetImagePath", std::string("/cache/b.png"));
    EXPECT_EQ(bundle->GetImagePath(), "/cache/b.png");
    EXPECT_THAT(nativeCalls(), ElementsAre(R"(ffiGetImagePath("https://i/b.png"))"));

    // HasImage judges the record's address, not the stored picture: the chest says false although
    // the fake would now answer with a path.
    EXPECT_FALSE(chest->HasImage());                   // absent
    EXPECT_FALSE(empty->HasImage());   // empty
    EXPECT_TRUE((*helper.Currencies)[0]->HasImage());
    EXPECT_TRUE(bundle->HasImage());

    platform("none");
    fake->clearCalls();
    // The fake's path answer is still set, so nullopt here means that the bridge was not asked at
    // all, as the next line confirms.
    EXPECT_EQ(chest->GetImagePath(), std::nullopt);
    EXPECT_THAT(fake->calls(), IsEmpty());
}

// The second stage builds the helper on its first run and refreshes that same helper on later
// runs.
TEST_F(GameDataTest, TheStartUpChainBuildsOnceAndRefreshesAfter) {
    catalogue(kCatalogue);
    kit().Init(false, false, false, 0, false);
    // Keeps the pointer from the first run, so the comparison further down can tell a refresh in
    // place from a newly built helper.
    auto first = kit().GameData;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Items->size(), 4u);
    EXPECT_THAT(debugLines(), Contains(tagged("Brindlex GameData created")));

    catalogue(R"({"items":[]})");
    // A passed age gate without the privacy check leads straight into the second stage, which
    // makes it a way to run that stage again without a second Init.
    raise(SDKEvents::AGE_GATE_STATUS, R"({"passed":true})");  // a second run of the second stage
    // The object must stay the same, because the game may have kept the pointer; only its contents
    // change.
    EXPECT_EQ(kit().GameData, first);
    EXPECT_THAT(*first->Items, IsEmpty());
    EXPECT_THAT(debugLines(), Contains(tagged("Brindlex GameData Refreshed")));
}

// A listener for the catalogue event reads GameData directly, so the rebuild has to be finished
// before the event is dispatched. In the other order it would still see the old four items.
TEST_F(GameDataTest, ThePumpRebuildsBeforeListenersHearOfIt) {
    catalogue(kCatalogue);
    kit().Init(false, false, false, 0, false);
    catalogue(R"({"items":[{"id":1,"name":"new"}]})");
    std::optional<std::string> seenName;
    // The name is taken inside the listener, since a look after raise() could not tell which came
    // first. A failed ASSERT only leaves the lambda, but seenName then stays empty and the check
    // at the end fails too.
    kit().addEventListener(SDKEvents::GAME_DATA_AVAILABLE, this, "look", [&](rt::Event&) {
        const auto& data = kit().GameData;
        ASSERT_NE(data, nullptr);
        ASSERT_TRUE(data->Items && !data->Items->empty());
        seenName = data->Items->front()->Name;
    });
    runtime.log.clear();
    // The payload is an empty object: the new catalogue does not come with the event but is
    // requested from the bridge.
    raise(SDKEvents::GAME_DATA_AVAILABLE, "{}");
    EXPECT_EQ(seenName, "new");
    EXPECT_THAT(debugLines(), Contains(tagged("Brindlex Game Data Updated")));
    // The line about availability comes last, after the line that reports the rebuild.
    EXPECT_EQ(debugLines().back(), tagged("BrindlexSDK-Unity Brindlex Game Data is available"));
}

}  // namespace
}  // namespace kittest
