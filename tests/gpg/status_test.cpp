// Status events of the extension become GoogleGamesEvents: the type, the typed readers of the
// payload, the three lists, and the status line in the logs.
#include <cmath>

#include "tests/gpg/gpg_fixture.hpp"

namespace gpgtest {
namespace {

using ::testing::ElementsAre;

TEST(GoogleGamesEventTypes, EachConstantIsItsOwnName) {
    const auto& types = GoogleGamesEvent::types();
    EXPECT_EQ(types.size(), 23u);
    EXPECT_EQ(GoogleGamesEvent::SIGN_IN_SUCCEEDED, "SIGN_IN_SUCCEEDED");
    EXPECT_EQ(GoogleGamesEvent::LOAD_LEADERBOARD_METADATA_SUCCEEDED, "LOAD_LEADERBOARD_METADATA_SUCCEEDED");
    EXPECT_EQ(GoogleGamesEvent::SIGNED_OUT, "SIGNED_OUT");
    std::set<std::string> distinct(types.begin(), types.end());
    EXPECT_EQ(distinct.size(), 23u);
    EXPECT_EQ(GoogleGamesEvent("X").toString(), "[GPGEvent type=\"X\" bubbles=false cancelable=false eventPhase=0]");
}

TEST_F(GpgTest, EveryTypeIsDispatchedUnderItsText) {
    games();
    for (const std::string& type : GoogleGamesEvent::types()) {
        GoogleGamesEvent e = status(type, "{}");
        EXPECT_EQ(e.type(), type);
        EXPECT_FALSE(e.bubbles());
        EXPECT_FALSE(e.cancelable());
        EXPECT_EQ(e.score, 0);  // read from a payload: 0, not NaN
    }
}

TEST_F(GpgTest, AllLeaderboardsDismissedBecomesLeaderboardViewDismissedAndUnknownCodesKeepTheirText) {
    games();
    EXPECT_EQ(status("ALL_LEADERBOARDS_VIEW_DISMISSED", "{}", "LEADERBOARD_VIEW_DISMISSED").type(),
              "LEADERBOARD_VIEW_DISMISSED");
    EXPECT_EQ(status("SOMETHING_NEW", "{\"message\":\"m\"}").failureReason, "m");
}

TEST_F(GpgTest, SingleFieldsAreReadByKindWithoutConversion) {
    games();
    struct Case {
        const char* payload;
        std::optional<std::string> message;
        int32_t errorId;
        double score;
        std::optional<std::string> token;
    };
    const std::vector<Case> cases{
        {R"({"errorId":7,"message":"x"})", "x", 7, 0, std::nullopt},
        {R"({"errorId":"7","message":7})", std::nullopt, 0, 0, std::nullopt},
        {R"({"errorId":7.5,"score":"12"})", std::nullopt, 0, 0, std::nullopt},
        {R"({"errorId":2147483648,"score":12.5})", std::nullopt, 0, 12.5, std::nullopt},
        {R"({"errorId":-2147483648,"score":-1e400})", std::nullopt, INT32_MIN, -INFINITY, std::nullopt},
        {R"({"errorId":null,"message":null,"token":"t"})", std::nullopt, 0, 0, "t"},
        {R"([1,2])", std::nullopt, 0, 0, std::nullopt},
        {R"("text")", std::nullopt, 0, 0, std::nullopt},
        {R"(null)", std::nullopt, 0, 0, std::nullopt},
        {R"({"message":)", std::nullopt, 0, 0, std::nullopt},
        {"", std::nullopt, 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        GoogleGamesEvent e = status("SUBMIT_SCORE_FAILED", std::string(c.payload));
        EXPECT_EQ(e.failureReason, c.message);
        EXPECT_EQ(e.errorId, c.errorId);
        EXPECT_EQ(e.score, c.score);
        EXPECT_EQ(e.token, c.token);
        EXPECT_FALSE(e.achievementId);
        EXPECT_EQ(e.numSteps, 0);
        EXPECT_FALSE(e.leaderboardId);
        EXPECT_FALSE(e.achievements);
        EXPECT_FALSE(e.leaderboards);
        EXPECT_FALSE(e.scores);
    }
    GoogleGamesEvent full =
        status("INCREMENT_ACHIEVEMENT_SUCCEEDED", R"({"achievementId":"a","numSteps":3,"leaderboardId":"b"})");
    EXPECT_EQ(full.achievementId, "a");
    EXPECT_EQ(full.numSteps, 3);
    EXPECT_EQ(full.leaderboardId, "b");
}

TEST_F(GpgTest, ListsHoldOneRecordPerElementInOrder) {
    games();
    EXPECT_FALSE(status("LOAD_SCORES_SUCCEEDED", R"({"scores":[]})").scores);
    EXPECT_FALSE(status("LOAD_SCORES_SUCCEEDED", R"({"scores":{"rank":1}})").scores);

    GoogleGamesEvent odd = status("LOAD_SCORES_SUCCEEDED", R"({"scores":[{"rank":3.5,"score":"12","playerName":7}]})");
    ASSERT_TRUE(odd.scores);
    ASSERT_EQ(odd.scores->size(), 1u);
    EXPECT_EQ((*odd.scores)[0].rank, 0);
    EXPECT_EQ((*odd.scores)[0].score, 0);
    EXPECT_FALSE((*odd.scores)[0].playerName);

    GoogleGamesEvent scores = status("LOAD_SCORES_SUCCEEDED", R"({"scores":[
        {"displayRank":"1st","displayScore":"1,234","playerId":"p","playerName":"Ann","rank":1,"score":1234,
         "timestamp":1700000000000,"scoreTag":"t","hiResImageUrl":"h","iconImageUrl":"i"},
        {"rank":2}]})");
    ASSERT_TRUE(scores.scores);
    ASSERT_EQ(scores.scores->size(), 2u);
    const sdk::gpg::GPGScore& s = (*scores.scores)[0];
    EXPECT_EQ(s.displayRank, "1st");
    EXPECT_EQ(s.displayScore, "1,234");
    EXPECT_EQ(s.playerId, "p");
    EXPECT_EQ(s.playerName, "Ann");
    EXPECT_EQ(s.rank, 1);
    EXPECT_EQ(s.score, 1234);
    EXPECT_EQ(s.timestamp, 1700000000000.0);
    EXPECT_EQ(s.scoreTag, "t");
    EXPECT_EQ(s.hiResImageUrl, "h");
    EXPECT_EQ(s.iconImageUrl, "i");
    EXPECT_EQ((*scores.scores)[1].rank, 2);

