// The summary of a run: a level the game built and lost is listed as lost, without a level frame
// the game does not keep.
#include <gtest/gtest.h>

#include "tests/app/app_fixture.hpp"

namespace {

using apptest::DriverWorld;

TEST(Summary, LevelLostInTheGameShowsNoFrame) {
    DriverWorld w;
    std::string scenario = "boot platform=ios\nexpect trace save ZRV7_101\nframes 10\ntap menu_main.startgame\n"
                           "wait event MainMenu VyborUrovnia max 20\n";
    for (int i = 1; i <= 12; ++i) scenario += "tap lvl61.z_p" + std::to_string(i) + "\n";
    scenario += "wait event Level61 Loose max 200\ntap between_fail.between_fly.restart\n"
                "wait event NadpisiNaUrovne RestartLevel max 20\ntap lvl61.z_arrow\nwait event Level61 Win max 200\n"
                "level 3\ntap lvl64.z_straus\nwait event Level64 Loose\n";
    ASSERT_EQ(w.run(scenario), app::Status::Ok) << w.err.str();
    const std::string s = w.driver->summary();
    EXPECT_NE(s.find("Levels played: 3\n  position 1 (Level61): Loose\n  position 1 (Level61): Win, score "),
              std::string::npos)
        << s;
    // A level played alone keeps its frame.
    EXPECT_NE(s.find("  position 3 (Level64): Loose at frame 135\n"), std::string::npos) << s;
    EXPECT_NE(s.find("Total: 1 won, 2 lost, 0 unfinished, score "), std::string::npos) << s;
}

}  // namespace
