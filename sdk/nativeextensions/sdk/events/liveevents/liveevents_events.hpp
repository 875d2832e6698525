// Notifications of the group liveevents.
#pragma once

#include <optional>
#include <string>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/events/NotificationShapes.hpp"

namespace sdk::events::liveevents {

class LiveEventAvailableEvent : public TypeOnlyNotification<LiveEventAvailableEvent> {
public:
    static constexpr const char* kType = "LIVE_EVENT_AVAILABLE";
};

class LiveEventStageOpenEvent : public TypeOnlyNotification<LiveEventStageOpenEvent> {
public:
    static constexpr const char* kType = "LIVE_EVENT_STAGE_OPEN";
};

class LiveEventStageClosedEvent : public TypeOnlyNotification<LiveEventStageClosedEvent> {
public:
    static constexpr const char* kType = "LIVE_EVENT_STAGE_CLOSED";
};

class LiveEventNotAvailableEvent : public TypeOnlyNotification<LiveEventNotAvailableEvent> {
public:
    static constexpr const char* kType = "LIVE_EVENT_NOT_AVAILABLE";
};

class LiveEventErrorEvent : public ErrorNotification<LiveEventErrorEvent> {
public:
    static constexpr const char* kType = "LIVE_EVENT_ERROR";
    using ErrorNotification::ErrorNotification;
};

class LiveEventUsedExternalItemsEvent : public PayloadNotification<LiveEventUsedExternalItemsEvent> {
public:
    static constexpr const char* kType = "LIVE_EVENT_USED_EXTERNAL_ITEMS";
    static constexpr const char* kClassName = "LiveEventUsedExternalItemsEvent";
    static constexpr const char* kQualifiedName = "sdk::events::liveevents::LiveEventUsedExternalItemsEvent";

    explicit LiveEventUsedExternalItemsEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    std::optional<std::string> items;

    static const data::FieldTable<LiveEventUsedExternalItemsEvent>& jsonFields() {
        using S = LiveEventUsedExternalItemsEvent;
        static const data::FieldTable<S> table{
            data::field<&S::items, kinds::Text>("items"),
        };
        return table;
    }
};

class LiveEventRewardEvent : public PayloadNotification<LiveEventRewardEvent> {
public:
    static constexpr const char* kType = "LIVE_EVENT_REWARD";
    static constexpr const char* kClassName = "LiveEventRewardEvent";
    static constexpr const char* kQualifiedName = "sdk::events::liveevents::LiveEventRewardEvent";

    explicit LiveEventRewardEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    std::optional<std::string> rewardList;  // member "data"

    static const data::FieldTable<LiveEventRewardEvent>& jsonFields() {
        using S = LiveEventRewardEvent;
        static const data::FieldTable<S> table{
            data::field<&S::rewardList, kinds::Text>("data", "rewardList"),
        };
        return table;
    }
};

class LiveEventMetRequirementsEvent : public PayloadNotification<LiveEventMetRequirementsEvent> {
public:
    static constexpr const char* kType = "LIVE_EVENT_MET_REQUIREMENTS";
    static constexpr const char* kClassName = "LiveEventMetRequirementsEvent";
    static constexpr const char* kQualifiedName = "sdk::events::liveevents::LiveEventMetRequirementsEvent";

    explicit LiveEventMetRequirementsEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    bool metRequirements = false;

    static const data::FieldTable<LiveEventMetRequirementsEvent>& jsonFields() {
        using S = LiveEventMetRequirementsEvent;
        static const data::FieldTable<S> table{
            data::field<&S::metRequirements, kinds::Bool>("metRequirements"),
        };
        return table;
    }
};

class LiveEventCompletedEvent : public TypeOnlyNotification<LiveEventCompletedEvent> {
public:
    static constexpr const char* kType = "LIVE_EVENT_COMPLETED";
};

}  // namespace sdk::events::liveevents
