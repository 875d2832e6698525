// The recording fake: its signature table agrees with the facade's catalogue, it answers as
// scripted and raises any status event.
#include "tests/sdk/facade_fixture.hpp"

#include "extensions/brindlex_signatures.hpp"
#include "sdk/nativeextensions/sdk/BrindlexOperations.hpp"

namespace kittest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Two tables written apart: a slip in either shows here.
TEST(FakeSignatures, AgreeWithEveryOperationOfTheFacade) {
    // Walks the facade's catalogue row by row and looks each native name up in the signature
    // table. The trace carries the operation's name, because the checks below compare only a
    // pointer and argument kinds.
    for (const sdk::OperationSpec& row : sdk::kOperations) {
        SCOPED_TRACE(row.name);
        const ext::NativeSignature* sig = ext::findBrindlexSignature(row.native);
        // Has to come before sig is read: an unlisted native call gives a null pointer. ASSERT
        // leaves the whole test, so the rows after the first missing one are not compared in that
        // run.
        ASSERT_NE(sig, nullptr);
        EXPECT_EQ(sig->args, row.args);
    }
    // A lookup by name yields one signature, so a second entry under the same name would go
    // uncompared above. insert() reports false in second for a name already in the set.
    std::set<std::string_view> names;
    for (const auto& s : ext::brindlexSignatures()) EXPECT_TRUE(names.insert(s.name).second) << s.name;
}

// Native calls as the kit's documents give them (T text, I int, N number, F flag): a sample of
// every family and kind, written apart from both tables.
TEST(FakeSignatures, MatchTheDocumentedNativeCalls) {
    // One letter stands for one argument, in call order: "FFT" for ffiInit means two flags and
    // then a text, three arguments in all.
    const std::pair<std::string_view, std::string_view> documented[] = {
        {"ffiAttachBridge", ""},
        {"ffiInit", "FFT"},
        {"ffiLogNative", "T"},
        {"ffiOnBack", ""},
        {"ffiDeeplinkReceivedVantor", "T"},
        {"ffiSetPluginInformation", "TT"},
        {"ffiCheckAgeGate", "FN"},
        {"ffiCheckPrivacyPolicy", "F"},
        {"ffiSavePrivValue", "I"},
        {"ffiAddExternalId", "TT"},
        {"ffiClosedParentalGate", "F"},
        {"ffiRegisterDevice", "T"},
        {"ffiDisableAutomaticRegisterForPushNotifications", ""},
        {"ffiRequestDangerousPermission", "TTT"},
        {"ffiRequestRewardVideo", "TT"},
        {"ffiShowInterstitial", "T"},
        {"ffiRequestAd", "TTF"},
        {"ffiIsAdAvailable", "T"},
        {"ffiRequestBannerAd", "TT"},
        {"ffiSetUserId", "TT"},
        {"ffiGetOtherUsersGameState", "TT"},
        {"ffiGetDailyBonusConfig", ""},
        {"ffiRequestSplashScreen", "T"},
        {"ffiGetBundlePromotion", "I"},
        {"ffiShowPromotionScreen", "I"},
        {"ffiRequestImage", "TIT"},
        {"ffiGetBrindlexGameData", ""},
        {"ffiAddCurrencyToWallet", "IITTTT"},
        {"ffiSubtractItemFromInventory", "IITTTT"},
        {"ffiSetItemLimit", "II"},
        {"ffiCreateUniqueItem", "IT"},
        {"ffiAddUniqueItemToInventory", "TTTTT"},
        {"ffiBuyBundle", "ITTTTT"},
        {"ffiOpenGacha", "ITTTT"},
        {"ffiShowHelpCenterWebview", "TT"},
        {"ffiClaimToken", "TT"},
        {"ffiGetLiveEventStartDate", ""},
        {"ffiGetTieredEventProgress", ""},
        {"ffiShowTieredEventProgress", ""},
        {"ffiUserLogin", "TTTT"},
        {"ffiUserLogout", "F"},
        {"ffiShowUnauthorizedDialog", "TTTT"},
        {"ffiShowMergeConflictDialog", "TTTTT"},
        {"ffiShowMergeFailedDialog", "TTTTT"},
        {"ffiRequestFirebaseRemoteConfig", "N"},
        {"ffiGetLongFirebaseRemoteConfig", "TT"},
        {"ffiTrackEvent", "TT"},
    };
    for (const auto& [name, kinds] : documented) {
        SCOPED_TRACE(name);
        const ext::NativeSignature* sig = ext::findBrindlexSignature(name);
        ASSERT_NE(sig, nullptr);
        EXPECT_EQ(sig->args, kinds);
        // There is no break, so if several operations share a native call, each of their rows is
        // compared. A documented call that no operation uses still passes, as only the signature
        // lookup above is required.
        for (const sdk::OperationSpec& row : sdk::kOperations) {
            // The null check comes first because comparing a null pointer with a string_view would
            // read through it.
            if (row.native != nullptr && row.native == name) {
                EXPECT_EQ(row.args, kinds) << row.name;
            }
        }
    }
}

