// The gnarl executable as a child process: exit codes, messages, the walkthrough, the console
// on a pipe, the trace file and a refused catalogue.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/app/app_fixture.hpp"

namespace {

using apptest::quoted;
using apptest::Ran;
using apptest::runShell;
using apptest::TempDir;

std::string exe() { return quoted(GNARL_EXE); }

std::string dataFlag(const TempDir& t) { return " --data " + quoted(t.path() / "store"); }

TEST(Executable, FailedExpectationExitsOneNamingTheLine) {
    TempDir t;
    auto file = t.write("fail.gnarl", "boot\nlevel 1\nframes 2\nexpect frame lvl61.her 7\nframes 1\n");
    Ran r = runShell(exe() + " run " + quoted(file) + dataFlag(t));
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("fail.gnarl:4: expect frame lvl61.her 7: expected frame 7, saw frame 1"), std::string::npos)
        << r.out;
}

TEST(Executable, BadCommandExitsTwoNamingTheLine) {
    TempDir t;
    auto file = t.write("bad.gnarl", "boot\n  jump over\nframes 0\n");
    Ran r = runShell(exe() + " run " + quoted(file) + dataFlag(t));
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find("bad.gnarl:2: jump over: unknown command 'jump'"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("bad.gnarl:3: frames 0: the frame count must be a positive whole number"), std::string::npos)
        << r.out;
}

TEST(Executable, BadUsageExitsTwo) {
    for (const char* args : {"--platform windows", "--seed x", "--screen 10", "--date 2026-13-01", "run", "fly",
                             "--lang", "--colour red"}) {
        Ran r = runShell(exe() + " " + args);
        EXPECT_EQ(r.code, 2) << args << "\n" << r.out;
        EXPECT_NE(r.out.find("usage: gnarl"), std::string::npos) << args << "\n" << r.out;
    }
    Ran help = runShell(exe() + " --help");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("gnarl console"), std::string::npos) << help.out;
}

TEST(Executable, WithoutArgumentsPlaysTheWalkthroughAndSumsItUp) {
    TempDir t;
    auto trace = t.path() / "trace.txt";
    Ran r = runShell(exe() + dataFlag(t) + " --trace " + quoted(trace));
    EXPECT_EQ(r.code, 0) << r.out;
    // The game played from its menus: every level of the walkthrough won, with its score.
    for (const char* level : {"position 1 (Level61): Win, score ", "position 2 (Level42): Win, score ",
                              "position 3 (Level64): Win, score ", "position 4 (Level45): Win, score "})
        EXPECT_NE(r.out.find(level), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Total: 41 won, 0 lost, 0 unfinished, score "), std::string::npos) << r.out;
    std::ifstream in(trace);
    std::stringstream lines;
    lines << in.rdbuf();
    EXPECT_NE(lines.str().find(" event MainMenu VyborUrovnia\n"), std::string::npos) << lines.str();
    EXPECT_NE(lines.str().find(" event Level61 Win\n"), std::string::npos) << lines.str();
    EXPECT_NE(lines.str().find(" input tap lvl61.z_arrow @"), std::string::npos) << lines.str();
    EXPECT_NE(lines.str().find(" save ZRV7_101\n"), std::string::npos) << lines.str();
}

// The walkthrough clears the progress it plays over, so without --data it must not play on the
// player's own data folder.
TEST(Executable, WalkthroughLeavesThePlayersDataFolderAlone) {
    TempDir home;
    Ran r = runShell("XDG_DATA_HOME=" + quoted(home.path()) + " " + exe());
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("Total: 41 won"), std::string::npos) << r.out;
    EXPECT_FALSE(std::filesystem::exists(home.path() / "gnarl")) << "the walkthrough wrote into the player's folder";
}

TEST(Executable, TheSourceFolderCanBeMovedByTheEnvironment) {
    TempDir t;
    t.write("scenarios/walkthrough.gnarl", "boot\nexpect state SOUND true\nexpect state NO_FIELD 1\n");
    Ran r = runShell("GNARL_SOURCE_DIR=" + quoted(t.path()) + " " + exe() + dataFlag(t) + " --assets " +
                     quoted(apptest::gameAssets()));
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find("walkthrough.gnarl:3: expect state NO_FIELD 1: unknown game-state field"), std::string::npos)
        << r.out;
}

TEST(Executable, ConsoleOnAPipeAnswersHelpAndACommand) {
    TempDir t;
    Ran r = runShell("printf 'help\\nlevel 3\\ntap lvl64.z_leg\\nframes 195\\nexpect report Win at 195\\n' | " + exe() +
                     " console" + dataFlag(t));
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("gnarl> help"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Commands (one a line"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("195 event Level64 Win"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("position 3 (Level64): Win at frame 195"), std::string::npos) << r.out;
}

TEST(Executable, BrokenCatalogueIsRefusedNamingFileAndSymbol) {
    TempDir t;
    t.write("assets/good.json", R"({"symbols": {"fine": {"frames": 2}}})");
    t.write("assets/broken.json", R"({"symbols": {"lvl_broken": {"frames": 3, "children": [{"x": 1}]}}})");
    for (const char* mode : {"", " console", " run nothing.gnarl"}) {
        Ran r = runShell(exe() + mode + dataFlag(t) + " --assets " + quoted(t.path() / "assets") + " </dev/null");
        EXPECT_NE(r.code, 0) << mode << "\n" << r.out;
        EXPECT_NE(r.out.find("broken.json"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("lvl_broken"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("gnarl> "), std::string::npos) << "nothing runs on a refused catalogue\n" << r.out;
    }
}

}  // namespace
