/*
 * Holds, as plain data, the name of each native call of the kit and the kinds of its arguments,
 * and offers a lookup and a check over it. Both helpers pass the table to functions that also
 * serve the games-services table, so the matching rules live there and this code only supplies the
 * entries. The recording fake runs the check on each call it receives and keeps the fault text
 * when there is one.
 */
#include "extensions/brindlex_signatures.hpp"


namespace ext {

// The table is a function-local static: it is built on the first call, and C++ guarantees that
// this happens once even when threads race to it. Being built on demand, it can also be used from
// the constructors of other static objects without depending on their order. The reference stays
// valid until the program's statics are destroyed.
const std::vector<NativeSignature>& brindlexSignatures() {
    // The letter at a position gives the kind of the argument at that position, and the length of
    // the string is the number of arguments. "TIT" for ffiRequestImage means text, integer, text;
    // "FN" for ffiCheckAgeGate means a flag and then a real; an empty string means a call without
    // arguments. When a native call gains, loses or reorders an argument, its string has to change
    // with it, or the check will judge calls by the old shape.
    static const std::vector<NativeSignature> table{
        // facade core and pump
        {"ffiLogNative", "T"},
        {"ffiOnActivate", ""},
        {"ffiOnDeactivate", ""},
        {"ffiOnBack", ""},
        {"ffiAttachBridge", ""},
        {"ffiInit", "FFT"},
        {"ffiDeeplinkReceivedVantor", "T"},
        // start-up, consent and privacy
        {"ffiSetPluginInformation", "TT"},
        {"ffiCheckAgeGate", "FN"},
        {"ffiCheckPrivacyPolicy", "F"},
        {"ffiShowPrivacyPolicySettings", ""},
        {"ffiSavePrivValue", "I"},
        {"ffiGetPrivValue", ""},
        {"ffiAddExternalId", "TT"},
        {"ffiRemoveExternalId", "T"},
        {"ffiClosedParentalGate", "F"},
        // device registration, push notifications, permissions, native dialog
        {"ffiRegisterDevice", "T"},
        {"ffiDisableAutomaticRegisterForPushNotifications", ""},
        {"ffiRegisterForPushNotifications", ""},
        {"ffiEnablePushNotifications", ""},
        {"ffiDisablePushNotifications", ""},
        {"ffiRequestAllDangerousPermissions", ""},
        {"ffiRequestDangerousPermission", "TTT"},
        {"ffiShowNativeDialog", "TTT"},
        // game configuration
        {"ffiRequestGameConfig", ""},
        {"ffiGetConfigAll", ""},
        {"ffiGetConfigValue", "T"},
        // adverts
        {"ffiRequestRewardVideo", "TT"},
        {"ffiPlayVideo", "TT"},
        {"ffiRequestInterstitial", ""},
        {"ffiShowInterstitial", "T"},
        {"ffiRequestMoreApps", ""},
        {"ffiPlayMoreApps", ""},
        {"ffiRequestAd", "TTF"},
        {"ffiIsAdAvailable", "T"},
        {"ffiRequestBannerAd", "TT"},
        {"ffiShowBannerAd", ""},
        {"ffiHideBannerAd", ""},
        // user ids
        {"ffiGetBrindlexUserId", ""},
        {"ffiSetUserId", "TT"},
        {"ffiGetUserId", ""},
        {"ffiGetDeviceId", ""},
        {"ffiGetUserProvider", ""},
        {"ffiConfirmUserIdChange", ""},
        // game state
        {"ffiSetPrivateGameState", "T"},
        {"ffiGetPrivateGameState", ""},
        {"ffiSetPublicGameState", "T"},
        {"ffiGetPublicGameState", ""},
        {"ffiGetOtherUsersGameState", "TT"},
        // daily bonus
        {"ffiRequestDailyBonus", ""},
        {"ffiShowDailyBonus", ""},
        {"ffiGetDailyBonusConfig", ""},
        {"ffiCollectDailyBonus", ""},
        // splash screens
        {"ffiRequestSplashScreen", "T"},
        {"ffiShowSplashScreen", ""},
        // promotions
        {"ffiRequestPromotions", ""},
        {"ffiGetAllPromotions", ""},
        {"ffiGetBundlePromotion", "I"},
        {"ffiShowPromotionScreen", "I"},
        // native image cache
        {"ffiGetImagePath", "T"},
        {"ffiRequestImage", "TIT"},
        {"ffiClearDiskCache", ""},
        {"ffiPreloadItemAndBundleImages", ""},
        // economy, events, accounts, user data, remote configuration
        {"ffiGetBrindlexGameData", ""},
        {"ffiGetWallet", ""},
        {"ffiGetInventory", ""},
        {"ffiAddCurrencyToWallet", "IITTTT"},
        {"ffiSubtractCurrencyFromWallet", "IITTTT"},
        {"ffiAddItemToInventory", "IITTTT"},
        {"ffiSubtractItemFromInventory", "IITTTT"},
        {"ffiSetCurrencyLimit", "II"},
        {"ffiSetItemLimit", "II"},
        {"ffiResetPlayerData", ""},
        {"ffiResetInventory", ""},
        {"ffiResetWallet", ""},
        {"ffiUpdatePlayerData", ""},
        {"ffiCreateUniqueItem", "IT"},
        {"ffiAddUniqueItemToInventory", "TTTTT"},
        {"ffiUpdateUniqueItemFromInventory", "TTTTT"},
        {"ffiRemoveUniqueItemFromInventory", "TTTTT"},
        {"ffiBuyBundle", "ITTTTT"},
        {"ffiOpenGacha", "ITTTT"},
        {"ffiShowHelpCenterWebview", "TT"},
        {"ffiClaimToken", "TT"},
        {"ffiRequestServerTime", ""},
        {"ffiRequestLiveEvent", ""},
        {"ffiOpenLiveEvent", ""},
        {"ffiGetLiveEventConfig", ""},
        {"ffiGetLiveEventStartDate", ""},
        {"ffiGetLiveEventEndDate", ""},
        {"ffiRequestTieredEvents", ""},
        {"ffiGetAllTieredEvents", ""},
        {"ffiGetTieredEventProgress", ""},
        {"ffiShowTieredEventProgress", ""},
        {"ffiUserLogin", "TTTT"},
        {"ffiUserLogout", "F"},
        {"ffiUserPlayAsGuest", ""},
        {"ffiShowUnauthorizedDialog", "TTTT"},
        {"ffiIsLoggedIn", ""},
        {"ffiRequestUserData", ""},
        {"ffiMergeUserData", "TT"},
        {"ffiShowMergeConflictDialog", "TTTTT"},
        {"ffiShowSyncErrorDialog", "TTT"},
        {"ffiShowMergeFailedDialog", "TTTTT"},
        {"ffiResetData", ""},
        {"ffiGetFirebaseInstanceId", ""},
        {"ffiRequestFirebaseRemoteConfig", "N"},
        {"ffiSetFirebaseRemoteConfigDefaults", "T"},
        {"ffiGetBooleanFirebaseRemoteConfig", "TT"},
        {"ffiGetDoubleFirebaseRemoteConfig", "TT"},
        {"ffiGetLongFirebaseRemoteConfig", "TT"},
        {"ffiGetStringFirebaseRemoteConfig", "TT"},
        // analytics
        {"ffiTrackEvent", "TT"},
    };
    return table;
}

// Ties the shared lookup to this table, so callers need only the name. It reads the same static
// table as the check, so the two cannot disagree about an entry.
const NativeSignature* findBrindlexSignature(std::string_view name) { return findSignature(brindlexSignatures(), name); }

// Callers test the result with empty(), so an empty string must go on meaning "no fault". For
// example, ffiSetCurrencyLimit is listed as "II": two 32-bit integers fit it and give an empty
// string, while a single integer is one short and gives a description.
std::string checkBrindlexCall(std::string_view name, const rt::ExtArgs& args) { return checkCall(brindlexSignatures(), name, args); }

}  // namespace ext
