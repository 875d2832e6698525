// Every native operation of the facade against the fake's signature table: its log line, its
// native call with the arguments in order, its platform, its result and its neutral value.
#include "tests/sdk/facade_fixture.hpp"

#include <functional>
#include <set>

#include "sdk/nativeextensions/sdk/BrindlexOperations.hpp"
#include "sdk/nativeextensions/sdk/helpers/dailybonus/DailyBonus.hpp"
#include "sdk/nativeextensions/sdk/helpers/promotions/PromotionsHelper.hpp"
#include "tests/sdk/economy_cases.hpp"

namespace kittest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using sdk::Brindlex;

// What an operation gave back: nothing, a text (or none), or a flag.
using Result = std::variant<std::monostate, std::optional<std::string>, bool>;

// One row drives three tests: the run on its own platform, the run on an unsupported platform, and
// the run on the wrong platform for restricted operations. A new row therefore has to satisfy all
// three.
struct OpCase {
    // Must match a name in sdk::kOperations exactly. The coverage test compares the names as sets,
    // and the restriction test looks up the catalogue row by this text.
    const char* op;          // the operation, as named in the catalogue
    // Used only by the test that expects the native call. The restriction test works out the
    // opposite platform from the catalogue instead.
    const char* platform;    // where the native call is made
    // Takes the facade as a parameter, so a test can choose the platform first and fetch the
    // facade afterwards.
    std::function<Result(Brindlex&)> run;
    // Written without the tag, which tagged() adds at the comparison. The text need not equal the
    // operation name: RequestGameConfig logs "GetConfigAll", and SetUserId adds its arguments to
    // the line.
    const char* log;         // the expected log line
    // The call as rendered text, with strings in quotes and an absent optional as none. So
    // SetUserId("fb", nullopt) logs "null" but calls with none, while SendCustomEvent("boot")
    // really passes the quoted text "null".
    const char* call;        // the expected native call, or nullptr for none
};

// Adapts an operation without a checked result to the common signature. The monostate it returns
// matches neither the text nor the flag branch of the neutral-value test, so such rows are only
// held to making no call and no log line.
template <class F>
std::function<Result(Brindlex&)> none(F f) {
    // Captures f by value, because the stored function lives on in the static table after the
    // lambda passed to none() is gone.
    return [f](Brindlex& b) -> Result {
        f(b);
        return std::monostate{};
    };
}

