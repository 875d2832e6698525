// Notifications of the group misc.
#pragma once

#include <optional>
#include <string>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/events/NotificationShapes.hpp"

namespace sdk::events::misc {

class GameVersionStatusEvent : public PayloadNotification<GameVersionStatusEvent> {
public:
    static constexpr const char* kType = "GAME_VERSION_STATUS";
    static constexpr const char* kClassName = "GameVersionStatusEvent";
    static constexpr const char* kQualifiedName = "sdk::events::misc::GameVersionStatusEvent";

    explicit GameVersionStatusEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    std::optional<std::string> status;

    static const data::FieldTable<GameVersionStatusEvent>& jsonFields() {
        using S = GameVersionStatusEvent;
        static const data::FieldTable<S> table{
            data::field<&S::status, kinds::Text>("status"),
        };
        return table;
    }
};

}  // namespace sdk::events::misc
