// The facade's single object, its guard, logging, notices and the start-up chain, against the
// recording fake.
#include "tests/sdk/facade_fixture.hpp"

#include <stdexcept>

#include "sdk/nativeextensions/sdk/constants/SDKEvents.hpp"

namespace kittest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using sdk::Brindlex;
using sdk::BrindlexError;
using sdk::constants::SDKEvents;

// The refusal text of a direct construction. Two tests compare it whole, so a changed message
// fails both.
const char* kGuard = "Use Brindlex.GetInstance() instead of 'new Brindlex()'.";

using FacadeTest = KitTest;

// Where the kit is not supported, GetInstance still returns one stable object, so game code can
// call it without a platform check. Init, Log, an activation and a delivery must then leave
// neither a bridge call nor a debug line.
TEST_F(FacadeTest, UnsupportedPlatformGivesAnInertObject) {
    platform("none");
    Brindlex& b = kit();
    EXPECT_EQ(&b, &Brindlex::GetInstance());
    b.Init(true, false, false, 0, false, "{}");
    Brindlex::Log("anything");
    // The guard stays quiet here: the same expression throws BrindlexError on a supported
    // platform, as the guard test further down shows.
    EXPECT_NO_THROW(Brindlex{});
    runtime.app.raiseActivate();
    deliver();
    // Checked after the whole series of calls, so this one line covers Init, Log, the direct
    // construction and the delivered activation together.
    EXPECT_THAT(fake->calls(), IsEmpty());
    EXPECT_THAT(debugLines(), IsEmpty());
    EXPECT_FALSE(Brindlex::isSupported());
}

// The answer must follow the current manufacturer text. It goes from true to false and back to
// true within one run, so a result remembered from the first call would fail the second or the
// third check.
TEST_F(FacadeTest, SupportTestReadsTheManufacturerEveryTime) {
    EXPECT_TRUE(Brindlex::isSupported());
    runtime.device.manufacturer = "Samsung for android";  // case matters
    EXPECT_FALSE(Brindlex::isSupported());
    runtime.device.manufacturer = "Apple iOS";
    EXPECT_TRUE(Brindlex::isSupported());
}

// The guard is tried on both sides of creation: before an object exists, and afterwards, when an
// existing instance might otherwise let a second one through.
TEST_F(FacadeTest, OneObjectAndTheGuardHoldsAlsoAfterIt) {
    EXPECT_THROW(Brindlex{}, BrindlexError);
    Brindlex& first = kit();
    EXPECT_EQ(&first, &Brindlex::GetInstance());
    try {
        Brindlex second;
        // FAIL records a fatal failure and returns from the test, so a construction that does not
        // throw cannot pass unnoticed by skipping the catch block.
        FAIL() << "direct construction passed the guard";
    } catch (const BrindlexError& e) {
        EXPECT_STREQ(e.what(), kGuard);
    }
}

// Creation can fail in two ways, by a creator that throws and by one that returns a null context.
// After either, no half-made object may remain, or a later GetInstance would return it instead of
// trying again.
TEST_F(FacadeTest, FailedContextCreationStoresNothingAndDropsTheGuard) {
    // Registering under the same id takes the place of the fake's creator, so the next kit() call
    // runs into this throw.
    runtime.extensions.registerExtension(Brindlex::EXTENSION_ID, [](const std::string&) -> rt::ContextPtr {
        throw std::runtime_error("no bridge");
    });
    try {
        kit();
        FAIL();
    } catch (const BrindlexError& e) {
        // The creator's own reason must survive inside the BrindlexError. Only a substring is
        // checked, which leaves the wording around it free.
        EXPECT_THAT(e.what(), ::testing::HasSubstr("no bridge"));
    }
    // The creation flag went down with the failure: a direct construction is refused again.
    try {
        Brindlex direct;
        FAIL();
    } catch (const BrindlexError& e) {
        EXPECT_STREQ(e.what(), kGuard);
    }

    // A null context fails without an exception, so there is no reason to pass on and the facade
    // supplies its own fixed message, compared whole below.
    runtime.extensions.registerExtension(Brindlex::EXTENSION_ID, [](const std::string&) { return rt::ContextPtr(); });
    try {
        kit();
        FAIL();
    } catch (const BrindlexError& e) {
        EXPECT_STREQ(e.what(), "Failed creating Brindlex Extension Context.");
    }

    // The next GetInstance tries again.
    fake = ext::BrindlexFake::install(runtime.extensions);
    // With a working creator back in place, creation succeeds and Init reaches the bridge, so
    // neither failure was remembered. The fake had to be assigned anew because the checks read the
    // calls of the one now registered.
    kit().Init(false, false, false, 0, false);
    EXPECT_FALSE(fake->calls().empty());
}

