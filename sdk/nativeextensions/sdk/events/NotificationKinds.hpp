// Field kinds of notification payloads: the record kinds, plus the ad type that the two ad
// availability notifications normalise.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"

namespace sdk::events::kinds {

using namespace ::sdk::data::kinds;

// The payload's "type" matched without regard to case against the BrindlexAdTypes values; any
// other value (or none) leaves none and writes "<Class> fired but type is unknown. Type: <type>".
struct AdType {
    using type = std::optional<std::string>;
    static type initial() { return std::nullopt; }
    static void read(type& f, const ::sdk::data::Member& m, std::string_view owner);
    static rt::json::Value write(const type& f) { return f ? rt::json::Value(*f) : rt::json::Value(); }
};

}  // namespace sdk::events::kinds

namespace sdk::events {

// Copies the payload's members into the notification's fields by its table. A payload that is
// none or not an object has no members; a whole-payload field takes the payload unchanged.
template <class N>
void readPayload(N& n, const std::optional<rt::json::Value>& payload) {
    const bool hasMembers = payload && payload->isObject();
    for (const auto& f : N::jsonFields()) {
        if (f.key == nullptr) f.read(n, payload);
        else f.read(n, hasMembers ? payload->get(f.key) : std::nullopt);
    }
}

// The payload's member `key`, none when absent or when the payload has no members.
std::optional<rt::json::Value> payloadMember(const std::optional<rt::json::Value>& payload, std::string_view key);

// A value as the debug text shows it: JSON text, with NaN and infinities spelled out.
std::string debugValue(const rt::json::Value& v);

// "[<name> type="<type>" f1=v1 ...": the open debug text of a notification, fields in table order.
template <class N>
std::string debugFields(const N& n, std::string_view qualifiedName) {
    std::string s = "[";
    s += qualifiedName;
    s += " type=";
    rt::json::writeString(s, n.type());
    for (const auto& f : N::jsonFields()) {
        s += ' ';
        s += f.name;
        s += '=';
        s += debugValue(f.write(n));
    }
    return s;
}

}  // namespace sdk::events
