// Notifications of the group dailybonus.
#pragma once

#include <optional>
#include <string>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/events/NotificationShapes.hpp"

namespace sdk::events::dailybonus {

class DailyBonusAvailableEvent : public PayloadNotification<DailyBonusAvailableEvent> {
public:
    static constexpr const char* kType = "DAILY_BONUS_AVAILABLE";
    static constexpr const char* kClassName = "DailyBonusAvailableEvent";
    static constexpr const char* kQualifiedName = "sdk::events::dailybonus::DailyBonusAvailableEvent";

    explicit DailyBonusAvailableEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    std::optional<std::string> dailyBonusType;  // member "type"

    static const data::FieldTable<DailyBonusAvailableEvent>& jsonFields() {
        using S = DailyBonusAvailableEvent;
        static const data::FieldTable<S> table{
            data::field<&S::dailyBonusType, kinds::Text>("type", "dailyBonusType"),
        };
        return table;
    }
};

class DailyBonusOpenEvent : public TypeOnlyNotification<DailyBonusOpenEvent> {
public:
    static constexpr const char* kType = "DAILY_BONUS_OPEN";
};

class DailyBonusClosedEvent : public TypeOnlyNotification<DailyBonusClosedEvent> {
public:
    static constexpr const char* kType = "DAILY_BONUS_CLOSED";
};

class DailyBonusNotAvailableEvent : public TypeOnlyNotification<DailyBonusNotAvailableEvent> {
public:
    static constexpr const char* kType = "DAILY_BONUS_NOT_AVAILABLE";
};

class DailyBonusErrorEvent : public ErrorNotification<DailyBonusErrorEvent> {
public:
    static constexpr const char* kType = "DAILY_BONUS_ERROR";
    using ErrorNotification::ErrorNotification;
};

class DailyBonusRewardEvent : public PayloadNotification<DailyBonusRewardEvent> {
public:
    static constexpr const char* kType = "DAILY_BONUS_REWARD";
    static constexpr const char* kClassName = "DailyBonusRewardEvent";
    static constexpr const char* kQualifiedName = "sdk::events::dailybonus::DailyBonusRewardEvent";

    explicit DailyBonusRewardEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    std::optional<std::string> reward;  // member "data"

    static const data::FieldTable<DailyBonusRewardEvent>& jsonFields() {
        using S = DailyBonusRewardEvent;
        static const data::FieldTable<S> table{
            data::field<&S::reward, kinds::Text>("data", "reward"),
        };
        return table;
    }
};

}  // namespace sdk::events::dailybonus
