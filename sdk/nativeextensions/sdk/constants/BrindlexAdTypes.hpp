// The ad type texts to which the ad notifications normalise the native half's type.
#pragma once

namespace sdk::constants {

struct BrindlexAdTypes {
    static constexpr const char* REWARD_VIDEO = "rewardVideo";
    static constexpr const char* INTERSTITIAL = "interstitial";
    static constexpr const char* MORE_APPS = "moreApps";
    static constexpr const char* BANNER = "banner";
};

}  // namespace sdk::constants
