// Notifications of the group configdata.
#pragma once

#include <optional>
#include <string>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/events/NotificationShapes.hpp"

namespace sdk::events::configdata {

class ConfigUpdatedEvent : public TypeOnlyNotification<ConfigUpdatedEvent> {
public:
    static constexpr const char* kType = "CONFIG_UPDATED";
};

class ConfigErrorEvent : public ErrorNotification<ConfigErrorEvent> {
public:
    static constexpr const char* kType = "CONFIG_ERROR";
    using ErrorNotification::ErrorNotification;
};

class FirebaseRemoteConfigUpdatedEvent : public TypeOnlyNotification<FirebaseRemoteConfigUpdatedEvent> {
public:
    static constexpr const char* kType = "FIREBASE_REMOTE_CONFIG_UPDATED";
};

}  // namespace sdk::events::configdata
