// Notifications of the group tieredevents.
#pragma once

#include <optional>
#include <string>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/data/tieredevents/TieredEventProgress.hpp"
#include "sdk/nativeextensions/sdk/events/NotificationShapes.hpp"

namespace sdk::events::tieredevents {

// Signals whether tiered events are available, when their progress view opens and closes, and when
// progress changes. The update event alone reads a record from the payload, through its
// constructor and jsonFields(); the error event relies on its base, and the others are just a type
// string.
class TieredEventsAvailableEvent : public TypeOnlyNotification<TieredEventsAvailableEvent> {
public:
    static constexpr const char* kType = "TIERED_EVENTS_AVAILABLE";
};

class TieredEventsNotAvailableEvent : public TypeOnlyNotification<TieredEventsNotAvailableEvent> {
public:
    static constexpr const char* kType = "TIERED_EVENTS_NOT_AVAILABLE";
};

class TieredEventProgressOpenEvent : public TypeOnlyNotification<TieredEventProgressOpenEvent> {
public:
    static constexpr const char* kType = "TIERED_EVENT_PROGRESS_OPEN";
};

class TieredEventProgressClosedEvent : public TypeOnlyNotification<TieredEventProgressClosedEvent> {
public:
    static constexpr const char* kType = "TIERED_EVENT_PROGRESS_CLOSED";
};

// Inherits the constructors of the error base, so it is built from whatever arguments that base
// takes.
class TieredEventsErrorEvent : public ErrorNotification<TieredEventsErrorEvent> {
public:
    static constexpr const char* kType = "TIERED_EVENTS_ERROR";
    using ErrorNotification::ErrorNotification;
};

class TieredEventUpdatedEvent : public PayloadNotification<TieredEventUpdatedEvent> {
public:
    static constexpr const char* kType = "TIERED_EVENT_UPDATED";
    static constexpr const char* kClassName = "TieredEventUpdatedEvent";
    static constexpr const char* kQualifiedName = "sdk::events::tieredevents::TieredEventUpdatedEvent";

    explicit TieredEventUpdatedEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    // Held by value and not as an optional, so the member exists in every event and cannot itself
    // show that progress was missing.
    data::tieredevents::TieredEventProgress tieredProgress;  // the whole payload

    static const data::FieldTable<TieredEventUpdatedEvent>& jsonFields() {
        using S = TieredEventUpdatedEvent;
        // The null key means that the record's own members lie at the top level of the payload.
        // With a key, they would be looked for one level down, in a nested object.
        static const data::FieldTable<S> table{
            data::field<&S::tieredProgress, kinds::Record<data::tieredevents::TieredEventProgress>>(nullptr, "tieredProgress"),
        };
        return table;
    }
};

}  // namespace sdk::events::tieredevents
