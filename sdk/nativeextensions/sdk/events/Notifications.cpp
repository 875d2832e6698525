#include "sdk/nativeextensions/sdk/events/Notifications.hpp"

#include <string>
#include <unordered_map>

namespace sdk::events {

#define SDK_NOTE_FIELD_ROW(name, key, KIND) \
    ::sdk::data::field<&Self::name, ::sdk::events::kinds::KIND>(key, #name),

#define SDK_DEFINE_NOPARAMS(group, Class, CODE)
#define SDK_DEFINE_ERROR(group, Class, CODE)

#define SDK_DEFINE_ERROR_WITH(group, Class, CODE, FIELDS)                                   \
    group::Class::Class(const std::optional<::rt::json::Value>& eventParams)                \
        : SDKEventError(kType, payloadMember(eventParams, "error")) {                       \
        readPayload(*this, eventParams);                                                    \
    }                                                                                       \
    std::string group::Class::toString() const {                                            \
        return debugFields(*this, kQualifiedName) + " error=" +                             \
               rt::json::write(data::toJSONValue(error)) + "]";                             \
    }                                                                                       \
    const ::sdk::data::FieldTable<group::Class>& group::Class::jsonFields() {               \
        using Self = group::Class;                                                          \
        static const ::sdk::data::FieldTable<Self> table{FIELDS(SDK_NOTE_FIELD_ROW)};       \
        return table;                                                                       \
    }

#define SDK_DEFINE_PAYLOAD(group, Class, CODE, FIELDS)                                      \
    group::Class::Class(const std::optional<::rt::json::Value>& eventParams)                \
        : ::rt::Event(kType, false, false) {                                                \
        readPayload(*this, eventParams);                                                    \
    }                                                                                       \
    std::string group::Class::toString() const { return debugFields(*this, kQualifiedName) + "]"; } \
    const ::sdk::data::FieldTable<group::Class>& group::Class::jsonFields() {               \
        using Self = group::Class;                                                          \
        static const ::sdk::data::FieldTable<Self> table{FIELDS(SDK_NOTE_FIELD_ROW)};       \
        return table;                                                                       \
    }

SDK_NOTIFICATION_TABLE(SDK_DEFINE_NOPARAMS, SDK_DEFINE_ERROR, SDK_DEFINE_ERROR_WITH, SDK_DEFINE_PAYLOAD)

namespace {

using Maker = std::unique_ptr<rt::Event> (*)(const std::optional<rt::json::Value>&);

#define SDK_MAKER_NOPARAMS(group, Class, CODE) \
    {#CODE, [](const std::optional<rt::json::Value>&) -> std::unique_ptr<rt::Event> { return std::make_unique<group::Class>(); }},
#define SDK_MAKER_WITH_PAYLOAD(group, Class, CODE)                                                 \
    {#CODE, [](const std::optional<rt::json::Value>& p) -> std::unique_ptr<rt::Event> {           \
         return std::make_unique<group::Class>(p);                                                  \
     }},
#define SDK_MAKER_ERROR(group, Class, CODE) SDK_MAKER_WITH_PAYLOAD(group, Class, CODE)
#define SDK_MAKER_FIELDS(group, Class, CODE, FIELDS) SDK_MAKER_WITH_PAYLOAD(group, Class, CODE)

const std::unordered_map<std::string_view, Maker>& makers() {
    static const std::unordered_map<std::string_view, Maker> table{
        SDK_NOTIFICATION_TABLE(SDK_MAKER_NOPARAMS, SDK_MAKER_ERROR, SDK_MAKER_FIELDS, SDK_MAKER_FIELDS)};
    return table;
}

}  // namespace

std::unique_ptr<rt::Event> makeNotification(std::string_view code, const std::optional<rt::json::Value>& payload) {
    const auto& table = makers();
    auto it = table.find(code);
    if (it == table.end()) return nullptr;
    return it->second(payload);
}

}  // namespace sdk::events
