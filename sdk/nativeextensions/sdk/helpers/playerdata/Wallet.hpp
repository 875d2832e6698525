// The wallet snapshot: the player's currencies. Changes go to the native half and show only in
// the next snapshot.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "sdk/nativeextensions/sdk/data/playerdata/PlayerCurrencyData.hpp"
#include "sdk/nativeextensions/sdk/helpers/playerdata/PlayerObjects.hpp"

namespace sdk::helpers::playerdata {

class Wallet {
public:
    explicit Wallet(const std::optional<std::vector<data::playerdata::PlayerCurrencyData>>& currencies);

    const std::vector<std::shared_ptr<PlayerCurrency>>& GetCurrencies() const { return Currencies; }

    void Add(int32_t currencyId, int32_t amount, Text reason, Text location, Text reasonDetails = std::nullopt,
             Text transactionId = std::nullopt);
    void Subtract(int32_t currencyId, int32_t amount, Text reason, Text location, Text reasonDetails = std::nullopt,
                  Text transactionId = std::nullopt);

private:
    std::vector<std::shared_ptr<PlayerCurrency>> Currencies;
};

}  // namespace sdk::helpers::playerdata
