/*
 * Sends each request to a native context as a named call and dispatches the status codes that come
 * back as events on the client. The client keeps its context from construction to destruction and
 * disposes it at the end.
 */
#include "runtime/game_center.hpp"

#include "runtime/runtime.hpp"

namespace rt {

bool GameCenterClient::isSupported() { return hasCurrent() && current().extensions.has(EXTENSION_ID); }

std::unique_ptr<GameCenterClient> GameCenterClient::create() {
    if (!hasCurrent()) return nullptr;
    ContextPtr context = current().extensions.createContext(EXTENSION_ID, "");
    if (!context) return nullptr;
    return std::make_unique<GameCenterClient>(std::move(context));
}

// The context must not be null; create() checks this before constructing.
GameCenterClient::GameCenterClient(ContextPtr context) : context_(std::move(context)) {
    // Cleared by the destructor, so no answer reaches a client that is gone.
    context_->setStatusHandler([this](const std::string& code, const std::optional<std::string>&) {
        // The status code becomes the event type; the payload is not passed on.
        Event answer(code);
        dispatchEvent(answer);
    });
}

GameCenterClient::~GameCenterClient() {
    context_->setStatusHandler({});
    context_->dispose();
}

// Accepts a flag or exactly the text "true". Anything else is false, including the none that a
// disposed context answers.
bool GameCenterClient::asFlag(const ExtValue& v) {
    if (const bool* b = std::get_if<bool>(&v)) return *b;
    if (const std::string* s = std::get_if<std::string>(&v)) return *s == "true";
    return false;
}

bool GameCenterClient::isAvailable() { return asFlag(context_->call("isAvailable")); }

bool GameCenterClient::isLocalPlayerAuthenticated() { return asFlag(context_->call("isLocalPlayerAuthenticated")); }

void GameCenterClient::authenticateLocalPlayer(bool showSignIn) {
    context_->call("authenticateLocalPlayer", {showSignIn});
}

void GameCenterClient::showDeferredSignInScreen() { context_->call("showDeferredSignInScreen"); }

void GameCenterClient::reportScore(int64_t score, const std::string& leaderboardId) {
    // ExtValue has no 64-bit integer, so the score travels as a double: exact up to
    // 9007199254740992 (2^53), while 9007199254740993 would arrive as 9007199254740992.
    context_->call("reportScore", {static_cast<double>(score), leaderboardId});
}

void GameCenterClient::loadScores(const std::string& leaderboardId) { context_->call("loadScores", {leaderboardId}); }

void GameCenterClient::showLeaderboard(const std::string& leaderboardId) {
    context_->call("showLeaderboard", {leaderboardId});
}

}  // namespace rt
