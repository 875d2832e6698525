// The record contract: one table of field kinds against the inputs a native half may send, the
// error record, and the catalogue records read from a small document.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "runtime/json.hpp"
#include "runtime/runtime.hpp"
#include "sdk/nativeextensions/sdk/data/ErrorData.hpp"
#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"
#include "sdk/nativeextensions/sdk/data/gamedata/BrindlexGachaContentData.hpp"
#include "sdk/nativeextensions/sdk/data/gamedata/BrindlexGameData.hpp"
#include "sdk/nativeextensions/sdk/data/imageloading/ImageContextData.hpp"

namespace {

using rt::json::Value;
using sdk::data::ErrorData;
using sdk::data::field;
namespace kinds = sdk::data::kinds;

// One field of every kind, each read from the member "v".
struct Probe {
    // Number fields default to 0, so an absent member and one that holds 0 look the same here.
    int32_t i = 0;
    bool b = false;
    // NaN stands for no number: absent, null and unreadable text such as "abc" all leave it, while
    // 0 is a real result.
    double r = std::numeric_limits<double>::quiet_NaN();
    // The same C++ type as r under another kind. The two differ in one row of the table: a null
    // gives 0.0 here and NaN in r.
    double pr = std::numeric_limits<double>::quiet_NaN();
    std::optional<std::string> t;
    std::optional<Value> j;
    // Filled when the member is an array. For {} or a plain value it stays empty although j, read
    // from the same member, is set.
    std::optional<Value> a;
    // Stricter than b: the text "12" and an infinite number count as true for b but not here,
    // while true, "true" and a finite non-zero number count for both.
    bool c = false;
    ErrorData rec;
    // An absent or null member leaves this unset. Any other input sets it, with no elements when
    // there is nothing to walk, as for 3.9 or "abc".
    std::optional<std::vector<ErrorData>> list;
    std::optional<std::vector<int32_t>> ints;