// Operations that return a text or a flag are written as plain lambdas with a Result return type,
// so that their value lands in the right variant alternative. The others go through none().
const std::vector<OpCase>& cases() {
    using B = Brindlex&;
    // A function-local static is built on the first call and then shared by all the tests that
    // loop over it. The rows are const, so no test can change them for the next.
    static const std::vector<OpCase> table{
        {"SetPluginInformation", "android", none([](B b) { b.SetPluginInformation("Vantor", "3.7.0"); }),
         "SetPluginInformation", R"(ffiSetPluginInformation("Vantor", "3.7.0"))"},
        {"CheckAgeGate", "android", none([](B b) { b.CheckAgeGate(true, 16); }), "CheckAgeGate",
         "ffiCheckAgeGate(true, 16)"},
        {"ShowPrivacyPolicySettings", "android", none([](B b) { b.ShowPrivacyPolicySettings(); }),
         "ShowPrivacyPolicySettings", "ffiShowPrivacyPolicySettings()"},
        {"SavePrivValue", "android", none([](B b) { b.SavePrivValue(3); }), "SavePrivValue", "ffiSavePrivValue(3)"},
        {"GetPrivValue", "android", [](B b) -> Result { return b.GetPrivValue(); }, "GetPrivValue",
         "ffiGetPrivValue()"},
        {"addExternalId", "android", none([](B b) { b.addExternalId("partner", "id-1"); }), "addExternalId",
         R"(ffiAddExternalId("partner", "id-1"))"},
        {"removeExternalId", "android", none([](B b) { b.removeExternalId("partner"); }), "removeExternalId",
         R"(ffiRemoveExternalId("partner"))"},
        {"ClosedParentalGate", "ios", none([](B b) { b.ClosedParentalGate(true); }), "ClosedParentalGate",
         "ffiClosedParentalGate(true)"},
        {"DisableAutomaticRegisterForPushNotificationsiOS", "ios",
         none([](B b) { b.DisableAutomaticRegisterForPushNotificationsiOS(); }),
         "DisableAutomaticRegisterForPushNotificationsiOS", "ffiDisableAutomaticRegisterForPushNotifications()"},
        {"RegisterForPushNotificationsiOS", "ios", none([](B b) { b.RegisterForPushNotificationsiOS(); }),
         "RegisterForPushNotificationsiOS", "ffiRegisterForPushNotifications()"},
        {"EnablePushNotifications", "android", none([](B b) { b.EnablePushNotifications(); }),
         "EnablePushNotifications", "ffiEnablePushNotifications()"},
        {"DisablePushNotifications", "android", none([](B b) { b.DisablePushNotifications(); }),
         "DisablePushNotifications", "ffiDisablePushNotifications()"},
        {"RequestAllDangerousPermissions", "android", none([](B b) { b.RequestAllDangerousPermissions(); }),
         "RequestAllDangerousPermissions", "ffiRequestAllDangerousPermissions()"},
        {"RequestDangerousPermission", "android",
         none([](B b) { b.RequestDangerousPermission("CAMERA", "why", std::nullopt); }), "RequestDangerousPermission",
         R"(ffiRequestDangerousPermission("CAMERA", "why", none))"},
        {"ShowNativeDialog", "android", none([](B b) { b.ShowNativeDialog("t", "m", "ok"); }), "ShowNativeDialog",
         R"(ffiShowNativeDialog("t", "m", "ok"))"},
        {"RequestGameConfig", "android", none([](B b) { b.RequestGameConfig(); }), "GetConfigAll",
         "ffiRequestGameConfig()"},
        {"GetConfigAll", "android", [](B b) -> Result { return b.GetConfigAll(); }, "GetConfigAll",
         "ffiGetConfigAll()"},
        {"GetConfigValue", "android", [](B b) -> Result { return b.GetConfigValue("k"); }, "GetConfigValue",
         R"(ffiGetConfigValue("k"))"},
        {"RequestRewardVideo", "android", none([](B b) { b.RequestRewardVideo("location", "rewardType"); }),
         "SendRequestRewardVideoEvent", R"(ffiRequestRewardVideo("location", "rewardType"))"},
        {"PlayVideo", "android", none([](B b) { b.PlayVideo(); }), "PlayVideo", "ffiPlayVideo(none, none)"},
        {"RequestInterstitial", "android", none([](B b) { b.RequestInterstitial(); }), "RequestInterstitial",
         "ffiRequestInterstitial()"},
        {"ShowInterstitial", "android", none([](B b) { b.ShowInterstitial(); }), "ShowInterstitial admob",
         R"(ffiShowInterstitial("admob"))"},
        {"RequestMoreApps", "android", none([](B b) { b.RequestMoreApps(); }), "RequestMoreApps",
         "ffiRequestMoreApps()"},
        {"PlayMoreApps", "android", none([](B b) { b.PlayMoreApps(); }), "PlayMoreApps", "ffiPlayMoreApps()"},
        {"TestRequestAd", "android", none([](B b) { b.TestRequestAd(std::nullopt, "banner", false); }),
         "TestRequestAd: null, banner, false", R"(ffiRequestAd(none, "banner", false))"},
        {"IsAdAvailable", "android", [](B b) -> Result { return b.IsAdAvailable("rewardVideo"); }, "IsAdAvailable",
         R"(ffiIsAdAvailable("rewardVideo"))"},
        {"RequestBannerAd", "android", none([](B b) { b.RequestBannerAd("top", "smart"); }), "requestBannerAd",
         R"(ffiRequestBannerAd("top", "smart"))"},
        {"ShowBannerAd", "android", none([](B b) { b.ShowBannerAd(); }), "showBannerAd", "ffiShowBannerAd()"},
        {"HideBannerAd", "android", none([](B b) { b.HideBannerAd(); }), "HideBannerAd", "ffiHideBannerAd()"},
        {"GetBrindlexUserId", "android", [](B b) -> Result { return b.GetBrindlexUserId(); }, "GetBrindlexUserId",
         "ffiGetBrindlexUserId()"},
        {"SetUserId", "android", none([](B b) { b.SetUserId("fb", std::nullopt); }),
         "SetUserId provider: fb userId: null", R"(ffiSetUserId("fb", none))"},
        {"GetUserId", "android", [](B b) -> Result { return b.GetUserId(); }, "GetUserId", "ffiGetUserId()"},
        {"GetDeviceId", "android", [](B b) -> Result { return b.GetDeviceId(); }, "GetDeviceId", "ffiGetDeviceId()"},
        {"GetUserProvider", "android", [](B b) -> Result { return b.GetUserProvider(); }, "GetUserProvider",
         "ffiGetUserProvider()"},
        {"ConfirmUserIdChange", "android", none([](B b) { b.ConfirmUserIdChange(); }), "ConfirmUserIdChange",
         "ffiConfirmUserIdChange()"},
        {"SetPrivateGameState", "android", none([](B b) { b.SetPrivateGameState("{}"); }), "SetPrivateGameState",
         R"(ffiSetPrivateGameState("{}"))"},
        {"GetPrivateGameState", "android", [](B b) -> Result { return b.GetPrivateGameState(); },
         "GetPrivateGameState", "ffiGetPrivateGameState()"},
        {"SetPublicGameState", "android", none([](B b) { b.SetPublicGameState("{\"a\":1}"); }),
         "SetPublicGameState {\"a\":1}", R"(ffiSetPublicGameState("{\"a\":1}"))"},
        {"GetPublicGameState", "android", [](B b) -> Result { return b.GetPublicGameState(); }, "GetPublicGameState",
         "ffiGetPublicGameState()"},
        {"GetOtherUsersGameState", "android", none([](B b) { b.GetOtherUsersGameState("fb", "[1,2]"); }),
         "GetOtherUsersGameState provider: fb userIdsList: [1,2]", R"(ffiGetOtherUsersGameState("fb", "[1,2]"))"},
        {"RequestDailyBonus", "android", none([](B b) { b.RequestDailyBonus(); }), "RequestDailyBonus",
         "ffiRequestDailyBonus()"},
        {"ShowDailyBonus", "android", none([](B b) { b.ShowDailyBonus(); }), "ShowDailyBonus", "ffiShowDailyBonus()"},
        {"CollectDailyBonus", "android", none([](B b) { b.CollectDailyBonus(); }), "CollectDailyBonus",
         "ffiCollectDailyBonus()"},
        {"RequestSplashScreen", "android", none([](B b) { b.RequestSplashScreen(); }), "RequestSplashScreen",
         "ffiRequestSplashScreen(none)"},
        {"ShowSplashScreen", "android", none([](B b) { b.ShowSplashScreen(); }), "ShowSplashScreen",
         "ffiShowSplashScreen()"},
        {"RequestPromotions", "android", none([](B b) { b.RequestPromotions(); }), "RequestPromotions",
         "ffiRequestPromotions()"},
        {"GetAllPromotions", "android", [](B b) -> Result { return b.GetAllPromotions(); }, "GetAllPromotions",
         "ffiGetAllPromotions()"},
        {"GetBundlePromotion", "android", [](B b) -> Result { return b.GetBundlePromotion(12); },
         "GetBundlePromotion", "ffiGetBundlePromotion(12)"},
        {"ShowPromotionScreen", "android", none([](B b) { b.ShowPromotionScreen(4); }), "ShowPromotionScreen",
         "ffiShowPromotionScreen(4)"},
        {"GetImagePath", "android", [](B b) -> Result { return b.GetImagePath("https://x/y.png"); }, "GetImagePath",
         R"(ffiGetImagePath("https://x/y.png"))"},
        {"RequestImage", "android", none([](B b) { b.RequestImage("https://x/y.png", 7, "item"); }), "RequestImage",
         R"(ffiRequestImage("https://x/y.png", 7, "item"))"},
        {"ClearDiskCache", "android", none([](B b) { b.ClearDiskCache(); }), "ClearDiskCache", "ffiClearDiskCache()"},
        {"PreloadItemAndBundleImages", "android", none([](B b) { b.PreloadItemAndBundleImages(); }),
         "PreloadItemAndBundleImages", "ffiPreloadItemAndBundleImages()"},
        {"GetBrindlexGameDataFromSdk", "android", [](B b) -> Result { return b.GetBrindlexGameDataFromSdk(); },
         "GetBrindlexGameDataFromSdk", "ffiGetBrindlexGameData()"},
        {"GetWalletFromSdk", "android", [](B b) -> Result { return b.GetWalletFromSdk(); }, "GetWalletFromSdk",
         "ffiGetWallet()"},
        {"GetInventoryFromSdk", "android", [](B b) -> Result { return b.GetInventoryFromSdk(); },
         "GetInventoryFromSdk", "ffiGetInventory()"},
        {"RequestServerTime", "android", none([](B b) { b.RequestServerTime(); }), "RequestServerTime",
         "ffiRequestServerTime()"},
        {"SendCustomEvent", "android", none([](B b) { b.SendCustomEvent("boot"); }),
         "Sending Custom Event: boot, null", R"(ffiTrackEvent("boot", "null"))"},
    };
    return table;
}

using OpsTest = KitTest;

// Runs each row on its own platform and demands exactly one log line and one native call, then
// proves that the rows, together with the names added by hand, make up the whole catalogue.
TEST_F(OpsTest, EveryOperationMakesItsOneCall) {
    std::set<std::string> covered;
    for (const OpCase& c : cases()) {
        SCOPED_TRACE(c.op);
        platform(c.platform);
        // The platform is set before the facade is fetched, and the records are cleared after it,
        // so anything the fetch itself calls or logs stays out of this row's comparison.
        Brindlex& b = kit();
        fake->clearCalls();
        runtime.log.clear();
        // The result is dropped here. Conversion of native answers is checked by
        // AnswersAreConverted, and neutral values by the test for the unsupported platform.
        c.run(b);
        // ElementsAre with one matcher fails on a missing line as well as on an extra one, so an
        // operation may not log anything besides its own line here. The native call below is held
        // to the same rule.
        EXPECT_THAT(debugLines(), ElementsAre(tagged(c.log)));
        EXPECT_THAT(nativeCalls(), ElementsAre(c.call));
        covered.insert(c.op);
    }
    // The private ones are covered by the start-up tests.
    covered.insert("CheckPrivacyPolicy");
    covered.insert("RegisterDevice");
    // The two that build helpers are covered with them (dailybonus_, promotions_ tests).
    covered.insert("GetDailyBonusConfig");
    covered.insert("GetPromotions");
    // The economy operations have a case list of their own, so only their names are added here, to
    // complete the comparison.
    for (const std::string& name : economyOperationNames()) covered.insert(name);
    std::set<std::string> catalogue;
    for (const sdk::OperationSpec& row : sdk::kOperations) catalogue.insert(row.name);
    // Equality works in both directions: a catalogue entry without a case fails, and so does a
    // case whose name is not in the catalogue. Since both sides are sets, order does not matter.
    EXPECT_EQ(covered, catalogue);
}

// On an unsupported platform an operation must not even write its log line. That differs from a
// restricted operation on the wrong platform, which still logs.
TEST_F(OpsTest, UnsupportedPlatformGivesNeutralResultsSilently) {
    platform("none");
    for (const OpCase& c : cases()) {
        SCOPED_TRACE(c.op);
        Result r = c.run(kit());
        // get_if gives a null pointer when the variant holds another alternative, so each row
        // enters at most one of the two branches. A text must be absent altogether; an empty
        // string would fail.
        if (auto* text = std::get_if<std::optional<std::string>>(&r)) {
            EXPECT_FALSE(text->has_value());
        }
        if (auto* flag = std::get_if<bool>(&r)) {
            EXPECT_FALSE(*flag);
        }
    }
    // The two that build a helper give none.
    EXPECT_EQ(kit().GetDailyBonusConfig(), nullptr);
    EXPECT_EQ(kit().GetPromotions(), nullptr);
    // Nothing is cleared inside the loop, so these two checks cover every row above and the two
    // helper getters as well.
    EXPECT_THAT(fake->calls(), IsEmpty());
    EXPECT_THAT(debugLines(), IsEmpty());
}

// Takes the restriction from the catalogue, not from the case table, and runs each restricted
// operation on the other platform: the log line must appear, the native call must not.
TEST_F(OpsTest, PlatformRestrictedOperationsLogButMakeNoCallElsewhere) {
    int restricted = 0;
    for (const OpCase& c : cases()) {
        const sdk::OperationSpec* row = nullptr;
        // The loop variable is a reference to the catalogue entry itself, so the pointer taken
        // from it stays valid after the loop ends.
        for (const sdk::OperationSpec& r : sdk::kOperations)
            if (std::string_view(r.name) == c.op) row = &r;
        // A fatal check, because the pointer is dereferenced next. A case name that the catalogue
        // lacks ends the whole test here.
        ASSERT_NE(row, nullptr) << c.op;
        if (row->platform == sdk::OpPlatform::Any) continue;
        ++restricted;
        SCOPED_TRACE(c.op);
        // An iOS-only operation is run on android, and an operation with any other restriction on
        // ios.
        platform(row->platform == sdk::OpPlatform::IOS ? "android" : "ios");
        fake->clearCalls();
        runtime.log.clear();
        c.run(kit());
        EXPECT_THAT(debugLines(), ElementsAre(tagged(c.log)));
        EXPECT_THAT(nativeCalls(), IsEmpty());
    }
    // Guards against a loop that skips everything: if the catalogue marked each operation as Any,
    // the checks above would never run and the test would still pass. Adding or lifting a
    // restriction on an operation in the case table means changing this number.
    EXPECT_EQ(restricted, 8);
}

// Feeds the same native answer to an operation that returns a text and to one that returns a flag.
// Only string answers give a text, and only the exact string "true" gives a true flag.
TEST_F(OpsTest, AnswersAreConverted) {
    struct Case {
        rt::ExtValue answer;
        std::optional<std::string> text;
        bool flag;
    };
    // "TRUE" is passed on as text but reads as false, because the match is case-sensitive. A
    // native boolean true is not a string, so it yields no text and a false flag, just like the
    // numbers.
    const std::vector<Case> table{
        {std::string("true"), "true", true},   {std::string("TRUE"), "TRUE", false}, {std::string("1"), "1", false},
        {std::string(""), "", false},          {rt::ExtValue(), std::nullopt, false}, {1.0, std::nullopt, false},
        {int32_t{1}, std::nullopt, false},     {true, std::nullopt, false},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(rt::describe(c.answer));
        // Setting an answer again replaces the one from the previous round, so one fake serves the
        // whole table.
        fake->answer("ffiGetUserId", c.answer);
        fake->answer("ffiIsAdAvailable", c.answer);
        EXPECT_EQ(kit().GetUserId(), c.text);
        EXPECT_EQ(kit().IsAdAvailable("banner"), c.flag);
    }
}

// After an Init with its first argument false, the operation logs its own line, then the reason
// for refusing, and stops before the native call. The table test runs the same operation without
// an Init of its own and does expect the call.
TEST_F(OpsTest, PrivacySettingsAfterInitWithTheCheckOff) {
    kit().Init(false, false, false, 0, false);
    // Init leaves calls and log lines of its own, which would otherwise be counted below.
    fake->clearCalls();
    runtime.log.clear();
    kit().ShowPrivacyPolicySettings();
    EXPECT_THAT(debugLines(), ElementsAre(tagged("ShowPrivacyPolicySettings"),
                                          tagged("Privacy Policy not enabled. Will not show privacy policy settings screen")));
    EXPECT_THAT(nativeCalls(), IsEmpty());
}

// An error raised in the native call must pass through the facade as an exception and not be
// turned into the neutral value, which a caller could not tell from a missing answer.
TEST_F(OpsTest, NativeErrorsReachTheCaller) {
    fake->fail("ffiGetConfigAll", "boom");
    EXPECT_THROW(kit().GetConfigAll(), std::runtime_error);
}

// Tests the fake itself, since the other tests rely on it to notice calls with the wrong shape.
TEST_F(OpsTest, FakeFlagsACallThatDoesNotFitItsSignature) {
    kit();
    // Opens a context directly, going around the facade, whose typed methods would not let a call
    // such as the one with a missing argument be written.
    auto ctx = runtime.extensions.createContext(Brindlex::EXTENSION_ID, "");
    ctx->call("ffiSetPluginInformation", {std::string("Vantor")});
    ctx->call("ffiCheckAgeGate", {true, int32_t{13}});
    ctx->call("ffiNoSuchCall");
    // A violation is recorded and not thrown, so all three calls return and the count is read once
    // at the end.
    EXPECT_EQ(fake->violations().size(), 3u);
    fake = ext::BrindlexFake::install(runtime.extensions);  // a clean fake for TearDown
}

}  // namespace
}  // namespace kittest
