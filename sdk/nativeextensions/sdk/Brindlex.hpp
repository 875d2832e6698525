// The kit facade: the one object through which the game and the kit's helpers reach the kit's
// native half. It is also the event source on which every kit notification is dispatched.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/events.hpp"
#include "runtime/extension_host.hpp"
#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/BrindlexError.hpp"
#include "sdk/nativeextensions/sdk/BrindlexOperations.hpp"
#include "sdk/nativeextensions/sdk/data/TrackingCurrency.hpp"
#include "sdk/nativeextensions/sdk/data/TrackingItem.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/PerkItemData.hpp"
#include "sdk/nativeextensions/sdk/data/tieredevents/TieredEvent.hpp"
#include "sdk/nativeextensions/sdk/data/tieredevents/TieredEventProgress.hpp"

namespace rt {
class Container;
}
namespace sdk::helpers::gamedata {
class BrindlexGameDataHelper;
}
namespace sdk::helpers::playerdata {
class PlayerDataHelper;
class UniquePlayerItem;
}
namespace sdk::helpers::dailybonus {
class DailyBonus;
}
namespace sdk::helpers::promotions {
class PromotionsHelper;
}

namespace sdk {

struct TrackingSpec;

class Brindlex : public rt::EventDispatcher {
public:
    using Text = std::optional<std::string>;

    static constexpr const char* TAG = "[BrindlexLumoSDK]";
    static constexpr const char* EXTENSION_ID = "io.brindlex.sdk.extensions.sdk.Brindlex";

    // The single facade object, made on first use in a runtime. A facade whose context has ended
    // with the runtime it was made on is replaced by a new one on the current runtime.
    static Brindlex& GetInstance();
    // True when the manufacturer text contains "iOS" or "Android"; read again at every test.
    static bool isSupported();
    static void Log(std::string_view msg);
    static void LogNative(std::string_view LogMessage);

    // On Android and iOS only GetInstance may construct the facade.
    Brindlex();
    ~Brindlex() override;

    // Forgets the facade and its context, as at process start.
    static void resetClassState();

    std::string pluginName = "Vantor";
    std::string pluginVersion = "3.7.0";
    std::string AndroidVersion = "3.7.0";
    std::string iOSVersion = "3.7.0";

    void Init(bool checkPrivacyPolicy, bool showAgeGate, bool ageGateShouldBlock, int32_t ageGateMinimumAgeRequirement,
              bool coppaEnabled, Text externalIds = std::nullopt, Text store = std::nullopt);

    // Start-up, consent and privacy.
    void SetPluginInformation(Text pluginName, Text pluginVersion);
    void CheckAgeGate(bool shouldBlock, double requiredAged);
    void ShowPrivacyPolicySettings();
    void SavePrivValue(int32_t priv);
    Text GetPrivValue();
    void addExternalId(Text externalPartner, Text id);
    void removeExternalId(Text externalPartner);
    void ClosedParentalGate(bool pass);

    // Push notifications, permissions and the native dialog.
    void DisableAutomaticRegisterForPushNotificationsiOS();
    void RegisterForPushNotificationsiOS();
    void EnablePushNotifications();
    void DisablePushNotifications();
    void RequestAllDangerousPermissions();
    void RequestDangerousPermission(Text permission, Text rationale, Text denyRationale);
    void ShowNativeDialog(Text title, Text message, Text buttonText);

    // Game configuration.
    void RequestGameConfig();
    Text GetConfigAll();
    Text GetConfigValue(Text key);

    // Adverts.
    void RequestRewardVideo(Text location = std::nullopt, Text rewardType = std::nullopt);
    void PlayVideo(Text location = std::nullopt, Text rewardType = std::nullopt);
    void RequestInterstitial();
    void ShowInterstitial(Text provider = std::string("admob"));
    void RequestMoreApps();
    void PlayMoreApps();
    void TestRequestAd(Text provider, Text adType, bool parentalGate);
    bool IsAdAvailable(Text adType);
    void RequestBannerAd(Text position, Text adSize);
    void ShowBannerAd();
    void HideBannerAd();

