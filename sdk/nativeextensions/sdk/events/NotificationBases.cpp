#include <algorithm>
#include <cctype>
#include <cmath>

#include "sdk/nativeextensions/sdk/constants/BrindlexAdTypes.hpp"
#include "sdk/nativeextensions/sdk/events/NotificationKinds.hpp"
#include "sdk/nativeextensions/sdk/events/SDKEventError.hpp"
#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.hpp"
#include "sdk/nativeextensions/sdk/helpers/utils/KitLog.hpp"

namespace sdk::events {

std::string SDKEventNoParams::toString() const {
    std::string s = "[sdk::events::SDKEventNoParams type=";
    rt::json::writeString(s, type());
    return s + "]";
}

SDKEventError::SDKEventError(std::string type, const std::optional<rt::json::Value>& eventParams)
    : rt::Event(std::move(type), false, false), error(data::ErrorData::FromJSONObject(eventParams)) {}

std::string SDKEventError::toString() const {
    std::string s = "[sdk::events::SDKEventError type=";
    rt::json::writeString(s, type());
    return s + " error=" + rt::json::write(data::toJSONValue(error)) + "]";
}

std::optional<rt::json::Value> payloadMember(const std::optional<rt::json::Value>& payload, std::string_view key) {
    if (!payload || !payload->isObject()) return std::nullopt;
    return payload->get(key);
}

std::string debugValue(const rt::json::Value& v) {
    if (v.isNumber()) {
        double d = v.asNumber();
        if (std::isnan(d)) return "NaN";
        if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    }
    return rt::json::write(v);
}

namespace kinds {

void AdType::read(type& f, const ::sdk::data::Member& m, std::string_view owner) {
    using constants::BrindlexAdTypes;
    if (m && m->isString()) {
        std::string lower = m->asString();
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const char* known : {BrindlexAdTypes::REWARD_VIDEO, BrindlexAdTypes::INTERSTITIAL,
                                  BrindlexAdTypes::MORE_APPS, BrindlexAdTypes::BANNER}) {
            std::string knownLower = known;
            std::transform(knownLower.begin(), knownLower.end(), knownLower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (lower == knownLower) {
                f = std::string(known);
                return;
            }
        }
    }
    f = std::nullopt;
    // The type as received: a text as it stands, "undefined" when absent, else its JSON text.
    std::string shown = !m ? "undefined" : m->isString() ? m->asString() : rt::json::write(*m);
    std::string line(owner);
    line += " fired but type is unknown. Type: ";
    line += shown;
    kitLog(line);
}

}  // namespace kinds

}  // namespace sdk::events
