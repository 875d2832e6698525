// The leaderboard adapter: sign-in, score submission and the leaderboard, through the Android
// games service or Game Center. Reports its answers as AllEvents dispatched on itself:
// "StartSuccessAnimation" or "StartFailAnimation" for every view or submit request (possibly
// within the call), "SignOutGoogleStats" and "BezPromez" for the sign-in.
#pragma once

#include "runtime/events.hpp"

namespace game {

class ALLScores : public rt::EventDispatcher {
public:
    ALLScores();
    ~ALLScores() override;

    // Creates the games-service facade (Android, no automatic sign-in) or the Game Center client
    // (iOS, authenticating the local player when it is available).
    void START_SCORES(bool isIOS);
    // The first-launch sign-in on Android; always ends in "BezPromez".
    void PREGAME_LOGIN();
    // Shows the leaderboard.
    void START_VIEW();
    // Submits SUM_SCORES, then shows the leaderboard.
    void START_SUBMIT();

    // True when the last request was START_SUBMIT.
    bool IS_SUBMIT = false;
};

}  // namespace game
