// Notifications of the group promotions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/events/NotificationShapes.hpp"

namespace sdk::events::promotions {

// Tells listeners whether promotions exist and how much of one has been bought. The two
// availability classes add just a type string to their base, so the type is their whole message.
// The purchase class reads its members from the payload in its constructor, using the table from
// jsonFields().
class PromotionsAvailableEvent : public TypeOnlyNotification<PromotionsAvailableEvent> {
public:
    static constexpr const char* kType = "PROMOTIONS_AVAILABLE";
};

class PromotionsNotAvailableEvent : public TypeOnlyNotification<PromotionsNotAvailableEvent> {
public:
    static constexpr const char* kType = "PROMOTIONS_NOT_AVAILABLE";
};

class PromotionAmountBoughtEvent : public PayloadNotification<PromotionAmountBoughtEvent> {
public:
    static constexpr const char* kType = "PROMOTION_AMOUNT_BOUGHT";
    static constexpr const char* kClassName = "PromotionAmountBoughtEvent";
    static constexpr const char* kQualifiedName = "sdk::events::promotions::PromotionAmountBoughtEvent";

    explicit PromotionAmountBoughtEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    int32_t promotionId = 0;
    int32_t amountPurchased = 0;
    // Comes from the payload as its own value; it is not computed from amountPurchased, and no
    // limit is stored here to compare with.
    bool maxAmountReached = false;

    static const data::FieldTable<PromotionAmountBoughtEvent>& jsonFields() {
        using S = PromotionAmountBoughtEvent;
        static const data::FieldTable<S> table{
            data::field<&S::promotionId, kinds::Int>("promotionId"),
            data::field<&S::amountPurchased, kinds::Int>("amountPurchased"),
            data::field<&S::maxAmountReached, kinds::Bool>("maxAmountReached"),
        };
        return table;
    }
};

}  // namespace sdk::events::promotions
