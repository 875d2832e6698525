// Notifications of the group rewards.
#pragma once

#include <optional>
#include <string>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/events/NotificationShapes.hpp"

namespace sdk::events::rewards {

// Models the life of a reward token: received, claimed or failed to claim, plus a general
// notification event kept in the same namespace. Each class fills itself from the payload in its
// constructor, with jsonFields() giving the key and kind of each member. The failure class also
// passes the payload to its base, so it is read in two stages.
class RewardTokenReceivedEvent : public PayloadNotification<RewardTokenReceivedEvent> {
public:
    static constexpr const char* kType = "REWARD_TOKEN_RECEIVED";
    static constexpr const char* kClassName = "RewardTokenReceivedEvent";
    static constexpr const char* kQualifiedName = "sdk::events::rewards::RewardTokenReceivedEvent";

    explicit RewardTokenReceivedEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    std::optional<std::string> token;
    // Stays a generic JSON value instead of typed records, so whoever handles the event has to
    // walk the elements. Check that the optional is set first.
    std::optional<rt::json::Value> rewards;
    std::optional<std::string> rewardType;

    static const data::FieldTable<RewardTokenReceivedEvent>& jsonFields() {
        using S = RewardTokenReceivedEvent;
        static const data::FieldTable<S> table{
            data::field<&S::token, kinds::Text>("token"),
            data::field<&S::rewards, kinds::JsonArray>("rewards"),
            data::field<&S::rewardType, kinds::Text>("rewardType"),
        };
        return table;
    }
};

class RewardTokenClaimedEvent : public PayloadNotification<RewardTokenClaimedEvent> {
public:
    static constexpr const char* kType = "REWARD_TOKEN_CLAIMED";
    static constexpr const char* kClassName = "RewardTokenClaimedEvent";
    static constexpr const char* kQualifiedName = "sdk::events::rewards::RewardTokenClaimedEvent";

    explicit RewardTokenClaimedEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    // The name is singular, but the table reads it with the same JsonArray kind as rewards in
    // RewardTokenReceivedEvent, so handle it as a list and not as one object.
    std::optional<rt::json::Value> reward;
    std::optional<std::string> rewardType;

    static const data::FieldTable<RewardTokenClaimedEvent>& jsonFields() {
        using S = RewardTokenClaimedEvent;
        static const data::FieldTable<S> table{
            data::field<&S::reward, kinds::JsonArray>("reward"),
            data::field<&S::rewardType, kinds::Text>("rewardType"),
        };
        return table;
    }
};

class RewardTokenClaimFailedEvent : public ErrorWithFieldsNotification<RewardTokenClaimFailedEvent> {
public:
    static constexpr const char* kType = "REWARD_TOKEN_CLAIM_FAILED";
    static constexpr const char* kClassName = "RewardTokenClaimFailedEvent";
    static constexpr const char* kQualifiedName = "sdk::events::rewards::RewardTokenClaimFailedEvent";

    // The base constructor takes the payload first, then rewardType is initialised, and then the
    // body reads it. The read has to stay in this body: done from the base constructor, it would
    // touch rewardType before that member exists.
    explicit RewardTokenClaimFailedEvent(const Payload& eventParams) : ErrorWithFieldsNotification(eventParams) {
        readPayload(*this, eventParams);
    }

    std::optional<std::string> rewardType;

    static const data::FieldTable<RewardTokenClaimFailedEvent>& jsonFields() {
        using S = RewardTokenClaimFailedEvent;
        static const data::FieldTable<S> table{
            data::field<&S::rewardType, kinds::Text>("rewardType"),
        };
        return table;
    }
};

class NotificationReceivedEvent : public PayloadNotification<NotificationReceivedEvent> {
public:
    static constexpr const char* kType = "NOTIFICATION_RECEIVED";
    static constexpr const char* kClassName = "NotificationReceivedEvent";
    // A hand-written literal that the compiler does not compare with the real name, so renaming or
    // moving the class means editing it too.
    static constexpr const char* kQualifiedName = "sdk::events::rewards::NotificationReceivedEvent";

    explicit NotificationReceivedEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    std::optional<std::string> uniqueNotificationId;
    std::optional<std::string> notificationType;
    // Text, not a flag: testing the optional shows just that a value is there. A payload with the
    // text "false" would still pass if (didLaunchApp), so compare the contents.
    std::optional<std::string> didLaunchApp;
    std::optional<rt::json::Value> notificationData;  // the whole payload

    static const data::FieldTable<NotificationReceivedEvent>& jsonFields() {
        using S = NotificationReceivedEvent;
        // The last entry has a null key because it takes the payload itself, and its second
        // argument supplies the name that a key would otherwise give. The three values above it
        // can therefore also be found inside notificationData.
        static const data::FieldTable<S> table{
            data::field<&S::uniqueNotificationId, kinds::Text>("uniqueNotificationId"),
            data::field<&S::notificationType, kinds::Text>("notificationType"),
            data::field<&S::didLaunchApp, kinds::Text>("didLaunchApp"),
            data::field<&S::notificationData, kinds::Json>(nullptr, "notificationData"),
        };
        return table;
    }
};

}  // namespace sdk::events::rewards
