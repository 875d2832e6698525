/*
 * Lists the calls of the games-services extension with the kinds of their arguments, and ties the
 * shared lookup and check to that list.
 */
#include "extensions/gpg_signatures.hpp"


namespace ext {

const std::vector<NativeSignature>& gpgSignatures() {
    static const std::vector<NativeSignature> table{
        {"ffiInitGPG", "IF"},
        {"ffiLogNative", "T"},
        {"ffiIsSignedIn", ""},
        {"ffiSignIn", ""},
        {"ffiSignOut", ""},
        {"ffiSubmitScore", "TNIT"},
        {"ffiLoadTopScores", "TIIIFI"},
        {"ffiLoadPlayerCenteredScores", "TIIIFI"},
        {"ffiLoadLeaderboardMetadata", "TIF"},
        {"ffiShowLeaderboard", "T"},
        {"ffiShowAllLeaderboards", ""},
        {"ffiLoadAchievements", "IF"},
        {"ffiShowAchievements", ""},
        {"ffiUnlockAchievement", "TI"},
        {"ffiRevealAchievement", "TI"},
        {"ffiIncrementAchievement", "TII"},
        {"ffiSetAchievementSteps", "TII"},
        {"ffiLoadGamesAuthToken", "T"},
        {"ffiGetCurrentPlayerId", ""},
        {"ffiGetCurrentPlayerName", ""},
        {"ffiGetCurrentPlayerIconImageUrl", ""},
        {"ffiGetCurrentPlayerHiResImageUrl", ""},
    };
    return table;
}

const NativeSignature* findGpgSignature(std::string_view name) { return findSignature(gpgSignatures(), name); }

std::string checkGpgCall(std::string_view name, const rt::ExtArgs& args) { return checkCall(gpgSignatures(), name, args); }

}  // namespace ext