// The two log methods differ before a context exists: Log still writes its debug line, while
// LogNative has nowhere to write and its text is dropped. With a context, Log also goes to the
// native side with its tag, and LogNative goes there as given.
TEST_F(FacadeTest, LogWritesTaggedLinesToBothSinksOnceTheContextExists) {
    Brindlex::Log("before");
    Brindlex::LogNative("raw before");
    EXPECT_THAT(debugLines(), ElementsAre(tagged("before")));
    EXPECT_THAT(fake->calls(), IsEmpty());

    // Creating the object must not replay earlier lines: "before" and "raw before" are missing
    // from the sequence checked below, so nothing is queued for the native side.
    kit();
    Brindlex::Log("after");
    Brindlex::LogNative("raw after");
    EXPECT_THAT(sequence(), ElementsAre("log: " + tagged("after"), "log: raw after"));
}

// The secrets come in two shapes, a JSON member and a key=value pair, and through both log
// methods, since masking has to happen ahead of each sink.
TEST_F(FacadeTest, SecretsAreMaskedBeforeEitherSink) {
    kit();
    Brindlex::Log(R"(login {"socialToken":"s3cr3t-value","id":"7"})");
    Brindlex::LogNative("password=hunter22");
    for (const std::string& line : debugLines()) EXPECT_EQ(line.find("s3cr3t-value"), std::string::npos) << line;
    for (const std::string& line : fake->nativeLog()) {
        EXPECT_EQ(line.find("s3cr3t-value"), std::string::npos) << line;
        EXPECT_EQ(line.find("hunter22"), std::string::npos) << line;
    }
    // Two log calls but one debug line: LogNative writes to the native side alone.
    ASSERT_EQ(debugLines().size(), 1u);
    // rfind with position 0 is a starts-with test. It shows that the text ahead of the secret
    // survives, so a line blanked as a whole would fail.
    EXPECT_EQ(debugLines()[0].rfind("[BrindlexLumoSDK] login ", 0), 0u);
}

