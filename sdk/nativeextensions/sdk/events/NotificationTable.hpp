// The one table of the kit's notifications: group (folder and namespace), class, type code,
// shape and payload fields. Every class, its constructor, its debug text and the factory entry
// are generated from these rows.
//
//   NOPARAMS(group, Class, CODE)                 type only
//   ERROR(group, Class, CODE)                    ErrorData read from the whole payload
//   ERROR_WITH(group, Class, CODE, FIELDS)       ErrorData read from the member "error", then FIELDS
//   PAYLOAD(group, Class, CODE, FIELDS)          payload members copied into FIELDS
//
// FIELDS(F) lists F(field, "member", Kind) in read order; a member of nullptr takes the whole
// payload. Kinds are those of sdk::events::kinds.
#pragma once

#define SDK_FIELDS_AdAvailableEvent(F) F(adType, "type", AdType)
#define SDK_FIELDS_AdNotAvailableEvent(F) F(adType, "type", AdType)
#define SDK_FIELDS_AdFinishedEvent(F) \
    F(network, "network", Text) F(adType, "type", Text) F(reason, "reason", Text) F(reward, "reward", Json)
#define SDK_FIELDS_AgeGateStatusEvent(F) \
    F(passed, "passed", Bool) F(age, "age", Text) F(checkPrivacyPolicy, "checkPrivacyPolicy", Bool)
#define SDK_FIELDS_DailyBonusAvailableEvent(F) F(dailyBonusType, "type", Text)
#define SDK_FIELDS_DailyBonusRewardEvent(F) F(reward, "data", Text)
#define SDK_FIELDS_AppEventResponseEvent(F) F(payload, nullptr, Json)
#define SDK_FIELDS_DeepLinkReceivedEvent(F) F(url, "url", Text) F(payload, "payload", Text)
#define SDK_FIELDS_ImageLoadSuccessEvent(F) \
    F(localPath, "localPath", Text) F(imageContext, "imageContext", Record<::sdk::data::imageloading::ImageContextData>)
#define SDK_FIELDS_ImageLoadFailedEvent(F) \
    F(imageContext, "imageContext", Record<::sdk::data::imageloading::ImageContextData>)
#define SDK_FIELDS_LiveEventUsedExternalItemsEvent(F) F(items, "items", Text)
#define SDK_FIELDS_LiveEventRewardEvent(F) F(rewardList, "data", Text)
#define SDK_FIELDS_LiveEventMetRequirementsEvent(F) F(metRequirements, "metRequirements", Bool)
#define SDK_FIELDS_GameVersionStatusEvent(F) F(status, "status", Text)
#define SDK_FIELDS_PermissionResponseEvent(F) \
    F(permission, "permission", Text) F(granted, "granted", Bool) F(permanentlyDenied, "permanentlyDenied", Bool)
#define SDK_FIELDS_PrivacyPolicyStatusEvent(F) F(accepted, "accepted", Consent)
#define SDK_FIELDS_PromotionAmountBoughtEvent(F)                                                     \
    F(promotionId, "promotionId", Int) F(amountPurchased, "amountPurchased", Int)                   \
    F(maxAmountReached, "maxAmountReached", Bool)
#define SDK_FIELDS_NotificationReceivedEvent(F)                                                      \
    F(uniqueNotificationId, "uniqueNotificationId", Text) F(notificationType, "notificationType", Text) \
    F(didLaunchApp, "didLaunchApp", Text) F(notificationData, nullptr, Json)
#define SDK_FIELDS_RewardTokenReceivedEvent(F) \
    F(token, "token", Text) F(rewards, "rewards", JsonArray) F(rewardType, "rewardType", Text)
#define SDK_FIELDS_RewardTokenClaimedEvent(F) F(reward, "reward", JsonArray) F(rewardType, "rewardType", Text)
#define SDK_FIELDS_RewardTokenClaimFailedEvent(F) F(rewardType, "rewardType", Text)
#define SDK_FIELDS_ServerTimeRequestSuccessEvent(F) F(serverTime, "serverTime", PayloadReal)
#define SDK_FIELDS_LoginSuccessfulEvent(F)                                                           \
    F(resetData, "resetData", Bool) F(socialProvider, "socialProvider", Text)                       \
    F(socialId, "socialId", Text) F(isGuest, "isGuest", Bool)
#define SDK_FIELDS_SplashScreenAvailableEvent(F) F(splashScreenType, "type", Text)
#define SDK_FIELDS_SplashScreenDataEvent(F) F(payload, "payload", Text)
#define SDK_FIELDS_RequestUserIdChangeEvent(F) F(newUid, "newUid", Text)

