// The facade's native operations. Each one is a row of BrindlexOperations.hpp; the bodies here
// only pass their parameters in order, and compose a log line where the row says so.
#include <cassert>

#include "sdk/nativeextensions/sdk/Brindlex.hpp"

namespace sdk {

namespace {

// Carries the facade's calls to the native half. A public method wraps its parameters and names
// its operation; callNone, callText or callFlag checks that the row promises that kind of result
// and hands over to invoke, which tests the platform, logs and calls through the live extension
// context. The answer then comes back as nothing, a text or a flag. ShowDailyBonusNative is the
// exception and reaches the context directly. No method here reports a failed call, so callers see
// only none or false.
rt::ExtValue arg(const Brindlex::Text& t) { return t ? rt::ExtValue(*t) : rt::ExtValue(); }
std::string shown(const Brindlex::Text& t) { return t ? *t : std::string("null"); }
const char* shown(bool b) { return b ? "true" : "false"; }

}  // namespace

// Works in a fixed order: support, argument and log checks, the log line, the row's platform, the
// live context, then the call. None covers a stop at any of these points, and the caller cannot
// tell which one it was.
std::optional<rt::ExtValue> Brindlex::invoke(Op op, const rt::ExtArgs& args, const std::string* logLine) {
    const OperationSpec& row = spec(op);
    // Returning before Log keeps an unsupported platform silent as well as inert.
    if (!isSupported()) return std::nullopt;
    // Both asserts vanish when NDEBUG is defined, so a body that disagrees with its row shows up
    // only in a build that keeps them.
    assert(args.size() == row.args.size());
    // The row's log field has three states: null logs the operation's name, a filled text is
    // logged as it stands, and an empty text demands a composed logLine. A line passed without
    // that mark, or a mark without a line, trips the assert.
    assert((row.log != nullptr && row.log[0] == '\0') == (logLine != nullptr));
    Log(logLine ? std::string_view(*logLine) : std::string_view(row.log ? row.log : row.name));
    // The log line is already written by now, so an iOS row called on Android leaves its trace in
    // the log but no native call. A row bound to neither platform passes both tests.
    if (row.platform == OpPlatform::IOS && !isiOS()) return std::nullopt;
    if (row.platform == OpPlatform::Android && !isAndroid()) return std::nullopt;
    // A facade made while the platform was unsupported has no context: it stays inert; one whose
    // runtime has gone reaches nothing.
    rt::ExtensionContext* context = rt::live(extContext);
    if (!context) return std::nullopt;
    return context->call(row.native, args);
}

// Drops the answer; the assert keeps an operation that has a result from being called this way and
// losing it.
void Brindlex::callNone(Op op, const rt::ExtArgs& args, const std::string* logLine) {
    assert(spec(op).result == OpResult::None);
    invoke(op, args, logLine);
}

Brindlex::Text Brindlex::callText(Op op, const rt::ExtArgs& args) {
    assert(spec(op).result == OpResult::Text);
    std::optional<rt::ExtValue> answer = invoke(op, args);
    // Moved out: the answer may be a whole document.
    if (answer && std::holds_alternative<std::string>(*answer)) return std::move(std::get<std::string>(*answer));
    // A number, a flag and a missing answer all end as none, while an empty text is returned as a
    // text. Callers can therefore tell "nothing came" from "came empty".
    return std::nullopt;
}

bool Brindlex::callFlag(Op op, const rt::ExtArgs& args) {
    assert(spec(op).result == OpResult::Flag);
    std::optional<rt::ExtValue> answer = invoke(op, args);
    // Only the exact text "true" counts. "True", "1" and an answer that is not a text all give
    // false, as does a call that never reached the native half.
    return answer && std::holds_alternative<std::string>(*answer) && std::get<std::string>(*answer) == "true";
}

// Start-up, consent and privacy.
void Brindlex::SetPluginInformation(Text name, Text version) {
    callNone(Op::SetPluginInformation, {arg(name), arg(version)});
}
void Brindlex::CheckAgeGate(bool shouldBlock, double requiredAged) {
    callNone(Op::CheckAgeGate, {shouldBlock, requiredAged});
}
// Sends coppaEnabled as it stands at this moment, so it has to be set before the call. The pump
// also comes here, after a passed age gate that asks for the privacy policy.
void Brindlex::CheckPrivacyPolicy() { callNone(Op::CheckPrivacyPolicy, {coppaEnabled}); }
void Brindlex::ShowPrivacyPolicySettings() {
    // Tested here as well as in invoke, because the two log lines below would otherwise appear on
    // an unsupported platform.
    if (!isSupported()) return;
    if (!checkPrivacyPolicy) {
        // This branch never reaches invoke, so the operation's name is logged here; on the other
        // path invoke does the logging.
        Log(spec(Op::ShowPrivacyPolicySettings).name);
        Log("Privacy Policy not enabled. Will not show privacy policy settings screen");
        return;
    }
    callNone(Op::ShowPrivacyPolicySettings);
}
void Brindlex::SavePrivValue(int32_t priv) { callNone(Op::SavePrivValue, {priv}); }
Brindlex::Text Brindlex::GetPrivValue() { return callText(Op::GetPrivValue); }
void Brindlex::addExternalId(Text externalPartner, Text id) {
    callNone(Op::addExternalId, {arg(externalPartner), arg(id)});
}
void Brindlex::removeExternalId(Text externalPartner) { callNone(Op::removeExternalId, {arg(externalPartner)}); }
void Brindlex::ClosedParentalGate(bool pass) { callNone(Op::ClosedParentalGate, {pass}); }

// Device registration, push notifications, permissions and the native dialog.
void Brindlex::RegisterDevice(Text store) { callNone(Op::RegisterDevice, {arg(store)}); }
void Brindlex::DisableAutomaticRegisterForPushNotificationsiOS() {
    callNone(Op::DisableAutomaticRegisterForPushNotificationsiOS);
}
void Brindlex::RegisterForPushNotificationsiOS() { callNone(Op::RegisterForPushNotificationsiOS); }
void Brindlex::EnablePushNotifications() { callNone(Op::EnablePushNotifications); }
void Brindlex::DisablePushNotifications() { callNone(Op::DisablePushNotifications); }
void Brindlex::RequestAllDangerousPermissions() { callNone(Op::RequestAllDangerousPermissions); }
void Brindlex::RequestDangerousPermission(Text permission, Text rationale, Text denyRationale) {
    callNone(Op::RequestDangerousPermission, {arg(permission), arg(rationale), arg(denyRationale)});
}
void Brindlex::ShowNativeDialog(Text title, Text message, Text buttonText) {
    callNone(Op::ShowNativeDialog, {arg(title), arg(message), arg(buttonText)});
}

// Game configuration.
void Brindlex::RequestGameConfig() { callNone(Op::RequestGameConfig); }
Brindlex::Text Brindlex::GetConfigAll() { return callText(Op::GetConfigAll); }
Brindlex::Text Brindlex::GetConfigValue(Text key) { return callText(Op::GetConfigValue, {arg(key)}); }

// Adverts.
void Brindlex::RequestRewardVideo(Text location, Text rewardType) {
    callNone(Op::RequestRewardVideo, {arg(location), arg(rewardType)});
}
void Brindlex::PlayVideo(Text location, Text rewardType) {
    callNone(Op::PlayVideo, {arg(location), arg(rewardType)});
}
void Brindlex::RequestInterstitial() { callNone(Op::RequestInterstitial); }
void Brindlex::ShowInterstitial(Text provider) {
    // Composed because the row's log text is empty. A missing provider is written out, giving
    // "ShowInterstitial null", while arg still sends it as an empty value.
    const std::string line = "ShowInterstitial " + shown(provider);
    callNone(Op::ShowInterstitial, {arg(provider)}, &line);
}
void Brindlex::RequestMoreApps() { callNone(Op::RequestMoreApps); }
void Brindlex::PlayMoreApps() { callNone(Op::PlayMoreApps); }
void Brindlex::TestRequestAd(Text provider, Text adType, bool parentalGate) {
    // For provider "x", no ad type and a parental gate the line reads "TestRequestAd: x, null,
    // true".
    const std::string line =
        "TestRequestAd: " + shown(provider) + ", " + shown(adType) + ", " + shown(parentalGate);
    // The address of a local is enough, since invoke reads the line before it returns and keeps no
    // pointer to it.
    callNone(Op::TestRequestAd, {arg(provider), arg(adType), parentalGate}, &line);
}
// False also covers an unsupported platform or a lost context, so it does not prove that the
// native half was asked.
bool Brindlex::IsAdAvailable(Text adType) { return callFlag(Op::IsAdAvailable, {arg(adType)}); }
void Brindlex::RequestBannerAd(Text position, Text adSize) {
    callNone(Op::RequestBannerAd, {arg(position), arg(adSize)});
}
void Brindlex::ShowBannerAd() { callNone(Op::ShowBannerAd); }
void Brindlex::HideBannerAd() { callNone(Op::HideBannerAd); }

// User ids.
Brindlex::Text Brindlex::GetBrindlexUserId() { return callText(Op::GetBrindlexUserId); }
void Brindlex::SetUserId(Text provider, Text userId) {
    const std::string line = "SetUserId provider: " + shown(provider) + " userId: " + shown(userId);
    callNone(Op::SetUserId, {arg(provider), arg(userId)}, &line);
}
Brindlex::Text Brindlex::GetUserId() { return callText(Op::GetUserId); }
Brindlex::Text Brindlex::GetDeviceId() { return callText(Op::GetDeviceId); }
Brindlex::Text Brindlex::GetUserProvider() { return callText(Op::GetUserProvider); }
void Brindlex::ConfirmUserIdChange() { callNone(Op::ConfirmUserIdChange); }

// Game state.
void Brindlex::SetPrivateGameState(Text gameState) { callNone(Op::SetPrivateGameState, {arg(gameState)}); }
Brindlex::Text Brindlex::GetPrivateGameState() { return callText(Op::GetPrivateGameState); }
void Brindlex::SetPublicGameState(Text gameState) {
    const std::string line = "SetPublicGameState " + shown(gameState);
    callNone(Op::SetPublicGameState, {arg(gameState)}, &line);
}
Brindlex::Text Brindlex::GetPublicGameState() { return callText(Op::GetPublicGameState); }
void Brindlex::GetOtherUsersGameState(Text provider, Text userIdsList) {
    const std::string line =
        "GetOtherUsersGameState provider: " + shown(provider) + " userIdsList: " + shown(userIdsList);
    callNone(Op::GetOtherUsersGameState, {arg(provider), arg(userIdsList)}, &line);
}

// Daily bonus.
void Brindlex::RequestDailyBonus() { callNone(Op::RequestDailyBonus); }
// Does its own support test and logging because ShowDailyBonusNative bypasses invoke.
void Brindlex::ShowDailyBonus() {
    if (!isSupported()) return;
    Log(spec(Op::ShowDailyBonus).name);
    ShowDailyBonusNative();
}
void Brindlex::ShowDailyBonusNative() {
    // Called directly, this writes no log line and tests neither support nor the row's platform;
    // the only condition is a live context, and the answer is dropped.
    if (rt::ExtensionContext* context = rt::live(extContext)) context->call(spec(Op::ShowDailyBonus).native);
}
void Brindlex::CollectDailyBonus() { callNone(Op::CollectDailyBonus); }

// Splash screens.
void Brindlex::RequestSplashScreen(Text type) { callNone(Op::RequestSplashScreen, {arg(type)}); }
void Brindlex::ShowSplashScreen() { callNone(Op::ShowSplashScreen); }

// Promotions.
void Brindlex::RequestPromotions() { callNone(Op::RequestPromotions); }
// GetPromotions decodes this text into a helper and writes its own log line first, so a call made
// that way logs twice.
Brindlex::Text Brindlex::GetAllPromotions() { return callText(Op::GetAllPromotions); }
Brindlex::Text Brindlex::GetBundlePromotion(int32_t bundleId) { return callText(Op::GetBundlePromotion, {bundleId}); }
void Brindlex::ShowPromotionScreen(int32_t promotionId) { callNone(Op::ShowPromotionScreen, {promotionId}); }

// The native image cache.
Brindlex::Text Brindlex::GetImagePath(Text url) { return callText(Op::GetImagePath, {arg(url)}); }
void Brindlex::RequestImage(Text url, int32_t id, Text imageType) {
    callNone(Op::RequestImage, {arg(url), id, arg(imageType)});
}
void Brindlex::ClearDiskCache() { callNone(Op::ClearDiskCache); }
void Brindlex::PreloadItemAndBundleImages() { callNone(Op::PreloadItemAndBundleImages); }

// Documents and server time.
Brindlex::Text Brindlex::GetBrindlexGameDataFromSdk() { return callText(Op::GetBrindlexGameDataFromSdk); }
Brindlex::Text Brindlex::GetWalletFromSdk() { return callText(Op::GetWalletFromSdk); }
Brindlex::Text Brindlex::GetInventoryFromSdk() { return callText(Op::GetInventoryFromSdk); }
void Brindlex::RequestServerTime() { callNone(Op::RequestServerTime); }

}  // namespace sdk
