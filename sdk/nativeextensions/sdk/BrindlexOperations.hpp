// The catalogue of the facade's native operations: one row per operation with its log text, its
// native call, the platform it is restricted to, the kind of its result and the kinds of its
// arguments. Every operation runs through Brindlex::invoke, which applies the call rule.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace sdk {

// Expands one macro list of operations twice, first into the Op enumerators and then into a
// constant table of OperationSpec rows, so an operation's number and its row come from the same
// list entry and stay in step. A caller names an operation by its Op, spec() turns that into an
// index, and the row found tells which native function to call, what to log, on which platform the
// call applies and what goes in and comes out. The table is built at compile time and is constant,
// so no set-up call has to come before a lookup. A new operation needs one new list entry and no
// edit to the enum or the table.
enum class OpPlatform { Any, IOS, Android };
// Describes what the native function answers, not what the facade method returns.
// getDoubleFirebaseRemoteConfig gives its caller a double, yet its row says Text because the value
// arrives as text, while GetLiveEventStartDate is a Number row. GetDailyBonusConfig is Text as
// well, although its method hands out a helper object. Choose the kind for a new row from the
// native side, or the answer will be read as the wrong type.
enum class OpResult { None, Text, Flag, Number };

// Argument kinds, one letter each: T text (or none), I 32-bit integer, N real, F flag.
// Result Number: the answer itself read as a real (see the operations that use it).
// Log: nullptr writes the operation's own name; "" means the operation composes the line.
#define GNARL_BRINDLEX_OPERATIONS(X)                                                                            \
    /* start-up, consent and privacy */                                                                         \
    X(SetPluginInformation, nullptr, "ffiSetPluginInformation", Any, None, "TT")                                \
    X(CheckAgeGate, nullptr, "ffiCheckAgeGate", Any, None, "FN")                                                \
    X(CheckPrivacyPolicy, nullptr, "ffiCheckPrivacyPolicy", Any, None, "F")                                     \
    X(ShowPrivacyPolicySettings, nullptr, "ffiShowPrivacyPolicySettings", Any, None, "")                        \
    X(SavePrivValue, nullptr, "ffiSavePrivValue", Any, None, "I")                                               \
    X(GetPrivValue, nullptr, "ffiGetPrivValue", Any, Text, "")                                                  \
    X(addExternalId, nullptr, "ffiAddExternalId", Any, None, "TT")                                              \
    X(removeExternalId, nullptr, "ffiRemoveExternalId", Any, None, "T")                                         \
    X(ClosedParentalGate, nullptr, "ffiClosedParentalGate", IOS, None, "F")                                     \
    /* device registration, push notifications, permissions, native dialog */                                   \
    X(RegisterDevice, nullptr, "ffiRegisterDevice", Any, None, "T")                                             \
    X(DisableAutomaticRegisterForPushNotificationsiOS, nullptr, "ffiDisableAutomaticRegisterForPushNotifications", \
      IOS, None, "")                                                                                            \
    X(RegisterForPushNotificationsiOS, nullptr, "ffiRegisterForPushNotifications", IOS, None, "")               \
    X(EnablePushNotifications, nullptr, "ffiEnablePushNotifications", Android, None, "")                        \
    X(DisablePushNotifications, nullptr, "ffiDisablePushNotifications", Android, None, "")                      \
    X(RequestAllDangerousPermissions, nullptr, "ffiRequestAllDangerousPermissions", Android, None, "")           \
    X(RequestDangerousPermission, nullptr, "ffiRequestDangerousPermission", Android, None, "TTT")               \
    X(ShowNativeDialog, nullptr, "ffiShowNativeDialog", Android, None, "TTT")                                   \
    /* game configuration */                                                                                    \
    X(RequestGameConfig, "GetConfigAll", "ffiRequestGameConfig", Any, None, "")                                 \
    X(GetConfigAll, nullptr, "ffiGetConfigAll", Any, Text, "")                                                  \
    X(GetConfigValue, nullptr, "ffiGetConfigValue", Any, Text, "T")                                             \
    /* adverts */                                                                                               \
    X(RequestRewardVideo, "SendRequestRewardVideoEvent", "ffiRequestRewardVideo", Any, None, "TT")              \
    X(PlayVideo, nullptr, "ffiPlayVideo", Any, None, "TT")                                                      \
    X(RequestInterstitial, nullptr, "ffiRequestInterstitial", Any, None, "")                                    \
    X(ShowInterstitial, "", "ffiShowInterstitial", Any, None, "T")                                              \
    X(RequestMoreApps, nullptr, "ffiRequestMoreApps", Any, None, "")                                            \
    X(PlayMoreApps, nullptr, "ffiPlayMoreApps", Any, None, "")                                                  \
    X(TestRequestAd, "", "ffiRequestAd", Any, None, "TTF")                                                      \
    X(IsAdAvailable, nullptr, "ffiIsAdAvailable", Any, Flag, "T")                                               \
    X(RequestBannerAd, "requestBannerAd", "ffiRequestBannerAd", Any, None, "TT")                                \
    X(ShowBannerAd, "showBannerAd", "ffiShowBannerAd", Any, None, "")                                           \
    X(HideBannerAd, nullptr, "ffiHideBannerAd", Any, None, "")                                                  \
    /* user ids */                                                                                              \
    X(GetBrindlexUserId, nullptr, "ffiGetBrindlexUserId", Any, Text, "")                                        \
    X(SetUserId, "", "ffiSetUserId", Any, None, "TT")                                                           \
    X(GetUserId, nullptr, "ffiGetUserId", Any, Text, "")                                                        \
    X(GetDeviceId, nullptr, "ffiGetDeviceId", Any, Text, "")                                                    \
    X(GetUserProvider, nullptr, "ffiGetUserProvider", Any, Text, "")                                            \
    X(ConfirmUserIdChange, nullptr, "ffiConfirmUserIdChange", Any, None, "")                                    \
    /* game state */                                                                                            \
    X(SetPrivateGameState, nullptr, "ffiSetPrivateGameState", Any, None, "T")                                   \
    X(GetPrivateGameState, nullptr, "ffiGetPrivateGameState", Any, Text, "")                                    \
    X(SetPublicGameState, "", "ffiSetPublicGameState", Any, None, "T")                                          \
    X(GetPublicGameState, nullptr, "ffiGetPublicGameState", Any, Text, "")                                      \
    X(GetOtherUsersGameState, "", "ffiGetOtherUsersGameState", Any, None, "TT")                                 \
    /* daily bonus */                                                                                           \
    X(RequestDailyBonus, nullptr, "ffiRequestDailyBonus", Any, None, "")                                        \
    X(ShowDailyBonus, nullptr, "ffiShowDailyBonus", Any, None, "")                                              \
    X(GetDailyBonusConfig, nullptr, "ffiGetDailyBonusConfig", Any, Text, "")                                    \
    X(CollectDailyBonus, nullptr, "ffiCollectDailyBonus", Any, None, "")                                        \
    /* splash screens */                                                                                        \
    X(RequestSplashScreen, nullptr, "ffiRequestSplashScreen", Any, None, "T")                                   \
    X(ShowSplashScreen, nullptr, "ffiShowSplashScreen", Any, None, "")                                          \
    /* promotions */                                                                                            \
    X(RequestPromotions, nullptr, "ffiRequestPromotions", Any, None, "")                                        \
    X(GetAllPromotions, nullptr, "ffiGetAllPromotions", Any, Text, "")                                          \
    /* GetPromotions makes no call of its own: it logs, then reads what GetAllPromotions answers */             \
    X(GetPromotions, nullptr, "ffiGetAllPromotions", Any, Text, "")                                             \
    X(GetBundlePromotion, nullptr, "ffiGetBundlePromotion", Any, Text, "I")                                     \
    X(ShowPromotionScreen, nullptr, "ffiShowPromotionScreen", Any, None, "I")                                   \
    /* native image cache */                                                                                    \
    X(GetImagePath, nullptr, "ffiGetImagePath", Any, Text, "T")                                                 \
    X(RequestImage, nullptr, "ffiRequestImage", Any, None, "TIT")                                               \
    X(ClearDiskCache, nullptr, "ffiClearDiskCache", Any, None, "")                                              \
    X(PreloadItemAndBundleImages, nullptr, "ffiPreloadItemAndBundleImages", Any, None, "")                      \
    /* documents and server time, used by the start-up chain and the data model */                              \
    X(GetBrindlexGameDataFromSdk, nullptr, "ffiGetBrindlexGameData", Any, Text, "")                             \
    X(GetWalletFromSdk, nullptr, "ffiGetWallet", Any, Text, "")                                                 \
    X(GetInventoryFromSdk, nullptr, "ffiGetInventory", Any, Text, "")                                           \
    X(RequestServerTime, nullptr, "ffiRequestServerTime", Any, None, "")                                        \
    /* wallet and inventory changes */                                                                          \
    X(AddCurrencyToWallet, nullptr, "ffiAddCurrencyToWallet", Any, None, "IITTTT")                              \
    X(SubtractCurrencyFromWallet, nullptr, "ffiSubtractCurrencyFromWallet", Any, None, "IITTTT")                \
    X(AddItemToInventory, nullptr, "ffiAddItemToInventory", Any, None, "IITTTT")                                \
    X(SubtractItemFromInventory, nullptr, "ffiSubtractItemFromInventory", Any, None, "IITTTT")                  \
    X(SetCurrencyLimit, nullptr, "ffiSetCurrencyLimit", Any, None, "II")                                        \
    X(SetItemLimit, nullptr, "ffiSetItemLimit", Any, None, "II")                                                \
    X(ResetPlayerData, nullptr, "ffiResetPlayerData", Any, None, "")                                            \
    X(ResetInventory, nullptr, "ffiResetInventory", Any, None, "")                                              \
    X(ResetWallet, nullptr, "ffiResetWallet", Any, None, "")                                                    \
    X(UpdatePlayerData, nullptr, "ffiUpdatePlayerData", Any, None, "")                                          \
    /* unique items, bundles and gacha: documents and perk lists as JSON texts */                               \
    X(CreateUniqueItem, nullptr, "ffiCreateUniqueItem", Any, Text, "IT")                                        \
    X(AddUniqueItemToInventory, nullptr, "ffiAddUniqueItemToInventory", Any, None, "TTTTT")                     \
    X(UpdateUniqueItemFromInventory, nullptr, "ffiUpdateUniqueItemFromInventory", Any, None, "TTTTT")           \
    X(RemoveUniqueItemFromInventory, nullptr, "ffiRemoveUniqueItemFromInventory", Any, None, "TTTTT")           \
    X(BuyBundle, nullptr, "ffiBuyBundle", Any, None, "ITTTTT")                                                  \
    X(OpenGacha, nullptr, "ffiOpenGacha", Any, None, "ITTTT")                                                   \
    /* help centre and reward tokens */                                                                         \
    X(ShowHelpCenterWebview, nullptr, "ffiShowHelpCenterWebview", Any, None, "TT")                              \
    X(ClaimToken, nullptr, "ffiClaimToken", Any, None, "TT")                                                    \
    /* live events */                                                                                           \
    X(RequestLiveEvent, nullptr, "ffiRequestLiveEvent", Any, None, "")                                          \
    X(OpenLiveEvent, nullptr, "ffiOpenLiveEvent", Any, None, "")                                                \
    X(GetLiveEventConfig, nullptr, "ffiGetLiveEventConfig", Any, Text, "")                                      \
    X(GetLiveEventStartDate, nullptr, "ffiGetLiveEventStartDate", Any, Number, "")                              \
    X(GetLiveEventEndDate, nullptr, "ffiGetLiveEventEndDate", Any, Number, "")                                  \
    /* tiered events: the progress calls send no id */                                                          \
    X(RequestTieredEvents, nullptr, "ffiRequestTieredEvents", Any, None, "")                                    \
    X(GetAllTieredEvents, nullptr, "ffiGetAllTieredEvents", Any, Text, "")                                      \
    X(GetTieredEventProgress, nullptr, "ffiGetTieredEventProgress", Any, Text, "")                              \
    X(ShowTieredEventProgress, nullptr, "ffiShowTieredEventProgress", Any, None, "")                            \
    /* social login */                                                                                          \
    X(UserLogin, nullptr, "ffiUserLogin", Any, None, "TTTT")                                                    \
    X(UserLogout, nullptr, "ffiUserLogout", Any, None, "F")                                                     \
    X(UserPlayAsGuest, nullptr, "ffiUserPlayAsGuest", Any, None, "")                                            \
    X(ShowUnauthorizedDialog, nullptr, "ffiShowUnauthorizedDialog", Any, None, "TTTT")                          \
    X(IsLoggedIn, nullptr, "ffiIsLoggedIn", Any, Flag, "")                                                      \
    /* user-data sync and merge */                                                                              \
    X(RequestUserData, nullptr, "ffiRequestUserData", Any, None, "")                                            \
    X(MergeUserData, nullptr, "ffiMergeUserData", Any, None, "TT")                                              \
    X(ShowMergeConflictDialog, nullptr, "ffiShowMergeConflictDialog", Any, None, "TTTTT")                       \
    X(ShowSyncErrorDialog, nullptr, "ffiShowSyncErrorDialog", Any, None, "TTT")                                 \
    X(ShowMergeFailedDialog, nullptr, "ffiShowMergeFailedDialog", Any, None, "TTTTT")                           \
    X(ResetData, nullptr, "ffiResetData", Any, None, "")                                                        \
    /* remote configuration; the numeric values come as texts */                                                \
    X(getFirebaseInstanceId, "requestFirebaseRemoteConfig", "ffiGetFirebaseInstanceId", Any, Text, "")          \
    X(requestFirebaseRemoteConfig, nullptr, "ffiRequestFirebaseRemoteConfig", Any, None, "N")                   \
    X(setFirebaseRemoteConfigDefaults, nullptr, "ffiSetFirebaseRemoteConfigDefaults", Any, None, "T")           \
    X(getBooleanFirebaseRemoteConfig, nullptr, "ffiGetBooleanFirebaseRemoteConfig", Any, Flag, "TT")            \
    X(getDoubleFirebaseRemoteConfig, nullptr, "ffiGetDoubleFirebaseRemoteConfig", Any, Text, "TT")              \
    X(getLongFirebaseRemoteConfig, nullptr, "ffiGetLongFirebaseRemoteConfig", Any, Text, "TT")                  \
    X(getStringFirebaseRemoteConfig, nullptr, "ffiGetStringFirebaseRemoteConfig", Any, Text, "TT")              \
    /* analytics: the line is "Sending Custom Event: " with the name and the parameters */                      \
    X(SendCustomEvent, "", "ffiTrackEvent", Any, None, "TT")