    // User ids.
    Text GetBrindlexUserId();
    void SetUserId(Text provider, Text userId);
    Text GetUserId();
    Text GetDeviceId();
    Text GetUserProvider();
    void ConfirmUserIdChange();

    // Game state.
    void SetPrivateGameState(Text gameState);
    Text GetPrivateGameState();
    void SetPublicGameState(Text gameState);
    Text GetPublicGameState();
    void GetOtherUsersGameState(Text provider, Text userIdsList);

    // Daily bonus.
    void RequestDailyBonus();
    void ShowDailyBonus();
    // A new helper over the configuration the native half answers; none only where the kit is
    // not supported.
    std::unique_ptr<helpers::dailybonus::DailyBonus> GetDailyBonusConfig();
    void CollectDailyBonus();

    // Splash screens.
    void RequestSplashScreen(Text type = std::nullopt);
    void ShowSplashScreen();

    // Promotions.
    void RequestPromotions();
    Text GetAllPromotions();
    // A new helper over the promotions GetAllPromotions answers; none when it answers no text.
    std::unique_ptr<helpers::promotions::PromotionsHelper> GetPromotions();
    Text GetBundlePromotion(int32_t bundleId);
    void ShowPromotionScreen(int32_t promotionId);

    // The native image cache.
    Text GetImagePath(Text url);
    void RequestImage(Text url, int32_t id, Text imageType);
    void ClearDiskCache();
    void PreloadItemAndBundleImages();

    // Documents of the native half and server time.
    Text GetBrindlexGameDataFromSdk();
    Text GetWalletFromSdk();
    Text GetInventoryFromSdk();
    void RequestServerTime();

    // Wallet and inventory changes: requests to the native half; they show in PlayerData only
    // after PLAYER_DATA_UPDATED.
    void AddCurrencyToWallet(int32_t currencyId, int32_t amount, Text reason, Text location,
                             Text reasonDetails = std::nullopt, Text transactionId = std::nullopt);
    void SubtractCurrencyFromWallet(int32_t currencyId, int32_t amount, Text reason, Text location,
                                    Text reasonDetails = std::nullopt, Text transactionId = std::nullopt);
    void AddItemToInventory(int32_t itemId, int32_t amount, Text reason, Text location,
                            Text reasonDetails = std::nullopt, Text transactionId = std::nullopt);
    void SubtractItemFromInventory(int32_t itemId, int32_t amount, Text reason, Text location,
                                   Text reasonDetails = std::nullopt, Text transactionId = std::nullopt);
    void SetCurrencyLimit(int32_t currencyId, int32_t limit);
    void SetItemLimit(int32_t itemId, int32_t limit);
    void ResetPlayerData();
    void ResetInventory();
    void ResetWallet();
    // A request to the native half, not the helper's refresh.
    void UpdatePlayerData();

    // Unique items, bundles and gacha.
    using UniqueItemPtr = std::shared_ptr<helpers::playerdata::UniquePlayerItem>;
    using PerkList = std::optional<std::vector<data::playerdata::PerkItemData>>;
    // Throws std::invalid_argument, before any native call, for an id holding a blank; never
    // none while the kit is supported.
    UniqueItemPtr CreateUniqueItem(int32_t itemId, Text uniqueId);
    // The first argument sent is the unique-item document built with the catalogue item.
    // Adding or updating needs an item: none is refused with std::invalid_argument.
    void AddUniqueItemToInventory(const UniqueItemPtr& uniquePlayerItem, Text reason, Text location,
                                  Text reasonDetails, Text transactionId);
    void UpdateUniqueItemFromInventory(const UniqueItemPtr& uniquePlayerItem, Text reason, Text location,
                                       Text reasonDetails, Text transactionId);
    // None, or an item not in the catalogue, sends no document.
    void RemoveUniqueItemFromInventory(const UniqueItemPtr& uniquePlayerItem, Text reason, Text location,
                                       Text reasonDetails, Text transactionId);
    void BuyBundle(int32_t bundleId, Text reason, Text location, Text reasonDetails = std::nullopt,
                   Text transactionId = std::nullopt, const PerkList& perkItems = std::nullopt);
    void OpenGacha(int32_t gachaId, Text reason, Text location, Text reasonDetails = std::nullopt,
                   const PerkList& perkItems = std::nullopt);

