// Notifications of the group configdata: ConfigUpdatedEvent ConfigErrorEvent FirebaseRemoteConfigUpdatedEvent.
#pragma once

#include "sdk/nativeextensions/sdk/events/NotificationClasses.hpp"

#undef SDK_SELECT_configdata
#define SDK_SELECT_configdata SDK_SELECT_KEEP
SDK_DECLARE_SELECTED_GROUP()
#undef SDK_SELECT_configdata
#define SDK_SELECT_configdata SDK_SELECT_DROP
