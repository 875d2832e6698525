// Notifications of the group useridchange.
#pragma once

#include <optional>
#include <string>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/events/NotificationShapes.hpp"

namespace sdk::events::useridchange {

// Handles a change of user id in two signals: the request brings the new id, read from the payload
// in its constructor, and the confirmation is just a type string.
class RequestUserIdChangeEvent : public PayloadNotification<RequestUserIdChangeEvent> {
public:
    static constexpr const char* kType = "REQUEST_USER_ID_CHANGE";
    static constexpr const char* kClassName = "RequestUserIdChangeEvent";
    static constexpr const char* kQualifiedName = "sdk::events::useridchange::RequestUserIdChangeEvent";

    explicit RequestUserIdChangeEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    // Optional, so check that it is set and not empty before switching to it.
    std::optional<std::string> newUid;

    static const data::FieldTable<RequestUserIdChangeEvent>& jsonFields() {
        using S = RequestUserIdChangeEvent;
        static const data::FieldTable<S> table{
            data::field<&S::newUid, kinds::Text>("newUid"),
        };
        return table;
    }
};

// Does not repeat the new id; a listener that needs it here must have kept newUid from the
// request.
class ConfirmUserIdChangeEvent : public TypeOnlyNotification<ConfirmUserIdChangeEvent> {
public:
    static constexpr const char* kType = "CONFIRM_USER_ID_CHANGE";
};

}  // namespace sdk::events::useridchange
