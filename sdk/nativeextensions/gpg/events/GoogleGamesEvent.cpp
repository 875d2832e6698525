/*
 * Turns a status payload into a typed event. fromStatus decodes the JSON text once, then fills the
 * fields through small readers that share one rule: a key that is missing or of the wrong kind
 * leaves a default instead of failing. List fields go through readList, which applies a record
 * reader to each element. The finished event holds its own values and no link to the payload, so
 * clone can copy it whole.
 */
#include "sdk/nativeextensions/gpg/events/GoogleGamesEvent.hpp"

#include <cmath>

#include "runtime/json.hpp"

namespace sdk::gpg::events {

namespace {

using rt::json::Value;

// The typed readers: the value under the key when it is of the reader's kind, else the default.
// Nothing is converted; a source that is not an object gives every default.
std::optional<Value> member(const Value& source, std::string_view key) {
    // Testing the kind here lets the readers take any Value: a list element such as 5 gives a
    // record of defaults.
    if (!source.isObject()) return std::nullopt;
    return source.get(key);
}

std::optional<std::string> readText(const Value& source, std::string_view key) {
    auto v = member(source, key);
    if (v && v->isString()) return v->asString();
    return std::nullopt;
}

// Accepts only whole numbers within 32 bits: 3.0 gives 3, while 2.5 and 3000000000 both give 0. A
// caller cannot tell such a 0 from one that was sent.
int32_t readInt(const Value& source, std::string_view key) {
    auto v = member(source, key);
    if (!v || !v->isNumber()) return 0;
    const double d = v->asNumber();
    if (!std::isfinite(d) || std::trunc(d) != d) return 0;
    // The range test must precede the cast, because converting a double that does not fit int32_t
    // is undefined behaviour.
    if (d < static_cast<double>(INT32_MIN) || d > static_cast<double>(INT32_MAX)) return 0;
    return static_cast<int32_t>(d);
}

double readReal(const Value& source, std::string_view key) {
    auto v = member(source, key);
    return v && v->isNumber() ? v->asNumber() : 0.0;
}

std::vector<Value> readArray(const Value& source, std::string_view key) {
    auto v = member(source, key);
    if (v && v->isArray()) return {v->items().begin(), v->items().end()};
    return {};
}

// Any number into 32 bits: cut toward zero, wrapped modulo 2^32 (non-finite gives 0).
int32_t wrapToInt32(double d) {
    if (!std::isfinite(d)) return 0;
    // For example, 1500000000000 leaves the remainder 1056413696, which fits and is returned
    // unchanged, while 4294967295 comes out as -1.
    const double cut = std::fmod(std::trunc(d), 4294967296.0);  // |cut| < 2^32, exact
    // The step through int64_t gives negative values a defined wrap; a negative double cast
    // straight to uint32_t would be undefined behaviour.
    const auto wrapped = static_cast<uint32_t>(static_cast<int64_t>(cut));
    return static_cast<int32_t>(wrapped);
}

GPGAchievement readAchievement(const Value& e) {
    GPGAchievement a;
    a.achievementId = readText(e, "achievementId");
    a.currentSteps = readInt(e, "currentSteps");
    a.description = readText(e, "description");
    // Read as a real because readInt would turn a value beyond 32 bits into 0, whereas wrapping
    // keeps its low 32 bits.
    a.lastUpdated = wrapToInt32(readReal(e, "lastUpdated"));
    a.name = readText(e, "name");
    a.state = readInt(e, "state");
    a.totalSteps = readInt(e, "totalSteps");
    a.type = readInt(e, "type");
    return a;
}

GPGLeaderboard readLeaderboard(const Value& e) {
    GPGLeaderboard l;
    l.leaderboardId = readText(e, "leaderboardId");
    l.name = readText(e, "name");
    l.scoreOrder = readInt(e, "scoreOrder");
    return l;
}

GPGScore readScore(const Value& e) {
    GPGScore s;
    s.displayRank = readText(e, "displayRank");
    s.displayScore = readText(e, "displayScore");
    s.playerId = readText(e, "playerId");
    s.playerName = readText(e, "playerName");
    s.rank = readInt(e, "rank");
    s.score = readReal(e, "score");
    s.timestamp = readReal(e, "timestamp");
    s.scoreTag = readText(e, "scoreTag");
    s.hiResImageUrl = readText(e, "hiResImageUrl");
    s.iconImageUrl = readText(e, "iconImageUrl");
    return s;
}

// Elements keep their order and none is dropped, so an unreadable one still takes its place as a
// record of defaults. A missing key, a value that is no array and an empty array all give nullopt.
template <typename Record, typename Reader>
std::optional<std::vector<Record>> readList(const Value& source, std::string_view key, Reader read) {
    std::vector<Value> items = readArray(source, key);
    if (items.empty()) return std::nullopt;
    std::vector<Record> out;
    out.reserve(items.size());
    for (const Value& item : items) out.push_back(read(item));
    return out;
}

// An empty object stands in for an absent, empty or malformed payload, so fromStatus needs no
// error path. Valid JSON of another kind, such as an array, is returned as parsed and yields
// defaults through member.
Value decode(const std::optional<std::string>& payload) {
    if (!payload || payload->empty()) return Value::object();
    rt::json::ParseResult parsed = rt::json::parse(*payload);
    return parsed ? *parsed.value : Value::object();
}

}  // namespace

// The array is built once, on the first call. Its size is written out by hand: a list shorter than
// 23 would still compile and leave empty strings at the end.
const std::array<std::string, 23>& GoogleGamesEvent::types() {
    static const std::array<std::string, 23> all{
        ACHIEVEMENTS_VIEW_DISMISSED,     INCREMENT_ACHIEVEMENT_FAILED,        INCREMENT_ACHIEVEMENT_SUCCEEDED,
        LEADERBOARD_VIEW_DISMISSED,      LOAD_ACHIEVEMENTS_FAILED,            LOAD_ACHIEVEMENTS_SUCCEEDED,
        LOAD_AUTH_TOKEN_FAILED,          LOAD_AUTH_TOKEN_SUCCEEDED,           LOAD_LEADERBOARD_METADATA_FAILED,
        LOAD_LEADERBOARD_METADATA_SUCCEEDED, LOAD_SCORES_FAILED,              LOAD_SCORES_SUCCEEDED,
        REVEAL_ACHIEVEMENT_FAILED,       REVEAL_ACHIEVEMENT_SUCCEEDED,        SET_ACHIEVEMENT_STEPS_FAILED,
        SET_ACHIEVEMENT_STEPS_SUCCEEDED, SIGN_IN_FAILED,                      SIGN_IN_SUCCEEDED,
        SIGNED_OUT,                      SUBMIT_SCORE_FAILED,                 SUBMIT_SCORE_SUCCEEDED,
        UNLOCK_ACHIEVEMENT_FAILED,       UNLOCK_ACHIEVEMENT_SUCCEEDED,
    };
    return all;
}

GoogleGamesEvent::GoogleGamesEvent(std::string type, bool bubbles, bool cancelable)
    : rt::Event(std::move(type), bubbles, cancelable) {}

// The type is taken as given and not checked against types(). The constructor leaves score as NaN,
// and readReal then replaces it, so a payload without a score gives 0.
GoogleGamesEvent GoogleGamesEvent::fromStatus(std::string type, const std::optional<std::string>& payload) {
    GoogleGamesEvent event(std::move(type), false, false);
    const Value source = decode(payload);
    event.failureReason = readText(source, "message");
    event.errorId = readInt(source, "errorId");
    event.achievementId = readText(source, "achievementId");
    event.numSteps = readInt(source, "numSteps");
    event.score = readReal(source, "score");
    event.leaderboardId = readText(source, "leaderboardId");
    event.token = readText(source, "token");
    event.achievements = readList<GPGAchievement>(source, "achievements", readAchievement);
    event.leaderboards = readList<GPGLeaderboard>(source, "leaderboards", readLeaderboard);
    event.scores = readList<GPGScore>(source, "scores", readScore);
    return event;
}

std::unique_ptr<rt::Event> GoogleGamesEvent::clone() const { return std::make_unique<GoogleGamesEvent>(*this); }

std::string GoogleGamesEvent::toString() const {
    // Phase: 0 outside a dispatch, 2 at the target, 3 while bubbling.
    int phase = 0;
    // The null test comes first because two null pointers would compare equal and report phase 2.
    if (currentTarget() != nullptr) phase = currentTarget() == target() ? 2 : 3;
    return "[GPGEvent type=\"" + type() + "\" bubbles=" + (bubbles() ? "true" : "false") +
           " cancelable=" + (cancelable() ? "true" : "false") + " eventPhase=" + std::to_string(phase) + "]";
}

}  // namespace sdk::gpg::events