    // The FromJSONString and FromJSONObject that the tests call come from this macro and its
    // DEFINE partner below, so a record needs both.
    SDK_KIT_RECORD(Probe);
};

// All eleven fields read the same key, so one small document runs every conversion at once. A kind
// is named where the C++ type cannot settle it: r and pr are both double, b and c both bool, j and
// a both an optional Value. Without the second template argument each pair would be read alike.
SDK_KIT_RECORD_DEFINE(Probe,
                      field<&Probe::i>("v", "i"),
                      field<&Probe::b>("v", "b"),
                      field<&Probe::r>("v", "r"),
                      field<&Probe::pr, kinds::PayloadReal>("v", "pr"),
                      field<&Probe::t>("v", "t"),
                      field<&Probe::j>("v", "j"),
                      field<&Probe::a, kinds::JsonArray>("v", "a"),
                      field<&Probe::c, kinds::Consent>("v", "c"),
                      field<&Probe::rec>("v", "rec"),
                      field<&Probe::list>("v", "list"),
                      field<&Probe::ints>("v", "ints"))

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// One row gives the input and what each field of Probe must hold after reading it. The rows below
// are filled by position, so a new column has to go into each of them at the same place.
struct KindCase {
    const char* member;  // JSON text of the member "v"; nullptr: absent
    int32_t i;
    bool b;
    double r;
    double pr;  // notification real: null gives 0
    std::optional<std::string> t;
    bool jsonSet;   // the JSON value kind holds the member itself
    bool arraySet;  // the JSON array kind holds it
    bool consent;
    // nullopt means the list must be unset, 0 that it must be set and empty. For the list of
    // numbers only presence is compared, not size.
    std::optional<size_t> listSize;
};

// NaN is unequal to itself, so EXPECT_EQ would fail on a correct NaN. Infinities do compare equal
// and take the plain branch.
void expectReal(double got, double want) {
    if (std::isnan(want)) {
        EXPECT_TRUE(std::isnan(got)) << got;
    } else {
        EXPECT_EQ(got, want);
    }
}

// Conversions are lenient and never fail: an input that does not fit a kind gives that kind's
// default. The kinds may disagree about one input. The text "false" is true as a bool because it
// is not empty, NaN as a real, 0 as an integer and no consent.
TEST(RecordKinds, EveryKindAgainstEveryInput) {
    // Integers drop the fraction and wrap modulo 2^32: 4294967297 is 2^32 + 1 and gives 1,
    // 2147483648 is 2^31 and gives INT32_MIN, and 1e300 is a multiple of 2^32 and gives 0. The
    // text " 12 " is trimmed to be read as a number but kept with its spaces as a text. 1e400
    // overflows a double, so it arrives as infinity: true as a bool, 0 as an integer, "Infinity"
    // as a text.
    const KindCase cases[] = {
        // member            int  bool   real         payload real  text            json   array  consent list
        {nullptr,             0, false, kNaN,        kNaN,        std::nullopt,    false, false, false, std::nullopt},
        {"null",              0, false, kNaN,        0.0,         std::nullopt,    false, false, false, std::nullopt},
        {"true",              1, true,  1.0,         1.0,         "true",          true,  false, true,  0},
        {"false",             0, false, 0.0,         0.0,         "false",         true,  false, false, 0},
        {"3.9",               3, true,  3.9,         3.9,         "3.9",           true,  false, true,  0},
        {"-3.9",             -3, true,  -3.9,        -3.9,        "-3.9",          true,  false, true,  0},
        {"4294967297",        1, true,  4294967297., 4294967297., "4294967297",    true,  false, true,  0},
        {"\" 12 \"",         12, true,  12.0,        12.0,        " 12 ",          true,  false, false, 0},
        {"\"\"",              0, false, 0.0,         0.0,         "",              true,  false, false, 0},
        {"\"abc\"",           0, true,  kNaN,        kNaN,        "abc",           true,  false, false, 0},
        {"\"false\"",         0, true,  kNaN,        kNaN,        "false",         true,  false, false, 0},
        {"\"true\"",          0, true,  kNaN,        kNaN,        "true",          true,  false, true,  0},
        {"0",                 0, false, 0.0,         0.0,         "0",             true,  false, false, 0},
        {"{}",                0, true,  kNaN,        kNaN,        "{}",            true,  false, false, 0},
        {"[]",                0, true,  kNaN,        kNaN,        "[]",            true,  true,  false, 0},
        {"[null,{\"id\":2}]", 0, true,  kNaN,        kNaN,        "[null,{\"id\":2}]", true, true, false, 2},
        {"2147483648",  INT32_MIN, true, 2147483648., 2147483648., "2147483648",   true,  false, true,  0},
        {"1e300",             0, true,  1e300,       1e300,       "1e+300",        true,  false, true,  0},
        {"1e400",             0, true,  INFINITY,    INFINITY,    "Infinity",      true,  false, false, 0},
        {"-1e400",            0, true,  -INFINITY,   -INFINITY,   "-Infinity",     true,  false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member ? c.member : "(absent)");
        // A null pointer leaves the member out and gives {}, whereas the row "null" gives
        // {"v":null}. Only this keeps absent and null apart, and pr depends on the difference.
        std::string doc = c.member ? std::string("{\"v\":") + c.member + "}" : "{}";
        Probe p = Probe::FromJSONString(doc);
        EXPECT_EQ(p.i, c.i);
        EXPECT_EQ(p.b, c.b);
        expectReal(p.r, c.r);
        expectReal(p.pr, c.pr);
        EXPECT_EQ(p.t, c.t);
        // A JSON null counts as no value, so j is unset there just as when the member is missing.
        EXPECT_EQ(p.j.has_value(), c.jsonSet);
        EXPECT_EQ(p.a.has_value(), c.arraySet);
        EXPECT_EQ(p.c, c.consent);
        EXPECT_EQ(p.list.has_value(), c.listSize.has_value());
        // Both sides are tested before the dereference. If just one is set, the check above has
        // already reported it.
        if (p.list && c.listSize) {
            EXPECT_EQ(p.list->size(), *c.listSize);
        }
        EXPECT_EQ(p.ints.has_value(), c.listSize.has_value());
        // A record field is always there; only an object fills it.
        EXPECT_EQ(p.rec.id, 0);
        // The one object among the rows, {}, carries neither id nor name, so the same defaults
        // hold there too.
        EXPECT_FALSE(p.rec.name.has_value());
    }
}

// A record does not rebuild a JSON container it stores. The typed lists read from the same array
// do convert its elements.
TEST(RecordKinds, ContainersAreSharedNotCopied) {
    std::optional<Value> doc = rt::json::parse(R"({"v":[{"id":"7","name":5}]})").value;
    ASSERT_TRUE(doc);
    Probe p = Probe::FromJSONObject(doc);
    // These stop the test when a value is missing, because the lines below dereference both.
    ASSERT_TRUE(p.j && p.a);
    // The check asks for the document's own array, which a mere comparison of elements would not
    // show.
    EXPECT_TRUE(p.j->sameAs(*doc->get("v")));
    EXPECT_TRUE(p.a->sameAs(*doc->get("v")));
    ASSERT_TRUE(p.list);
    ASSERT_EQ(p.list->size(), 1u);
    EXPECT_EQ((*p.list)[0].id, 7);
    // An optional compared with a plain value is unequal when it is empty, so this proves both
    // that name is set and that the number 5 became the text "5".
    EXPECT_EQ((*p.list)[0].name, "5");
    ASSERT_TRUE(p.ints);
    // The one element is an object, which is no number and so reads as 0. It is not dropped, and
    // the braces build a vector with one zero, not an empty one.
    EXPECT_EQ(*p.ints, std::vector<int32_t>{0});
}

// The whole text has to be a number, apart from spaces around it. nullopt means it is not one,
// which is what becomes NaN in a real field and 0 in an integer field.
TEST(RecordKinds, NumberTexts) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Blank text counts as 0, not as a failure. Hexadecimal is read without a sign: 0x1F is 1 * 16
    // + 15 = 31, but -0x10 is refused. Decimal overflow gives an infinity and underflow gives 0,
    // yet the word Infinity is not accepted as a number.
    const Case cases[] = {
        {"", 0.0},           {"   ", 0.0},        {" 12 ", 12.0},       {"+5", 5.0},        {"-2.5e2", -250.0},
        {".5", 0.5},         {"5.", 5.0},         {"0x1F", 31.0},       {"0XfF", 255.0},    {"1e400", INFINITY},
        {"-1e400", -INFINITY}, {"1e-400", 0.0},   {"abc", std::nullopt}, {"1e", std::nullopt}, {"0x", std::nullopt},
        {"-0x10", std::nullopt}, {"1 2", std::nullopt}, {"Infinity", std::nullopt}, {"NaN", std::nullopt},
        {"12abc", std::nullopt}, {".", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Two empty optionals compare equal, and no row expects NaN, so plain equality is enough
        // here.
        EXPECT_EQ(sdk::data::parseNumberText(c.text), c.value);
    }
}

// Converting a double outside the target range straight to int32_t is undefined in C++, so the
// value has to be brought into range first: cut towards zero, then wrapped modulo 2^32.
TEST(RecordKinds, WrapToInt32NeverCastsOutOfRange) {
    struct Case {
        double in;
        int32_t out;
    };
    // -2147483649 plus 2^32 is 2147483647, hence INT32_MAX. The literal 9007199254740993 is 2^53 +
    // 1, which a double cannot hold. It rounds to 2^53, a multiple of 2^32, and gives 0. NaN and
    // the infinities have no integer part to wrap and give 0 as well.
    const Case cases[] = {
        {2.9, 2},          {-2.9, -2},          {4294967297.0, 1},       {-4294967297.0, -1},
        {2147483648.0, INT32_MIN}, {-2147483649.0, INT32_MAX}, {1e300, 0},  {-1e300, 0},
        {kNaN, 0},         {INFINITY, 0},       {-INFINITY, 0},          {9007199254740993.0, 0},
        {-0.5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(sdk::data::wrapToInt32(c.in), c.out);
    }
}

// No input makes reading throw. Empty text, a null and an array all give the defaults, and values
// of another type are converted field by field.
TEST(ErrorDataRecord, ReadsIdNameAndMessage) {
    struct Case {
        const char* doc;
        int32_t id;
        std::optional<std::string> name;
        std::optional<std::string> message;
    };
    // Keys match by exact case, so ID and Name in the last row are ignored. Fractions are cut
    // towards zero, which takes -3.9 to -3 and not to -4.
    const Case cases[] = {
        {"", 0, std::nullopt, std::nullopt},
        {"{}", 0, std::nullopt, std::nullopt},
        {"null", 0, std::nullopt, std::nullopt},
        {"[1,2]", 0, std::nullopt, std::nullopt},
        {R"({"id":3.9,"name":"N","message":"M"})", 3, "N", "M"},
        {R"({"id":-3.9})", -3, std::nullopt, std::nullopt},
        {R"({"id":"7","name":5,"message":true})", 7, "5", "true"},
        {R"({"id":null,"name":null,"message":null})", 0, std::nullopt, std::nullopt},
        {R"({"ID":4,"Name":"x"})", 0, std::nullopt, std::nullopt},
    };
    rt::Runtime runtime;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.doc);
        ErrorData e = ErrorData::FromJSONString(std::string(c.doc));
        EXPECT_EQ(e.id, c.id);
        EXPECT_EQ(e.name, c.name);
        EXPECT_EQ(e.message, c.message);
    }
    // An absent object ends in the same defaults as empty text.
    ErrorData none = ErrorData::FromJSONObject(std::nullopt);
    EXPECT_EQ(none.id, 0);
    EXPECT_FALSE(none.name || none.message);
    EXPECT_TRUE(runtime.log.lines().empty());