#define SDK_FIELDS_UserDataMergeConflictEvent(F)                                                    \
    F(localData, "localData", Record<::sdk::data::userdata::MergeConflictData>)                     \
    F(remoteData, "remoteData", Record<::sdk::data::userdata::MergeConflictData>)
#define SDK_FIELDS_UserDataMergeFailedEvent(F) F(mergeData, "mergeData", Json) F(mergeType, "mergeType", Text)
#define SDK_FIELDS_UserDataHandleMergeEvent(F) F(mergeType, "mergeType", Text)
#define SDK_FIELDS_PlayerDataUpdatedEvent(F) F(reason, "reason", Text) F(updatedData, "updatedData", Json)
#define SDK_FIELDS_PlayerDataNewUniqueItemEvent(F)                                                   \
    F(uniqueItem, "uniqueItem", Record<::sdk::data::playerdata::UniquePlayerItemData>)              \
    F(bundleId, "bundleId", Int) F(gachaId, "gachaId", Int) F(tierId, "tierId", Int) F(reason, "reason", Text)
#define SDK_FIELDS_GameStateUpdatedEvent(F) F(access, "access", Text)
#define SDK_FIELDS_OtherUsersGameStateDataLoadedEvent(F) F(provider, "provider", Text) F(data, "data", Json)
#define SDK_FIELDS_TieredEventUpdatedEvent(F) \
    F(tieredProgress, nullptr, Record<::sdk::data::tieredevents::TieredEventProgress>)

