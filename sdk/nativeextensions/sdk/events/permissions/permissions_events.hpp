// Notifications of the group permissions: PermissionResponseEvent.
#pragma once

#include "sdk/nativeextensions/sdk/events/NotificationClasses.hpp"

#undef SDK_SELECT_permissions
#define SDK_SELECT_permissions SDK_SELECT_KEEP
SDK_DECLARE_SELECTED_GROUP()
#undef SDK_SELECT_permissions
#define SDK_SELECT_permissions SDK_SELECT_DROP
