// Notifications of the group sociallogin: LoginSuccessfulEvent LoginFailedEvent LogoutSuccessfulEvent LogoutFailedEvent AuthErrorEvent RequestLoginEvent.
#pragma once

#include "sdk/nativeextensions/sdk/events/NotificationClasses.hpp"

#undef SDK_SELECT_sociallogin
#define SDK_SELECT_sociallogin SDK_SELECT_KEEP
SDK_DECLARE_SELECTED_GROUP()
#undef SDK_SELECT_sociallogin
#define SDK_SELECT_sociallogin SDK_SELECT_DROP
