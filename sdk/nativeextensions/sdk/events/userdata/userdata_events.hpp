// Notifications of the group userdata.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/UniquePlayerItemData.hpp"
#include "sdk/nativeextensions/sdk/data/userdata/MergeConflictData.hpp"
#include "sdk/nativeextensions/sdk/events/NotificationShapes.hpp"

namespace sdk::events::userdata {

// Covers the stored user state: loading, merging with a remote copy, sync errors, player data
// changes and game state. Events with content read it from the payload in their constructors, with
// jsonFields() mapping keys to members. Some values become typed records and others stay generic
// JSON, which decides how much a listener must unpack itself. The rest are bare signals, apart
// from one event built on the error base.
class UserDataAvailableEvent : public TypeOnlyNotification<UserDataAvailableEvent> {
public:
    static constexpr const char* kType = "USER_DATA_AVAILABLE";
};

class UserDataMergeSuccessfulEvent : public TypeOnlyNotification<UserDataMergeSuccessfulEvent> {
public:
    static constexpr const char* kType = "USER_DATA_MERGE_SUCCESSFUL";
};

// In spite of its name this is a bare signal, not an ErrorNotification, so there are no error
// details to read. The same holds for UserDataSyncErrorEvent.
class UserDataLockErrorEvent : public TypeOnlyNotification<UserDataLockErrorEvent> {
public:
    static constexpr const char* kType = "USER_DATA_LOCK_ERROR";
};

class UserDataSyncErrorEvent : public TypeOnlyNotification<UserDataSyncErrorEvent> {
public:
    static constexpr const char* kType = "USER_DATA_SYNC_ERROR";
};

class PlayerDataEmptyGachaEvent : public TypeOnlyNotification<PlayerDataEmptyGachaEvent> {
public:
    static constexpr const char* kType = "PLAYER_DATA_EMPTY_GACHA";
};

// The one class in this namespace that is built on the error base; code that wants error details
// must listen for this type and not for the lock or sync signals.
class UserDataErrorEvent : public ErrorNotification<UserDataErrorEvent> {
public:
    static constexpr const char* kType = "USER_DATA_ERROR";
    using ErrorNotification::ErrorNotification;
};

// Hands over both sides of a conflict so that they can be compared; the class itself does not
// choose between them.
class UserDataMergeConflictEvent : public PayloadNotification<UserDataMergeConflictEvent> {
public:
    static constexpr const char* kType = "USER_DATA_MERGE_CONFLICT";
    static constexpr const char* kClassName = "UserDataMergeConflictEvent";
    static constexpr const char* kQualifiedName = "sdk::events::userdata::UserDataMergeConflictEvent";

    explicit UserDataMergeConflictEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    data::userdata::MergeConflictData localData;
    data::userdata::MergeConflictData remoteData;

    static const data::FieldTable<UserDataMergeConflictEvent>& jsonFields() {
        using S = UserDataMergeConflictEvent;
        // Both entries use the same record type, so swapping the two keys would still compile and
        // would silently exchange the local and remote sides.
        static const data::FieldTable<S> table{
            data::field<&S::localData, kinds::Record<data::userdata::MergeConflictData>>("localData"),
            data::field<&S::remoteData, kinds::Record<data::userdata::MergeConflictData>>("remoteData"),
        };
        return table;
    }
};

class UserDataMergeFailedEvent : public PayloadNotification<UserDataMergeFailedEvent> {
public:
    static constexpr const char* kType = "USER_DATA_MERGE_FAILED";
    static constexpr const char* kClassName = "UserDataMergeFailedEvent";
    static constexpr const char* kQualifiedName = "sdk::events::userdata::UserDataMergeFailedEvent";

    explicit UserDataMergeFailedEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    // Kept as generic JSON, unlike the typed MergeConflictData of UserDataMergeConflictEvent, so
    // its layout must be checked before use.
    std::optional<rt::json::Value> mergeData;
    std::optional<std::string> mergeType;

    static const data::FieldTable<UserDataMergeFailedEvent>& jsonFields() {
        using S = UserDataMergeFailedEvent;
        static const data::FieldTable<S> table{
            data::field<&S::mergeData, kinds::Json>("mergeData"),
            data::field<&S::mergeType, kinds::Text>("mergeType"),
        };
        return table;
    }
};

// Carries the merge type without any merge data; a handler that needs the data has to get it
// elsewhere.
class UserDataHandleMergeEvent : public PayloadNotification<UserDataHandleMergeEvent> {
public:
    static constexpr const char* kType = "USER_DATA_HANDLE_MERGE";
    static constexpr const char* kClassName = "UserDataHandleMergeEvent";
    static constexpr const char* kQualifiedName = "sdk::events::userdata::UserDataHandleMergeEvent";

    explicit UserDataHandleMergeEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    std::optional<std::string> mergeType;

