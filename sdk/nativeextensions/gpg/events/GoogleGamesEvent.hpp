// The games-services facade's event: one per status event of the extension, dispatched on the
// facade under its type text. Never bubbles, cannot be cancelled.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/events.hpp"
#include "sdk/nativeextensions/gpg/GPGAchievement.hpp"
#include "sdk/nativeextensions/gpg/GPGLeaderboard.hpp"
#include "sdk/nativeextensions/gpg/GPGScore.hpp"

namespace sdk::gpg::events {

class GoogleGamesEvent : public rt::Event {
public:
    static inline const std::string ACHIEVEMENTS_VIEW_DISMISSED = "ACHIEVEMENTS_VIEW_DISMISSED";
    static inline const std::string INCREMENT_ACHIEVEMENT_FAILED = "INCREMENT_ACHIEVEMENT_FAILED";
    static inline const std::string INCREMENT_ACHIEVEMENT_SUCCEEDED = "INCREMENT_ACHIEVEMENT_SUCCEEDED";
    static inline const std::string LEADERBOARD_VIEW_DISMISSED = "LEADERBOARD_VIEW_DISMISSED";
    static inline const std::string LOAD_ACHIEVEMENTS_FAILED = "LOAD_ACHIEVEMENTS_FAILED";
    static inline const std::string LOAD_ACHIEVEMENTS_SUCCEEDED = "LOAD_ACHIEVEMENTS_SUCCEEDED";
    static inline const std::string LOAD_AUTH_TOKEN_FAILED = "LOAD_AUTH_TOKEN_FAILED";
    static inline const std::string LOAD_AUTH_TOKEN_SUCCEEDED = "LOAD_AUTH_TOKEN_SUCCEEDED";
    static inline const std::string LOAD_LEADERBOARD_METADATA_FAILED = "LOAD_LEADERBOARD_METADATA_FAILED";
    static inline const std::string LOAD_LEADERBOARD_METADATA_SUCCEEDED = "LOAD_LEADERBOARD_METADATA_SUCCEEDED";
    static inline const std::string LOAD_SCORES_FAILED = "LOAD_SCORES_FAILED";
    static inline const std::string LOAD_SCORES_SUCCEEDED = "LOAD_SCORES_SUCCEEDED";
    static inline const std::string REVEAL_ACHIEVEMENT_FAILED = "REVEAL_ACHIEVEMENT_FAILED";
    static inline const std::string REVEAL_ACHIEVEMENT_SUCCEEDED = "REVEAL_ACHIEVEMENT_SUCCEEDED";
    static inline const std::string SET_ACHIEVEMENT_STEPS_FAILED = "SET_ACHIEVEMENT_STEPS_FAILED";
    static inline const std::string SET_ACHIEVEMENT_STEPS_SUCCEEDED = "SET_ACHIEVEMENT_STEPS_SUCCEEDED";
    static inline const std::string SIGN_IN_FAILED = "SIGN_IN_FAILED";
    static inline const std::string SIGN_IN_SUCCEEDED = "SIGN_IN_SUCCEEDED";
    static inline const std::string SIGNED_OUT = "SIGNED_OUT";
    static inline const std::string SUBMIT_SCORE_FAILED = "SUBMIT_SCORE_FAILED";
    static inline const std::string SUBMIT_SCORE_SUCCEEDED = "SUBMIT_SCORE_SUCCEEDED";
    static inline const std::string UNLOCK_ACHIEVEMENT_FAILED = "UNLOCK_ACHIEVEMENT_FAILED";
    static inline const std::string UNLOCK_ACHIEVEMENT_SUCCEEDED = "UNLOCK_ACHIEVEMENT_SUCCEEDED";

    // The 23 type texts, in the order above.
    static const std::array<std::string, 23>& types();

    // An event without payload: texts and lists absent, integers 0, score NaN.
    explicit GoogleGamesEvent(std::string type, bool bubbles = false, bool cancelable = false);

    // The event of a status event: every field read from the payload, a JSON object (absent,
    // empty, malformed or of another kind gives every default; score then defaults to 0).
    static GoogleGamesEvent fromStatus(std::string type, const std::optional<std::string>& payload);

    std::optional<std::string> failureReason;  // "message"
    int32_t errorId = 0;
    std::optional<std::string> achievementId;
    int32_t numSteps = 0;
    double score = std::numeric_limits<double>::quiet_NaN();
    std::optional<std::string> leaderboardId;
    std::optional<std::string> token;
    // Absent when the payload has no such array or an empty one.
    std::optional<std::vector<GPGAchievement>> achievements;
    std::optional<std::vector<GPGLeaderboard>> leaderboards;
    std::optional<std::vector<GPGScore>> scores;

    std::unique_ptr<rt::Event> clone() const override;
    // [GPGEvent type="SIGN_IN_SUCCEEDED" bubbles=false cancelable=false eventPhase=2]
    std::string toString() const override;
};

}  // namespace sdk::gpg::events
