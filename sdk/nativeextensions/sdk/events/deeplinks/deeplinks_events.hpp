// Notifications of the group deeplinks.
#pragma once

#include <optional>
#include <string>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/events/NotificationShapes.hpp"

namespace sdk::events::deeplinks {

class DeepLinkReceivedEvent : public PayloadNotification<DeepLinkReceivedEvent> {
public:
    static constexpr const char* kType = "DEEP_LINK_RECEIVED";
    static constexpr const char* kClassName = "DeepLinkReceivedEvent";
    static constexpr const char* kQualifiedName = "sdk::events::deeplinks::DeepLinkReceivedEvent";

    explicit DeepLinkReceivedEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    std::optional<std::string> url;
    std::optional<std::string> payload;

    static const data::FieldTable<DeepLinkReceivedEvent>& jsonFields() {
        using S = DeepLinkReceivedEvent;
        static const data::FieldTable<S> table{
            data::field<&S::url, kinds::Text>("url"),
            data::field<&S::payload, kinds::Text>("payload"),
        };
        return table;
    }
};

}  // namespace sdk::events::deeplinks
