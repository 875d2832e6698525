// Notifications of the group imageloading: ImageLoadSuccessEvent ImageLoadFailedEvent ImagePreLoadingCompletedEvent.
#pragma once

#include "sdk/nativeextensions/sdk/events/NotificationClasses.hpp"

#undef SDK_SELECT_imageloading
#define SDK_SELECT_imageloading SDK_SELECT_KEEP
SDK_DECLARE_SELECTED_GROUP()
#undef SDK_SELECT_imageloading
#define SDK_SELECT_imageloading SDK_SELECT_DROP
