// Notifications of the group privacypolicy: PrivacyPolicyStatusEvent.
#pragma once

#include "sdk/nativeextensions/sdk/events/NotificationClasses.hpp"

#undef SDK_SELECT_privacypolicy
#define SDK_SELECT_privacypolicy SDK_SELECT_KEEP
SDK_DECLARE_SELECTED_GROUP()
#undef SDK_SELECT_privacypolicy
#define SDK_SELECT_privacypolicy SDK_SELECT_DROP
