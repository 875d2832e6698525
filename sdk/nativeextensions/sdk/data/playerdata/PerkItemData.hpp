// A perk applied to the buying of a bundle or the opening of a gacha, with its three lists of
// changes. Unlike other records its lists are never absent.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"

namespace sdk::data::playerdata {

struct PerkPriceReduction {
    int32_t currencyId = 0;
    int32_t discountValue = 0;

    SDK_KIT_RECORD(PerkPriceReduction);
};

struct PerkAddition {
    int32_t id = 0;
    std::optional<std::string> type;
    std::optional<std::string> additionValue;

    SDK_KIT_RECORD(PerkAddition);
};

struct PerkGachaWeight {
    int32_t id = 0;
    std::optional<std::string> type;
    int32_t weight = 0;

    SDK_KIT_RECORD(PerkGachaWeight);
};

struct PerkItemData {
    std::optional<std::string> name;
    // Made empty with the record; a present key replaces the list by the one read.
    std::optional<std::vector<PerkPriceReduction>> priceReductions{std::in_place};
    std::optional<std::vector<PerkAddition>> additions{std::in_place};
    std::optional<std::vector<PerkGachaWeight>> gachaWeights{std::in_place};

    SDK_KIT_RECORD(PerkItemData);

    // The perk list sent with BuyBundle and OpenGacha: one JSON array text; none for no list.
    static std::optional<std::string> listToJSON(const std::optional<std::vector<PerkItemData>>& perks);
};

}  // namespace sdk::data::playerdata
