// Notifications of the group privacypolicy.
#pragma once

#include <optional>
#include <string>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/events/NotificationShapes.hpp"

namespace sdk::events::privacypolicy {

// Holds the user's privacy policy answer, read from the payload into a single flag that starts as
// false. The constructor does the reading, and jsonFields() names the key and the conversion.
class PrivacyPolicyStatusEvent : public PayloadNotification<PrivacyPolicyStatusEvent> {
public:
    static constexpr const char* kType = "PRIVACY_POLICY_STATUS";
    static constexpr const char* kClassName = "PrivacyPolicyStatusEvent";
    static constexpr const char* kQualifiedName = "sdk::events::privacypolicy::PrivacyPolicyStatusEvent";

    explicit PrivacyPolicyStatusEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    bool accepted = false;

    static const data::FieldTable<PrivacyPolicyStatusEvent>& jsonFields() {
        using S = PrivacyPolicyStatusEvent;
        // The kind is Consent, not the Bool used for plain flags, so the two must not be swapped.
        static const data::FieldTable<S> table{
            data::field<&S::accepted, kinds::Consent>("accepted"),
        };
        return table;
    }
};

}  // namespace sdk::events::privacypolicy
