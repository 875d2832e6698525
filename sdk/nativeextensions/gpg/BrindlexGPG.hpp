// The games-services facade: the one gateway to the games-services extension of Android
// (sign-in, leaderboards, achievements, the signed-in player, an authorisation token).
// Requests are synchronous native calls; the extension answers later by status events, each
// dispatched on the facade as one GoogleGamesEvent under its type text. The facade makes no
// platform test of its own: the caller tests isSupported() before create().
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/events.hpp"
#include "runtime/extension_host.hpp"
#include "sdk/nativeextensions/gpg/BrindlexGPGError.hpp"
#include "sdk/nativeextensions/gpg/BrindlexGPGOperations.hpp"
#include "sdk/nativeextensions/gpg/GPGConstants.hpp"
#include "sdk/nativeextensions/gpg/events/GoogleGamesEvent.hpp"

namespace sdk::gpg {

class BrindlexGPG : public rt::EventDispatcher {
public:
    using Text = std::optional<std::string>;
    using LogCallback = std::function<void(const std::string&)>;

    static constexpr const char* TAG = "[BrindlexLumoGPG]";
    static constexpr const char* EXTENSION_ID = "io.brindlex.sdk.extensions.gpg.BrindlexGPG";
    static constexpr const char* VERSION = "2.10.0";
    static constexpr int32_t DEFAULT_REQUEST_ID = -1;

    // True exactly when the manufacturer text contains "Android".
    static bool isSupported();
    // Makes the single instance: opens the extension context (once for all instances) and sends
    // ffiInitGPG. Throws BrindlexGPGError when an instance exists or no context can be made.
    static BrindlexGPG& create(bool autoSignIn, bool hideSignInPopup, LogCallback logCallback = nullptr);
    // The instance; throws BrindlexGPGError before create.
    static BrindlexGPG& games();
    // Android only: the tag, a blank and the text to the debug output and the native log.
    static void Log(std::string_view text);
    // Android only, once the context exists: ffiLogNative.
    static void LogNative(std::string_view text);

    // Only create may build an instance; otherwise throws BrindlexGPGError.
    BrindlexGPG(bool autoSignIn, bool hideSignInPopup, LogCallback logCallback);
    ~BrindlexGPG() override;

    // Forgets the instances and the context, as at process start.
    static void resetClassState();

    bool isSignedIn();
    // Signed in already: SIGN_IN_SUCCEEDED is dispatched before the call returns.
    void signIn();

    // The requests below that ask isSignedIn() first do nothing while signed out; each tells
    // whether its request was sent, so that a caller waiting for an answer knows none will come.
    bool signOut();
    bool submitScore(Text leaderboardId, double score, Text scoreTag);
    // Throws BrindlexGPGArgumentError (signed in only) for a time span or collection outside
    // GPGTimeSpan or GPGLeaderboardCollection.
    bool loadScores(Text leaderboardId, int32_t timeSpan, bool playerCentered, bool forceReload,
                    int32_t leaderboardCollection);
    bool loadLeaderboardMetadata(Text leaderboardId, bool forceReload);
    // An absent or empty id shows all leaderboards.
    bool showLeaderboard(Text leaderboardId);
    bool loadAchievements(bool forceReload);
    bool showAchievements();
    bool unlockAchievement(Text achievementId);
    bool revealAchievement(Text achievementId);
    bool incrementAchievement(Text achievementId, int32_t numSteps);
    bool setAchievementSteps(Text achievementId, int32_t numSteps);
    void loadAuthToken(Text scopes);
    // Absent when not signed in or when the answer is empty.
    Text getCurrentPlayerId();
    Text getCurrentPlayerName();
    Text getCurrentPlayerIconImageUrl();
    Text getCurrentPlayerHiResImageUrl();
    // Forgets the single instance, so that games() fails and create() may run again. The context
    // and its status handler stay with the instance that first received them.
    void dispose();

private:
    static constexpr int32_t SCORES_PAGE = 25;

    // The guard of the row, then the call. Nothing (no call made) when the guard stops it.
    std::optional<rt::ExtValue> invoke(GpgOp op, const rt::ExtArgs& args = {});
    // The call without the guard.
    static rt::ExtValue send(GpgOp op, const rt::ExtArgs& args = {});
    Text playerText(GpgOp op);

    void onStatus(const std::string& code, const std::optional<std::string>& payload);
    // A runtime that has ended takes the facade with it: create and games start afresh, as the
    // app does, instead of calling a context of the old one. Called only where an instance is
    // asked for, never from a log line.
    static void forgetEndedRun();

    static std::shared_ptr<BrindlexGPG> _instance;
    static bool _isCreating;
    static rt::ContextPtr extContext;
    // Receives the context's status events: the first instance built.
    static std::shared_ptr<BrindlexGPG> _statusTarget;
    // Disposed instances and those of an ended run stay alive, so that a reference kept by a
    // caller never dangles.
    static std::vector<std::shared_ptr<BrindlexGPG>> _disposed;

    LogCallback logCallback_;
};

}  // namespace sdk::gpg
