// Notifications of the group tieredevents: TieredEventsAvailableEvent TieredEventsNotAvailableEvent TieredEventProgressOpenEvent TieredEventProgressClosedEvent TieredEventsErrorEvent TieredEventUpdatedEvent.
#pragma once

#include "sdk/nativeextensions/sdk/data/tieredevents/TieredEventProgress.hpp"
#include "sdk/nativeextensions/sdk/events/NotificationClasses.hpp"

#undef SDK_SELECT_tieredevents
#define SDK_SELECT_tieredevents SDK_SELECT_KEEP
SDK_DECLARE_SELECTED_GROUP()
#undef SDK_SELECT_tieredevents
#define SDK_SELECT_tieredevents SDK_SELECT_DROP