// The enum is scoped because many operations share their name with a facade method: inside
// Brindlex, PlayVideo is the method and Op::PlayVideo the operation. Enumerators take their values
// from their position in the list, starting at 0, and those values serve as table indexes, so none
// may be given an explicit value. The size_t base is the index type of the table, so the cast in
// spec() cannot narrow a value.
enum class Op : size_t {
// Keeps the first column and drops the other five. All six parameters must still be listed, since
// each row passes six arguments; a new column therefore means changing this macro, the row macro
// below and each entry of the list. The comma belongs to the expansion, and the one left after the
// last name is allowed in an enum.
#define GNARL_BRINDLEX_OP_ENUM(name, log, native, platform, result, args) name,
    // Becomes SetPluginInformation, CheckAgeGate, CheckPrivacyPolicy and so on, with the values 0,
    // 1 and 2. A row put in the middle moves up the value of each row after it, so these numbers
    // hold for one build only and must not be stored or sent elsewhere. Two rows with the same
    // name fail to compile here. There is no closing count member; kOperations.size() gives the
    // number of operations.
    GNARL_BRINDLEX_OPERATIONS(GNARL_BRINDLEX_OP_ENUM)
#undef GNARL_BRINDLEX_OP_ENUM
};

// One row of the table. It is an aggregate filled by position, so the order of the fields must
// match the order in the row macro; swapping two const char* fields would still compile and
// silently mix up names, log texts and native names. The texts are string literals, which live as
// long as the program, so a row owns nothing and can be read at any time.
struct OperationSpec {
    // The enumerator's spelling turned into text by the preprocessor, so it follows a rename of
    // the operation without further work.
    const char* name;
    // This is a plain pointer because null and empty mean different things. Test for null before
    // using it as text: building a std::string_view or std::string from a null pointer is
    // undefined behaviour. For example, PlayVideo holds null, RequestRewardVideo holds
    // "SendRequestRewardVideoEvent" and SetUserId holds an empty text.
    const char* log;  // nullptr: the name; "": composed by the operation
    // Written out in each row, as it cannot be derived from the name: addExternalId calls
    // "ffiAddExternalId", TestRequestAd calls "ffiRequestAd" and SendCustomEvent calls
    // "ffiTrackEvent". It is not a unique key either, because GetAllPromotions and GetPromotions
    // both hold "ffiGetAllPromotions", so a native name cannot be mapped back to one Op.
    const char* native;
    // Any means no restriction. ClosedParentalGate is an IOS row and EnablePushNotifications an
    // Android row, for instance, although the facade declares both methods on every platform.
    OpPlatform platform;
    // For a None row there is no answer to read; the other kinds say how the answer is to be
    // taken.
    OpResult result;
    // One letter per argument in the order sent, so the length is the argument count: "TIT" for
    // RequestImage is the url, the integer id and the image type, and an empty text means no
    // arguments. It describes what crosses to the native half, not the C++ signature.
    // ShowTieredEventProgress takes an id but has an empty text here, and BuyBundle's last T
    // stands for the perk list sent as JSON text.
    std::string_view args;
};

// Element type and length are both deduced from the rows, so the array grows with the list and
// there is no size to keep up to date. The row macro adds the OpPlatform:: and OpResult::
// qualifiers, which lets the list use bare words such as Any and None. Being inline, the table is
// one object shared by all sources that include this header.
inline constexpr std::array kOperations{
#define GNARL_BRINDLEX_OP_ROW(name, log, native, platform, result, args) \
    OperationSpec{#name, log, native, OpPlatform::platform, OpResult::result, args},
    GNARL_BRINDLEX_OPERATIONS(GNARL_BRINDLEX_OP_ROW)
#undef GNARL_BRINDLEX_OP_ROW
};

// Takes constant time, with no search: Op::CheckAgeGate has the value 1, so the result is
// kOperations[1], whose native name is "ffiCheckAgeGate" and whose arguments are "FN". The index
// is not range-checked, so op must be a real enumerator and not a number cast to Op. The reference
// points into the constant table and stays valid for the whole run. In a constant expression the
// lookup is done by the compiler.
constexpr const OperationSpec& spec(Op op) { return kOperations[static_cast<size_t>(op)]; }

}  // namespace sdk