// The privacy-policy path as the game starts it.
TEST_F(FacadeTest, PrivacyPolicyPathInOrder) {
    listen({SDKEvents::PRIVACY_POLICY_STATUS});
    // The first flag asks for the privacy check, so Init stops once the question is put. The flags
    // and the JSON text have to be kept, because ffiInit receives them only when the answer
    // arrives.
    kit().Init(true, false, false, 0, false, "{}");
    EXPECT_THAT(sequence(), ElementsAre("log: [BrindlexLumoSDK] Init", "ffiAttachBridge()",
                                        "log: [BrindlexLumoSDK] SetPluginInformation",
                                        R"(ffiSetPluginInformation("Vantor", "3.7.0"))",
                                        "log: [BrindlexLumoSDK] CheckPrivacyPolicy", "ffiCheckPrivacyPolicy(false)"));
    fake->clearCalls();
    // A frame passes without an answer, and the chain must not move on by itself.
    runtime.stage.tick();
    EXPECT_THAT(fake->calls(), IsEmpty());  // nothing more until the answer comes

    // The order after acceptance is fixed: catalogue, wallet and inventory are read first, then
    // comes ffiInit, then the device registration, and the server time last.
    raise("PRIVACY_POLICY_STATUS", R"({"accepted":true})");
    EXPECT_THAT(sequence(),
                ElementsAre(R"(log: [BrindlexLumoSDK] onExtStatus: PRIVACY_POLICY_STATUS == {"accepted":true})",
                            R"(log: [BrindlexLumoSDK] onExtStatus PRIVACY_POLICY_STATUS params: {"accepted":true})",
                            "log: [BrindlexLumoSDK] GetBrindlexGameDataFromSdk", "ffiGetBrindlexGameData()",
                            "log: [BrindlexLumoSDK] GetWalletFromSdk", "ffiGetWallet()",
                            "log: [BrindlexLumoSDK] GetInventoryFromSdk", "ffiGetInventory()",
                            R"(ffiInit(true, false, "{}"))", "log: [BrindlexLumoSDK] RegisterDevice",
                            R"(ffiRegisterDevice("GooglePlay"))", "log: [BrindlexLumoSDK] RequestServerTime",
                            "ffiRequestServerTime()"));
    ASSERT_EQ(seen.size(), 1u);
    // callsBefore is the number of calls recorded when the listener ran. Its being equal to the
    // final number means that no bridge call came after the dispatch, so listeners see a finished
    // chain.
    EXPECT_EQ(seen[0].callsBefore, fake->calls().size());  // dispatched after the whole chain

    // Every acceptance runs the chain again.
    fake->clearCalls();
    // No latch stops a repeat: the same answer again runs the same six bridge calls, ffiInit and
    // the device registration included.
    raise("PRIVACY_POLICY_STATUS", R"({"accepted":true})");
    EXPECT_THAT(nativeCalls(), ElementsAre("ffiGetBrindlexGameData()", "ffiGetWallet()", "ffiGetInventory()",
                                           R"(ffiInit(true, false, "{}"))", R"(ffiRegisterDevice("GooglePlay"))",
                                           "ffiRequestServerTime()"));
}

// A refusal starts no bridge call, yet listeners still get the event, so the game can react to it.
TEST_F(FacadeTest, RefusedPrivacyPolicyOnlyDispatches) {
    listen({SDKEvents::PRIVACY_POLICY_STATUS});
    kit().Init(true, false, false, 0, false, "{}");
    fake->clearCalls();
    raise("PRIVACY_POLICY_STATUS", R"({"accepted":false})");
    EXPECT_THAT(nativeCalls(), IsEmpty());
    EXPECT_EQ(seen.size(), 1u);
}

// The age gate goes ahead of the privacy check: both of the first two flags are set, but Init
// sends only ffiCheckAgeGate and waits.
TEST_F(FacadeTest, AgeGatePathInOrder) {
    kit().Init(true, true, true, 13, true, "{}");
    EXPECT_THAT(sequence(), ElementsAre("log: [BrindlexLumoSDK] Init", "ffiAttachBridge()",
                                        "log: [BrindlexLumoSDK] SetPluginInformation",
                                        R"(ffiSetPluginInformation("Vantor", "3.7.0"))",
                                        "log: [BrindlexLumoSDK] CheckAgeGate", "ffiCheckAgeGate(true, 13)"));
    // The text form shows just 13, so the kind of number needs its own check: the age given to
    // Init as an integer crosses the bridge as a double.
    ASSERT_TRUE(std::holds_alternative<double>(fake->callsOf("ffiCheckAgeGate")[0].args[1]));

    // Passed, and the payload asks for the privacy check: a second consent check follows.
    fake->clearCalls();
    // A passed gate is not enough while the payload asks for the privacy check. The chain goes to
    // ffiCheckPrivacyPolicy and waits once more, so no catalogue or wallet call may appear yet.
    raise("AGE_GATE_STATUS", R"({"passed":true,"age":13,"checkPrivacyPolicy":true})");
    EXPECT_THAT(sequence(),
                ElementsAre(
                    R"(log: [BrindlexLumoSDK] onExtStatus: AGE_GATE_STATUS == {"passed":true,"age":13,"checkPrivacyPolicy":true})",
                    R"(log: [BrindlexLumoSDK] onExtStatus AGE_GATE_STATUS params: {"passed":true,"age":13,"checkPrivacyPolicy":true})",
                    "log: [BrindlexLumoSDK] User's age is: 13", "log: [BrindlexLumoSDK] CheckPrivacyPolicy",
                    "ffiCheckPrivacyPolicy(true)"));

    // Passed without the privacy check: the second stage at once, no server time.
    fake->clearCalls();
    // The payload has no age this time. That does not stop the chain; the log line just says
    // "undefined" in its place.
    raise("AGE_GATE_STATUS", R"({"passed":true,"checkPrivacyPolicy":false})");
    EXPECT_THAT(nativeCalls(), ElementsAre("ffiGetBrindlexGameData()", "ffiGetWallet()", "ffiGetInventory()",
                                           R"(ffiInit(true, true, "{}"))", R"(ffiRegisterDevice("GooglePlay"))"));
    EXPECT_THAT(debugLines(), ::testing::Contains(tagged("User's age is: undefined")));

    // Not passed: nothing but the log lines.
    fake->clearCalls();
    // A gate that is not passed outweighs checkPrivacyPolicy being true: the second question is
    // not put.
    raise("AGE_GATE_STATUS", R"({"passed":false,"checkPrivacyPolicy":true})");
    EXPECT_THAT(nativeCalls(), IsEmpty());
}

