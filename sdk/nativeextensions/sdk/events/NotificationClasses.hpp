// Declaration of the notification classes from the rows of NotificationTable.hpp. A group's
// header (events/<group>/<group>_events.hpp) declares the rows of its group only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/events.hpp"
#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/data/imageloading/ImageContextData.hpp"
#include "sdk/nativeextensions/sdk/events/NotificationKinds.hpp"
#include "sdk/nativeextensions/sdk/events/NotificationTable.hpp"
#include "sdk/nativeextensions/sdk/events/SDKEventError.hpp"
#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.hpp"

#define SDK_NOTE_FIELD_DECL(name, key, KIND) \
    ::sdk::events::kinds::KIND::type name = ::sdk::events::kinds::KIND::initial();

#define SDK_NOTE_NAMES(group, Class, CODE)                                                  \
    static constexpr const char* kType = #CODE;                                             \
    static constexpr const char* kClassName = #Class;                                       \
    static constexpr const char* kQualifiedName = "sdk::events::" #group "::" #Class;

#define SDK_DECLARE_NOPARAMS(group, Class, CODE)                                            \
    namespace sdk::events::group {                                                          \
    class Class : public ::sdk::events::SDKEventNoParams {                                  \
    public:                                                                                 \
        SDK_NOTE_NAMES(group, Class, CODE)                                                  \
        Class() : SDKEventNoParams(kType) {}                                                \
        std::unique_ptr<::rt::Event> clone() const override { return std::make_unique<Class>(*this); } \
    };                                                                                      \
    }

#define SDK_DECLARE_ERROR(group, Class, CODE)                                               \
    namespace sdk::events::group {                                                          \
    class Class : public ::sdk::events::SDKEventError {                                     \
    public:                                                                                 \
        SDK_NOTE_NAMES(group, Class, CODE)                                                  \
        explicit Class(const std::optional<::rt::json::Value>& eventParams)                 \
            : SDKEventError(kType, eventParams) {}                                          \
        std::unique_ptr<::rt::Event> clone() const override { return std::make_unique<Class>(*this); } \
    };                                                                                      \
    }

#define SDK_DECLARE_ERROR_WITH(group, Class, CODE, FIELDS)                                  \
    namespace sdk::events::group {                                                          \
    class Class : public ::sdk::events::SDKEventError {                                     \
    public:                                                                                 \
        SDK_NOTE_NAMES(group, Class, CODE)                                                  \
        explicit Class(const std::optional<::rt::json::Value>& eventParams);                \
        FIELDS(SDK_NOTE_FIELD_DECL)                                                         \
        std::string toString() const override;                                             \
        std::unique_ptr<::rt::Event> clone() const override { return std::make_unique<Class>(*this); } \
        static const ::sdk::data::FieldTable<Class>& jsonFields();                          \
    };                                                                                      \
    }

#define SDK_DECLARE_PAYLOAD(group, Class, CODE, FIELDS)                                     \
    namespace sdk::events::group {                                                          \
    class Class : public ::rt::Event {                                                      \
    public:                                                                                 \
        SDK_NOTE_NAMES(group, Class, CODE)                                                  \
        explicit Class(const std::optional<::rt::json::Value>& eventParams);                \
        FIELDS(SDK_NOTE_FIELD_DECL)                                                         \
        std::string toString() const override;                                             \
        std::unique_ptr<::rt::Event> clone() const override { return std::make_unique<Class>(*this); } \
        static const ::sdk::data::FieldTable<Class>& jsonFields();                          \
    };                                                                                      \
    }

// Group selection: SDK_SELECT_<group>(x) drops x unless the including header opened its group.
#define SDK_SELECT_DROP(x)
#define SDK_SELECT(g) SDK_SELECT_##g
#define SDK_SELECTED_NOPARAMS(g, C, T) SDK_SELECT(g)(SDK_DECLARE_NOPARAMS(g, C, T))
#define SDK_SELECTED_ERROR(g, C, T) SDK_SELECT(g)(SDK_DECLARE_ERROR(g, C, T))
#define SDK_SELECTED_ERROR_WITH(g, C, T, F) SDK_SELECT(g)(SDK_DECLARE_ERROR_WITH(g, C, T, F))
#define SDK_SELECTED_PAYLOAD(g, C, T, F) SDK_SELECT(g)(SDK_DECLARE_PAYLOAD(g, C, T, F))
#define SDK_DECLARE_SELECTED_GROUP()                                                        \
    SDK_NOTIFICATION_TABLE(SDK_SELECTED_NOPARAMS, SDK_SELECTED_ERROR, SDK_SELECTED_ERROR_WITH, SDK_SELECTED_PAYLOAD)

#define SDK_SELECT_ads SDK_SELECT_DROP
#define SDK_SELECT_agegate SDK_SELECT_DROP
#define SDK_SELECT_configdata SDK_SELECT_DROP
#define SDK_SELECT_dailybonus SDK_SELECT_DROP
#define SDK_SELECT_debugging SDK_SELECT_DROP
#define SDK_SELECT_deeplinks SDK_SELECT_DROP
#define SDK_SELECT_gamedata SDK_SELECT_DROP
#define SDK_SELECT_imageloading SDK_SELECT_DROP
#define SDK_SELECT_liveevents SDK_SELECT_DROP
#define SDK_SELECT_misc SDK_SELECT_DROP
#define SDK_SELECT_permissions SDK_SELECT_DROP
#define SDK_SELECT_privacypolicy SDK_SELECT_DROP
#define SDK_SELECT_promotions SDK_SELECT_DROP
#define SDK_SELECT_rewards SDK_SELECT_DROP
#define SDK_SELECT_serverdata SDK_SELECT_DROP
#define SDK_SELECT_sociallogin SDK_SELECT_DROP
#define SDK_SELECT_splashscreen SDK_SELECT_DROP
#define SDK_SELECT_tieredevents SDK_SELECT_DROP
#define SDK_SELECT_useridchange SDK_SELECT_DROP
#define SDK_SELECT_userdata SDK_SELECT_DROP
#define SDK_SELECT_KEEP(x) x
