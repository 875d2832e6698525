// The two operations that build a helper from a document of the native half: the daily-bonus
// configuration and the promotions. Neither keeps what it builds.
#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/Brindlex.hpp"
#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"
#include "sdk/nativeextensions/sdk/data/dailybonus/BrindlexDailyBonus.hpp"
#include "sdk/nativeextensions/sdk/helpers/dailybonus/DailyBonus.hpp"
#include "sdk/nativeextensions/sdk/helpers/promotions/BrindlexPromotionData.hpp"
#include "sdk/nativeextensions/sdk/helpers/promotions/PromotionsHelper.hpp"
#include "sdk/nativeextensions/sdk/helpers/utils/JSONHelper.hpp"

namespace sdk {

std::unique_ptr<helpers::dailybonus::DailyBonus> Brindlex::GetDailyBonusConfig() {
    if (!isSupported()) return nullptr;
    const auto config = data::dailybonus::BrindlexDailyBonus::FromJSONString(callText(Op::GetDailyBonusConfig));
    return std::make_unique<helpers::dailybonus::DailyBonus>(config.url, config.type, config.days);
}

std::unique_ptr<helpers::promotions::PromotionsHelper> Brindlex::GetPromotions() {
    using helpers::promotions::BrindlexPromotionData;
    if (!isSupported()) return nullptr;
    Log(spec(Op::GetPromotions).name);
    const Text text = GetAllPromotions();
    if (!text) return nullptr;
    // Read as the kit reads any list: an array's elements, an object's member values.
    const std::optional<rt::json::Value> decoded = helpers::utils::JSONHelper::JsonDecodeString(text);
    std::vector<BrindlexPromotionData> list;
    if (decoded) {
        data::forEachElement(*decoded, [&](const rt::json::Value& e) {
            list.push_back(BrindlexPromotionData::FromJSONObject(e));
        });
    }
    return std::make_unique<helpers::promotions::PromotionsHelper>(list);
}

}  // namespace sdk
