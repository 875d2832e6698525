// Notifications of the group useridchange: RequestUserIdChangeEvent ConfirmUserIdChangeEvent.
#pragma once

#include "sdk/nativeextensions/sdk/events/NotificationClasses.hpp"

#undef SDK_SELECT_useridchange
#define SDK_SELECT_useridchange SDK_SELECT_KEEP
SDK_DECLARE_SELECTED_GROUP()
#undef SDK_SELECT_useridchange
#define SDK_SELECT_useridchange SDK_SELECT_DROP
