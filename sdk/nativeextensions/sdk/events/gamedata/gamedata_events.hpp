// Notifications of the group gamedata.
#pragma once

#include <optional>
#include <string>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/events/NotificationShapes.hpp"

namespace sdk::events::gamedata {

class GameDataAvailableEvent : public TypeOnlyNotification<GameDataAvailableEvent> {
public:
    static constexpr const char* kType = "GAME_DATA_AVAILABLE";
};

class GameDataErrorEvent : public ErrorNotification<GameDataErrorEvent> {
public:
    static constexpr const char* kType = "GAME_DATA_ERROR";
    using ErrorNotification::ErrorNotification;
};

}  // namespace sdk::events::gamedata
