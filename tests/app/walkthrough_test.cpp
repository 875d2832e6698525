// The default walkthrough, run by `gnarl` with no arguments: the whole game from its menus, every
// play position won once, in the order the game's flow leads through them, on any data folder.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <vector>

#include "game/levels/LevelRegistry.hpp"
#include "tests/app/app_fixture.hpp"

namespace {

using apptest::quoted;
using apptest::Ran;
using apptest::runShell;
using apptest::TempDir;

struct Played {
    int32_t position;
    std::string level;
    std::string result;
    int64_t score;
};

struct Summary {
    std::vector<Played> levels;
    std::string total;  // the totals line
};

Summary parse(const std::string& out) {
    Summary s;
    static const std::regex line(R"(^  position (\d+) \((\w+)\): (\w+)(?:, score (\d+))?.*$)");
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);) {
        std::smatch m;
        if (std::regex_match(l, m, line))
            s.levels.push_back({std::stoi(m[1]), m[2], m[3], m[4].matched ? std::stoll(m[4]) : -1});
        else if (l.rfind("Total: ", 0) == 0)
            s.total = l;
    }
    return s;
}

// The main line, the level pack opened from the run-complete panel at 33, then the bonus
// positions: 34 from the pack screen, 35 and 41 from the level-select screen.
std::vector<int32_t> playOrder() {
    std::vector<int32_t> order;
    for (int32_t p = 1; p <= 33; ++p) order.push_back(p);
    for (int32_t p = 36; p <= 40; ++p) order.push_back(p);
    for (int32_t p : {34, 35, 41}) order.push_back(p);
    return order;
}

Ran runGnarl(const TempDir& t) { return runShell(quoted(GNARL_EXE) + " --data " + quoted(t.path() / "store")); }

TEST(Walkthrough, WinsAllFortyOnePositionsInPlayOrder) {
    TempDir t;
    Ran r = runGnarl(t);
    ASSERT_EQ(r.code, 0) << r.out;
    const Summary s = parse(r.out);
    ASSERT_EQ(s.levels.size(), 41u) << r.out;
    const std::vector<int32_t> order = playOrder();
    int64_t sum = 0;
    for (size_t i = 0; i < s.levels.size(); ++i) {
        const Played& p = s.levels[i];
        SCOPED_TRACE("summary line " + std::to_string(i + 1));
        EXPECT_EQ(p.position, order[i]);
        auto id = game::LevelRegistry::levelIdAt(p.position);
        ASSERT_TRUE(id);
        EXPECT_EQ(p.level, game::LevelRegistry::className(*id));
        EXPECT_EQ(p.result, "Win");
        // A won level scores at least its base of 900.
        EXPECT_GE(p.score, 900);
        sum += p.score;
    }
    EXPECT_NE(r.out.find("Levels played: 41\n"), std::string::npos) << r.out;
    EXPECT_EQ(s.total, "Total: 41 won, 0 lost, 0 unfinished, score " + std::to_string(sum));
}

// The progress kept from a first run (the keys and the cats outlive a cleared progress) must not
// change the second: the walkthrough plays the same whatever the data folder holds.
TEST(Walkthrough, PlaysTheSameOnADataFolderOfAnEarlierRun) {
    TempDir t;
    Ran first = runGnarl(t);
    ASSERT_EQ(first.code, 0) << first.out;
    Ran second = runGnarl(t);
    EXPECT_EQ(second.code, 0) << second.out;
    EXPECT_EQ(second.out, first.out);
}

}  // namespace