TEST(FakeSignatures, DescribeTheFault) {
    // A text argument may be a default-made ExtValue as well as a real string; both calls fit the
    // signature.
    EXPECT_EQ(ext::checkBrindlexCall("ffiInit", {true, false, rt::ExtValue()}), "");
    EXPECT_EQ(ext::checkBrindlexCall("ffiInit", {true, false, std::string("{}")}), "");
    // The message gives the count received and then the count the signature asks for.
    EXPECT_THAT(ext::checkBrindlexCall("ffiInit", {true, false}), HasSubstr("2 arguments, expected 3"));
    // Positions in the message count from 1. A double is refused for an int even when it is whole,
    // and 2.0 is printed as 2.
    EXPECT_THAT(ext::checkBrindlexCall("ffiSavePrivValue", {2.0}), HasSubstr("argument 1 is 2, expected int"));
    // The reverse is refused too: an int32_t does not pass for a number, so a caller must hand
    // over a double.
    EXPECT_THAT(ext::checkBrindlexCall("ffiCheckAgeGate", {true, int32_t{3}}), HasSubstr("expected number"));
    EXPECT_THAT(ext::checkBrindlexCall("ffiGetUserID", {}), HasSubstr("unknown native call"));
}

using FakeTest = KitTest;

TEST_F(FakeTest, AnswersAsScriptedAndFailsOnDemand) {
    // The script builds its answer from the arguments it receives, so the check below also proves
    // that the key reaches the native call as its first argument.
    fake->answerWith("ffiGetConfigValue", [](const rt::ExtArgs& args) {
        return rt::ExtValue("value of " + std::get<std::string>(args.at(0)));
    });
    EXPECT_EQ(kit().GetConfigValue("k"), "value of k");
    // Takes the place of the script set above. The next call throws, and the facade lets the
    // exception through to its caller.
    fake->fail("ffiGetConfigValue", "gone");
    EXPECT_THROW(kit().GetConfigValue("k"), std::runtime_error);
    // With neither script nor failure left, the fake's own answer reaches the caller as an empty
    // optional.
    fake->clearScript("ffiGetConfigValue");
    EXPECT_FALSE(kit().GetConfigValue("k").has_value());
    // One call was answered, one threw and one was unscripted: the fake records a call even when
    // it fails.
    EXPECT_EQ(fake->callsOf("ffiGetConfigValue").size(), 3u);
}

TEST_F(FakeTest, RaisesAnyStatusEventMalformedIncluded) {
    listen({"AD_AVAILABLE"});
    // The JSON stops after the colon, so the level text cannot be parsed.
    raise("AD_AVAILABLE", "{\"type\":");
    raise("AD_AVAILABLE", "\xff\xfe");
    // The length is given because a plain literal would end at the NUL: the object takes 17
    // characters and the NUL is the 18th.
    raise("AD_AVAILABLE", std::string("{\"type\":\"banner\"}\0", 18));
    ASSERT_EQ(seen.size(), 3u);
    // Each event must arrive under its type whatever its text holds; the text itself is not
    // compared.
    for (const auto& s : seen) EXPECT_EQ(s.type, "AD_AVAILABLE");
}

}  // namespace
}  // namespace kittest
