// Notifications of the group agegate.
#pragma once

#include <optional>
#include <string>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/events/NotificationShapes.hpp"

namespace sdk::events::agegate {

class AgeGateStatusEvent : public PayloadNotification<AgeGateStatusEvent> {
public:
    static constexpr const char* kType = "AGE_GATE_STATUS";
    static constexpr const char* kClassName = "AgeGateStatusEvent";
    static constexpr const char* kQualifiedName = "sdk::events::agegate::AgeGateStatusEvent";

    explicit AgeGateStatusEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    bool passed = false;  // a consent, as the pump reads it: only a plain yes passes
    std::optional<std::string> age;
    bool checkPrivacyPolicy = false;

    static const data::FieldTable<AgeGateStatusEvent>& jsonFields() {
        using S = AgeGateStatusEvent;
        static const data::FieldTable<S> table{
            data::field<&S::passed, kinds::Consent>("passed"),
            data::field<&S::age, kinds::Text>("age"),
            data::field<&S::checkPrivacyPolicy, kinds::Bool>("checkPrivacyPolicy"),
        };
        return table;
    }
};

}  // namespace sdk::events::agegate
