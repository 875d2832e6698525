// The status-event pump: log lines, which codes are dispatched, side effects before dispatch,
// and payloads absent, empty, malformed and of the wrong kind.
#include "tests/sdk/facade_fixture.hpp"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.hpp"
#include "sdk/nativeextensions/sdk/events/Notifications.hpp"

namespace kittest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using sdk::constants::SDKEvents;

using PumpTest = KitTest;

TEST_F(PumpTest, TheCatalogueHoldsEachNameOnceAndAllButOneAreDispatched) {
    std::set<std::string> names;
    int dispatched = 0;
    for (const auto& e : SDKEvents::all) {
        names.insert(e.name);
        dispatched += e.dispatched;
    }
    EXPECT_EQ(names.size(), 77u);
    EXPECT_EQ(dispatched, 76);
    EXPECT_FALSE(SDKEvents::isDispatched(SDKEvents::OPEN_PARENTAL_GATE));
    EXPECT_STREQ(SDKEvents::AD_AVAILABLE, "AD_AVAILABLE");
}

TEST_F(PumpTest, EveryDispatchedCodeReachesItsListenersAndNothingElseDoes) {
    std::vector<std::string> all;
    for (const auto& e : SDKEvents::all) all.push_back(e.name);
    all.push_back("privacy_policy_status");
    all.push_back("NOT_A_CODE");
    listen(all);
    for (const auto& e : SDKEvents::all) {
        SCOPED_TRACE(e.name);
        seen.clear();
        raise(e.name, "{}");
        if (e.dispatched) {
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(seen[0].type, e.name);
            EXPECT_FALSE(seen[0].event->bubbles());
            EXPECT_FALSE(seen[0].event->cancelable());
        } else {
            EXPECT_THAT(seen, IsEmpty());
        }
    }
    seen.clear();
    runtime.log.clear();
    raise("privacy_policy_status", R"({"accepted":true})");
    raise("NOT_A_CODE", std::nullopt);
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_THAT(nativeCalls(), IsEmpty());
    EXPECT_THAT(debugLines(), ElementsAre(tagged(R"(onExtStatus: privacy_policy_status == {"accepted":true})"),
                                          tagged(R"(onExtStatus privacy_policy_status params: {"accepted":true})"),
                                          tagged("onExtStatus: NOT_A_CODE == null")));
}

TEST_F(PumpTest, PayloadsAbsentEmptyMalformedAndWrongTyped) {
    struct Case {
        std::optional<std::string> payload;
        std::vector<std::string> lines;  // after the first
    };
    const std::vector<Case> table{
        {std::nullopt, {}},
        {"", {"onExtStatus GAME_VERSION_STATUS params: {}"}},
        {"[1,\"a\"]", {"onExtStatus GAME_VERSION_STATUS params: [1,\"a\"]"}},
        {"42", {"onExtStatus GAME_VERSION_STATUS params: 42"}},
        {"null", {"onExtStatus GAME_VERSION_STATUS params: null"}},
        {"\"text\"", {"onExtStatus GAME_VERSION_STATUS params: \"text\""}},
        {"{ \"status\" : 1 }", {"onExtStatus GAME_VERSION_STATUS params: {\"status\":1}"}},
    };
    listen({SDKEvents::GAME_VERSION_STATUS});
    for (const Case& c : table) {
        SCOPED_TRACE(c.payload ? *c.payload : "absent");
        runtime.log.clear();
        seen.clear();
        raise(SDKEvents::GAME_VERSION_STATUS, c.payload);
        std::vector<std::string> expected{
            tagged("onExtStatus: GAME_VERSION_STATUS == " + (c.payload ? *c.payload : std::string("null")))};
        for (const std::string& l : c.lines) expected.push_back(tagged(l));
        EXPECT_EQ(debugLines(), expected);
        EXPECT_EQ(seen.size(), 1u);
    }

    // A malformed text: the reader's own line, then the payload shown as an empty object.
    runtime.log.clear();
    seen.clear();
    raise(SDKEvents::GAME_VERSION_STATUS, "{oops");
    ASSERT_EQ(debugLines().size(), 3u);
    EXPECT_THAT(debugLines()[1], HasSubstr("Json parse error: "));
    EXPECT_THAT(debugLines()[1], HasSubstr(" with input string: {oops"));
    EXPECT_EQ(debugLines()[2], tagged("onExtStatus GAME_VERSION_STATUS params: {}"));
    EXPECT_EQ(seen.size(), 1u);
}

// Consent is never assumed: only JSON true, a non-zero finite number or the text "true".
TEST_F(PumpTest, OnlyAClearAcceptanceStartsTheKit) {
    struct Case {
        const char* payload;
        bool starts;
    };
    const std::vector<Case> table{
        {R"({"accepted":true})", true},     {R"({"accepted":1})", true},        {R"({"accepted":-2.5})", true},
        {R"({"accepted":"true"})", true},   {R"({"accepted":"false"})", false}, {R"({"accepted":"yes"})", false},
        {R"({"accepted":""})", false},      {R"({"accepted":0})", false},       {R"({"accepted":false})", false},
        {R"({"accepted":null})", false},    {R"({"accepted":{}})", false},      {R"({"accepted":[1]})", false},
        {R"({"accepted":1e999})", false},   {R"({})", false},                   {R"([true])", false},
        {"true", false},
    };
    kit().Init(true, false, false, 0, false, "{}");
    listen({SDKEvents::PRIVACY_POLICY_STATUS});
    for (const Case& c : table) {
        SCOPED_TRACE(c.payload);
        fake->clearCalls();
        seen.clear();
        raise(SDKEvents::PRIVACY_POLICY_STATUS, c.payload);
        EXPECT_EQ(fake->callsOf("ffiInit").size(), c.starts ? 1u : 0u);
        EXPECT_EQ(fake->callsOf("ffiRequestServerTime").size(), c.starts ? 1u : 0u);
        ASSERT_EQ(seen.size(), 1u);
        // The notification the game reads agrees with what the pump did.
        auto* status = dynamic_cast<sdk::events::privacypolicy::PrivacyPolicyStatusEvent*>(seen[0].event.get());
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->accepted, c.starts);
    }
    fake->clearCalls();
    raise(SDKEvents::PRIVACY_POLICY_STATUS, std::nullopt);
    EXPECT_THAT(nativeCalls(), IsEmpty());
}

