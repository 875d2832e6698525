// Notifications of the group promotions: PromotionsAvailableEvent PromotionsNotAvailableEvent PromotionAmountBoughtEvent.
#pragma once

#include "sdk/nativeextensions/sdk/events/NotificationClasses.hpp"

#undef SDK_SELECT_promotions
#define SDK_SELECT_promotions SDK_SELECT_KEEP
SDK_DECLARE_SELECTED_GROUP()
#undef SDK_SELECT_promotions
#define SDK_SELECT_promotions SDK_SELECT_DROP
