// Notifications of the group permissions.
#pragma once

#include <optional>
#include <string>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/events/NotificationShapes.hpp"

namespace sdk::events::permissions {

// Turns one permission-answer payload into typed members. The constructor hands the object to
// readPayload after the default values are set, and jsonFields() pairs each member with its key
// and conversion kind. A new member needs an entry in that table as well, or it has no key to be
// read from.
class PermissionResponseEvent : public PayloadNotification<PermissionResponseEvent> {
public:
    static constexpr const char* kType = "PERMISSION_RESPONSE";
    static constexpr const char* kClassName = "PermissionResponseEvent";
    static constexpr const char* kQualifiedName = "sdk::events::permissions::PermissionResponseEvent";

    explicit PermissionResponseEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    std::optional<std::string> permission;
    bool granted = false;
    // Read separately from granted: this class derives neither flag from the other.
    bool permanentlyDenied = false;

    static const data::FieldTable<PermissionResponseEvent>& jsonFields() {
        using S = PermissionResponseEvent;
        static const data::FieldTable<S> table{
            data::field<&S::permission, kinds::Text>("permission"),
            data::field<&S::granted, kinds::Bool>("granted"),
            data::field<&S::permanentlyDenied, kinds::Bool>("permanentlyDenied"),
        };
        return table;
    }
};

}  // namespace sdk::events::permissions
