/*
 * Connects the game to the Brindlex kit through static functions and flags, some of them shared
 * with PhisicConstants. INITIALISATION registers the listeners and starts the kit; once consent
 * has arrived, CACH_VIDEO_APP can request a rewarded video, and adAvailable marks it ready.
 * SHOW_VIDEO_APP arms one reward, which onAdFinishedIvent settles through DOBAVKA_BABOSA before
 * the next video is requested. User and device ids come from the kit when it gives them and are
 * otherwise drawn at random.
 */
#include "game/AllReklama.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <optional>

#include "game/PhisicConstants.hpp"
#include "runtime/runtime.hpp"
#include "sdk/nativeextensions/sdk/Brindlex.hpp"
#include "sdk/nativeextensions/sdk/constants/SDKEvents.hpp"
#include "sdk/nativeextensions/sdk/events/Notifications.hpp"

namespace game {

bool AllReklama::VIDEO_AV = false;
bool AllReklama::STATUS_FOR_ALL_LIBRARIES = false;
int32_t AllReklama::IS_INTER = -1;
bool AllReklama::NO_DOUBLE_BONUS = false;
std::string AllReklama::_userID;
std::string AllReklama::_deviceID;

namespace {

using sdk::Brindlex;
using sdk::constants::SDKEvents;

// Owner of the adapter's listeners on the facade.
const int kOwner = 0;

// Ad type names pass through here before they are compared, so "RewardVideo" and "rewardvideo"
// count as the same. The unsigned char parameter matters because std::tolower has undefined
// behaviour for negative char values.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Runs a facade call; an error it raises is logged and the game goes on without the kit.
template <class Fn>
void guarded(const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const sdk::BrindlexError& e) {
        rt::current().log.line(std::string("AllReklama ") + what + ": " + e.what());
    }
}

// The id the facade gives, or none (also when it raised an error).
std::optional<std::string> kitId(const char* what, Brindlex::Text (Brindlex::*getter)()) {
    std::optional<std::string> id;
    if (!Brindlex::isSupported()) return id;
    guarded(what, [&] {
        // Asked twice, once to test and once to return, as the kit expects.
        Brindlex& kit = Brindlex::GetInstance();
        if ((kit.*getter)()) id = (kit.*getter)();
    });
    return id;
}

}  // namespace

void AllReklama::INITIALISATION() {
    if (!Brindlex::isSupported()) return;
    guarded("INITIALISATION", [] {
        Brindlex& kit = Brindlex::GetInstance();
        // Listening first, so that the answer to the privacy check is never missed.
        kit.addEventListener(SDKEvents::AD_AVAILABLE, &kOwner, "adAvailable", &AllReklama::adAvailable);
        kit.addEventListener(SDKEvents::AD_NOT_AVAILABLE, &kOwner, "adNotAvailable", &AllReklama::adNotAvailable);
        kit.addEventListener(SDKEvents::AD_FINISHED, &kOwner, "onAdFinishedIvent", &AllReklama::onAdFinishedIvent);
        kit.addEventListener(SDKEvents::PRIVACY_POLICY_STATUS, &kOwner, "onPrivacyPolicyStatusEvent",
                             &AllReklama::onPrivacyPolicyStatusEvent);
        kit.DisableAutomaticRegisterForPushNotificationsiOS();
        kit.Init(true, false, false, 0, false, std::string("{}"));
    });
}

void AllReklama::onPrivacyPolicyStatusEvent(rt::Event& e) {
    auto* status = dynamic_cast<sdk::events::privacypolicy::PrivacyPolicyStatusEvent*>(&e);
    if (status && status->accepted) STATUS_FOR_ALL_LIBRARIES = true;
}

void AllReklama::Privacy_Main_Menu_Function() {
    if (!Brindlex::isSupported()) return;
    guarded("Privacy_Main_Menu_Function", [] { Brindlex::GetInstance().ShowPrivacyPolicySettings(); });
}

void AllReklama::CACH_VIDEO_APP() {
    // Nothing is requested before consent, nor while a video is already waiting: adAvailable sets
    // VIDEO_AV and onAdFinishedIvent clears it.
    if (!STATUS_FOR_ALL_LIBRARIES || !Brindlex::isSupported() || VIDEO_AV) return;
    guarded("CACH_VIDEO_APP", [] { Brindlex::GetInstance().RequestRewardVideo(LOCATION, REWARD_TYPE); });
}

void AllReklama::adAvailable(rt::Event& e) {
    auto* note = dynamic_cast<sdk::events::ads::AdAvailableEvent*>(&e);
    if (!note || !note->adType) return;
    const std::string type = lower(*note->adType);
    if (type == "rewardvideo") {
        VIDEO_AV = true;
    } else if (type == "moreapps") {
        guarded("PlayMoreApps", [] { Brindlex::GetInstance().PlayMoreApps(); });
    }
}

