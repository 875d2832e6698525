// Field tables of the reward records, keys in read order.
#include "sdk/nativeextensions/sdk/data/rewards/AdvertisementRewardData.hpp"
#include "sdk/nativeextensions/sdk/data/rewards/NotificationRewardData.hpp"

namespace sdk::data::rewards {

using ::sdk::data::field;

SDK_KIT_RECORD_DEFINE(NotificationRewardData,
                      field<&NotificationRewardData::currencyName>("currencyName"),
                      field<&NotificationRewardData::currencyId>("currencyId"),
                      field<&NotificationRewardData::reward>("reward"))

SDK_KIT_RECORD_DEFINE(AdvertisementRewardData,
                      field<&AdvertisementRewardData::currencyName>("currencyName"),
                      field<&AdvertisementRewardData::currencyId>("currencyId"),
                      field<&AdvertisementRewardData::reward>("reward"))

}  // namespace sdk::data::rewards
