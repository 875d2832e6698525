/*
 * Builds the daily-bonus objects top down: DailyBonus creates a DayConfig per day record, and each
 * of those creates its Collectibles.
 */
#include "sdk/nativeextensions/sdk/helpers/dailybonus/DailyBonus.hpp"

#include <utility>

namespace sdk::helpers::dailybonus {

Collectible::Collectible(int32_t id, Text type, int32_t amount) : id(id), type(std::move(type)), amount(amount) {}

DayConfig::DayConfig(int32_t day, Text status,
                     const std::optional<std::vector<data::dailybonus::BrindlexCollectible>>& collectibles)
    : day(day), status(std::move(status)) {
    if (!collectibles) return;
    Collectibles.reserve(collectibles->size());
    for (const auto& c : *collectibles) Collectibles.emplace_back(c.id, c.type, c.amount);
}

// The parameters hide the members of the same name, and url and type have been moved from by the
// time the body runs, so do not read them there.
DailyBonus::DailyBonus(Text url, Text type,
                       const std::optional<std::vector<data::dailybonus::BrindlexDayConfig>>& days)
    : url(std::move(url)), type(std::move(type)) {
    if (!days) return;
    Days.reserve(days->size());
    for (const auto& d : *days) Days.emplace_back(d.day, d.status, d.collectibles);
}

}  // namespace sdk::helpers::dailybonus