    // The constructor takes id, name and message in that order, and nullopt leaves a text unset.
    ErrorData made(5, "n", std::nullopt);
    EXPECT_EQ(made.id, 5);
    EXPECT_EQ(made.name, "n");
    EXPECT_FALSE(made.message);
}

// readRecord takes a text and an object together, and a text that is present decides the result.
TEST(ErrorDataRecord, TextWinsOverObject) {
    std::optional<Value> obj = rt::json::parse(R"({"id":9})").value;
    // FromJSONString ignores any object; FromJSONObject reads the object only.
    EXPECT_EQ(ErrorData::FromJSONObject(obj).id, 9);
    // The text says 2 and the object 9. Getting 2 shows that the object was not consulted for id.
    EXPECT_EQ(sdk::data::readRecord<ErrorData>(std::string(R"({"id":2})"), obj).id, 2);
}

TEST(ImageContextRecord, DefaultsAndValues) {
    auto none = sdk::data::imageloading::ImageContextData::FromJSONObject(std::nullopt);
    EXPECT_EQ(none.id, 0);
    // The || tests whether either text is set, not what it holds, so an empty string in one of
    // them would fail this too.
    EXPECT_FALSE(none.imageType || none.imageUrl);
    auto c = sdk::data::imageloading::ImageContextData::FromJSONString(
        std::string(R"({"id":"12","imageType":"item","imageUrl":"https://cdn.example/i.png"})"));
    EXPECT_EQ(c.id, 12);
    EXPECT_EQ(c.imageType, "item");
    EXPECT_EQ(c.imageUrl, "https://cdn.example/i.png");
}

using namespace sdk::data::gamedata;

// Shared by the test that reads it field by field and the one that compares the two writers. Its
// odd parts are deliberate inputs: a null at the end of items and of content, properties once as
// an object and once as an array, an entry without imageEntries and a tab without lists. The first
// test depends on these counts and positions.
const char* kCatalogue = R"({
  "currencies": [{"id": 1, "name": "gold", "initialValue": 100, "type": 0, "imageUrl": "g.png",
                  "displayName": "Gold", "displayDescription": "Shiny", "limit": 9999}],
  "items": [
    {"id": 10, "name": "sword", "initialValue": 0, "type": 2, "reportingName": "swd", "isGacha": false,
     "properties": {"power": 3}, "limit": 1, "isUnique": true},
    {"id": 11, "name": "box", "isGacha": true,
     "content": [{"id": 10, "type": "ITEM", "amount": 1, "weight": 5, "position": 0, "imageUrl": "s.png"}, null]},
    null
  ],
  "bundles": [{"id": 20, "name": "starter", "prices": [{"currencyId": 1, "value": 50}],
               "items": [{"id": 10, "amount": 2, "type": "ITEM"}], "properties": [1, 2]}],
  "shop": [
    {"name": "main", "imageEntries": [{"name": "banner", "imageUrl": "b.png"}, {"name": "icon", "imageUrl": "i.png"}],
     "entries": [{"id": 20, "type": "BUNDLE", "label": "Best", "position": 1,
                  "imageEntries": [{"name": "tile", "imageUrl": "t.png"}]},
                 {"id": 10, "type": "ITEM"}]},
    {"name": "empty"}
  ]
})";

