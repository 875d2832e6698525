// The type names of the kit's notifications: the codes of the native half's status events.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace sdk::constants {

// One table, in class order: (name, dispatched). Every name but OPEN_PARENTAL_GATE reaches
// listeners as a notification.
#define GNARL_SDK_EVENTS(X)                     \
    X(GAME_VERSION_STATUS, true)                \
    X(DEEP_LINK_RECEIVED, true)                 \
    X(REQUEST_USER_ID_CHANGE, true)             \
    X(CONFIRM_USER_ID_CHANGE, true)             \
    X(TIERED_EVENTS_AVAILABLE, true)            \
    X(TIERED_EVENTS_NOT_AVAILABLE, true)        \
    X(TIERED_EVENT_UPDATED, true)               \
    X(TIERED_EVENT_PROGRESS_OPEN, true)         \
    X(TIERED_EVENT_PROGRESS_CLOSED, true)       \
    X(TIERED_EVENTS_ERROR, true)                \
    X(REWARD_TOKEN_RECEIVED, true)              \
    X(REWARD_TOKEN_CLAIMED, true)               \
    X(REWARD_TOKEN_CLAIM_FAILED, true)          \
    X(NOTIFICATION_RECEIVED, true)              \
    X(AD_AVAILABLE, true)                       \
    X(AD_NOT_AVAILABLE, true)                   \
    X(AD_STARTED, true)                         \
    X(AD_FINISHED, true)                        \
    X(CONFIG_UPDATED, true)                     \
    X(CONFIG_ERROR, true)                       \
    X(FIREBASE_REMOTE_CONFIG_UPDATED, true)     \
    X(USER_DATA_AVAILABLE, true)                \
    X(PLAYER_DATA_UPDATED, true)                \
    X(PLAYER_DATA_EMPTY_GACHA, true)            \
    X(PLAYER_DATA_NEW_UNIQUE_ITEM, true)        \
    X(USER_DATA_ERROR, true)                    \
    X(GAME_STATE_UPDATED, true)                 \
    X(OTHER_USERS_GAME_STATE_DATA_LOADED, true) \
    X(USER_DATA_MERGE_CONFLICT, true)           \
    X(USER_DATA_MERGE_SUCCESSFUL, true)         \
    X(USER_DATA_MERGE_FAILED, true)             \
    X(USER_DATA_LOCK_ERROR, true)               \
    X(USER_DATA_SYNC_ERROR, true)               \
    X(USER_DATA_HANDLE_MERGE, true)             \
    X(GAME_DATA_AVAILABLE, true)                \
    X(GAME_DATA_ERROR, true)                    \
    X(SPLASH_SCREEN_OPEN, true)                 \
    X(SPLASH_SCREEN_OPEN_SHOP, true)            \
    X(SPLASH_SCREEN_CLOSED, true)               \
    X(SPLASH_SCREEN_AVAILABLE, true)            \
    X(SPLASH_SCREEN_NOT_AVAILABLE, true)        \
    X(SPLASH_SCREEN_DATA, true)                 \
    X(SPLASH_SCREEN_ERROR, true)                \
    X(DAILY_BONUS_AVAILABLE, true)              \
    X(DAILY_BONUS_OPEN, true)                   \
    X(DAILY_BONUS_CLOSED, true)                 \
    X(DAILY_BONUS_NOT_AVAILABLE, true)          \
    X(DAILY_BONUS_ERROR, true)                  \
    X(DAILY_BONUS_REWARD, true)                 \
    X(IMAGE_LOAD_SUCCESS, true)                 \
    X(IMAGE_LOAD_FAILED, true)                  \
    X(IMAGE_PRELOADING_COMPLETED, true)         \
    X(SERVER_TIME_REQUEST_SUCCESS, true)        \
    X(SERVER_TIME_REQUEST_FAILED, true)         \
    X(LOGIN_SUCCESSFUL, true)                   \
    X(LOGIN_FAILED, true)                       \
    X(LOGOUT_SUCCESSFUL, true)                  \
    X(LOGOUT_FAILED, true)                      \
    X(AUTH_ERROR, true)                         \
    X(REQUEST_LOGIN, true)                      \
    X(OPEN_PARENTAL_GATE, false)                \
    X(LIVE_EVENT_AVAILABLE, true)               \
    X(LIVE_EVENT_STAGE_OPEN, true)              \
    X(LIVE_EVENT_STAGE_CLOSED, true)            \
    X(LIVE_EVENT_NOT_AVAILABLE, true)           \
    X(LIVE_EVENT_ERROR, true)                   \
    X(LIVE_EVENT_USED_EXTERNAL_ITEMS, true)     \
    X(LIVE_EVENT_REWARD, true)                  \
    X(LIVE_EVENT_MET_REQUIREMENTS, true)        \
    X(LIVE_EVENT_COMPLETED, true)               \
    X(PERMISSION_RESPONSE, true)                \
    X(AGE_GATE_STATUS, true)                    \
    X(PRIVACY_POLICY_STATUS, true)              \
    X(PROMOTIONS_AVAILABLE, true)               \
    X(PROMOTIONS_NOT_AVAILABLE, true)           \
    X(PROMOTION_AMOUNT_BOUGHT, true)            \
    X(APP_EVENT_RESPONSE, true)

// Expands the table above twice, once into named constants and once into the array that find
// searches, so that names and flags can't drift apart. A new notification needs one new row in the
// table and a new count in the assertion below the class.
class SDKEvents {
public:
// The # operator turns the name itself into the text, so the row for AD_STARTED yields a constant
// AD_STARTED holding "AD_STARTED". The dispatched flag is ignored in this expansion.
#define GNARL_SDK_EVENT_CONSTANT(name, dispatched) static constexpr const char* name = #name;
    // A name listed twice in the table would declare the same member twice and fail to compile
    // here, which keeps the entries of the array unique.
    GNARL_SDK_EVENTS(GNARL_SDK_EVENT_CONSTANT)
#undef GNARL_SDK_EVENT_CONSTANT

    struct Entry {
        const char* name;
        // False keeps a known code from being treated as a listener notification; the code can
        // still be found by name.
        bool dispatched;
    };

    // The array's length is deduced from the entries, so it grows with the table and has no size
    // to maintain here.
    static constexpr std::array all{
#define GNARL_SDK_EVENT_ENTRY(name, dispatched) Entry{#name, dispatched},
        GNARL_SDK_EVENTS(GNARL_SDK_EVENT_ENTRY)
#undef GNARL_SDK_EVENT_ENTRY
    };

    // Codes are compared exactly, case included.
    static constexpr const Entry* find(std::string_view code) {
        // A linear scan in table order. Names are unique, so the first match is the only one. The
        // view's length counts in the comparison: "AD_" doesn't match AD_STARTED, and the code
        // needs no terminating zero.
        for (const Entry& e : all)
            if (code == e.name) return &e;
        // A null result means an unknown code. Any other result points into the static array, so
        // it stays valid for the whole run and must not be freed.
        return nullptr;
    }
    // False has two meanings: the code is unknown, or it is known but not dispatched, as with
    // OPEN_PARENTAL_GATE. A caller that has to tell them apart should use find.
    static constexpr bool isDispatched(std::string_view code) {
        const Entry* e = find(code);
        return e != nullptr && e->dispatched;
    }
};

// Stops the build when a row is added or lost without this number being changed as well.
static_assert(SDKEvents::all.size() == 77);

}  // namespace sdk::constants
