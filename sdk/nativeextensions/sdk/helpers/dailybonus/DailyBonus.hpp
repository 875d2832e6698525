// The daily-bonus configuration as the facade hands it out: values copied out of the records,
// each record list turned into a new list of objects (an absent list gives an empty one).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/nativeextensions/sdk/data/dailybonus/BrindlexCollectible.hpp"
#include "sdk/nativeextensions/sdk/data/dailybonus/BrindlexDayConfig.hpp"

namespace sdk::helpers::dailybonus {

using Text = std::optional<std::string>;

class Collectible {
public:
    Collectible(int32_t id, Text type, int32_t amount);

    int32_t GetId() const { return id; }
    const Text& GetType() const { return type; }
    int32_t GetAmount() const { return amount; }

private:
    int32_t id;
    Text type;
    int32_t amount;
};

class DayConfig {
public:
    DayConfig(int32_t day, Text status,
              const std::optional<std::vector<data::dailybonus::BrindlexCollectible>>& collectibles);

    int32_t GetDay() const { return day; }
    const Text& GetStatus() const { return status; }

    std::vector<Collectible> Collectibles;

private:
    int32_t day;
    Text status;
};

class DailyBonus {
public:
    DailyBonus(Text url, Text type, const std::optional<std::vector<data::dailybonus::BrindlexDayConfig>>& days);

    const Text& GetUrl() const { return url; }
    const Text& GetType() const { return type; }

    std::vector<DayConfig> Days;  // in the order of the document

private:
    Text url;
    Text type;
};

}  // namespace sdk::helpers::dailybonus
