// The publisher's standard analytics event names.
#pragma once

namespace sdk::constants {

// The texts are what is sent as the event name, while the constants exist only in code. Changing a
// text changes the event the receiver sees; renaming a constant only needs the rows in
// Brindlex_tracking.cpp to follow. The names do not always match the Track method:
// TrackLevelDownloadedEvent sends levelDownload, for example.
class DefaultTrackingEvents {
public:
    static constexpr const char* WALLET_UPDATE = "walletUpdate";
    static constexpr const char* MILESTONE_ACHIEVED = "milestoneAchieved";
    static constexpr const char* LEVEL_START = "levelStart";
    static constexpr const char* LEVEL_COMPLETE = "levelComplete";
    static constexpr const char* LEVEL_FAILED = "levelFailed";
    static constexpr const char* LEVEL_UP = "levelUp";
    static constexpr const char* PLAYER_DIES = "playerDies";
    static constexpr const char* EQUIP = "equip";
    static constexpr const char* UPGRADE = "upgrade";
    static constexpr const char* LEVEL_CREATE = "levelCreate";
    static constexpr const char* LEVEL_DOWNLOAD = "levelDownload";
    static constexpr const char* LEVEL_RATE = "levelRate";
    static constexpr const char* ENDLESS_MODE_START = "endlessModeStart";
    static constexpr const char* ENDLESS_MODE_END = "endlessModeEnd";
    static constexpr const char* REQUEST_REWARD_VIDEO = "requestRewardVideo";
    // Sent by TrackWalletInventoryEvent for changes to currencies and items alike.
    static constexpr const char* UPDATE_PLAYER_DATA = "updatePlayerData";
    static constexpr const char* TUTORIAL_COMPLETE = "tutorialComplete";
    static constexpr const char* TUTORIAL_SKIPPED = "tutorialSkipped";
    static constexpr const char* REGISTER = "register";
    static constexpr const char* SHARE = "share";
    static constexpr const char* INVITE = "invite";
    static constexpr const char* NOTIFICATION_RECEIVED = "notificationReceived";
    // The constant is spelled differently from its text. The row kLevelAppeared refers to the
    // constant by this spelling, so both have to be changed together.
    static constexpr const char* LEVEL_APPEARTED = "levelAppeared";
    static constexpr const char* LEVEL_DISCARDED = "levelDiscarded";
    static constexpr const char* ERROR_SHOWN = "errorShown";
    static constexpr const char* TIME_ELAP_LOAD = "timeElapLoad";
    static constexpr const char* TIMEOUT_DETECTED = "timeoutDetected";
    static constexpr const char* OBJECT_STATE_CHANGED = "objectStateChanged";
};

}  // namespace sdk::constants
