// The games-services facade: creation and its errors, logging, the call protocol of every
// operation against the fake's signature table, the signed-in guard and the argument tests.
#include <algorithm>
#include <cmath>
#include <set>

#include "extensions/gpg_signatures.hpp"
#include "sdk/nativeextensions/gpg/BrindlexGPGOperations.hpp"
#include "tests/gpg/gpg_fixture.hpp"
#include "tests/support/recording_context.hpp"

namespace gpgtest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Two tables written apart: a slip in either shows here.
TEST(GpgSignatures, AgreeWithEveryCallOfTheFacade) {
    ASSERT_EQ(sdk::gpg::kGpgOperations.size(), 22u);
    ASSERT_EQ(ext::gpgSignatures().size(), 22u);
    std::set<std::string_view> names;
    for (const sdk::gpg::GpgOperationSpec& row : sdk::gpg::kGpgOperations) {
        SCOPED_TRACE(row.native);
        const ext::NativeSignature* sig = ext::findGpgSignature(row.native);
        ASSERT_NE(sig, nullptr);
        EXPECT_EQ(sig->args, row.args);
        EXPECT_TRUE(names.insert(row.native).second);
    }
    EXPECT_EQ(ext::checkGpgCall("ffiSubmitScore", {std::string("b"), 1.0, int32_t{-1}, std::string()}), "");
    EXPECT_NE(ext::checkGpgCall("ffiSubmitScore", {std::string("b"), int32_t{1}, int32_t{-1}, std::string()}), "");
    EXPECT_NE(ext::checkGpgCall("ffiShowLeaderboards", {}), "");
}

