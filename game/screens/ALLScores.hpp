// The leaderboard adapter: sign-in, score submission and the leaderboard, through the Android
// games service (BrindlexGPG) or the Game Center client on iOS. Reports its answers as AllEvents
// dispatched on itself: exactly one "StartSuccessAnimation" or "StartFailAnimation" for every
// view or submit request (possibly within the call), "SignOutGoogleStats" on every change of the
// Android sign-in state and "BezPromez" at the end of the first-launch sign-in.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/events.hpp"

namespace rt {
class Container;
class GameCenterClient;
}  // namespace rt
namespace sdk::gpg {
class BrindlexGPG;
}

namespace game {

class ALLScores : public rt::EventDispatcher {
public:
    ALLScores();
    ~ALLScores() override;

    // Creates the games-service facade (Android, no automatic sign-in) or the Game Center client
    // (iOS, authenticating the local player when Game Center is available).
    void START_SCORES(bool isIOS);
    // The first-launch sign-in on Android; always ends in "BezPromez".
    void PREGAME_LOGIN();
    // Shows the leaderboard (on Android after loading the top all-time scores).
    void START_VIEW();
    // Submits SUM_SCORES, then shows the leaderboard.
    void START_SUBMIT();

    // True when the last request was START_SUBMIT.
    bool IS_SUBMIT = false;

private:
    void request(bool submit);
    void androidRequest();
    void iosRequest();

    // The facade while it can be used: supported and made; else null.
    sdk::gpg::BrindlexGPG* games() const;
    void addAndroidListeners();
    void removeAndroidListeners();  // the six; "SIGNED_OUT" stays
    void listenSignedOut();
    void androidSignInSucceeded();
    void androidSignInFailed();
    void androidSubmitSucceeded();
    void androidLoadSucceeded();
    void androidFailed();
    void androidSignedOut();
    // The next step of a request on Android; a step the facade drops (signed out meanwhile)
    // ends the request with a failure.
    void androidSubmit();
    void androidLoad();

    void addIosListeners();
    void removeIosListeners();  // all six, and the wait
    void appleAuthenticated();
    void appleReported();
    void appleLoaded();
    void appleFailed();
    void renderApple();

    // Dispatches the answer of the request under way; nothing when none is.
    void answer(const std::string& type);
    void report(const std::string& type);

    bool IOS_BOO = false;
    bool MOZNO_RECORDS = false;
    bool MOZNO_POKAZYVAT = false;
    bool PREGAME_BOO = false;
    bool _S_Out = false;
    std::string G_HI;
    std::string A_HI;
    int32_t points = 0;
    int32_t _apple_time = 0;
    std::shared_ptr<rt::Container> mv;

    bool gpgMade_ = false;
    std::unique_ptr<rt::GameCenterClient> gameCenter_;
    bool answerDue_ = false;  // a request waits for its one answer
};

}  // namespace game