// Walks the nested records from the outside in. Each list is asserted present and of the right
// size before it is indexed, so a missing list stops the test instead of being dereferenced.
TEST(CatalogueRecords, ReadsTheWholeDocument) {
    rt::Runtime runtime;
    BrindlexGameData g = BrindlexGameData::FromJSONString(std::string(kCatalogue));
    EXPECT_TRUE(runtime.log.lines().empty());

    ASSERT_TRUE(g.currencies && g.currencies->size() == 1);
    // A reference into g, as are sword, box and the others below, so g has to outlive them and
    // stay unchanged.
    const auto& gold = (*g.currencies)[0];
    EXPECT_EQ(gold.id, 1);
    EXPECT_EQ(gold.name, "gold");
    EXPECT_EQ(gold.initialValue, 100);
    EXPECT_EQ(gold.imageUrl, "g.png");
    EXPECT_EQ(gold.displayName, "Gold");
    EXPECT_EQ(gold.displayDescription, "Shiny");
    EXPECT_EQ(gold.limit, 9999);

    // Three, not two: the null at the end counts as an element. Dropping it would shift the
    // positions of whatever followed.
    ASSERT_TRUE(g.items && g.items->size() == 3);
    const auto& sword = (*g.items)[0];
    EXPECT_EQ(sword.type, 2);
    EXPECT_EQ(sword.reportingName, "swd");
    EXPECT_TRUE(sword.isUnique);
    // A missing key leaves the list unset, which differs from a list that is present and empty.
    EXPECT_FALSE(sword.content);
    ASSERT_TRUE(sword.properties);
    EXPECT_EQ(sword.properties->get("power")->asNumber(), 3.0);
    const auto& box = (*g.items)[1];
    EXPECT_TRUE(box.isGacha);
    ASSERT_TRUE(box.content && box.content->size() == 2);
    const auto& entry = (*box.content)[0];
    EXPECT_EQ(entry.id, 10);
    EXPECT_EQ(entry.type, "ITEM");
    EXPECT_EQ(entry.amount, 1);
    EXPECT_EQ(entry.weight, 5);
    EXPECT_EQ(entry.imageUrl, "s.png");
    const auto& nullEntry = (*box.content)[1];  // a null element keeps its place, all defaults
    EXPECT_EQ(nullEntry.id, 0);
    EXPECT_FALSE(nullEntry.type || nullEntry.imageUrl);
    EXPECT_EQ((*g.items)[2].id, 0);  // a null item likewise
    EXPECT_FALSE((*g.items)[2].name);

    ASSERT_TRUE(g.bundles && g.bundles->size() == 1);
    const auto& b = (*g.bundles)[0];
    ASSERT_TRUE(b.prices && b.prices->size() == 1);
    EXPECT_EQ((*b.prices)[0].currencyId, 1);
    EXPECT_EQ((*b.prices)[0].value, 50);
    ASSERT_TRUE(b.items && b.items->size() == 1);
    EXPECT_EQ((*b.items)[0].amount, 2);
    EXPECT_EQ((*b.items)[0].type, "ITEM");
    ASSERT_TRUE(b.properties);
    // The properties are kept as plain JSON in whatever shape they came, an object for the sword
    // and an array here.
    EXPECT_TRUE(b.properties->isArray());

    ASSERT_TRUE(g.shop && g.shop->size() == 2);
    const auto& main = (*g.shop)[0];
    ASSERT_TRUE(main.imageEntries && main.imageEntries->size() == 2);
    EXPECT_EQ((*main.imageEntries)[1].name, "icon");
    EXPECT_EQ((*main.imageEntries)[1].imageUrl, "i.png");
    ASSERT_TRUE(main.entries && main.entries->size() == 2);
    const auto& best = (*main.entries)[0];
    EXPECT_EQ(best.type, "BUNDLE");
    EXPECT_EQ(best.label, "Best");
    EXPECT_EQ(best.position, 1);
    ASSERT_TRUE(best.imageEntries && best.imageEntries->size() == 1);
    EXPECT_EQ((*best.imageEntries)[0].name, "tile");
    EXPECT_FALSE((*main.entries)[1].imageEntries);  // an entry's list stays absent
    const auto& empty = (*g.shop)[1];               // a tab's two lists are always set
    ASSERT_TRUE(empty.imageEntries && empty.entries);
    EXPECT_TRUE(empty.imageEntries->empty() && empty.entries->empty());
}

