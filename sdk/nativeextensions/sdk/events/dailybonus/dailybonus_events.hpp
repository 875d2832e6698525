// Notifications of the group dailybonus: DailyBonusAvailableEvent DailyBonusOpenEvent DailyBonusClosedEvent DailyBonusNotAvailableEvent DailyBonusErrorEvent DailyBonusRewardEvent.
#pragma once

#include "sdk/nativeextensions/sdk/events/NotificationClasses.hpp"

#undef SDK_SELECT_dailybonus
#define SDK_SELECT_dailybonus SDK_SELECT_KEEP
SDK_DECLARE_SELECTED_GROUP()
#undef SDK_SELECT_dailybonus
#define SDK_SELECT_dailybonus SDK_SELECT_DROP
