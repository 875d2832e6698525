// The tolerant JSON reader and the kit's log line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/json.hpp"
#include "runtime/runtime.hpp"
#include "sdk/nativeextensions/sdk/helpers/utils/JSONHelper.hpp"
#include "sdk/nativeextensions/sdk/helpers/utils/KitLog.hpp"

namespace {

using sdk::helpers::utils::JSONHelper;

// Takes the reason from the parser itself, so the tests fix the frame of the line and not the
// parser's wording. The result is not masked; a caller comparing it with the log must mask it
// first.
std::string parseErrorLine(const std::string& input) {
    return "[BrindlexLumoSDK] Json parse error: " + rt::json::parse(input).error.message +
           " with input string: " + input;
}

TEST(JSONHelper, NoneAndEmptyGiveANewEmptyObjectSilently) {
    rt::Runtime runtime;
    for (const std::optional<std::string>& in : {std::optional<std::string>(), std::optional<std::string>("")}) {
        auto v = JSONHelper::JsonDecodeString(in);
        ASSERT_TRUE(v);
        EXPECT_TRUE(v->isObject());
        EXPECT_EQ(v->members().size(), 0u);
    }
    EXPECT_TRUE(runtime.log.lines().empty());

    // Each call gives its own object: changing one leaves the next untouched.
    auto a = JSONHelper::JsonDecodeString(std::nullopt);
    // Changing one result and then decoding again would expose an empty object shared between
    // calls.
    a->set("x", rt::json::Value(1));
    auto b = JSONHelper::JsonDecodeString(std::nullopt);
    EXPECT_FALSE(b->has("x"));
    EXPECT_FALSE(a->sameAs(*b));
}

TEST(JSONHelper, WellFormedTextsGiveTheirValue) {
    rt::Runtime runtime;
    // The text "null" is well formed and gives an empty value, not an empty object, so callers
    // must test the result before using its members.
    EXPECT_FALSE(JSONHelper::JsonDecodeString(std::string("null")));
    auto arr = JSONHelper::JsonDecodeString(std::string("[1,2]"));
    ASSERT_TRUE(arr && arr->isArray());
    EXPECT_EQ(arr->size(), 2u);
    auto num = JSONHelper::JsonDecodeString(std::string("12.5"));
    ASSERT_TRUE(num && num->isNumber());
    EXPECT_EQ(num->asNumber(), 12.5);
    auto text = JSONHelper::JsonDecodeString(std::string("\"hi\""));
    ASSERT_TRUE(text && text->isString());
    EXPECT_EQ(text->asString(), "hi");
    auto flag = JSONHelper::JsonDecodeString(std::string("false"));
    // The first operand tests that a value is there, not what it says: a decoded false is still a
    // present value.
    ASSERT_TRUE(flag && flag->isBool());
    EXPECT_FALSE(flag->asBool());
    EXPECT_TRUE(runtime.log.lines().empty());
}

TEST(JSONHelper, MalformedTextsLogOneLineEndingInTheInput) {
    // The cases are cut-off objects, blanks alone, a trailing comma, a cut word and text after a
    // finished value. Blanks are not the empty text, so they count as malformed.
    const std::string inputs[] = {"{", "   ", "{\"a\":1,}", "nul", "[1] x", "{\"a\":\n1"};
    for (const auto& in : inputs) {
        SCOPED_TRACE(in);
        // A new runtime for each input starts with an empty log, so exactly one line can be
        // expected.
        rt::Runtime runtime;
        runtime.device.setPlatform("android");  // the kit logs only where it is supported
        auto v = JSONHelper::JsonDecodeString(in);
        // Malformed input still yields an empty object, so callers can go on reading members.
        ASSERT_TRUE(v);
        EXPECT_TRUE(v->isObject());
        EXPECT_EQ(v->members().size(), 0u);
        ASSERT_EQ(runtime.log.lines().size(), 1u);
        EXPECT_EQ(runtime.log.lines()[0], rt::maskSecrets(parseErrorLine(in)));
    }
}

TEST(JSONHelper, SecretsInTheInputAreMaskedInTheLine) {
    rt::Runtime runtime;
    runtime.device.setPlatform("android");  // the kit logs only where it is supported
    // The text breaks off after the secret, so the reader fails and quotes the input, secret
    // included.
    static_cast<void>(JSONHelper::JsonDecodeString(std::string(R"({"token":"s3cr3t","x":)")));  // for its line
    ASSERT_EQ(runtime.log.lines().size(), 1u);
    EXPECT_EQ(runtime.log.lines()[0].find("s3cr3t"), std::string::npos);
    // Only the value is replaced; the key stays readable.
    EXPECT_NE(runtime.log.lines()[0].find(R"("token":"***")"), std::string::npos);
    // The trace is a second place where the line could leak.
    for (const auto& t : runtime.trace.lines()) EXPECT_EQ(t.find("s3cr3t"), std::string::npos);
}

// The route itself calls kitLog, which must then write directly. Calling the route again would
// never end.
TEST(KitLog, ARouteTakesTheLineAndMayWriteItThroughKitLog) {
    rt::Runtime runtime;
    std::vector<std::string> routed;
    sdk::setKitLogRoute([&](std::string_view text) {
        routed.emplace_back(text);
        sdk::kitLog(text);  // the facade's Log writes its debug line the same way
    });
    static_cast<void>(JSONHelper::JsonDecodeString(std::string("{")));  // for its line
    // The lambda refers to the local vector, so the route must be removed before the test ends.
    sdk::setKitLogRoute(nullptr);
    ASSERT_EQ(routed.size(), 1u);
    // The route gets the bare text; the tag is added only when the line is written.
    EXPECT_EQ(routed[0].rfind("Json parse error: ", 0), 0u);
    ASSERT_EQ(runtime.log.lines().size(), 1u);
    EXPECT_EQ(runtime.log.lines()[0], "[BrindlexLumoSDK] " + routed[0]);

    sdk::kitLog("plain");
    ASSERT_EQ(runtime.log.lines().size(), 2u);
    EXPECT_EQ(runtime.log.lines()[1], "[BrindlexLumoSDK] plain");
}

}  // namespace
