// Field tables of the daily-bonus records, keys in read order.
#include "sdk/nativeextensions/sdk/data/dailybonus/BrindlexDailyBonus.hpp"
#include "sdk/nativeextensions/sdk/data/dailybonus/DayConfig.hpp"

namespace sdk::data::dailybonus {

using ::sdk::data::field;

SDK_KIT_RECORD_DEFINE(BrindlexDailyBonus,
                      field<&BrindlexDailyBonus::url>("url"),
                      field<&BrindlexDailyBonus::type>("type"),
                      field<&BrindlexDailyBonus::days>("days"))

SDK_KIT_RECORD_DEFINE(BrindlexDayConfig,
                      field<&BrindlexDayConfig::day>("day"),
                      field<&BrindlexDayConfig::status>("status"),
                      field<&BrindlexDayConfig::collectibles>("collectibles"))

SDK_KIT_RECORD_DEFINE(BrindlexCollectible,
                      field<&BrindlexCollectible::id>("id"),
                      field<&BrindlexCollectible::type>("type"),
                      field<&BrindlexCollectible::amount>("amount"))

SDK_KIT_RECORD_DEFINE(DayConfig,
                      field<&DayConfig::day>("day"),
                      field<&DayConfig::status>("status"),
                      field<&DayConfig::collectibles>("collectibles"))

SDK_KIT_RECORD_DEFINE(Collectible,
                      field<&Collectible::id>("id"),
                      field<&Collectible::type>("type"),
                      field<&Collectible::amount>("amount"))

}  // namespace sdk::data::dailybonus
