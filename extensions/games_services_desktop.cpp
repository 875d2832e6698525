/*
 * Answers the calls of two leaderboard extensions from a profile read out of a JSON file.
 * Registration gives the host a factory for each extension; a context then receives calls by name
 * in onCall, updates its sign-in flag, scores and achievements, and reports the outcome as a
 * status event. Plain queries, such as whether the player is signed in, answer through the return
 * value instead. The state belongs to the single context: the two extensions do not share scores,
 * and nothing is written to disk.
 */
#include "extensions/games_services_desktop.hpp"

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "extensions/gpg_signatures.hpp"
#include "runtime/game_center.hpp"
#include "runtime/json.hpp"
#include "runtime/runtime.hpp"

namespace ext {

namespace {

using rt::json::Value;

// A missing argument, or one of another type, reads as empty text instead of throwing, so the
// handlers below need no checks of their own.
std::string textArg(const rt::ExtArgs& args, size_t i) {
    if (i < args.size() && std::holds_alternative<std::string>(args[i])) return std::get<std::string>(args[i]);
    return {};
}

// Only a double is accepted: an int32_t in this place is not converted and reads as 0.
double realArg(const rt::ExtArgs& args, size_t i) {
    if (i < args.size() && std::holds_alternative<double>(args[i])) return std::get<double>(args[i]);
    return 0;
}

// The reverse holds here: a double is not truncated but reads as 0.
int32_t intArg(const rt::ExtArgs& args, size_t i) {
    if (i < args.size() && std::holds_alternative<int32_t>(args[i])) return std::get<int32_t>(args[i]);
    return 0;
}

// Building a Value and leaving the text to the JSON writer means that ids and messages are never
// pasted into JSON by hand.
std::string payload(std::initializer_list<std::pair<const char*, Value>> members) {
    Value v = Value::object();
    for (const auto& [k, m] : members) v.set(k, m);
    return rt::json::write(v);
}

// Gives the failure events of the games-services extension one shape, a message and an errorId;
// the Game Center events carry no payload.
std::string failure(const char* message, int errorId) {
    return payload({{"message", Value(message)}, {"errorId", Value(errorId)}});
}

// The one player of this machine, on every board.
constexpr const char* kPlayerId = "desktop-player";
// The getters give out this id and name only while signed in, but score entries carry them
// regardless.
constexpr const char* kPlayerName = "Desktop Player";

// With one player a board has at most one entry, always of rank 1. A board without a score gives
// an empty array, which is still reported as a successful load.
Value scoreEntries(const std::map<std::string, double>& boards, const std::string& board) {
    Value list = Value::array();
    auto it = boards.find(board);
    if (it == boards.end()) return list;
    Value entry = Value::object();
    entry.set("displayRank", Value("1"));
    entry.set("displayScore", Value(rt::json::formatNumber(it->second)));
    entry.set("playerId", Value(kPlayerId));
    entry.set("playerName", Value(kPlayerName));
    entry.set("rank", Value(1));
    entry.set("score", Value(it->second));
    entry.set("timestamp", Value(0.0));
    entry.set("scoreTag", Value(""));
    list.push(entry);
    return list;
}

// Only an absent key takes the fallback. A value that is not a string is turned into empty text,
// matches neither word and so reaches the throw: "submit": true is rejected just as "submit":
// "maybe" is.
GamesProfile::Answer readAnswer(const Value& games, const char* key, GamesProfile::Answer fallback,
                                const std::string& file) {
    auto v = games.get(key);
    if (!v) return fallback;
    const std::string text = v->isString() ? v->asString() : std::string();
    if (text == "succeed") return GamesProfile::Answer::Succeed;
    if (text == "fail") return GamesProfile::Answer::Fail;
    throw std::runtime_error(file + ": games." + key + " must be \"succeed\" or \"fail\"");
}

}  // namespace

GamesProfile GamesProfile::fromFolder(const std::filesystem::path& folder) {
    GamesProfile profile;
    if (folder.empty()) return profile;
    const std::filesystem::path file = folder / "profile.json";
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened counts as absent and gives the defaults; only a file that opens
    // and has wrong content is an error.
    if (!in) return profile;
    std::ostringstream text;
    text << in.rdbuf();
    rt::json::ParseResult parsed = rt::json::parse(text.str());
    const std::string name = file.string();
    if (!parsed || !parsed.value->isObject()) throw std::runtime_error(name + ": not a JSON object");
    auto games = parsed.value->get("games");
    if (!games) return profile;
    if (!games->isObject()) throw std::runtime_error(name + ": games must be an object");
    // Unknown keys are refused so that a slip such as "signin" for "signIn" is reported instead of
    // quietly leaving the default in force. Members of the file outside "games" are not looked at.
    // A new setting must be added to this set as well as read below.
    for (const auto& [key, value] : games->members()) {
        static const std::set<std::string, std::less<>> known{"signIn", "signedIn", "submit", "load", "gameCenter"};
        if (!known.contains(key))
            throw std::runtime_error(name + ": unknown key games." + key +
                                     " (known: signIn, signedIn, submit, load, gameCenter)");
    }
    // The field's present value is passed as the fallback, so the defaults are stated only in the
    // struct.
    profile.signIn = readAnswer(*games, "signIn", profile.signIn, name);
    profile.submit = readAnswer(*games, "submit", profile.submit, name);
    profile.load = readAnswer(*games, "load", profile.load, name);
    if (auto s = games->get("signedIn")) {
        if (!s->isBool()) throw std::runtime_error(name + ": games.signedIn must be true or false");
        profile.signedIn = s->asBool();
    }
    if (auto g = games->get("gameCenter")) {
        const std::string answer = g->isString() ? g->asString() : std::string();
        if (answer == "available")
            profile.gameCenter = GameCenter::Available;
        else if (answer == "unavailable")
            profile.gameCenter = GameCenter::Unavailable;
        else if (answer == "unsupported")
            profile.gameCenter = GameCenter::Unsupported;
        else
            throw std::runtime_error(name +
                                     ": games.gameCenter must be \"available\", \"unavailable\" or \"unsupported\"");
    }
    return profile;
}

// The factories hold their own copies of the profile but only a reference to the runtime, which
// must therefore outlive them. Each request makes a new context, with empty boards and the sign-in
// state the profile starts with.
void registerGamesServicesDesktop(rt::Runtime& runtime, GamesProfile profile) {
    runtime.extensions.registerExtension(GPG_EXTENSION_ID, [&runtime, profile](const std::string&) {
        return std::make_shared<GpgDesktop>(runtime, profile);
    });
    // Unsupported means that the extension does not exist for the game, so an earlier registration
    // is removed too. Unavailable is different: the extension is registered and answers false to
    // isAvailable.
    if (profile.gameCenter == GamesProfile::GameCenter::Unsupported) {
        runtime.extensions.unregisterExtension(rt::GameCenterClient::EXTENSION_ID);
        return;
    }
    runtime.extensions.registerExtension(rt::GameCenterClient::EXTENSION_ID, [profile](const std::string&) {
        return std::make_shared<GameCenterDesktop>(profile);
    });
}

// The games-services extension.

GpgDesktop::GpgDesktop(rt::Runtime& runtime, GamesProfile profile)
    : rt::ExtensionContext(GPG_EXTENSION_ID, ""),
      runtime_(runtime),
      profile_(profile),
      signedIn_(profile.signedIn) {}

// A refusal leaves signedIn_ as it was, so a player signed in from the start stays signed in.
void GpgDesktop::signIn() {
    if (profile_.signIn == GamesProfile::Answer::Succeed) {
        signedIn_ = true;
        raiseStatus("SIGN_IN_SUCCEEDED", "{}");
    } else {
        raiseStatus("SIGN_IN_FAILED", failure("sign-in refused on this machine", 4));
    }
}

// Steps of -1 mark an unlocked achievement. Unlocking overwrites the count, while revealing adds
// an entry of 0 only when there is none, so it cannot undo progress.
void GpgDesktop::achievementAnswer(const std::string& kind, const rt::ExtArgs& args) {
    const std::string id = textArg(args, 0);
    if (kind == "UNLOCK") achievementSteps_[id] = -1;
    if (kind == "REVEAL") achievementSteps_.try_emplace(id, 0);
    if (kind == "INCREMENT" || kind == "SET_STEPS") {
        int32_t& steps = achievementSteps_[id];
        // An unlocked achievement keeps its -1. Otherwise, from 3 steps, INCREMENT with 2 gives 5
        // and SET_STEPS with 2 gives 2; an id not seen before starts from 0.
        if (steps >= 0) steps = kind == "INCREMENT" ? steps + intArg(args, 1) : intArg(args, 1);
    }
    // SET_STEPS needs its own case because its event name puts the word in the middle:
    // SET_ACHIEVEMENT_STEPS_SUCCEEDED, against UNLOCK_ACHIEVEMENT_SUCCEEDED.
    const std::string code = (kind == "SET_STEPS" ? std::string("SET_ACHIEVEMENT_STEPS") : kind + "_ACHIEVEMENT");
    raiseStatus(code + "_SUCCEEDED", payload({{"achievementId", Value(id)}}));
}

// A name that matches no branch does nothing and returns an empty value, as do the calls that
// answer by event.
rt::ExtValue GpgDesktop::onCall(std::string_view name, const rt::ExtArgs& args) {
    using Answer = GamesProfile::Answer;
    if (name == "ffiLogNative") {
        runtime_.log.native("BrindlexGPG", textArg(args, 0));
    } else if (name == "ffiInitGPG") {
        // A player who is already signed in gets no sign-in event from this call.
        if (intArg(args, 0) == 1 && !signedIn_) signIn();
    } else if (name == "ffiIsSignedIn") {
        return signedIn_;
    } else if (name == "ffiSignIn") {
        signIn();
    } else if (name == "ffiSignOut") {
        signedIn_ = false;
        raiseStatus("SIGNED_OUT", "{}");
    } else if (name == "ffiSubmitScore") {
        const std::string board = textArg(args, 0);
        const double score = realArg(args, 1);
        if (profile_.submit == Answer::Succeed) {
            // try_emplace stores a first score as it is, even a negative one; later scores replace
            // it only when higher. After 100, a score of 80 leaves 100 and 120 replaces it. The
            // event carries the score just submitted, not the best one.
            auto [it, made] = boards_.try_emplace(board, score);
            if (!made && score > it->second) it->second = score;
            raiseStatus("SUBMIT_SCORE_SUCCEEDED", payload({{"leaderboardId", Value(board)}, {"score", Value(score)}}));
        } else {
            raiseStatus("SUBMIT_SCORE_FAILED", failure("score refused on this machine", 6));
        }
    } else if (name == "ffiLoadTopScores" || name == "ffiLoadPlayerCenteredScores") {
        // Both calls share an answer, since a board with one player looks the same from the top
        // and around that player.
        const std::string board = textArg(args, 0);
        if (profile_.load == Answer::Succeed)
            raiseStatus("LOAD_SCORES_SUCCEEDED",
                        payload({{"leaderboardId", Value(board)}, {"scores", scoreEntries(boards_, board)}}));
        else
            raiseStatus("LOAD_SCORES_FAILED", failure("scores not loaded on this machine", 7));
    } else if (name == "ffiLoadLeaderboardMetadata") {
        Value list = Value::array();
        for (const auto& [board, score] : boards_) {
            // An empty id lists all boards. Only boards that have received a score are known here,
            // so others are simply left out.
            if (!textArg(args, 0).empty() && board != textArg(args, 0)) continue;
            Value entry = Value::object();
            entry.set("leaderboardId", Value(board));
            entry.set("name", Value(board));
            entry.set("scoreOrder", Value(1));
            list.push(entry);
        }
        raiseStatus("LOAD_LEADERBOARD_METADATA_SUCCEEDED", payload({{"leaderboards", list}}));
    } else if (name == "ffiShowLeaderboard") {
        raiseStatus("LEADERBOARD_VIEW_DISMISSED", payload({{"leaderboardId", Value(textArg(args, 0))}}));
    } else if (name == "ffiShowAllLeaderboards") {
        raiseStatus("ALL_LEADERBOARDS_VIEW_DISMISSED", "{}");
    } else if (name == "ffiLoadAchievements") {
        Value list = Value::array();
        for (const auto& [id, steps] : achievementSteps_) {
            Value entry = Value::object();
            entry.set("achievementId", Value(id));
            // The -1 mark must not reach the game: an unlocked achievement is sent as 0 steps with
            // state 0, and one with 5 steps as 5 with state 1.
            entry.set("currentSteps", Value(steps < 0 ? 0 : steps));
            entry.set("name", Value(id));
            entry.set("state", Value(steps < 0 ? 0 : 1));
            list.push(entry);
        }
        raiseStatus("LOAD_ACHIEVEMENTS_SUCCEEDED", payload({{"achievements", list}}));
    } else if (name == "ffiShowAchievements") {
        raiseStatus("ACHIEVEMENTS_VIEW_DISMISSED", "{}");
    } else if (name == "ffiUnlockAchievement") {
        achievementAnswer("UNLOCK", args);
    } else if (name == "ffiRevealAchievement") {
        achievementAnswer("REVEAL", args);
    } else if (name == "ffiIncrementAchievement") {
        achievementAnswer("INCREMENT", args);
    } else if (name == "ffiSetAchievementSteps") {
        achievementAnswer("SET_STEPS", args);
    } else if (name == "ffiLoadGamesAuthToken") {
        // No credential is ever made up on this machine.
        raiseStatus("LOAD_AUTH_TOKEN_FAILED", failure("no authorisation on this machine", 8));
    } else if (name == "ffiGetCurrentPlayerId") {
        return std::string(signedIn_ ? kPlayerId : "");
    } else if (name == "ffiGetCurrentPlayerName") {
        return std::string(signedIn_ ? kPlayerName : "");
    } else if (name == "ffiGetCurrentPlayerIconImageUrl" || name == "ffiGetCurrentPlayerHiResImageUrl") {
        return std::string();
    }
    return {};
}

// The Game Center client's extension.

GameCenterDesktop::GameCenterDesktop(GamesProfile profile)
    : rt::ExtensionContext(rt::GameCenterClient::EXTENSION_ID, ""),
      profile_(profile),
      authenticated_(profile.signedIn) {}

// Follows the same signIn setting as the other extension, but changes only this context's flag.
void GameCenterDesktop::authenticate() {
    if (profile_.signIn == GamesProfile::Answer::Succeed) {
        authenticated_ = true;
        raiseStatus(rt::GameCenterClient::AUTHENTICATION_SUCCEEDED, std::nullopt);
    } else {
        raiseStatus(rt::GameCenterClient::AUTHENTICATION_FAILED, std::nullopt);
    }
}

rt::ExtValue GameCenterDesktop::onCall(std::string_view name, const rt::ExtArgs& args) {
    using Answer = GamesProfile::Answer;
    // The two queries are answered first because they must work in every state. When Game Center
    // is unavailable, the remaining calls are dropped without an event, not even a failure.
    const bool available = profile_.gameCenter == GamesProfile::GameCenter::Available;
    if (name == "isAvailable") return available;
    if (name == "isLocalPlayerAuthenticated") return available && authenticated_;
    if (!available) return {};
    if (name == "authenticateLocalPlayer" || name == "showDeferredSignInScreen") {
        authenticate();
    } else if (name == "reportScore") {
        // A report needs an authenticated player as well as the profile's consent. The score comes
        // first and the board second, the opposite of ffiSubmitScore; the higher score is kept in
        // the same way.
        if (profile_.submit == Answer::Succeed && authenticated_) {
            const std::string board = textArg(args, 1);
            const double score = realArg(args, 0);
            auto [it, made] = boards_.try_emplace(board, score);
            if (!made && score > it->second) it->second = score;
            raiseStatus(rt::GameCenterClient::SCORE_REPORT_SUCCEEDED, std::nullopt);
        } else {
            raiseStatus(rt::GameCenterClient::SCORE_REPORT_FAILED, std::nullopt);
        }
    } else if (name == "loadScores") {
        // The event says only whether loading worked; it carries no scores and does not depend on
        // the board having one.
        raiseStatus(profile_.load == Answer::Succeed && authenticated_ ? rt::GameCenterClient::SCORES_LOADED
                                                                       : rt::GameCenterClient::SCORES_LOADING_FAILED,
                    std::nullopt);
    } else if (name == "showLeaderboard") {
        // Showing a board raises no event; the name is noted for shown(), repeats included.
        shown_.push_back(textArg(args, 0));
    }
    return {};
}

}  // namespace ext