    static const data::FieldTable<UserDataHandleMergeEvent>& jsonFields() {
        using S = UserDataHandleMergeEvent;
        static const data::FieldTable<S> table{
            data::field<&S::mergeType, kinds::Text>("mergeType"),
        };
        return table;
    }
};

// Tells why player data changed and what changed. Both members are optional, so a listener must be
// ready for either to be unset.
class PlayerDataUpdatedEvent : public PayloadNotification<PlayerDataUpdatedEvent> {
public:
    static constexpr const char* kType = "PLAYER_DATA_UPDATED";
    static constexpr const char* kClassName = "PlayerDataUpdatedEvent";
    static constexpr const char* kQualifiedName = "sdk::events::userdata::PlayerDataUpdatedEvent";

    explicit PlayerDataUpdatedEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    std::optional<std::string> reason;
    // Read with the Json kind, which does not announce an array as JsonArray does, so look at the
    // kind of value before iterating over it.
    std::optional<rt::json::Value> updatedData;

    static const data::FieldTable<PlayerDataUpdatedEvent>& jsonFields() {
        using S = PlayerDataUpdatedEvent;
        static const data::FieldTable<S> table{
            data::field<&S::reason, kinds::Text>("reason"),
            data::field<&S::updatedData, kinds::Json>("updatedData"),
        };
        return table;
    }
};

// Joins the new item with the ids and the reason that say where it came from.
class PlayerDataNewUniqueItemEvent : public PayloadNotification<PlayerDataNewUniqueItemEvent> {
public:
    static constexpr const char* kType = "PLAYER_DATA_NEW_UNIQUE_ITEM";
    static constexpr const char* kClassName = "PlayerDataNewUniqueItemEvent";
    static constexpr const char* kQualifiedName = "sdk::events::userdata::PlayerDataNewUniqueItemEvent";

    explicit PlayerDataNewUniqueItemEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    data::playerdata::UniquePlayerItemData uniqueItem;
    // This id and the two below start at 0, and a plain int32_t cannot tell an absent id from a
    // real 0. The optional reason can make that difference.
    int32_t bundleId = 0;
    int32_t gachaId = 0;
    int32_t tierId = 0;
    std::optional<std::string> reason;

    static const data::FieldTable<PlayerDataNewUniqueItemEvent>& jsonFields() {
        using S = PlayerDataNewUniqueItemEvent;
        // uniqueItem is read as a nested record under its own key, so an id inside the item does
        // not clash with bundleId, gachaId or tierId, which lie beside it at the top level.
        static const data::FieldTable<S> table{
            data::field<&S::uniqueItem, kinds::Record<data::playerdata::UniquePlayerItemData>>("uniqueItem"),
            data::field<&S::bundleId, kinds::Int>("bundleId"),
            data::field<&S::gachaId, kinds::Int>("gachaId"),
            data::field<&S::tierId, kinds::Int>("tierId"),
            data::field<&S::reason, kinds::Text>("reason"),
        };
        return table;
    }
};

// Brings just an access text and not the state itself, so a listener that needs the new state has
// to fetch it.
class GameStateUpdatedEvent : public PayloadNotification<GameStateUpdatedEvent> {
public:
    static constexpr const char* kType = "GAME_STATE_UPDATED";
    static constexpr const char* kClassName = "GameStateUpdatedEvent";
    static constexpr const char* kQualifiedName = "sdk::events::userdata::GameStateUpdatedEvent";

    explicit GameStateUpdatedEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    std::optional<std::string> access;

    static const data::FieldTable<GameStateUpdatedEvent>& jsonFields() {
        using S = GameStateUpdatedEvent;
        static const data::FieldTable<S> table{
            data::field<&S::access, kinds::Text>("access"),
        };
        return table;
    }
};

// Pairs loaded game state with the provider it belongs to; the state stays generic JSON, as its
// layout is not fixed here.
class OtherUsersGameStateDataLoadedEvent : public PayloadNotification<OtherUsersGameStateDataLoadedEvent> {
public:
    static constexpr const char* kType = "OTHER_USERS_GAME_STATE_DATA_LOADED";
    static constexpr const char* kClassName = "OtherUsersGameStateDataLoadedEvent";
    static constexpr const char* kQualifiedName = "sdk::events::userdata::OtherUsersGameStateDataLoadedEvent";

    explicit OtherUsersGameStateDataLoadedEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    std::optional<std::string> provider;
    // Shares its name with the namespace data. The qualified uses below still work, because lookup
    // of a name before :: ignores data members, while &S::data names this member.
    std::optional<rt::json::Value> data;

    static const data::FieldTable<OtherUsersGameStateDataLoadedEvent>& jsonFields() {
        using S = OtherUsersGameStateDataLoadedEvent;
        static const data::FieldTable<S> table{
            data::field<&S::provider, kinds::Text>("provider"),
            data::field<&S::data, kinds::Json>("data"),
        };
        return table;
    }
};

}  // namespace sdk::events::userdata