// The 22 native calls as the extension's documents give them (T text, I int, N number, F flag),
// written apart from both tables.
TEST(GpgSignatures, MatchTheDocumentedNativeCalls) {
    const std::pair<std::string_view, std::string_view> documented[] = {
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
    for (const auto& [name, kinds] : documented) {
        SCOPED_TRACE(name);
        const ext::NativeSignature* sig = ext::findGpgSignature(name);
        ASSERT_NE(sig, nullptr);
        EXPECT_EQ(sig->args, kinds);
        const auto row = std::find_if(sdk::gpg::kGpgOperations.begin(), sdk::gpg::kGpgOperations.end(),
                                      [&](const sdk::gpg::GpgOperationSpec& r) { return r.native == name; });
        ASSERT_NE(row, sdk::gpg::kGpgOperations.end());
        EXPECT_EQ(row->args, kinds);
    }
}

TEST_F(GpgTest, EveryCallOnceWithItsArgumentsInOrder) {
    BrindlexGPG& g = games();
    fake->setSignedIn(true);
    fake->answer("ffiGetCurrentPlayerId", std::string("p1"));
    fake->answer("ffiGetCurrentPlayerName", std::string("Ann"));
    fake->answer("ffiGetCurrentPlayerIconImageUrl", std::string("icon"));
    fake->answer("ffiGetCurrentPlayerHiResImageUrl", std::string("hires"));
    fake->answer("ffiIsSignedIn", true);

    BrindlexGPG::LogNative("hello");
    EXPECT_TRUE(g.isSignedIn());
    fake->answer("ffiIsSignedIn", false);
    g.signIn();
    fake->answer("ffiIsSignedIn", true);
    EXPECT_TRUE(g.signOut());
    EXPECT_TRUE(g.submitScore(std::string("board"), 12.9, std::string("tag")));
    EXPECT_TRUE(g.loadScores(std::string("board"), 1, false, true, 1));
    EXPECT_TRUE(g.loadScores(std::string("board"), 0, true, false, 0));
    EXPECT_TRUE(g.loadLeaderboardMetadata(std::string("board"), true));
    EXPECT_TRUE(g.showLeaderboard(std::string("board")));
    EXPECT_TRUE(g.showLeaderboard(std::string()));
    EXPECT_TRUE(g.loadAchievements(false));
    EXPECT_TRUE(g.showAchievements());
    EXPECT_TRUE(g.unlockAchievement(std::string("a1")));
    EXPECT_TRUE(g.revealAchievement(std::string("a2")));
    EXPECT_TRUE(g.incrementAchievement(std::string("a3"), 4));
    EXPECT_TRUE(g.setAchievementSteps(std::string("a4"), 5));
    g.loadAuthToken(std::string("scope"));
    EXPECT_EQ(g.getCurrentPlayerId(), "p1");
    EXPECT_EQ(g.getCurrentPlayerName(), "Ann");
    EXPECT_EQ(g.getCurrentPlayerIconImageUrl(), "icon");
    EXPECT_EQ(g.getCurrentPlayerHiResImageUrl(), "hires");

    std::vector<std::string> calls;
    for (const auto& c : fake->calls())
        if (c.name != "ffiIsSignedIn" && !(c.name == "ffiLogNative" && c.args != rt::ExtArgs{std::string("hello")}))
            calls.push_back(c.name + "(" + rt::describe(c.args) + ")");
    EXPECT_THAT(calls, ElementsAre("ffiInitGPG(0, false)", "ffiLogNative(\"hello\")", "ffiSignIn()", "ffiSignOut()",
                                   "ffiSubmitScore(\"board\", 12, -1, \"tag\")",
                                   "ffiLoadTopScores(\"board\", 1, 1, 25, true, -1)",
                                   "ffiLoadPlayerCenteredScores(\"board\", 0, 0, 25, false, -1)",
                                   "ffiLoadLeaderboardMetadata(\"board\", -1, true)", "ffiShowLeaderboard(\"board\")",
                                   "ffiShowAllLeaderboards()", "ffiLoadAchievements(-1, false)",
                                   "ffiShowAchievements()", "ffiUnlockAchievement(\"a1\", -1)",
                                   "ffiRevealAchievement(\"a2\", -1)", "ffiIncrementAchievement(\"a3\", 4, -1)",
                                   "ffiSetAchievementSteps(\"a4\", 5, -1)", "ffiLoadGamesAuthToken(\"scope\")",
                                   "ffiGetCurrentPlayerId()", "ffiGetCurrentPlayerName()",
                                   "ffiGetCurrentPlayerIconImageUrl()", "ffiGetCurrentPlayerHiResImageUrl()"));
    std::set<std::string> used;
    for (const auto& c : fake->calls()) used.insert(c.name);
    EXPECT_EQ(used.size(), 22u);
}

TEST_F(GpgTest, CreationLogsItsStepsAndInitialisesWithoutAutomaticSignIn) {
    BrindlexGPG& g = BrindlexGPG::create(false, false, nullptr);
    EXPECT_EQ(&g, &BrindlexGPG::games());
    EXPECT_THAT(fake->callNames(), ElementsAre("ffiInitGPG"));
    EXPECT_EQ(fake->callsOf("ffiInitGPG")[0].args, (rt::ExtArgs{int32_t{0}, false}));
    EXPECT_THAT(debugLines(), ElementsAre(tagged("create"), tagged("new BrindlexGPG"), tagged("initContext"),
                                          tagged("ffiInitGPG0")));
    // The native log exists only once the context does.
    EXPECT_THAT(fake->nativeLog(), ElementsAre(tagged("ffiInitGPG0")));
    EXPECT_STREQ(BrindlexGPG::VERSION, "2.10.0");
    EXPECT_EQ(BrindlexGPG::DEFAULT_REQUEST_ID, -1);
}

TEST_F(GpgTest, AutomaticSignInAndHiddenPopupReachInit) {
    BrindlexGPG::create(true, true);
    EXPECT_EQ(fake->callsOf("ffiInitGPG")[0].args, (rt::ExtArgs{int32_t{1}, true}));
    EXPECT_EQ(debugLines().back(), tagged("ffiInitGPG1"));
}

TEST_F(GpgTest, MisuseIsAnErrorWithItsMessage) {
    try {
        BrindlexGPG::games();
        FAIL() << "games before create";
    } catch (const sdk::gpg::BrindlexGPGError& e) {
        EXPECT_STREQ(e.what(), "BrindlexGPG not initialized; call BrindlexGPG.create() first.");
    }
    games();
    runtime.log.clear();
    try {
        BrindlexGPG::create(false, false);
        FAIL() << "second create";
    } catch (const sdk::gpg::BrindlexGPGError& e) {
        EXPECT_STREQ(e.what(), "BrindlexGPG already initiated; use BrindlexGPG.games to get instance.");
    }
    EXPECT_THAT(debugLines(), ElementsAre(tagged("create")));
    try {
        BrindlexGPG direct(false, false, nullptr);
        FAIL() << "direct construction";
    } catch (const sdk::gpg::BrindlexGPGError& e) {
        EXPECT_STREQ(e.what(), "Use BrindlexGPG.create() instead of 'new BrindlexGPG()'.");
    }
}

TEST_F(GpgTest, NoContextMeansNoInstanceAndALaterCreateTriesAgain) {
    rt::testsupport::RecordingExtension refusing(runtime.extensions, ext::GPG_EXTENSION_ID);
    refusing.setRefuse(true);
    EXPECT_THROW(
        {
            try {
                BrindlexGPG::create(false, false);
            } catch (const sdk::gpg::BrindlexGPGError& e) {
                EXPECT_STREQ(e.what(), "Failed creating BrindlexGPG Extension Context.");
                throw;
            }
        },
        sdk::gpg::BrindlexGPGError);
    EXPECT_THROW(BrindlexGPG::games(), sdk::gpg::BrindlexGPGError);
    refusing.setRefuse(false);
    BrindlexGPG::create(false, false);
    ASSERT_NE(refusing.context(), nullptr);
    EXPECT_EQ(refusing.context()->count("ffiInitGPG"), 1u);
}

TEST_F(GpgTest, DisposeLetsCreateRunAgainOnTheSameContext) {
    BrindlexGPG& first = games();
    first.dispose();
    EXPECT_THROW(BrindlexGPG::games(), sdk::gpg::BrindlexGPGError);
    BrindlexGPG& second = games();
    EXPECT_NE(&first, &second);
    EXPECT_THAT(fake->callNames(), ElementsAre("ffiInitGPG", "ffiInitGPG"));
    // The status events stay with the instance that first took the context.
    int onFirst = 0, onSecond = 0;
    first.addEventListener("SIGNED_OUT", this, "a", [&](rt::Event&) { ++onFirst; });
    second.addEventListener("SIGNED_OUT", this, "b", [&](rt::Event&) { ++onSecond; });
    fake->raise("SIGNED_OUT", "{}");
    deliver();
    EXPECT_EQ(onFirst, 1);
    EXPECT_EQ(onSecond, 0);
}

TEST_F(GpgTest, LogsOnlyOnAndroid) {
    runtime.device.setPlatform("ios");
    EXPECT_FALSE(BrindlexGPG::isSupported());
    BrindlexGPG::Log("quiet");
    EXPECT_THAT(debugLines(), IsEmpty());
    runtime.device.setPlatform("android");
    EXPECT_TRUE(BrindlexGPG::isSupported());
    BrindlexGPG::LogNative("before the context");
    EXPECT_THAT(fake->calls(), IsEmpty());
    BrindlexGPG::Log("loud");
    EXPECT_THAT(debugLines(), ElementsAre(tagged("loud")));
}

TEST_F(GpgTest, SignInWhileSignedInAnswersWithinTheCall) {
    BrindlexGPG& g = made(true);
    listen(g, {GoogleGamesEvent::SIGN_IN_SUCCEEDED});
    g.signIn();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(callsWhenSeen[0], 1u);  // after ffiIsSignedIn, before anything else
    EXPECT_THAT(fake->callNames(), ElementsAre("ffiIsSignedIn"));
    const GoogleGamesEvent& e = seen[0];
    EXPECT_FALSE(e.bubbles());
    EXPECT_FALSE(e.cancelable());
    EXPECT_FALSE(e.failureReason);
    EXPECT_EQ(e.errorId, 0);
    EXPECT_TRUE(std::isnan(e.score));
    EXPECT_FALSE(e.scores);

    // A listener added after the call has missed it: nothing is queued.
    seen.clear();
    deliver();
    EXPECT_THAT(seen, IsEmpty());
}

TEST_F(GpgTest, SignInWhileSignedOutAsksTheExtension) {
    BrindlexGPG& g = made(false);
    listen(g, {GoogleGamesEvent::SIGN_IN_SUCCEEDED});
    g.signIn();
    EXPECT_THAT(fake->callNames(), ElementsAre("ffiIsSignedIn", "ffiSignIn"));
    EXPECT_THAT(seen, IsEmpty());
}

TEST_F(GpgTest, IsSignedInReadsTheAnswerAsAFlag) {
    BrindlexGPG& g = made(false);
    const std::vector<std::pair<rt::ExtValue, bool>> cases{
        {true, true}, {false, false}, {std::string("true"), true}, {std::string("false"), false},
        {rt::ExtValue(), false}, {int32_t{1}, true}, {0.0, false}};
    for (const auto& [answer, expected] : cases) {
        fake->answer("ffiIsSignedIn", answer);
        EXPECT_EQ(g.isSignedIn(), expected) << rt::describe(answer);
    }
}

TEST_F(GpgTest, GuardedRequestsWhileSignedOutSendNothingAndRaiseNothing) {
    BrindlexGPG& g = made(false);
    EXPECT_FALSE(g.signOut());
    EXPECT_FALSE(g.submitScore(std::string("b"), 1, std::string()));
    EXPECT_NO_THROW(EXPECT_FALSE(g.loadScores(std::string("b"), 7, false, false, 9)));
    EXPECT_FALSE(g.loadLeaderboardMetadata(std::string("b"), false));
    EXPECT_FALSE(g.showLeaderboard(std::string("b")));
    EXPECT_FALSE(g.loadAchievements(true));
    EXPECT_FALSE(g.showAchievements());
    EXPECT_FALSE(g.unlockAchievement(std::string("a")));
    EXPECT_FALSE(g.revealAchievement(std::string("a")));
    EXPECT_FALSE(g.incrementAchievement(std::string("a"), 1));
    EXPECT_FALSE(g.setAchievementSteps(std::string("a"), 1));
    EXPECT_FALSE(g.getCurrentPlayerId());
    EXPECT_FALSE(g.getCurrentPlayerName());
    EXPECT_FALSE(g.getCurrentPlayerIconImageUrl());
    EXPECT_FALSE(g.getCurrentPlayerHiResImageUrl());
    for (const std::string& name : fake->callNames()) EXPECT_EQ(name, "ffiIsSignedIn");
    EXPECT_EQ(fake->calls().size(), 15u);
    // The token needs no sign-in.
    g.loadAuthToken(std::nullopt);
    EXPECT_EQ(fake->callNames().back(), "ffiLoadGamesAuthToken");
}

TEST_F(GpgTest, LoadScoresTestsItsArgumentsOnlyWhenSignedIn) {
    BrindlexGPG& g = made(true);
    try {
        g.loadScores(std::string("b"), 3, false, false, 0);
        FAIL();
    } catch (const sdk::gpg::BrindlexGPGArgumentError& e) {
        EXPECT_STREQ(e.what(),
                     "timeSpan must be one of GPGTimeSpan.ALL_TIME, GPGTimeSpan.DAILY, or GPGTimeSpan.WEEKLY.");
    }
    try {
        g.loadScores(std::string("b"), 2, true, false, 2);
        FAIL();
    } catch (const sdk::gpg::BrindlexGPGArgumentError& e) {
        EXPECT_STREQ(e.what(), "leaderboardCollection must be one of GPGLeaderboardCollection.PUBLIC or "
                               "GPGLeaderboardCollection.SOCIAL.");
    }
    // A bad time span is found before a bad collection.
    EXPECT_THROW(
        {
            try {
                g.loadScores(std::string("b"), -1, false, false, 5);
            } catch (const sdk::gpg::BrindlexGPGArgumentError& e) {
                EXPECT_THAT(e.what(), ::testing::StartsWith("timeSpan"));
                throw;
            }
        },
        sdk::gpg::BrindlexGPGError);
    EXPECT_THAT(fake->callNames(), ElementsAre("ffiIsSignedIn", "ffiIsSignedIn", "ffiIsSignedIn"));
}

TEST_F(GpgTest, SubmitScoreRoundsDownToAWholeNumber) {
    BrindlexGPG& g = made(true);
    const std::vector<std::pair<double, double>> cases{{12.9, 12}, {-0.5, -1}, {123456, 123456}, {7, 7}};
    for (const auto& [score, sent] : cases) {
        fake->clearCalls();
        g.submitScore(std::string("b"), score, std::string());
        ASSERT_EQ(fake->callsOf("ffiSubmitScore").size(), 1u);
        EXPECT_EQ(fake->callsOf("ffiSubmitScore")[0].args,
                  (rt::ExtArgs{std::string("b"), sent, int32_t{-1}, std::string()}))
            << score;
    }
}

TEST_F(GpgTest, AbsentAndEmptyTextsBecomeWhatTheExtensionExpects) {
    BrindlexGPG& g = made(true);
    g.showLeaderboard(std::nullopt);
    g.showLeaderboard(std::string());
    g.loadLeaderboardMetadata(std::nullopt, true);
    g.loadLeaderboardMetadata(std::string("b"), false);
    g.loadAuthToken(std::nullopt);
    g.loadAuthToken(std::string());
    std::vector<std::string> calls;
    for (const std::string& c : fake->described())
        if (c != "ffiIsSignedIn()") calls.push_back(c);
    EXPECT_THAT(calls, ElementsAre("ffiShowAllLeaderboards()", "ffiShowAllLeaderboards()",
                                   "ffiLoadLeaderboardMetadata(\"\", -1, true)",
                                   "ffiLoadLeaderboardMetadata(\"b\", -1, false)", "ffiLoadGamesAuthToken(\"\")",
                                   "ffiLoadGamesAuthToken(\"\")"));
}

TEST_F(GpgTest, PlayerTextsEmptyOrOfAnotherKindAreAbsent) {
    BrindlexGPG& g = made(true);
    fake->answer("ffiGetCurrentPlayerName", std::string());
    EXPECT_FALSE(g.getCurrentPlayerName());
    fake->answer("ffiGetCurrentPlayerName", int32_t{5});
    EXPECT_FALSE(g.getCurrentPlayerName());
    fake->answer("ffiGetCurrentPlayerName", std::string("Ann"));
    EXPECT_EQ(g.getCurrentPlayerName(), "Ann");
}

}  // namespace
}  // namespace gpgtest

namespace gpgtest {
namespace {

TEST(GpgRuns, ANewRuntimeStartsTheFacadeAfresh) {
    game::resetAllClassState();
    std::weak_ptr<ext::GpgFake> oldFake;
    {
        rt::Runtime first;
        first.device.setPlatform("android");
        auto fake = ext::GpgFake::install(first.extensions);
        oldFake = fake;
        BrindlexGPG::create(false, false);
    }
    rt::Runtime second;
    second.device.setPlatform("android");
    auto fake = ext::GpgFake::install(second.extensions);
    EXPECT_THROW(BrindlexGPG::games(), sdk::gpg::BrindlexGPGError);
    BrindlexGPG& g = BrindlexGPG::create(false, false);
    EXPECT_THAT(fake->callNames(), ::testing::ElementsAre("ffiInitGPG"));
    int heard = 0;
    g.addEventListener("SIGNED_OUT", &heard, "count", [&](rt::Event&) { ++heard; });
    fake->raise("SIGNED_OUT", "{}");
    second.stage.deliverPending();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(oldFake.expired());
    game::resetAllClassState();
}

}  // namespace
}  // namespace gpgtest
