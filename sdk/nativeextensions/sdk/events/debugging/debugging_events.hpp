// Notifications of the group debugging.
#pragma once

#include <optional>
#include <string>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/events/NotificationShapes.hpp"

namespace sdk::events::debugging {

class AppEventResponseEvent : public PayloadNotification<AppEventResponseEvent> {
public:
    static constexpr const char* kType = "APP_EVENT_RESPONSE";
    static constexpr const char* kClassName = "AppEventResponseEvent";
    static constexpr const char* kQualifiedName = "sdk::events::debugging::AppEventResponseEvent";

    explicit AppEventResponseEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    std::optional<rt::json::Value> payload;  // the whole payload

    static const data::FieldTable<AppEventResponseEvent>& jsonFields() {
        using S = AppEventResponseEvent;
        static const data::FieldTable<S> table{
            data::field<&S::payload, kinds::Json>(nullptr, "payload"),
        };
        return table;
    }
};

}  // namespace sdk::events::debugging
