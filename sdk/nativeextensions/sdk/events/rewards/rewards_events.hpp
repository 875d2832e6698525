// Notifications of the group rewards: RewardTokenReceivedEvent RewardTokenClaimedEvent RewardTokenClaimFailedEvent NotificationReceivedEvent.
#pragma once

#include "sdk/nativeextensions/sdk/events/NotificationClasses.hpp"

#undef SDK_SELECT_rewards
#define SDK_SELECT_rewards SDK_SELECT_KEEP
SDK_DECLARE_SELECTED_GROUP()
#undef SDK_SELECT_rewards
#define SDK_SELECT_rewards SDK_SELECT_DROP