// Sources with nothing to read fall into two groups. Absent, empty or valid JSON that is not a
// filled object gives defaults silently, while malformed text gives the same defaults and one log
// line.
TEST(CatalogueRecords, DefaultsForEveryEmptySource) {
    rt::Runtime runtime;
    runtime.device.setPlatform("android");  // the kit logs only where it is supported
    const std::optional<std::string> texts[] = {std::nullopt, "", "null", "{}", "[]", "42"};
    for (const auto& t : texts) {
        SCOPED_TRACE(t.value_or("(none)"));
        BrindlexGameData g = BrindlexGameData::FromJSONString(t);
        EXPECT_FALSE(g.currencies || g.items || g.bundles || g.shop);
    }
    // This has to stand before the malformed text is read, because the log keeps growing through
    // the test.
    EXPECT_TRUE(runtime.log.lines().empty());
    BrindlexGameData bad = BrindlexGameData::FromJSONString(std::string("{\"items\": ["));
    EXPECT_FALSE(bad.items);
    // The log was empty a moment ago, so the single line belongs to the broken document.
    EXPECT_EQ(runtime.log.lines().size(), 1u);

    // A tab read from a present non-object source still sets its two lists; absent does not.
    BrindlexShopTabData fromArray = BrindlexShopTabData::FromJSONString(std::string("[]"));
    EXPECT_TRUE(fromArray.imageEntries && fromArray.entries);
    BrindlexShopTabData fromNone = BrindlexShopTabData::FromJSONObject(std::nullopt);
    EXPECT_FALSE(fromNone.imageEntries || fromNone.entries);
}

