// Notifications of the group gamedata: GameDataAvailableEvent GameDataErrorEvent.
#pragma once

#include "sdk/nativeextensions/sdk/events/NotificationClasses.hpp"

#undef SDK_SELECT_gamedata
#define SDK_SELECT_gamedata SDK_SELECT_KEEP
SDK_DECLARE_SELECTED_GROUP()
#undef SDK_SELECT_gamedata
#define SDK_SELECT_gamedata SDK_SELECT_DROP