    // Help centre and reward tokens.
    void ShowHelpCenterWebview(Text url, const std::optional<rt::json::Value>& tags);
    void ClaimToken(Text token, Text rewardType);

    // Live events. The dates are -1 when the kit is absent.
    void RequestLiveEvent();
    void OpenLiveEvent();
    Text GetLiveEventConfig();
    double GetLiveEventStartDate();
    double GetLiveEventEndDate();

    // Tiered events.
    void RequestTieredEvents();
    // None when the native half answers no text; an empty list for a malformed one.
    std::optional<std::vector<data::tieredevents::TieredEvent>> GetAllTieredEvents();
    // The native half knows which event is meant: the id is not sent.
    std::optional<data::tieredevents::TieredEventProgress> GetTieredEventProgress(int32_t tieredEventId);
    void ShowTieredEventProgress(int32_t tieredEventId);

    // Social login.
    void UserLogin(Text socialId, Text socialProvider, Text socialToken,
                   const std::optional<rt::json::Value>& socialValidationData = std::nullopt);
    void UserLogout(bool global);
    void UserPlayAsGuest();
    void ShowUnauthorizedDialog(Text title, Text message, Text loginText, Text playAsGuestText);
    bool IsLoggedIn();

    // User-data sync and merge.
    void RequestUserData();
    void MergeUserData(Text mergeData, Text mergeType);
    void ShowMergeConflictDialog(Text title, Text message, Text localButtonText, Text remoteButtonText,
                                 Text mergeButtonText = std::nullopt);
    void ShowSyncErrorDialog(Text title, Text message, Text startMergeButtonText);
    void ShowMergeFailedDialog(Text title, Text message, Text retryButtonText, Text mergeData, Text mergeType);
    void ResetData();

    // Remote configuration. The numeric values are 0 when the kit is absent.
    Text getFirebaseInstanceId();
    void requestFirebaseRemoteConfig(double cacheExpiration);
    void setFirebaseRemoteConfigDefaults(Text defaultValues);
    bool getBooleanFirebaseRemoteConfig(Text key, Text nameSpace);
    double getDoubleFirebaseRemoteConfig(Text key, Text nameSpace);
    double getLongFirebaseRemoteConfig(Text key, Text nameSpace);
    Text getStringFirebaseRemoteConfig(Text key, Text nameSpace);

    // Analytics.
    void SendCustomEvent(Text eventName, std::optional<rt::json::Value> eventParams = std::nullopt);
    void TrackMilestoneAchievedEvent(Text name);
    void TrackLevelStartEvent(Text levelName, Text difficulty = std::nullopt, bool customCreated = false,
                              Text creatorId = std::nullopt);
    void TrackLevelCompleteEvent(Text levelName, Text difficulty = std::nullopt, double score = 0, int32_t stars = 0,
                                 Text speed = std::nullopt, int32_t moves = 0, int32_t turns = 0,
                                 bool customCreated = false, Text creatorId = std::nullopt);
    void TrackLevelFailedEvent(Text levelName, Text difficulty = std::nullopt, double score = 0,
                               Text speed = std::nullopt, int32_t moves = 0, int32_t stars = 0, int32_t turns = 0,
                               Text reason = std::nullopt, bool customCreated = false, Text creatorId = std::nullopt);
    void TrackLevelUpEvent(Text level, Text objectId, Text skillId = std::nullopt);
    void TrackEquipEvent(Text equippedItem, Text equippedTo, Text unequippedFrom = std::nullopt);
    void TrackUpgradeEvent(Text upgradeId, Text level, Text reason = std::nullopt, int32_t iteration = 0);
    void TrackLevelCreateEvent(Text levelId, Text creatorId);
    void TrackLevelDownloadedEvent(Text levelId, Text creatorId, double rating = 0);
    void TrackLevelRateEvent(Text levelId, Text creatorId, double rating = 0);
    void TrackEndlessModeStartEvent(Text levelName);
    void TrackEndlessModeEndEvent(int32_t distance);
    void TrackPlayerDiesEvent(Text levelName);
    void TrackWalletInventoryEvent(Text reason, Text location,
                                   std::optional<std::vector<data::TrackingCurrency>> currencyList = std::nullopt,
                                   std::optional<std::vector<data::TrackingItem>> itemsList = std::nullopt,
                                   Text reasonDetails = std::nullopt, Text transactionId = std::nullopt);
    void TrackTutorialCompleteEvent();
    void TrackTutorialSkippedEvent();
    void TrackRegisterEvent(Text platform);
    void TrackShareEvent(Text platform);
    void TrackInviteEvent(Text platform);
    void TrackLevelAppeared(Text level, Text difficulty = std::nullopt);
    void TrackLevelDiscarded(Text level, Text difficulty = std::nullopt);
    void TrackErrorShown(Text reason);
    void TrackTimeElapLoad(int32_t timeElap, Text pointInGame, Text startPoint = std::nullopt);
    void TrackTimeoutDetected(int32_t timeElap, Text pointInGame);
    void TrackObjectStateChanged(Text changedObject, Text status, Text reason = std::nullopt,
                                 Text changedProperties = std::nullopt);