#define SDK_NOTIFICATION_TABLE(NOPARAMS, ERROR, ERROR_WITH, PAYLOAD)                                          \
    PAYLOAD(misc, GameVersionStatusEvent, GAME_VERSION_STATUS, SDK_FIELDS_GameVersionStatusEvent)            \
    PAYLOAD(deeplinks, DeepLinkReceivedEvent, DEEP_LINK_RECEIVED, SDK_FIELDS_DeepLinkReceivedEvent)          \
    PAYLOAD(useridchange, RequestUserIdChangeEvent, REQUEST_USER_ID_CHANGE, SDK_FIELDS_RequestUserIdChangeEvent) \
    NOPARAMS(useridchange, ConfirmUserIdChangeEvent, CONFIRM_USER_ID_CHANGE)                                 \
    PAYLOAD(rewards, RewardTokenReceivedEvent, REWARD_TOKEN_RECEIVED, SDK_FIELDS_RewardTokenReceivedEvent)   \
    PAYLOAD(rewards, RewardTokenClaimedEvent, REWARD_TOKEN_CLAIMED, SDK_FIELDS_RewardTokenClaimedEvent)      \
    ERROR_WITH(rewards, RewardTokenClaimFailedEvent, REWARD_TOKEN_CLAIM_FAILED, SDK_FIELDS_RewardTokenClaimFailedEvent) \
    PAYLOAD(rewards, NotificationReceivedEvent, NOTIFICATION_RECEIVED, SDK_FIELDS_NotificationReceivedEvent) \
    PAYLOAD(ads, AdAvailableEvent, AD_AVAILABLE, SDK_FIELDS_AdAvailableEvent)                                \
    PAYLOAD(ads, AdNotAvailableEvent, AD_NOT_AVAILABLE, SDK_FIELDS_AdNotAvailableEvent)                      \
    NOPARAMS(ads, AdStartedEvent, AD_STARTED)                                                                \
    PAYLOAD(ads, AdFinishedEvent, AD_FINISHED, SDK_FIELDS_AdFinishedEvent)                                   \
    NOPARAMS(configdata, ConfigUpdatedEvent, CONFIG_UPDATED)                                                 \
    ERROR(configdata, ConfigErrorEvent, CONFIG_ERROR)                                                        \
    NOPARAMS(configdata, FirebaseRemoteConfigUpdatedEvent, FIREBASE_REMOTE_CONFIG_UPDATED)                   \
    NOPARAMS(gamedata, GameDataAvailableEvent, GAME_DATA_AVAILABLE)                                          \
    ERROR(gamedata, GameDataErrorEvent, GAME_DATA_ERROR)                                                     \
    NOPARAMS(splashscreen, SplashScreenOpenEvent, SPLASH_SCREEN_OPEN)                                        \
    NOPARAMS(splashscreen, SplashScreenOpenShopEvent, SPLASH_SCREEN_OPEN_SHOP)                               \
    NOPARAMS(splashscreen, SplashScreenClosedEvent, SPLASH_SCREEN_CLOSED)                                    \
    PAYLOAD(splashscreen, SplashScreenAvailableEvent, SPLASH_SCREEN_AVAILABLE, SDK_FIELDS_SplashScreenAvailableEvent) \
    NOPARAMS(splashscreen, SplashScreenNotAvailableEvent, SPLASH_SCREEN_NOT_AVAILABLE)                       \
    PAYLOAD(splashscreen, SplashScreenDataEvent, SPLASH_SCREEN_DATA, SDK_FIELDS_SplashScreenDataEvent)       \
    ERROR(splashscreen, SplashScreenErrorEvent, SPLASH_SCREEN_ERROR)                                         \
    PAYLOAD(dailybonus, DailyBonusAvailableEvent, DAILY_BONUS_AVAILABLE, SDK_FIELDS_DailyBonusAvailableEvent) \
    NOPARAMS(dailybonus, DailyBonusOpenEvent, DAILY_BONUS_OPEN)                                              \
    NOPARAMS(dailybonus, DailyBonusClosedEvent, DAILY_BONUS_CLOSED)                                          \
    NOPARAMS(dailybonus, DailyBonusNotAvailableEvent, DAILY_BONUS_NOT_AVAILABLE)                             \
    ERROR(dailybonus, DailyBonusErrorEvent, DAILY_BONUS_ERROR)                                               \
    PAYLOAD(dailybonus, DailyBonusRewardEvent, DAILY_BONUS_REWARD, SDK_FIELDS_DailyBonusRewardEvent)         \
    PAYLOAD(imageloading, ImageLoadSuccessEvent, IMAGE_LOAD_SUCCESS, SDK_FIELDS_ImageLoadSuccessEvent)       \
    ERROR_WITH(imageloading, ImageLoadFailedEvent, IMAGE_LOAD_FAILED, SDK_FIELDS_ImageLoadFailedEvent)       \
    NOPARAMS(imageloading, ImagePreLoadingCompletedEvent, IMAGE_PRELOADING_COMPLETED)                        \
    PAYLOAD(serverdata, ServerTimeRequestSuccessEvent, SERVER_TIME_REQUEST_SUCCESS, SDK_FIELDS_ServerTimeRequestSuccessEvent) \
    ERROR(serverdata, ServerTimeRequestFailedEvent, SERVER_TIME_REQUEST_FAILED)                              \
    PAYLOAD(sociallogin, LoginSuccessfulEvent, LOGIN_SUCCESSFUL, SDK_FIELDS_LoginSuccessfulEvent)            \
    ERROR(sociallogin, LoginFailedEvent, LOGIN_FAILED)                                                       \
    NOPARAMS(sociallogin, LogoutSuccessfulEvent, LOGOUT_SUCCESSFUL)                                          \
    ERROR(sociallogin, LogoutFailedEvent, LOGOUT_FAILED)                                                     \
    ERROR(sociallogin, AuthErrorEvent, AUTH_ERROR)                                                           \
    NOPARAMS(sociallogin, RequestLoginEvent, REQUEST_LOGIN)                                                  \
    NOPARAMS(liveevents, LiveEventAvailableEvent, LIVE_EVENT_AVAILABLE)                                      \
    NOPARAMS(liveevents, LiveEventStageOpenEvent, LIVE_EVENT_STAGE_OPEN)                                     \
    NOPARAMS(liveevents, LiveEventStageClosedEvent, LIVE_EVENT_STAGE_CLOSED)                                 \
    NOPARAMS(liveevents, LiveEventNotAvailableEvent, LIVE_EVENT_NOT_AVAILABLE)                               \
    ERROR(liveevents, LiveEventErrorEvent, LIVE_EVENT_ERROR)                                                 \
    PAYLOAD(liveevents, LiveEventUsedExternalItemsEvent, LIVE_EVENT_USED_EXTERNAL_ITEMS, SDK_FIELDS_LiveEventUsedExternalItemsEvent) \
    PAYLOAD(liveevents, LiveEventRewardEvent, LIVE_EVENT_REWARD, SDK_FIELDS_LiveEventRewardEvent)            \
    PAYLOAD(liveevents, LiveEventMetRequirementsEvent, LIVE_EVENT_MET_REQUIREMENTS, SDK_FIELDS_LiveEventMetRequirementsEvent) \
    NOPARAMS(liveevents, LiveEventCompletedEvent, LIVE_EVENT_COMPLETED)                                      \
    PAYLOAD(permissions, PermissionResponseEvent, PERMISSION_RESPONSE, SDK_FIELDS_PermissionResponseEvent)   \
    PAYLOAD(agegate, AgeGateStatusEvent, AGE_GATE_STATUS, SDK_FIELDS_AgeGateStatusEvent)                     \
    PAYLOAD(privacypolicy, PrivacyPolicyStatusEvent, PRIVACY_POLICY_STATUS, SDK_FIELDS_PrivacyPolicyStatusEvent) \
    NOPARAMS(promotions, PromotionsAvailableEvent, PROMOTIONS_AVAILABLE)                                     \
    NOPARAMS(promotions, PromotionsNotAvailableEvent, PROMOTIONS_NOT_AVAILABLE)                              \
    PAYLOAD(promotions, PromotionAmountBoughtEvent, PROMOTION_AMOUNT_BOUGHT, SDK_FIELDS_PromotionAmountBoughtEvent) \
    PAYLOAD(debugging, AppEventResponseEvent, APP_EVENT_RESPONSE, SDK_FIELDS_AppEventResponseEvent)          \
    NOPARAMS(userdata, UserDataAvailableEvent, USER_DATA_AVAILABLE)                                          \
    NOPARAMS(userdata, UserDataMergeSuccessfulEvent, USER_DATA_MERGE_SUCCESSFUL)                             \
    NOPARAMS(userdata, UserDataLockErrorEvent, USER_DATA_LOCK_ERROR)                                         \
    NOPARAMS(userdata, UserDataSyncErrorEvent, USER_DATA_SYNC_ERROR)                                         \
    NOPARAMS(userdata, PlayerDataEmptyGachaEvent, PLAYER_DATA_EMPTY_GACHA)                                   \
    ERROR(userdata, UserDataErrorEvent, USER_DATA_ERROR)                                                     \
    PAYLOAD(userdata, UserDataMergeConflictEvent, USER_DATA_MERGE_CONFLICT, SDK_FIELDS_UserDataMergeConflictEvent) \
    PAYLOAD(userdata, UserDataMergeFailedEvent, USER_DATA_MERGE_FAILED, SDK_FIELDS_UserDataMergeFailedEvent) \
    PAYLOAD(userdata, UserDataHandleMergeEvent, USER_DATA_HANDLE_MERGE, SDK_FIELDS_UserDataHandleMergeEvent) \
    PAYLOAD(userdata, PlayerDataUpdatedEvent, PLAYER_DATA_UPDATED, SDK_FIELDS_PlayerDataUpdatedEvent)        \
    PAYLOAD(userdata, PlayerDataNewUniqueItemEvent, PLAYER_DATA_NEW_UNIQUE_ITEM, SDK_FIELDS_PlayerDataNewUniqueItemEvent) \
    PAYLOAD(userdata, GameStateUpdatedEvent, GAME_STATE_UPDATED, SDK_FIELDS_GameStateUpdatedEvent)           \
    PAYLOAD(userdata, OtherUsersGameStateDataLoadedEvent, OTHER_USERS_GAME_STATE_DATA_LOADED,                \
            SDK_FIELDS_OtherUsersGameStateDataLoadedEvent)                                                   \
    NOPARAMS(tieredevents, TieredEventsAvailableEvent, TIERED_EVENTS_AVAILABLE)                              \
    NOPARAMS(tieredevents, TieredEventsNotAvailableEvent, TIERED_EVENTS_NOT_AVAILABLE)                       \
    NOPARAMS(tieredevents, TieredEventProgressOpenEvent, TIERED_EVENT_PROGRESS_OPEN)                         \
    NOPARAMS(tieredevents, TieredEventProgressClosedEvent, TIERED_EVENT_PROGRESS_CLOSED)                     \
    ERROR(tieredevents, TieredEventsErrorEvent, TIERED_EVENTS_ERROR)                                         \
    PAYLOAD(tieredevents, TieredEventUpdatedEvent, TIERED_EVENT_UPDATED, SDK_FIELDS_TieredEventUpdatedEvent)

// The folders of the notification groups.
#define SDK_NOTIFICATION_GROUPS(G)                                                              \
    G(ads) G(agegate) G(configdata) G(dailybonus) G(debugging) G(deeplinks) G(gamedata)         \
    G(imageloading) G(liveevents) G(misc) G(permissions) G(privacypolicy) G(promotions)         \
    G(rewards) G(serverdata) G(sociallogin) G(splashscreen) G(tieredevents) G(useridchange) G(userdata)
