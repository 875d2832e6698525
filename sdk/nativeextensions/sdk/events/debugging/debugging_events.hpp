// Notifications of the group debugging: AppEventResponseEvent.
#pragma once

#include "sdk/nativeextensions/sdk/events/NotificationClasses.hpp"

#undef SDK_SELECT_debugging
#define SDK_SELECT_debugging SDK_SELECT_KEEP
SDK_DECLARE_SELECTED_GROUP()
#undef SDK_SELECT_debugging
#define SDK_SELECT_debugging SDK_SELECT_DROP
