// The catalogue of the games-services facade's native calls: one row per call with its guard,
// the kind of its result and the kinds of its arguments. Every call runs through
// BrindlexGPG::invoke, which applies the guard and checks the arguments against the row.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace sdk::gpg {

// None: sent as asked. SignedIn: sent only when ffiIsSignedIn answers true; otherwise the
// operation does nothing at all.
enum class GpgGuard { None, SignedIn };
enum class GpgResult { None, Flag, Text };

// Argument kinds, one letter each: T text (or none), I 32-bit integer, N real, F flag.
#define GNARL_GPG_OPERATIONS(X)                                                        \
    /* creation and logging */                                                         \
    X(InitGPG, "ffiInitGPG", None, None, "IF")                                         \
    X(LogNative, "ffiLogNative", None, None, "T")                                      \
    /* sign-in */                                                                      \
    X(IsSignedIn, "ffiIsSignedIn", None, Flag, "")                                     \
    X(SignIn, "ffiSignIn", None, None, "")                                             \
    X(SignOut, "ffiSignOut", SignedIn, None, "")                                       \
    /* leaderboards */                                                                 \
    X(SubmitScore, "ffiSubmitScore", SignedIn, None, "TNIT")                           \
    X(LoadTopScores, "ffiLoadTopScores", SignedIn, None, "TIIIFI")                     \
    X(LoadPlayerCenteredScores, "ffiLoadPlayerCenteredScores", SignedIn, None, "TIIIFI") \
    X(LoadLeaderboardMetadata, "ffiLoadLeaderboardMetadata", SignedIn, None, "TIF")    \
    X(ShowLeaderboard, "ffiShowLeaderboard", SignedIn, None, "T")                      \
    X(ShowAllLeaderboards, "ffiShowAllLeaderboards", SignedIn, None, "")               \
    /* achievements */                                                                 \
    X(LoadAchievements, "ffiLoadAchievements", SignedIn, None, "IF")                   \
    X(ShowAchievements, "ffiShowAchievements", SignedIn, None, "")                     \
    X(UnlockAchievement, "ffiUnlockAchievement", SignedIn, None, "TI")                 \
    X(RevealAchievement, "ffiRevealAchievement", SignedIn, None, "TI")                 \
    X(IncrementAchievement, "ffiIncrementAchievement", SignedIn, None, "TII")          \
    X(SetAchievementSteps, "ffiSetAchievementSteps", SignedIn, None, "TII")            \
    /* authorisation token and the signed-in player */                                 \
    X(LoadGamesAuthToken, "ffiLoadGamesAuthToken", None, None, "T")                    \
    X(GetCurrentPlayerId, "ffiGetCurrentPlayerId", SignedIn, Text, "")                 \
    X(GetCurrentPlayerName, "ffiGetCurrentPlayerName", SignedIn, Text, "")             \
    X(GetCurrentPlayerIconImageUrl, "ffiGetCurrentPlayerIconImageUrl", SignedIn, Text, "") \
    X(GetCurrentPlayerHiResImageUrl, "ffiGetCurrentPlayerHiResImageUrl", SignedIn, Text, "")

enum class GpgOp : size_t {
#define GNARL_GPG_OP_ENUM(name, native, guard, result, args) name,
    GNARL_GPG_OPERATIONS(GNARL_GPG_OP_ENUM)
#undef GNARL_GPG_OP_ENUM
};

struct GpgOperationSpec {
    const char* name;
    const char* native;
    GpgGuard guard;
    GpgResult result;
    std::string_view args;
};

inline constexpr std::array kGpgOperations{
#define GNARL_GPG_OP_ROW(name, native, guard, result, args) \
    GpgOperationSpec{#name, native, GpgGuard::guard, GpgResult::result, args},
    GNARL_GPG_OPERATIONS(GNARL_GPG_OP_ROW)
#undef GNARL_GPG_OP_ROW
};

constexpr const GpgOperationSpec& spec(GpgOp op) { return kGpgOperations[static_cast<size_t>(op)]; }

}  // namespace sdk::gpg
