// Notifications of the group misc: GameVersionStatusEvent.
#pragma once

#include "sdk/nativeextensions/sdk/events/NotificationClasses.hpp"

#undef SDK_SELECT_misc
#define SDK_SELECT_misc SDK_SELECT_KEEP
SDK_DECLARE_SELECTED_GROUP()
#undef SDK_SELECT_misc
#define SDK_SELECT_misc SDK_SELECT_DROP