// With neither check asked for there is no answer to wait for, so the second stage runs within the
// Init call and is complete when it returns.
TEST_F(FacadeTest, BothOffRunsTheSecondStageInsideInit) {
    platform("ios");
    kit();
    // The address arrives ahead of Init, so it is already waiting when the second stage runs and
    // could be sent by mistake.
    runtime.app.raiseInvoke("openUrl", {"game://promo"});
    deliver();
    fake->clearCalls();
    kit().Init(false, false, false, 0, false);
    // Two defaults show here. The JSON text left out reaches ffiInit as none, not as an empty
    // text, and the store name follows the platform: "Apple" here, "GooglePlay" in the Android
    // tests.
    EXPECT_THAT(sequence(), ElementsAre("log: [BrindlexLumoSDK] Init", "ffiAttachBridge()",
                                        "log: [BrindlexLumoSDK] SetPluginInformation",
                                        R"(ffiSetPluginInformation("Vantor", "3.7.0"))",
                                        "log: [BrindlexLumoSDK] GetBrindlexGameDataFromSdk", "ffiGetBrindlexGameData()",
                                        "log: [BrindlexLumoSDK] GetWalletFromSdk", "ffiGetWallet()",
                                        "log: [BrindlexLumoSDK] GetInventoryFromSdk", "ffiGetInventory()",
                                        "ffiInit(false, false, none)",
                                        "log: [BrindlexLumoSDK] RegisterDevice", R"(ffiRegisterDevice("Apple"))"));
    // No server time and the cached address is never handed on on this path.
    runtime.stage.tick();
    // The tick and the delivery give a late hand-over its chance before the check that none took
    // place.
    deliver();
    EXPECT_THAT(fake->callsOf("ffiDeeplinkReceivedVantor"), IsEmpty());
}

// A store name given by the caller wins over the platform's default on both platforms.
TEST_F(FacadeTest, StoreNameGivenIsRegisteredUnchanged) {
    for (const char* which : {"android", "ios"}) {
        SCOPED_TRACE(which);
        platform(which);
        // The single object outlives a pass of the loop, so without the reset the iOS pass would
        // go on with the object made for Android.
        game::resetAllClassState();
        // Index 0 below has to mean this pass's registration, so earlier calls are dropped.
        fake->clearCalls();
        kit().Init(false, false, false, 0, false, std::nullopt, "Amazon");
        EXPECT_THAT(fake->callsOf("ffiRegisterDevice")[0].args, ElementsAre(rt::ExtValue(std::string("Amazon"))));
    }
}

