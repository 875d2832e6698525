// The kit adapter: the one place where the game reaches the publisher's kit for consent,
// rewarded videos, level analytics and the user and device ids. Every call is skipped when the
// kit is not supported on the platform; the game then runs without them. Errors the facade
// raises are caught here and logged, so the game goes on without the kit.
#pragma once

#include <cstdint>
#include <string>

namespace rt {
class Event;
}

namespace game {

class AllReklama {
public:
    AllReklama() = delete;

    static bool VIDEO_AV;                  // a rewarded video is ready
    static bool STATUS_FOR_ALL_LIBRARIES;  // the privacy policy was accepted in this run
    static int32_t IS_INTER;               // -1 until a video was asked to play, then 2
    static bool NO_DOUBLE_BONUS;           // a reward is owed for the video asked to play

    // Placement texts of every rewarded-video request and play.
    static inline const std::string LOCATION = "location";
    static inline const std::string REWARD_TYPE = "rewardType";

    static void INITIALISATION();
    static void Privacy_Main_Menu_Function();
    static void CACH_VIDEO_APP();
    static void SHOW_VIDEO_APP();
    static void LEVEL_START(const std::string& name);
    static void LEVEL_COMPLETE(const std::string& name);
    static void LEVEL_FAILED(const std::string& name);
    static std::string RETURN_USERID();
    static std::string RETURN_DEVICEID();

    // Back to the launch state (the facade's listeners go with the facade).
    static void resetClassState();

private:
    static void onPrivacyPolicyStatusEvent(rt::Event& e);
    static void adAvailable(rt::Event& e);
    static void adNotAvailable(rt::Event& e);
    static void onAdFinishedIvent(rt::Event& e);
    static void DOBAVKA_BABOSA();
    static std::string CREATE_SYMBOLS();

    static std::string _userID;
    static std::string _deviceID;
};

}  // namespace game
