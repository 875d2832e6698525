// Notifications of the group serverdata: ServerTimeRequestSuccessEvent ServerTimeRequestFailedEvent.
#pragma once

#include "sdk/nativeextensions/sdk/events/NotificationClasses.hpp"

#undef SDK_SELECT_serverdata
#define SDK_SELECT_serverdata SDK_SELECT_KEEP
SDK_DECLARE_SELECTED_GROUP()
#undef SDK_SELECT_serverdata
#define SDK_SELECT_serverdata SDK_SELECT_DROP