    GoogleGamesEvent boards = status("LOAD_LEADERBOARD_METADATA_SUCCEEDED",
                                     R"({"leaderboards":[{"leaderboardId":"b","name":"Total","scoreOrder":1}]})");
    ASSERT_TRUE(boards.leaderboards);
    EXPECT_EQ((*boards.leaderboards)[0].leaderboardId, "b");
    EXPECT_EQ((*boards.leaderboards)[0].name, "Total");
    EXPECT_EQ((*boards.leaderboards)[0].scoreOrder, sdk::gpg::GPGScoreOrder::LARGER_IS_BETTER);
}

TEST_F(GpgTest, AchievementsKeepPlacesOfOddElementsAndWrapTheirTimeStamp) {
    games();
    GoogleGamesEvent e = status("LOAD_ACHIEVEMENTS_SUCCEEDED", R"({"achievements":[
        {"achievementId":"a","currentSteps":2,"description":"d","lastUpdated":7.9,"name":"n","state":1,
         "totalSteps":5,"type":1},
        null, 5,
        {"lastUpdated":2147483648}, {"lastUpdated":4294967303}, {"lastUpdated":-7.9},
        {"lastUpdated":1700000000123}]})");
    ASSERT_TRUE(e.achievements);
    const auto& list = *e.achievements;
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(list[0].achievementId, "a");
    EXPECT_EQ(list[0].currentSteps, 2);
    EXPECT_EQ(list[0].description, "d");
    EXPECT_EQ(list[0].lastUpdated, 7);
    EXPECT_EQ(list[0].name, "n");
    EXPECT_EQ(list[0].state, sdk::gpg::GPGAchievementState::REVEALED);
    EXPECT_EQ(list[0].totalSteps, 5);
    EXPECT_EQ(list[0].type, sdk::gpg::GPGAchievementType::INCREMENTAL);
    for (size_t i : {1u, 2u}) {
        EXPECT_FALSE(list[i].achievementId);
        EXPECT_EQ(list[i].currentSteps, 0);
        EXPECT_EQ(list[i].lastUpdated, 0);
    }
    EXPECT_EQ(list[3].lastUpdated, INT32_MIN);
    EXPECT_EQ(list[4].lastUpdated, 7);
    EXPECT_EQ(list[5].lastUpdated, -7);
    EXPECT_EQ(list[6].lastUpdated, static_cast<int32_t>(static_cast<uint32_t>(1700000000123ULL & 0xffffffffULL)));
}

TEST_F(GpgTest, TheStatusLineGoesToTheCallbackAndTheLogsWithSecretsMasked) {
    std::vector<std::string> callback;
    BrindlexGPG::create(false, false, [&](const std::string& line) { callback.push_back(line); });
    runtime.log.clear();
    fake->clearCalls();
    status("LOAD_AUTH_TOKEN_SUCCEEDED", R"({"token":"abc123secret"})");
    status("SIGNED_OUT", std::nullopt);
    status("SIGN_IN_FAILED", "not json");
    ASSERT_EQ(callback.size(), 3u);
    EXPECT_EQ(callback[0].find("abc123secret"), std::string::npos);
    EXPECT_EQ(callback[0].rfind("statusevent:LOAD_AUTH_TOKEN_SUCCEEDED/", 0), 0u);
    EXPECT_EQ(callback[1], "statusevent:SIGNED_OUT/null");
    EXPECT_EQ(callback[2], "statusevent:SIGN_IN_FAILED/not json");
    EXPECT_THAT(debugLines(), ElementsAre(tagged(callback[0]), tagged(callback[1]), tagged(callback[2])));
    EXPECT_THAT(fake->nativeLog(), ElementsAre(tagged(callback[0]), tagged(callback[1]), tagged(callback[2])));
    // The token itself still reaches the listener.
    EXPECT_EQ(status("LOAD_AUTH_TOKEN_SUCCEEDED", R"({"token":"abc123secret"})").token, "abc123secret");
}

TEST_F(GpgTest, ATypeWithoutListenersIsDroppedQuietly) {
    games();
    fake->raise("SUBMIT_SCORE_SUCCEEDED", "{}");
    EXPECT_NO_THROW(deliver());
    EXPECT_EQ(debugLines().back(), tagged("statusevent:SUBMIT_SCORE_SUCCEEDED/{}"));
}

}  // namespace
}  // namespace gpgtest
