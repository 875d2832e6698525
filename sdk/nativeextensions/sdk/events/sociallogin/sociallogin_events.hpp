// Notifications of the group sociallogin.
#pragma once

#include <optional>
#include <string>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/events/NotificationShapes.hpp"

namespace sdk::events::sociallogin {

// Reports the results of login and logout, authentication errors and requests to log in. A
// successful login is read from the payload through jsonFields(), the failures inherit the
// constructors of the error base, and the remaining classes carry nothing but their type.
class LoginSuccessfulEvent : public PayloadNotification<LoginSuccessfulEvent> {
public:
    static constexpr const char* kType = "LOGIN_SUCCESSFUL";
    static constexpr const char* kClassName = "LoginSuccessfulEvent";
    static constexpr const char* kQualifiedName = "sdk::events::sociallogin::LoginSuccessfulEvent";

    explicit LoginSuccessfulEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    bool resetData = false;
    std::optional<std::string> socialProvider;
    std::optional<std::string> socialId;
    // Independent of socialId and socialProvider: nothing here clears those two for a guest, so
    // check each optional before using it.
    bool isGuest = false;

    static const data::FieldTable<LoginSuccessfulEvent>& jsonFields() {
        using S = LoginSuccessfulEvent;
        static const data::FieldTable<S> table{
            data::field<&S::resetData, kinds::Bool>("resetData"),
            data::field<&S::socialProvider, kinds::Text>("socialProvider"),
            data::field<&S::socialId, kinds::Text>("socialId"),
            data::field<&S::isGuest, kinds::Bool>("isGuest"),
        };
        return table;
    }
};

// Has the same shape as LogoutFailedEvent and AuthErrorEvent; the class and its kType are what
// tell the three apart.
class LoginFailedEvent : public ErrorNotification<LoginFailedEvent> {
public:
    static constexpr const char* kType = "LOGIN_FAILED";
    using ErrorNotification::ErrorNotification;
};

// Unlike LoginSuccessfulEvent it has no members, so a listener cannot learn from it which account
// was logged out.
class LogoutSuccessfulEvent : public TypeOnlyNotification<LogoutSuccessfulEvent> {
public:
    static constexpr const char* kType = "LOGOUT_SUCCESSFUL";
};

class LogoutFailedEvent : public ErrorNotification<LogoutFailedEvent> {
public:
    static constexpr const char* kType = "LOGOUT_FAILED";
    using ErrorNotification::ErrorNotification;
};

class AuthErrorEvent : public ErrorNotification<AuthErrorEvent> {
public:
    static constexpr const char* kType = "AUTH_ERROR";
    using ErrorNotification::ErrorNotification;
};

class RequestLoginEvent : public TypeOnlyNotification<RequestLoginEvent> {
public:
    static constexpr const char* kType = "REQUEST_LOGIN";
};

}  // namespace sdk::events::sociallogin