// Nothing may follow a bridge that did not attach, not even the plugin information. The bridge's
// own reason, "bridge down", is not part of the message, unlike the reason of a failed context
// creation.
TEST_F(FacadeTest, FailedAttachReportsAndStops) {
    fake->fail("ffiAttachBridge", "bridge down");
    try {
        kit().Init(true, false, false, 0, false, "{}");
        FAIL();
    } catch (const BrindlexError& e) {
        EXPECT_STREQ(e.what(), "Error initializing Brindlex protocol.");
    }
    EXPECT_THAT(nativeCalls(), ElementsAre("ffiAttachBridge()"));
    // The error is logged as well as thrown, and it is the last line, so Init does not go on after
    // it.
    EXPECT_EQ(debugLines().back(), tagged("Error initializing Brindlex protocol."));
}

// The chain runs while an event is being delivered, so a failure in it leaves through the pump to
// whoever drives it. The device registration, the server time and the dispatch to listeners are
// all skipped.
TEST_F(FacadeTest, FailedNativeInitLeavesThePumpBeforeTheRest) {
    listen({SDKEvents::PRIVACY_POLICY_STATUS});
    kit().Init(true, false, false, 0, false, "{}");
    fake->fail("ffiInit", "init refused");
    fake->clearCalls();
    // Raising and delivering are separate steps here so that the throw check wraps the delivery
    // alone.
    fake->raise("PRIVACY_POLICY_STATUS", R"({"accepted":true})");
    EXPECT_THROW(deliver(), BrindlexError);
    EXPECT_THAT(nativeCalls(), ElementsAre("ffiGetBrindlexGameData()", "ffiGetWallet()", "ffiGetInventory()",
                                           R"(ffiInit(true, false, "{}"))"));
    EXPECT_TRUE(seen.empty());
}

// Android logs each notice and passes it on; iOS logs it and makes no bridge call.
TEST_F(FacadeTest, NoticesReachTheNativeHalfOnAndroidOnly) {
    kit();
    runtime.app.raiseActivate();
    runtime.app.raiseDeactivate();
    deliver();
    // BACK gives a log line and ffiOnBack, MENU only the log line. The key checks follow without
    // another delivery, so key handlers run at once, unlike the app notices above, which are
    // delivered first.
    runtime.stage.keyPress(rt::key::BACK);
    runtime.stage.keyPress(rt::key::MENU);
    EXPECT_THAT(sequence(),
                ElementsAre("log: [BrindlexLumoSDK] OnActivate", "ffiOnActivate()", "log: [BrindlexLumoSDK] OnDeactivate",
                            "ffiOnDeactivate()", "log: [BrindlexLumoSDK] OnKey", "ffiOnBack()",
                            "log: [BrindlexLumoSDK] OnKey"));
    // The key is neither consumed nor kept from the system.
    EXPECT_EQ(runtime.stage.systemBackActions(), 1u);

    // The platform changes under an object made on Android, and the same object now behaves as on
    // iOS, so the choice is made at each notice and not at creation.
    platform("ios");
    fake->clearCalls();
    runtime.app.raiseActivate();
    deliver();
    runtime.stage.keyPress(rt::key::BACK);
    EXPECT_THAT(nativeCalls(), IsEmpty());
    // One line for the activation and one for the key show that the handlers did run and merely
    // stopped short of the bridge.
    EXPECT_EQ(fake->nativeLog().size(), 2u);
}

