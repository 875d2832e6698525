// Notifications of the group deeplinks: DeepLinkReceivedEvent.
#pragma once

#include "sdk/nativeextensions/sdk/events/NotificationClasses.hpp"

#undef SDK_SELECT_deeplinks
#define SDK_SELECT_deeplinks SDK_SELECT_KEEP
SDK_DECLARE_SELECTED_GROUP()
#undef SDK_SELECT_deeplinks
#define SDK_SELECT_deeplinks SDK_SELECT_DROP