void AllReklama::adNotAvailable(rt::Event& e) {
    auto* note = dynamic_cast<sdk::events::ads::AdNotAvailableEvent*>(&e);
    if (!note || !note->adType) return;
    if (lower(*note->adType) == "banner") return;
    // Only state 1 moves to 3, so a notice that arrives in another state changes nothing.
    if (PhisicConstants::SOST_GNARLCINEMA == 1) PhisicConstants::SOST_GNARLCINEMA = 3;
}

void AllReklama::SHOW_VIDEO_APP() {
    if (!Brindlex::isSupported()) return;
    // Both fields are set before PlayVideo, so a finish event raised during that call would
    // already find the reward armed.
    IS_INTER = 2;
    NO_DOUBLE_BONUS = true;
    guarded("SHOW_VIDEO_APP", [] { Brindlex::GetInstance().PlayVideo(LOCATION, REWARD_TYPE); });
}

void AllReklama::onAdFinishedIvent(rt::Event& e) {
    auto* note = dynamic_cast<sdk::events::ads::AdFinishedEvent*>(&e);
    if (!note) return;
    // The reward needs a rewarded video whose reason is exactly "close"; the reason is compared
    // without lower-casing, unlike the type.
    if (note->adType && lower(*note->adType) == "rewardvideo" && note->reason && *note->reason == "close")
        DOBAVKA_BABOSA();
    if (IS_INTER == 2) {
        // VIDEO_AV must be cleared before CACH_VIDEO_APP, which returns at once while it is true
        // and would then leave the next video unrequested.
        VIDEO_AV = false;
        PhisicConstants::ZAPL_CINEMA = true;
        CACH_VIDEO_APP();
    }
}

// Pays at most once per SHOW_VIDEO_APP: the first call clears NO_DOUBLE_BONUS and a second one
// returns early. Hints are added only while SOST_GNARLCINEMA is 0, but the claim is used up in
// either case.
void AllReklama::DOBAVKA_BABOSA() {
    if (IS_INTER != 2 || !NO_DOUBLE_BONUS) return;
    if (PhisicConstants::SOST_GNARLCINEMA == 0) PhisicConstants::HINTS_INT += PhisicConstants::HINTS_FOR_PROSMOTR;
    NO_DOUBLE_BONUS = false;
}

void AllReklama::LEVEL_START(const std::string& name) {
    if (!Brindlex::isSupported()) return;
    guarded("LEVEL_START", [&] { Brindlex::GetInstance().TrackLevelStartEvent(name); });
}

void AllReklama::LEVEL_COMPLETE(const std::string& name) {
    if (!Brindlex::isSupported()) return;
    guarded("LEVEL_COMPLETE", [&] { Brindlex::GetInstance().TrackLevelCompleteEvent(name); });
}

void AllReklama::LEVEL_FAILED(const std::string& name) {
    if (!Brindlex::isSupported()) return;
    guarded("LEVEL_FAILED", [&] { Brindlex::GetInstance().TrackLevelFailedEvent(name); });
}

// The kit is asked on each call, so its id takes over from a drawn one as soon as it gives one.
// The drawn id is made once and kept in memory until resetClassState.
std::string AllReklama::RETURN_USERID() {
    if (auto id = kitId("RETURN_USERID", &Brindlex::GetUserId)) return *id;
    if (_userID.empty()) _userID = CREATE_SYMBOLS();
    return _userID;
}

std::string AllReklama::RETURN_DEVICEID() {
    if (auto id = kitId("RETURN_DEVICEID", &Brindlex::GetDeviceId)) return *id;
    if (_deviceID.empty()) _deviceID = CREATE_SYMBOLS();
    return _deviceID;
}

// Makes four groups of two digits and two letters joined by hyphens, 19 characters in all, such as
// "47qc-12ab-93xy-58mn".
std::string AllReklama::CREATE_SYMBOLS() {
    static constexpr std::string_view digits = "123456789";
    static constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz";
    rt::Random& random = rt::current().random;
    auto draw = [&random](std::string_view from) {
        const auto last = static_cast<int64_t>(from.size()) - 1;
        // With 9 digits, a draw of 0.5 gives floor(4.5) = 4, the digit '5'. The cap at the last
        // index keeps a draw of 1.0 from reading past the end.
        const auto i = std::min<int64_t>(last, static_cast<int64_t>(std::floor(static_cast<double>(from.size()) * random.next())));
        return from[static_cast<size_t>(i)];
    };
    std::string id;
    for (int group = 0; group < 4; ++group) {
        if (group > 0) id += '-';
        id += draw(digits);
        id += draw(digits);
        id += draw(letters);
        id += draw(letters);
    }
    return id;
}

void AllReklama::resetClassState() {
    VIDEO_AV = false;
    STATUS_FOR_ALL_LIBRARIES = false;
    IS_INTER = -1;
    NO_DOUBLE_BONUS = false;
    _userID.clear();
    _deviceID.clear();
}

}  // namespace game
