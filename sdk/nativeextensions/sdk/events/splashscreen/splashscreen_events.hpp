// Notifications of the group splashscreen.
#pragma once

#include <optional>
#include <string>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/events/NotificationShapes.hpp"

namespace sdk::events::splashscreen {

// Follows a splash screen from being available, through its data and opening, to closing or an
// error. Most steps are bare signals made of a type string; availability and data read one text
// member each from the payload in their constructors, and the error uses the constructors of its
// base.
class SplashScreenOpenEvent : public TypeOnlyNotification<SplashScreenOpenEvent> {
public:
    static constexpr const char* kType = "SPLASH_SCREEN_OPEN";
};

class SplashScreenOpenShopEvent : public TypeOnlyNotification<SplashScreenOpenShopEvent> {
public:
    static constexpr const char* kType = "SPLASH_SCREEN_OPEN_SHOP";
};

class SplashScreenClosedEvent : public TypeOnlyNotification<SplashScreenClosedEvent> {
public:
    static constexpr const char* kType = "SPLASH_SCREEN_CLOSED";
};

class SplashScreenAvailableEvent : public PayloadNotification<SplashScreenAvailableEvent> {
public:
    static constexpr const char* kType = "SPLASH_SCREEN_AVAILABLE";
    static constexpr const char* kClassName = "SplashScreenAvailableEvent";
    static constexpr const char* kQualifiedName = "sdk::events::splashscreen::SplashScreenAvailableEvent";

    explicit SplashScreenAvailableEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    std::optional<std::string> splashScreenType;  // member "type"

    static const data::FieldTable<SplashScreenAvailableEvent>& jsonFields() {
        using S = SplashScreenAvailableEvent;
        // Key and member name differ here: the value is read from "type", while the second
        // argument gives the field the name splashScreenType. Changing the first argument changes
        // which payload member is read.
        static const data::FieldTable<S> table{
            data::field<&S::splashScreenType, kinds::Text>("type", "splashScreenType"),
        };
        return table;
    }
};

// Carries no screen type, so it cannot be matched to one particular splashScreenType.
class SplashScreenNotAvailableEvent : public TypeOnlyNotification<SplashScreenNotAvailableEvent> {
public:
    static constexpr const char* kType = "SPLASH_SCREEN_NOT_AVAILABLE";
};

class SplashScreenDataEvent : public PayloadNotification<SplashScreenDataEvent> {
public:
    static constexpr const char* kType = "SPLASH_SCREEN_DATA";
    static constexpr const char* kClassName = "SplashScreenDataEvent";
    static constexpr const char* kQualifiedName = "sdk::events::splashscreen::SplashScreenDataEvent";

    explicit SplashScreenDataEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    // The text stored under the key "payload" inside the notification payload, not that payload as
    // a whole. It is left as a string here, so any structure inside it is for the listener to
    // parse.
    std::optional<std::string> payload;

    static const data::FieldTable<SplashScreenDataEvent>& jsonFields() {
        using S = SplashScreenDataEvent;
        static const data::FieldTable<S> table{
            data::field<&S::payload, kinds::Text>("payload"),
        };
        return table;
    }
};

// Adds no members of its own; what it knows about the error comes from the base through the
// inherited constructors.
class SplashScreenErrorEvent : public ErrorNotification<SplashScreenErrorEvent> {
public:
    static constexpr const char* kType = "SPLASH_SCREEN_ERROR";
    using ErrorNotification::ErrorNotification;
};

}  // namespace sdk::events::splashscreen
