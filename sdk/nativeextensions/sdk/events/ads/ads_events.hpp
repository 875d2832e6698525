// Notifications of the group ads: AdAvailableEvent AdNotAvailableEvent AdStartedEvent AdFinishedEvent.
#pragma once

#include "sdk/nativeextensions/sdk/events/NotificationClasses.hpp"

#undef SDK_SELECT_ads
#define SDK_SELECT_ads SDK_SELECT_KEEP
SDK_DECLARE_SELECTED_GROUP()
#undef SDK_SELECT_ads
#define SDK_SELECT_ads SDK_SELECT_DROP