TEST(CatalogueRecords, ListShapesAndExactKeys) {
    // One document gives each list another shape: an empty array, an object, a text and a null.
    // Only the null leaves its list unset.
    BrindlexGameData g = BrindlexGameData::FromJSONString(
        std::string(R"({"currencies": [], "items": {"a": {"id": 1}, "b": {"id": 2}}, "bundles": "x",
                        "shop": null})"));
    ASSERT_TRUE(g.currencies);
    EXPECT_TRUE(g.currencies->empty());
    ASSERT_TRUE(g.items);
    EXPECT_EQ(g.items->size(), 2u);  // an object is walked over its member values
    ASSERT_TRUE(g.bundles);
    EXPECT_TRUE(g.bundles->empty());  // a text gives an empty list
    EXPECT_FALSE(g.shop);

    // Both keys differ from the expected ones in case alone and are passed over, so the fields
    // keep their defaults.
    auto c = BrindlexCurrencyData::FromJSONString(std::string(R"({"ImageUrl": "x", "ID": 3})"));
    EXPECT_FALSE(c.imageUrl);
    EXPECT_EQ(c.id, 0);

    auto gc = BrindlexGachaContentData::FromJSONString(std::string(R"({"id":1,"type":"T","weight":"4"})"));
    EXPECT_EQ(gc.weight, 4);
    EXPECT_EQ(gc.type, "T");
}

