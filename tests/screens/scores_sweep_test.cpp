// Every view or submit request gets exactly one answer, whatever the service says, on both
// platforms, and no answer comes without a request.
#include "tests/screens/scores_fixture.hpp"

namespace scorestest {
namespace {

class ScoresSweep : public ScoresTest, public ::testing::WithParamInterface<std::tuple<bool, int>> {};

TEST_P(ScoresSweep, ExactlyOneAnswerPerRequest) {
    const auto [isIOS, bits] = GetParam();
    service.signedIn = bits & 1;
    service.signIn = bits & 2;
    service.submit = bits & 4;
    service.load = bits & 8;
    service.available = bits & 16;
    if (isIOS)
        ios();
    else
        android();
    start(isIOS);
    if (!isIOS && (bits & 32)) scores->PREGAME_LOGIN();
    settle(3);
    EXPECT_TRUE(requestAnswers().empty());

    // Views and submits in turn, each run to its end; the service's state carries over.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const size_t before = requestAnswers().size();
        if (i % 2) scores->START_SUBMIT(); else scores->START_VIEW();
        settle(200);
        const std::vector<std::string> all = requestAnswers();
        ASSERT_EQ(all.size(), before + 1);
        // Game Center authenticates every run; the games service signs in only when signed out.
        const bool signsIn = isIOS ? service.available && service.signIn : service.signedIn || service.signIn;
        const bool expectSuccess = signsIn && (i % 2 == 0 || service.submit) && service.load;
        EXPECT_EQ(all.back(), expectSuccess ? "StartSuccessAnimation" : "StartFailAnimation");
    }
}

INSTANTIATE_TEST_SUITE_P(Services, ScoresSweep, ::testing::Combine(::testing::Bool(), ::testing::Range(0, 64)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "ios" : "android") +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace scorestest
