// The desktop stand-ins for the leaderboard services: the games-services extension of Android
// and the Game Center client of iOS, both answering per one profile. Answers are status events,
// delivered between ticks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/extension_host.hpp"

namespace rt {
class Runtime;
}

namespace ext {

struct GamesProfile {
    enum class Answer { Succeed, Fail };
    enum class GameCenter { Available, Unavailable, Unsupported };

    Answer signIn = Answer::Succeed;  // ffiSignIn, and Game Center's authentication
    bool signedIn = false;            // signed in (authenticated) already at start
    Answer submit = Answer::Succeed;  // score submission or report
    Answer load = Answer::Succeed;    // loading a leaderboard's scores
    GameCenter gameCenter = GameCenter::Available;

    // The "games" member of the folder's "profile.json", when present: {"signIn": "succeed" |
    // "fail", "signedIn": flag, "submit": "succeed" | "fail", "load": "succeed" | "fail",
    // "gameCenter": "available" | "unavailable" | "unsupported"}. An empty folder path or no
    // file gives the defaults. Throws std::runtime_error naming the fault.
    static GamesProfile fromFolder(const std::filesystem::path& folder);
};

// Registers both stand-ins with the runtime's extension host (Game Center only unless the
// profile says it is unsupported).
void registerGamesServicesDesktop(rt::Runtime& runtime, GamesProfile profile = {});

// The games-services extension: sign-in, scores kept per board in memory, views that close at
// once, achievements, the player's id and name while signed in; no authorisation token.
class GpgDesktop : public rt::ExtensionContext {
public:
    GpgDesktop(rt::Runtime& runtime, GamesProfile profile);

    bool signedIn() const { return signedIn_; }
    // The best score posted to each board.
    const std::map<std::string, double>& boards() const { return boards_; }

protected:
    rt::ExtValue onCall(std::string_view name, const rt::ExtArgs& args) override;

private:
    void signIn();
    void achievementAnswer(const std::string& kind, const rt::ExtArgs& args);

    rt::Runtime& runtime_;
    GamesProfile profile_;
    bool signedIn_;
    std::map<std::string, double> boards_;
    std::map<std::string, int32_t> achievementSteps_;  // achievement id -> steps (-1 unlocked)
};

// The Game Center client's extension: authentication, scores kept per board in memory.
class GameCenterDesktop : public rt::ExtensionContext {
public:
    explicit GameCenterDesktop(GamesProfile profile);

    bool authenticated() const { return authenticated_; }
    const std::map<std::string, double>& boards() const { return boards_; }
    // Boards shown, in order.
    const std::vector<std::string>& shown() const { return shown_; }

protected:
    rt::ExtValue onCall(std::string_view name, const rt::ExtArgs& args) override;

private:
    void authenticate();

    GamesProfile profile_;
    bool authenticated_;
    std::map<std::string, double> boards_;
    std::vector<std::string> shown_;
};

}  // namespace ext