    // Loads a picture by the runtime's image loader; answers come as ImageLoadEvent notifications
    // under the LumoEvents type names.
    void LoadImage(const std::string& localPath);

    // The catalogue and player-data helpers, made by the first run of the second start-up stage.
    std::shared_ptr<helpers::gamedata::BrindlexGameDataHelper> GameData;
    std::shared_ptr<helpers::playerdata::PlayerDataHelper> PlayerData;

private:
    static bool isAndroid();
    static bool isiOS();

    void BrindlexInit();
    void CheckPrivacyPolicy();
    void RegisterDevice(Text store = std::nullopt);
    void ShowDailyBonusNative();

    // The status-event pump.
    void onExtStatus(const std::string& code, const std::optional<std::string>& payload);

    // The data model's part of the start-up chain and of the pump; see Brindlex_data.cpp.
    void buildOrRefreshGameData();
    void buildOrRefreshPlayerData();
    void gameDataAvailable();
    void updatePlayerData();

    void OnActivate();
    void OnDeactivate();
    void OnKey(int32_t keyCode);

protected:
    void OnInvokeEvent(const std::string& reason, const std::vector<std::string>& arguments);

private:
    // The call rule: support test, log line, platform restriction, one native call. Gives the
    // answer, or nothing when no call was made.
    std::optional<rt::ExtValue> invoke(Op op, const rt::ExtArgs& args = {}, const std::string* logLine = nullptr);
    void callNone(Op op, const rt::ExtArgs& args = {}, const std::string* logLine = nullptr);
    Text callText(Op op, const rt::ExtArgs& args = {});
    bool callFlag(Op op, const rt::ExtArgs& args = {});
    // The unique-item document of an item (none when there is no item, or when `needCatalogue`
    // and its catalogue item is not found).
    Text uniqueItemDocument(const helpers::playerdata::UniquePlayerItem* item, bool needCatalogue) const;
    void sendUniqueItem(Op op, const UniqueItemPtr& item, Text reason, Text location, Text reasonDetails,
                        Text transactionId);

    // A tracking event: its row of keys and the values in the order of the keys.
    using TrackArg = std::variant<Text, int32_t, double, bool>;
    void track(const TrackingSpec& spec, const std::vector<TrackArg>& values);

    // A facade whose context ended with its runtime is put aside (kept, so that a reference a
    // caller still holds never dangles) and the context forgotten, so GetInstance starts afresh.
    static void forgetEndedRun();

    static std::unique_ptr<Brindlex> _instance;
    static bool _isCreating;
    static rt::ContextPtr extContext;
    static std::vector<std::unique_ptr<Brindlex>> _ended;

    bool checkPrivacyPolicy = true;
    Text externalIds;
    bool coppaEnabled = false;
    Text appStore;
    Text deeplinkUrlCached;

    bool watching_ = false;                // notices registered
    std::weak_ptr<rt::Container> watchedRoot_;  // the stage root of the runtime whose notices are watched
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // outstanding image loads
};

}  // namespace sdk
