// The Game Center client of iOS as the game sees it: a thin layer over a native-extension
// context of the id EXTENSION_ID, so that a stand-in registered with the extension host serves
// it and its calls and answers show in the trace. Requests are synchronous calls; the answers
// arrive as status events between ticks and are dispatched on the client as events of the
// answer's type.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/events.hpp"
#include "runtime/extension_host.hpp"

namespace rt {

class GameCenterClient : public EventDispatcher {
public:
    static constexpr const char* EXTENSION_ID = "gnarl.gamecenter";

    // Answer types (and the status codes of the extension).
    static inline const std::string AUTHENTICATION_SUCCEEDED = "authenticationSucceeded";
    static inline const std::string AUTHENTICATION_FAILED = "authenticationFailed";
    static inline const std::string SCORE_REPORT_SUCCEEDED = "scoreReportSucceeded";
    static inline const std::string SCORE_REPORT_FAILED = "scoreReportFailed";
    static inline const std::string SCORES_LOADED = "scoresLoaded";
    static inline const std::string SCORES_LOADING_FAILED = "scoresLoadingFailed";

    // The client can run on this device: a Game Center extension is present.
    static bool isSupported();
    // A new client, or null when the extension gives no context.
    static std::unique_ptr<GameCenterClient> create();

    explicit GameCenterClient(ContextPtr context);
    ~GameCenterClient() override;
    GameCenterClient(const GameCenterClient&) = delete;
    GameCenterClient& operator=(const GameCenterClient&) = delete;

    // Game Center is available (signed-in service reachable on the device).
    bool isAvailable();
    bool isLocalPlayerAuthenticated();
    // Answered by AUTHENTICATION_SUCCEEDED or AUTHENTICATION_FAILED. The flag lets the system
    // show its sign-in screen at once when needed.
    void authenticateLocalPlayer(bool showSignIn);
    // The sign-in screen the system deferred; its outcome is answered as an authentication.
    void showDeferredSignInScreen();
    // Answered by SCORE_REPORT_SUCCEEDED or SCORE_REPORT_FAILED.
    void reportScore(int64_t score, const std::string& leaderboardId);
    // Answered by SCORES_LOADED or SCORES_LOADING_FAILED.
    void loadScores(const std::string& leaderboardId);
    void showLeaderboard(const std::string& leaderboardId);

private:
    static bool asFlag(const ExtValue& v);
    ContextPtr context_;
};

}  // namespace rt