// Unset fields are written as null and not left out, so a bundle has the same eight members
// whatever was read. Numbers have no unset state and are written as they are.
TEST(CatalogueRecords, WritesOneMemberPerField) {
    BrindlexBundleData b = BrindlexBundleData::FromJSONString(
        std::string(R"({"id": 4, "prices": [{"currencyId": 1, "value": 2}]})"));
    // The whole text is compared, so the order of members counts as well. Moving a field changes
    // this output.
    EXPECT_EQ(rt::json::write(sdk::data::toJSONValue(b)),
              R"({"id":4,"name":null,"prices":[{"currencyId":1,"value":2}],"items":null,"imageUrl":null,)"
              R"("displayName":null,"displayDescription":null,"properties":null})");
}

// The kit logs whole inventories as text written straight from the records; that text must be
// the one the value tree writes, byte for byte, for every kind of field.
TEST(CatalogueRecords, TextWrittenStraightIsTheValuesText) {
    rt::Runtime runtime;
    const BrindlexGameData whole = BrindlexGameData::FromJSONString(std::string(kCatalogue));
    // Picked for the places where two writers could part: a quote, a backslash, a control
    // character, characters beyond ASCII, a negative zero, very large and small numbers, an empty
    // text, an empty list and a null element. The id 1e400 is out of range and is stored as 0
    // before it is written.
    const BrindlexBundleData odd = BrindlexBundleData::FromJSONString(std::string(
        R"({"id": 1e400, "name": "q\"b\\s\u0001\u00e9\ud83d\ude00", "imageUrl": "",)"
        R"( "properties": {"x": [1, null, -0, 0.1, 1e21, 1e-7, "t"]}, "prices": [null, {"value": -2.5}], "items": []})"));
    const BrindlexBundleData empty = BrindlexBundleData::FromJSONString(std::nullopt);
    // appendJSONText adds to the string it is given, so each record starts with a fresh one.
    auto straight = [](const auto& record) {
        std::string out;
        sdk::data::appendJSONText(out, record);
        return out;
    };
    // The expected text is not spelled out. The two writers are held against each other, so a
    // change in the format of one has to be made in the other.
    EXPECT_EQ(straight(whole), rt::json::write(sdk::data::toJSONValue(whole)));
    EXPECT_EQ(straight(odd), rt::json::write(sdk::data::toJSONValue(odd)));
    EXPECT_EQ(straight(empty), rt::json::write(sdk::data::toJSONValue(empty)));
}

}  // namespace

namespace {

// A record that extends another reads the base's keys through the same table.
struct Extended : sdk::data::gamedata::BrindlexBundlePriceData {
    std::optional<std::string> note;
    // Repeated for the derived type so that FromJSONString returns an Extended, note included.
    SDK_KIT_RECORD(Extended);
};

// In C++ &Extended::currencyId has the type of a pointer to a member of the base, so Extended
// cannot be deduced from it. fieldOf is therefore told the record type, while field is enough for
// note, which Extended declares itself.
SDK_KIT_RECORD_DEFINE(Extended,
                      sdk::data::fieldOf<Extended, &Extended::currencyId>("currencyId"),
                      sdk::data::fieldOf<Extended, &Extended::value>("value"),
                      sdk::data::field<&Extended::note>("note"))

TEST(RecordKinds, ExtendedRecordsReadTheirBaseFields) {
    Extended e = Extended::FromJSONString(std::string(R"({"currencyId":3,"value":"4","note":"n"})"));
    EXPECT_EQ(e.currencyId, 3);
    EXPECT_EQ(e.value, 4);
    EXPECT_EQ(e.note, "n");
    // The base's fields take their defaults as well when there is no object.
    EXPECT_EQ(Extended::FromJSONObject(std::nullopt).currencyId, 0);
}

}  // namespace