// The age gate's answer follows the same rule as the privacy answer, in the pump and in the
// notification alike: what the kit does and what a listener reads never disagree.
TEST_F(PumpTest, OnlyAClearPassOfTheAgeGateGoesOn) {
    struct Case {
        const char* passed;
        bool goesOn;
    };
    const std::vector<Case> table{
        {"true", true},  {"1", true},       {"\"true\"", true}, {"\"false\"", false}, {"\"yes\"", false},
        {"\"\"", false}, {"0", false},      {"false", false},   {"null", false},      {"{}", false},
        {"[1]", false},  {"1e999", false},
    };
    kit().Init(true, true, true, 13, true, "{}");
    listen({SDKEvents::AGE_GATE_STATUS});
    for (const Case& c : table) {
        SCOPED_TRACE(c.passed);
        fake->clearCalls();
        seen.clear();
        raise(SDKEvents::AGE_GATE_STATUS, std::string(R"({"passed":)") + c.passed + R"(,"checkPrivacyPolicy":true})");
        EXPECT_EQ(fake->callsOf("ffiCheckPrivacyPolicy").size(), c.goesOn ? 1u : 0u);
        ASSERT_EQ(seen.size(), 1u);
        auto* status = dynamic_cast<sdk::events::agegate::AgeGateStatusEvent*>(seen[0].event.get());
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->passed, c.goesOn);
    }
}

TEST_F(PumpTest, DataCodesLogBeforeTheirDispatch) {
    listen({SDKEvents::PLAYER_DATA_UPDATED, SDKEvents::GAME_DATA_AVAILABLE, SDKEvents::USER_DATA_AVAILABLE});
    raise(SDKEvents::PLAYER_DATA_UPDATED, R"({"reason":"Gift"})");
    EXPECT_EQ(debugLines().back(), tagged(R"(Player Data has been updated with data: {"reason":"Gift"})"));
    raise(SDKEvents::PLAYER_DATA_UPDATED, std::nullopt);
    EXPECT_EQ(debugLines().back(), tagged("Player Data has been updated with data: null"));
    // Before any second start-up stage: no helper, the line all the same.
    raise(SDKEvents::GAME_DATA_AVAILABLE, "{}");
    EXPECT_EQ(debugLines().back(), tagged("BrindlexSDK-Unity Brindlex Game Data is available"));
    raise(SDKEvents::USER_DATA_AVAILABLE, "{}");
    EXPECT_THAT(seen, Contains(::testing::Field(&Seen::type, SDKEvents::GAME_DATA_AVAILABLE)));
    EXPECT_THAT(nativeCalls(), IsEmpty());
}

TEST_F(PumpTest, AgeIsWrittenAsText) {
    struct Case {
        const char* payload;
        const char* age;
    };
    const std::vector<Case> table{{R"({"age":21})", "21"},          {R"({"age":"21"})", "21"},
                                  {R"({"age":2.5})", "2.5"},        {R"({"age":true})", "true"},
                                  {R"({"age":null})", "null"},      {R"({})", "undefined"},
                                  {R"([21])", "undefined"}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.payload);
        raise(SDKEvents::AGE_GATE_STATUS, c.payload);
        EXPECT_THAT(debugLines(), Contains(tagged(std::string("User's age is: ") + c.age)));
        runtime.log.clear();
    }
}

TEST_F(PumpTest, SecretsInPayloadsNeverReachALog) {
    raise(SDKEvents::LOGIN_SUCCESSFUL, R"({"socialId":"u1","authToken":"tok-123456","password":"pw-98765"})");
    ASSERT_EQ(debugLines().size(), 2u);
    for (const std::string& line : debugLines()) {
        EXPECT_EQ(line.find("tok-123456"), std::string::npos) << line;
        EXPECT_EQ(line.find("pw-98765"), std::string::npos) << line;
        EXPECT_THAT(line, HasSubstr("u1"));
    }
    for (const std::string& line : fake->nativeLog()) EXPECT_EQ(line.find("tok-123456"), std::string::npos) << line;
}

TEST_F(PumpTest, AListenerMayCallTheFacadeInsideTheDispatch) {
    kit().addEventListener(SDKEvents::AD_AVAILABLE, this, "play", [this](rt::Event&) { kit().PlayMoreApps(); });
    raise(SDKEvents::AD_AVAILABLE, R"({"type":"moreApps"})");
    EXPECT_THAT(nativeCalls(), ElementsAre("ffiPlayMoreApps()"));
}

}  // namespace
}  // namespace kittest
