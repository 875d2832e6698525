// A promotion as the promotions helper keeps it, with its small objects: values copied out of
// the records, each record list turned into a new list of objects (absent gives empty).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/nativeextensions/sdk/helpers/promotions/BrindlexPromotionData.hpp"

namespace sdk::helpers::promotions {

using Text = std::optional<std::string>;

class AffectedEntity {
public:
    AffectedEntity(int32_t id, Text type);
    int32_t GetId() const { return Id; }
    const Text& GetType() const { return Type; }

private:
    int32_t Id;
    Text Type;
};

class ExtraEntity {
public:
    ExtraEntity(int32_t id, Text type, int32_t amount);
    int32_t GetId() const { return Id; }
    const Text& GetType() const { return Type; }
    int32_t GetAmount() const { return Amount; }

private:
    int32_t Id;
    Text Type;
    int32_t Amount;
};

class PriceOverride {
public:
    PriceOverride(int32_t id, Text type, int32_t amount);
    int32_t GetId() const { return Id; }
    const Text& GetType() const { return Type; }
    int32_t GetAmount() const { return Amount; }

private:
    int32_t Id;
    Text Type;
    int32_t Amount;
};

class GameAsset {
public:
    GameAsset(Text name, Text locale, Text position, Text type, Text value);
    const Text& GetName() const { return Name; }
    const Text& GetLocale() const { return Locale; }
    const Text& GetPosition() const { return Position; }
    const Text& GetType() const { return Type; }
    const Text& GetValue() const { return Value; }

private:
    Text Name;
    Text Locale;
    Text Position;
    Text Type;
    Text Value;
};

class Promotion {
public:
    Promotion(int32_t id, Text name, int32_t amountPurchased, int32_t maxPurchase, Text label, double startDate,
              double endDate, const std::optional<std::vector<BrindlexPromotionAffectedEntityData>>& affectedEntities,
              const std::optional<std::vector<BrindlexPromotionExtraEntityData>>& extraEntities,
              const std::optional<std::vector<BrindlexPromotionPriceOverrideData>>& priceOverrides,
              const std::optional<std::vector<BrindlexPromotionGameAssetData>>& gameAssets, bool hasSplashScreen);

    int32_t GetId() const { return Id; }
    const Text& GetName() const { return Name; }
    int32_t GetAmountPurchased() const { return AmountPurchased; }
    int32_t GetMaxPurchase() const { return MaxPurchase; }
    const Text& GetLabel() const { return Label; }
    double GetStartDate() const { return StartDate; }
    double GetEndDate() const { return EndDate; }
    bool GetHasSplashScreen() const { return HasSplashScreen; }
    void SetAmountPurchased(int32_t amountPurchased) { AmountPurchased = amountPurchased; }

    // Open now: the end date lies after the clock's present (milliseconds since the epoch; a
    // missing end date never does) and the count leaves room (or there is no limit). The start
    // date is not consulted.
    bool IsValid() const;

    std::vector<AffectedEntity> AffectedEntities;
    std::vector<ExtraEntity> ExtraEntities;
    std::vector<PriceOverride> PriceOverrides;
    std::vector<GameAsset> GameAssets;

private:
    int32_t Id;
    Text Name;
    int32_t AmountPurchased;
    int32_t MaxPurchase;
    Text Label;
    double StartDate;
    double EndDate;
    bool HasSplashScreen;
};

}  // namespace sdk::helpers::promotions
