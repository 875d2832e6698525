// Notifications of the group ads.
#pragma once

#include <optional>
#include <string>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/events/NotificationShapes.hpp"

namespace sdk::events::ads {

class AdAvailableEvent : public PayloadNotification<AdAvailableEvent> {
public:
    static constexpr const char* kType = "AD_AVAILABLE";
    static constexpr const char* kClassName = "AdAvailableEvent";
    static constexpr const char* kQualifiedName = "sdk::events::ads::AdAvailableEvent";

    explicit AdAvailableEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    std::optional<std::string> adType;  // member "type"

    static const data::FieldTable<AdAvailableEvent>& jsonFields() {
        using S = AdAvailableEvent;
        static const data::FieldTable<S> table{
            data::field<&S::adType, kinds::AdType>("type", "adType"),
        };
        return table;
    }
};

class AdNotAvailableEvent : public PayloadNotification<AdNotAvailableEvent> {
public:
    static constexpr const char* kType = "AD_NOT_AVAILABLE";
    static constexpr const char* kClassName = "AdNotAvailableEvent";
    static constexpr const char* kQualifiedName = "sdk::events::ads::AdNotAvailableEvent";

    explicit AdNotAvailableEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    std::optional<std::string> adType;  // member "type"

    static const data::FieldTable<AdNotAvailableEvent>& jsonFields() {
        using S = AdNotAvailableEvent;
        static const data::FieldTable<S> table{
            data::field<&S::adType, kinds::AdType>("type", "adType"),
        };
        return table;
    }
};

class AdStartedEvent : public TypeOnlyNotification<AdStartedEvent> {
public:
    static constexpr const char* kType = "AD_STARTED";
};

class AdFinishedEvent : public PayloadNotification<AdFinishedEvent> {
public:
    static constexpr const char* kType = "AD_FINISHED";
    static constexpr const char* kClassName = "AdFinishedEvent";
    static constexpr const char* kQualifiedName = "sdk::events::ads::AdFinishedEvent";

    explicit AdFinishedEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    std::optional<std::string> network;
    std::optional<std::string> adType;  // member "type"
    std::optional<std::string> reason;
    std::optional<rt::json::Value> reward;

    static const data::FieldTable<AdFinishedEvent>& jsonFields() {
        using S = AdFinishedEvent;
        static const data::FieldTable<S> table{
            data::field<&S::network, kinds::Text>("network"),
            data::field<&S::adType, kinds::Text>("type", "adType"),
            data::field<&S::reason, kinds::Text>("reason"),
            data::field<&S::reward, kinds::Json>("reward"),
        };
        return table;
    }
};

}  // namespace sdk::events::ads
