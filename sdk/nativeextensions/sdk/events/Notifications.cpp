#include "sdk/nativeextensions/sdk/events/Notifications.hpp"

#include <type_traits>
#include <unordered_map>
#include <utility>

namespace sdk::events {

namespace {

using Maker = std::unique_ptr<rt::Event> (*)(const Payload&);

template <class N>
std::unique_ptr<rt::Event> make(const Payload& payload) {
    if constexpr (std::is_constructible_v<N, const Payload&>) return std::make_unique<N>(payload);
    else return std::make_unique<N>();
}

template <class N>
std::pair<const std::string_view, Maker> entry() {
    return {N::kType, &make<N>};
}

// Every class the pump builds, by its type text, group by group.
const std::unordered_map<std::string_view, Maker>& makers() {
    static const std::unordered_map<std::string_view, Maker> table{
        entry<misc::GameVersionStatusEvent>(),
        entry<deeplinks::DeepLinkReceivedEvent>(),
        entry<useridchange::RequestUserIdChangeEvent>(),
        entry<useridchange::ConfirmUserIdChangeEvent>(),
        entry<rewards::RewardTokenReceivedEvent>(),
        entry<rewards::RewardTokenClaimedEvent>(),
        entry<rewards::RewardTokenClaimFailedEvent>(),
        entry<rewards::NotificationReceivedEvent>(),
        entry<ads::AdAvailableEvent>(),
        entry<ads::AdNotAvailableEvent>(),
        entry<ads::AdStartedEvent>(),
        entry<ads::AdFinishedEvent>(),
        entry<configdata::ConfigUpdatedEvent>(),
        entry<configdata::ConfigErrorEvent>(),
        entry<configdata::FirebaseRemoteConfigUpdatedEvent>(),
        entry<gamedata::GameDataAvailableEvent>(),
        entry<gamedata::GameDataErrorEvent>(),
        entry<splashscreen::SplashScreenOpenEvent>(),
        entry<splashscreen::SplashScreenOpenShopEvent>(),
        entry<splashscreen::SplashScreenClosedEvent>(),
        entry<splashscreen::SplashScreenAvailableEvent>(),
        entry<splashscreen::SplashScreenNotAvailableEvent>(),
        entry<splashscreen::SplashScreenDataEvent>(),
        entry<splashscreen::SplashScreenErrorEvent>(),
        entry<dailybonus::DailyBonusAvailableEvent>(),
        entry<dailybonus::DailyBonusOpenEvent>(),
        entry<dailybonus::DailyBonusClosedEvent>(),
        entry<dailybonus::DailyBonusNotAvailableEvent>(),
        entry<dailybonus::DailyBonusErrorEvent>(),
        entry<dailybonus::DailyBonusRewardEvent>(),
        entry<imageloading::ImageLoadSuccessEvent>(),
        entry<imageloading::ImageLoadFailedEvent>(),
        entry<imageloading::ImagePreLoadingCompletedEvent>(),
        entry<serverdata::ServerTimeRequestSuccessEvent>(),
        entry<serverdata::ServerTimeRequestFailedEvent>(),
        entry<sociallogin::LoginSuccessfulEvent>(),
        entry<sociallogin::LoginFailedEvent>(),
        entry<sociallogin::LogoutSuccessfulEvent>(),
        entry<sociallogin::LogoutFailedEvent>(),
        entry<sociallogin::AuthErrorEvent>(),
        entry<sociallogin::RequestLoginEvent>(),
        entry<liveevents::LiveEventAvailableEvent>(),
        entry<liveevents::LiveEventStageOpenEvent>(),
        entry<liveevents::LiveEventStageClosedEvent>(),
        entry<liveevents::LiveEventNotAvailableEvent>(),
        entry<liveevents::LiveEventErrorEvent>(),
        entry<liveevents::LiveEventUsedExternalItemsEvent>(),
        entry<liveevents::LiveEventRewardEvent>(),
        entry<liveevents::LiveEventMetRequirementsEvent>(),
        entry<liveevents::LiveEventCompletedEvent>(),
        entry<permissions::PermissionResponseEvent>(),
        entry<agegate::AgeGateStatusEvent>(),
        entry<privacypolicy::PrivacyPolicyStatusEvent>(),
        entry<promotions::PromotionsAvailableEvent>(),
        entry<promotions::PromotionsNotAvailableEvent>(),
        entry<promotions::PromotionAmountBoughtEvent>(),
        entry<debugging::AppEventResponseEvent>(),
        entry<userdata::UserDataAvailableEvent>(),
        entry<userdata::UserDataMergeSuccessfulEvent>(),
        entry<userdata::UserDataLockErrorEvent>(),
        entry<userdata::UserDataSyncErrorEvent>(),
        entry<userdata::PlayerDataEmptyGachaEvent>(),
        entry<userdata::UserDataErrorEvent>(),
        entry<userdata::UserDataMergeConflictEvent>(),
        entry<userdata::UserDataMergeFailedEvent>(),
        entry<userdata::UserDataHandleMergeEvent>(),
        entry<userdata::PlayerDataUpdatedEvent>(),
        entry<userdata::PlayerDataNewUniqueItemEvent>(),
        entry<userdata::GameStateUpdatedEvent>(),
        entry<userdata::OtherUsersGameStateDataLoadedEvent>(),
        entry<tieredevents::TieredEventsAvailableEvent>(),
        entry<tieredevents::TieredEventsNotAvailableEvent>(),
        entry<tieredevents::TieredEventProgressOpenEvent>(),
        entry<tieredevents::TieredEventProgressClosedEvent>(),
        entry<tieredevents::TieredEventsErrorEvent>(),
        entry<tieredevents::TieredEventUpdatedEvent>(),
    };
    return table;
}

}  // namespace

std::unique_ptr<rt::Event> makeNotification(std::string_view code, const Payload& payload) {
    const auto& table = makers();
    auto it = table.find(code);
    if (it == table.end()) return nullptr;
    return it->second(payload);
}

}  // namespace sdk::events
