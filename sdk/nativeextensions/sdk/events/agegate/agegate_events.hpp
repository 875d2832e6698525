// Notifications of the group agegate: AgeGateStatusEvent.
#pragma once

#include "sdk/nativeextensions/sdk/events/NotificationClasses.hpp"

#undef SDK_SELECT_agegate
#define SDK_SELECT_agegate SDK_SELECT_KEEP
SDK_DECLARE_SELECTED_GROUP()
#undef SDK_SELECT_agegate
#define SDK_SELECT_agegate SDK_SELECT_DROP