TEST_F(FacadeTest, DeepLinksAreCachedOnIosAndHandedOnOnceAfterAcceptance) {
    platform("ios");
    kit().Init(true, false, false, 0, false, "{}");
    runtime.app.raiseInvoke("openUrl", {"game://first"});
    runtime.app.raiseInvoke("openUrl", {"game://weak?is_weak_match=1"});
    runtime.app.raiseInvoke("openUrl", {"game://second"});
    runtime.app.raiseInvoke("standard", {"game://other"});
    runtime.app.raiseInvoke("openUrl", {});
    deliver();
    fake->clearCalls();

    // A refusal must not use up the address: it stays in the slot for the acceptance that follows.
    raise("PRIVACY_POLICY_STATUS", R"({"accepted":false})");
    EXPECT_THAT(fake->callsOf("ffiDeeplinkReceivedVantor"), IsEmpty());

    raise("PRIVACY_POLICY_STATUS", R"({"accepted":true})");
    auto sent = fake->callsOf("ffiDeeplinkReceivedVantor");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::get<std::string>(sent[0].args[0]), "game://second");
    // The hand-over is the last bridge call of the chain, so ffiInit has run before the address
    // arrives.
    EXPECT_THAT(nativeCalls().back(), R"(ffiDeeplinkReceivedVantor("game://second"))");
    EXPECT_THAT(debugLines(), ::testing::Contains(tagged("Cached deeplink found, sending to iOS BrindlexSDK: game://second")));

    raise("PRIVACY_POLICY_STATUS", R"({"accepted":true})");
    // The calls are not cleared between the two acceptances, so a count of one covers both: the
    // first hand-over emptied the slot.
    EXPECT_EQ(fake->callsOf("ffiDeeplinkReceivedVantor").size(), 1u);
}

TEST_F(FacadeTest, WeakMatchLinksAreNeverHandedOn) {
    struct Case {
        std::vector<std::vector<std::string>> invocations;  // "openUrl" invocations before acceptance
        // nullopt means that no hand-over call may happen at all, which is different from a call
        // that carries none.
        std::optional<std::string> handedOn;
    };
    const std::string weak = "game://weak?is_weak_match=1";
    // Each row holds a list of invocations, and each of those is a list of arguments, so the last
    // row is one invocation with two arguments. The mark is is_weak_match=1 wherever it stands in
    // the query; with 0 the link is an ordinary one and is handed on with its query intact.
    const Case cases[] = {
        {{{weak}}, std::nullopt},
        {{{"game://a"}, {weak}}, "game://a"},  // a later weak link leaves the earlier one
        {{{weak}, {"game://a"}}, "game://a"},
        {{{"game://a"}, {"game://b"}}, "game://b"},
        {{{"game://x?ref=2&is_weak_match=1"}}, std::nullopt},
        {{{"game://x?is_weak_match=0"}}, "game://x?is_weak_match=0"},
        {{{weak, "game://a"}}, std::nullopt},  // only the first argument is the address
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.invocations.size());
        // A link cached by an earlier row would otherwise be handed on in a row that expects none.
        game::resetAllClassState();
        platform("ios");
        kit().Init(true, false, false, 0, false, "{}");
        for (const auto& arguments : c.invocations) runtime.app.raiseInvoke("openUrl", arguments);
        deliver();
        fake->clearCalls();
        raise("PRIVACY_POLICY_STATUS", R"({"accepted":true})");
        const auto sent = fake->callsOf("ffiDeeplinkReceivedVantor");
        if (!c.handedOn) {
            EXPECT_THAT(sent, IsEmpty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(rt::describe(sent[0].args), rt::describe(rt::ExtValue(*c.handedOn)));
    }
}

// Without a platform call the test runs on Android. The invocation is heard, but its address is
// not kept, so a later acceptance has nothing to send.
TEST_F(FacadeTest, AndroidInvocationsAreNeverCached) {
    kit().Init(true, false, false, 0, false, "{}");
    runtime.app.raiseInvoke("openUrl", {"game://promo"});
    deliver();
    raise("PRIVACY_POLICY_STATUS", R"({"accepted":true})");
    EXPECT_THAT(fake->callsOf("ffiDeeplinkReceivedVantor"), IsEmpty());
    // The log line tells a link that was left out of the cache from an invocation that never
    // arrived.
    EXPECT_THAT(debugLines(), ::testing::Contains(tagged("OnInvokeEvent reason: openUrl")));
}

}  // namespace
}  // namespace kittest
