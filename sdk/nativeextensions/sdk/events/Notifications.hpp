// Every notification class the status-event pump builds, and its factory.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "runtime/events.hpp"
#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/events/ads/ads_events.hpp"
#include "sdk/nativeextensions/sdk/events/agegate/agegate_events.hpp"
#include "sdk/nativeextensions/sdk/events/configdata/configdata_events.hpp"
#include "sdk/nativeextensions/sdk/events/dailybonus/dailybonus_events.hpp"
#include "sdk/nativeextensions/sdk/events/debugging/debugging_events.hpp"
#include "sdk/nativeextensions/sdk/events/deeplinks/deeplinks_events.hpp"
#include "sdk/nativeextensions/sdk/events/gamedata/gamedata_events.hpp"
#include "sdk/nativeextensions/sdk/events/imageloading/imageloading_events.hpp"
#include "sdk/nativeextensions/sdk/events/liveevents/liveevents_events.hpp"
#include "sdk/nativeextensions/sdk/events/misc/misc_events.hpp"
#include "sdk/nativeextensions/sdk/events/permissions/permissions_events.hpp"
#include "sdk/nativeextensions/sdk/events/privacypolicy/privacypolicy_events.hpp"
#include "sdk/nativeextensions/sdk/events/promotions/promotions_events.hpp"
#include "sdk/nativeextensions/sdk/events/rewards/rewards_events.hpp"
#include "sdk/nativeextensions/sdk/events/serverdata/serverdata_events.hpp"
#include "sdk/nativeextensions/sdk/events/sociallogin/sociallogin_events.hpp"
#include "sdk/nativeextensions/sdk/events/splashscreen/splashscreen_events.hpp"
#include "sdk/nativeextensions/sdk/events/tieredevents/tieredevents_events.hpp"
#include "sdk/nativeextensions/sdk/events/useridchange/useridchange_events.hpp"
#include "sdk/nativeextensions/sdk/events/userdata/userdata_events.hpp"

namespace sdk::events {

// The notification of a status event's code, built from its payload (none when the status event
// had no text); null for a code that is not dispatched (unknown, other case, OPEN_PARENTAL_GATE).
[[nodiscard]] std::unique_ptr<rt::Event> makeNotification(std::string_view code, const Payload& payload);

}  // namespace sdk::events
