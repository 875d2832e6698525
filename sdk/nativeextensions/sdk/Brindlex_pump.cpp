// The status-event pump: each status event of the native half becomes the notification of its
// type, dispatched on the facade after the type's own side effect.
#include <cmath>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/Brindlex.hpp"
#include "sdk/nativeextensions/sdk/constants/SDKEvents.hpp"
#include "sdk/nativeextensions/sdk/data/Conversions.hpp"
#include "sdk/nativeextensions/sdk/events/Notifications.hpp"
#include "sdk/nativeextensions/sdk/helpers/utils/JSONHelper.hpp"

namespace sdk {

namespace {

using rt::json::Kind;
using rt::json::Value;
using Payload = std::optional<Value>;
using constants::SDKEvents;

// Takes a status code and its JSON payload, runs the effect that belongs to the code and then
// dispatches the matching notification to the facade's listeners. The effects refresh the data
// helpers or carry start-up forward: a passed age gate leads to the privacy check or straight to
// BrindlexInit, and an accepted policy leads to BrindlexInit, server time and a waiting deeplink.
// Members are read through helpers that treat a missing payload, a payload that is no object and a
// missing key alike, so a malformed payload never counts as consent.
std::optional<Value> member(const Payload& payload, std::string_view key) {
    if (!payload || !payload->isObject()) return std::nullopt;
    return payload->get(key);
}

std::string compact(const Payload& payload) { return payload ? rt::json::write(*payload) : std::string("null"); }

// Truth of a member for the pump's own tests.
bool truthy(const std::optional<Value>& v) {
    if (!v) return false;
    switch (v->kind()) {
        case Kind::Bool: return v->asBool();
        case Kind::Number: return v->asNumber() != 0 && !std::isnan(v->asNumber());
        case Kind::String: return !v->asString().empty();
        case Kind::Array:
        case Kind::Object: return true;
        case Kind::Null: return false;
    }
    return false;
}

// Consent is never assumed: only JSON true, a non-zero finite number or the text "true" counts
// (the text "false" must not start the kit).
bool consented(const std::optional<Value>& v) { return v && data::toConsent(*v); }

std::string asText(const std::optional<Value>& v) {
    // Keeps a missing member apart in the log from a JSON null, which is written as "null". Texts
    // appear without quotes.
    if (!v) return "undefined";
    switch (v->kind()) {
        case Kind::String: return v->asString();
        case Kind::Number: return rt::json::formatNumber(v->asNumber());
        case Kind::Bool: return v->asBool() ? "true" : "false";
        default: return rt::json::write(*v);
    }
}

}  // namespace

void Brindlex::onExtStatus(const std::string& code, const std::optional<std::string>& payloadText) {
    Log("onExtStatus: " + code + " == " + (payloadText ? *payloadText : std::string("null")));

    // Stays empty when there is no text or it cannot be decoded; the event still goes on through
    // the steps below.
    Payload payload;
    if (payloadText) {
        payload = helpers::utils::JSONHelper::JsonDecodeString(*payloadText);
        Log("onExtStatus " + code + " params: " + compact(payload));
    }

    // Codes that are not dispatched end here, logged but without side effect or notification.
    if (!SDKEvents::isDispatched(code)) return;

    // The helpers are rebuilt before the dispatch at the end, so listeners already read the new
    // data.
    if (code == SDKEvents::USER_DATA_AVAILABLE || code == SDKEvents::USER_DATA_MERGE_SUCCESSFUL) {
        updatePlayerData();
    } else if (code == SDKEvents::PLAYER_DATA_UPDATED) {
        Log("Player Data has been updated with data: " + compact(payload));
        updatePlayerData();
    } else if (code == SDKEvents::GAME_DATA_AVAILABLE) {
        gameDataAvailable();
        Log("BrindlexSDK-Unity Brindlex Game Data is available");
    } else if (code == SDKEvents::AGE_GATE_STATUS) {
        Log("User's age is: " + asText(member(payload, "age")));
        if (consented(member(payload, "passed"))) {
            // A looser test than the one for consent: any non-empty text counts, even "false".
            // When it holds, BrindlexInit is left to the PRIVACY_POLICY_STATUS branch.
            if (truthy(member(payload, "checkPrivacyPolicy")))
                CheckPrivacyPolicy();
            else
                BrindlexInit();
        }
    } else if (code == SDKEvents::PRIVACY_POLICY_STATUS) {
        if (consented(member(payload, "accepted"))) {
            BrindlexInit();
            RequestServerTime();
            if (deeplinkUrlCached) {
                // A copy, so the address stays valid through the log and the call whatever happens
                // to the cached member meanwhile.
                const std::string address = *deeplinkUrlCached;
                Log("Cached deeplink found, sending to iOS BrindlexSDK: " + address);
                if (rt::ExtensionContext* context = rt::live(extContext))
                    context->call("ffiDeeplinkReceivedVantor", {address});
                // Cleared so that a second accepted status does not send the same address again.
                deeplinkUrlCached.reset();
            }
        }
    }

    std::unique_ptr<rt::Event> notification = events::makeNotification(code, payload);
    // The notification is destroyed when this method returns, so a listener must not keep a
    // reference to it.
    if (notification) dispatchEvent(*notification);
}

}  // namespace sdk
