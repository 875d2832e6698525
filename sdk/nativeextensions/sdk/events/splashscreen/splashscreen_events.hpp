// Notifications of the group splashscreen: SplashScreenOpenEvent SplashScreenOpenShopEvent SplashScreenClosedEvent SplashScreenAvailableEvent SplashScreenNotAvailableEvent SplashScreenDataEvent SplashScreenErrorEvent.
#pragma once

#include "sdk/nativeextensions/sdk/events/NotificationClasses.hpp"

#undef SDK_SELECT_splashscreen
#define SDK_SELECT_splashscreen SDK_SELECT_KEEP
SDK_DECLARE_SELECTED_GROUP()
#undef SDK_SELECT_splashscreen
#define SDK_SELECT_splashscreen SDK_SELECT_DROP
