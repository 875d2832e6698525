// The gnarl executable as a child process: exit codes, messages, the walkthrough, the console
// on a pipe, the trace file and a refused catalogue.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "tests/app/app_fixture.hpp"

namespace {

using apptest::quoted;
using apptest::Ran;
using apptest::runShell;
using apptest::TempDir;
namespace fs = std::filesystem;

// Each test builds one shell command line as text and starts it with this, so the path is quoted
// here once for every use.
std::string exe() { return quoted(GNARL_EXE); }

// The leading space lets the flag be appended straight after any command. The folder is only named
// here, not created, so the executable has to make it itself. Tests that use the flag keep their
// saved progress inside their own temporary folder.
std::string dataFlag(const TempDir& t) { return " --data " + quoted(t.path() / "store"); }

TEST(Executable, FailedExpectationExitsOneNamingTheLine) {
    TempDir t;
    // The failing expectation is the fourth line of the script (boot, level, frames, expect),
    // which is where the 4 in the expected message comes from.
    auto file = t.write("fail.gnarl", "boot\nlevel 1\nframes 2\nexpect frame lvl61.her 7\nframes 1\n");
    Ran r = runShell(exe() + " run " + quoted(file) + dataFlag(t));
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("fail.gnarl:4: expect frame lvl61.her 7: expected frame 7, saw frame 1"), std::string::npos)
        << r.out;
}

TEST(Executable, BadCommandExitsTwoNamingTheLine) {
    TempDir t;
    // Two lines are wrong on purpose, the second and the third. Both have to be reported from a
    // single run, so stopping at the first bad line would fail this test. The message quotes the
    // command without its indentation.
    auto file = t.write("bad.gnarl", "boot\n  jump over\nframes 0\n");
    Ran r = runShell(exe() + " run " + quoted(file) + dataFlag(t));
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find("bad.gnarl:2: jump over: unknown command 'jump'"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("bad.gnarl:3: frames 0: the frame count must be a positive whole number"), std::string::npos)
        << r.out;
}

TEST(Executable, BadUsageExitsTwo) {
    // The list mixes bad values (a month 13, a seed that is no number), a command without its
    // file, an unknown command, a flag without its value and an unknown flag. All of them must end
    // in status 2 with the usage text.
    for (const char* args : {"--platform windows", "--seed x", "--screen 10", "--date 2026-13-01", "run", "fly",
                             "--lang", "--colour red"}) {
        Ran r = runShell(exe() + " " + args);
        EXPECT_EQ(r.code, 2) << args << "\n" << r.out;
        EXPECT_NE(r.out.find("usage: gnarl"), std::string::npos) << args << "\n" << r.out;
    }
    // Asking for help is not a usage error, so it must exit with 0.
    Ran help = runShell(exe() + " --help");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("gnarl console"), std::string::npos) << help.out;
}

TEST(Executable, WithoutArgumentsPlaysTheWalkthroughAndSumsItUp) {
    TempDir t;
    auto trace = t.path() / "trace.txt";
    // No command is given, which selects the walkthrough. The trace lies beside the data folder
    // and is read only after the child process has ended.
    Ran r = runShell(exe() + dataFlag(t) + " --trace " + quoted(trace));
    EXPECT_EQ(r.code, 0) << r.out;
    // The game played from its menus: every level of the walkthrough won, with its score.
    for (const char* level : {"position 1 (Level61): Win, score ", "position 2 (Level42): Win, score ",
                              "position 3 (Level64): Win, score ", "position 4 (Level45): Win, score "})
        EXPECT_NE(r.out.find(level), std::string::npos) << r.out;
    // The count is exact, so adding a level to the walkthrough or removing one means changing 41
    // here and in the test below.
    EXPECT_NE(r.out.find("Total: 41 won, 0 lost, 0 unfinished, score "), std::string::npos) << r.out;
    std::ifstream in(trace);
    std::stringstream lines;
    lines << in.rdbuf();
    // Trace entries begin with a number, as in "195 event Level64 Win", so the searches start at
    // the space after it. The closing newline pins the end of an entry, while the tap entry is
    // matched only up to its "@" to leave the rest open.
    EXPECT_NE(lines.str().find(" event MainMenu VyborUrovnia\n"), std::string::npos) << lines.str();
    EXPECT_NE(lines.str().find(" event Level61 Win\n"), std::string::npos) << lines.str();
    EXPECT_NE(lines.str().find(" input tap lvl61.z_arrow @"), std::string::npos) << lines.str();
    EXPECT_NE(lines.str().find(" save ZRV7_101\n"), std::string::npos) << lines.str();
}

// The walkthrough clears the progress it plays over, so without --data it must not play on the
// player's own data folder.
TEST(Executable, WalkthroughLeavesThePlayersDataFolderAlone) {
    TempDir home;
    // The variable is set for this one child process. With no --data flag, the player's own folder
    // would be looked up under this empty home.
    Ran r = runShell("XDG_DATA_HOME=" + quoted(home.path()) + " " + exe());
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("Total: 41 won"), std::string::npos) << r.out;
    // Even an empty folder counts as a trace left behind, so the check is on the folder and not on
    // its contents.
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
    // The doubled backslashes reach the shell as \n, and printf turns them into line ends. There
    // is no quit, so the session ends when the pipe does.
    Ran r = runShell("printf 'help\\nlevel 3\\ntap lvl64.z_leg\\nframes 195\\nexpect report Win at 195\\n' | " + exe() +
                     " console" + dataFlag(t));
    EXPECT_EQ(r.code, 0) << r.out;
    // A pipe shows no typing, so the console itself has to print each command after its prompt.
    EXPECT_NE(r.out.find("gnarl> help"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Commands (one a line"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("195 event Level64 Win"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("position 3 (Level64): Win at frame 195"), std::string::npos) << r.out;
}

// A newcomer's first session on a pipe: the console boots by itself, says how it started, notes
// an input that did nothing and ends with the worst status of what it ran.
TEST(Executable, ConsoleBootsItselfNotesIgnoredInputAndExitsWithItsWorstStatus) {
    TempDir t;
    Ran r = runShell("printf 'tree root.screens\\nframes 3\\ntap menu_main.startgame\\nback\\nquit\\n' | " + exe() +
                     " console --echo input,boot" + dataFlag(t));
    // Inputs that do nothing earn a note, not an error, so the status stays 0.
    EXPECT_EQ(r.code, 0) << r.out;
    // The boot comes before the first prompt, so the first tree already shows the main menu.
    const size_t prompt = r.out.find("gnarl> ");
    // A missing text fails here too: find then returns npos, the largest size_t, which is less
    // than no prompt position.
    EXPECT_LT(r.out.find("gnarl console: booting with the command line's device facts"), prompt) << r.out;
    EXPECT_LT(r.out.find("  0 boot platform=none lang=en "), prompt) << r.out;
    EXPECT_LT(r.out.find("  0 boot language en\n"), prompt) << r.out;
    EXPECT_NE(r.out.find("[menu_main]"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("note: nothing listens to menu_main.startgame yet: the tap had no effect (the screen is "
                         "still fading in)"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("note: the back key is Android's"), std::string::npos) << r.out;
    // --echo input,boot: the save at start-up stays out of the echo.
    EXPECT_EQ(r.out.find(" save ZRV7_101"), std::string::npos) << r.out;

    // Each session ends in quit, which must not reset the status: 0 when all went well, 1 for the
    // tap on the hint, 2 for an unknown command.
    for (const auto& [session, code] : std::vector<std::pair<const char*, int>>{
             {"frames 1\\nquit\\n", 0}, {"level 1\\ntap lvl61.hint\\nframes 1\\nquit\\n", 1}, {"fly\\nquit\\n", 2}}) {
        Ran q = runShell(std::string("printf '") + session + "' | " + exe() + " console" + dataFlag(t));
        EXPECT_EQ(q.code, code) << session << "\n" << q.out;
    }
    // Empty input keeps the console from waiting on the test's own stdin if it did start.
    Ran bad = runShell(exe() + " console --echo input,colour </dev/null");
    EXPECT_EQ(bad.code, 2) << bad.out;
    EXPECT_NE(bad.out.find("unknown trace category 'colour'"), std::string::npos) << bad.out;
}

// One command line that must exit with 2; what labels a failure, and says is a part of the
// expected message.
struct RefusedRun {
    const char* what;
    std::string args;  // after "run"
    std::string says;
};

TEST(Executable, RunRefusesWhatItCannotRunWithoutASummary) {
    TempDir t;
    t.write("boot_missing_profile.gnarl", "boot\nboot profile=no_such_folder\nframes 1\n");
    // This script is valid, so in the cases that use it only the data folder can be the cause of
    // the refusal.
    t.write("ok.gnarl", "frames 1\n");
    t.write("a_file", "");
    const std::string dir = t.path().string();
    // Directories cannot be created under /proc, even by root, and none can be made where a_file
    // already exists as a plain file. Both cases therefore fail whoever runs the tests.
    const RefusedRun cases[] = {
        {"a folder", quoted(t.path()) + dataFlag(t), ": is a folder, not a scenario file"},
        {"a missing file", quoted(t.path() / "none.gnarl") + dataFlag(t),
         "none.gnarl: cannot read the scenario file: No such file or directory"},
        {"a data folder that cannot be made", quoted(t.path() / "ok.gnarl") + " --data /proc/gnarl-nope",
         "gnarl: the data folder /proc/gnarl-nope cannot be made"},
        {"a data folder that is a file", quoted(t.path() / "ok.gnarl") + " --data " + quoted(t.path() / "a_file"),
         "cannot be made"},
        {"a missing profile folder", quoted(t.path() / "boot_missing_profile.gnarl") + dataFlag(t),
         "boot_missing_profile.gnarl:2: boot profile=no_such_folder: the profile folder " + dir +
             "/no_such_folder does not exist (a relative folder is read from the scenario's folder, " + dir + ")"},
    };
    for (const auto& c : cases) {
        Ran r = runShell(exe() + " run " + c.args);
        EXPECT_EQ(r.code, 2) << c.what << "\n" << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.what << "\n" << r.out;
        EXPECT_EQ(r.out.find("Levels played"), std::string::npos) << c.what << ": nothing ran\n" << r.out;
    }
}

// The scenario names its profile next to itself and is run from another folder.
TEST(Executable, RelativeProfileFolderIsReadFromTheScenariosFolder) {
    TempDir t;
    t.write("here/profiles/shy/profile.json", R"({"privacyPolicy": "never", "rewardedVideo": false})");
    // The expectation inside the script does the checking: privacy=never and video=no match the
    // values in profile.json, so a profile that was not read would make the run fail.
    auto file = t.write("here/shy.gnarl", "boot profile=profiles/shy\nexpect trace boot .* kit privacy=never video=no\n");
    // Starting in the root folder separates the working directory from the scenario's folder. A
    // path resolved against the former would point to /profiles/shy.
    Ran r = runShell("cd / && " + exe() + " run " + quoted(file) + dataFlag(t));
    EXPECT_EQ(r.code, 0) << r.out;
}

// What a user redirects holds the program's output alone, the build's lines go elsewhere.
TEST(Executable, PlayScriptPutsOnlyTheProgramsOutputOnStdout) {
    // The script builds the default preset; another build would start a second, cold build.
    if (std::string(GNARL_EXE).find("/build/default/") == std::string::npos) GTEST_SKIP() << "default build only";
    TempDir t;
    auto file = t.write("two.gnarl", "level 3\ntap lvl64.z_leg\nframes 195\n");
    const fs::path out = t.path() / "out.txt";
    Ran r = runShell("JOBS=2 " + quoted(fs::path(GNARL_SOURCE_DIR) / "scripts" / "play") + " run " + quoted(file) +
                     dataFlag(t) + " > " + quoted(out));
    EXPECT_EQ(r.code, 0) << r.out;
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    // The whole text is compared, not searched, so one stray line from the build is enough to
    // fail.
    EXPECT_EQ(text.str(),
              "Levels played: 1\n  position 3 (Level64): Win at frame 195\n"
              "Total: 1 won, 0 lost, 0 unfinished, score 0\n");
}

TEST(Executable, BrokenCatalogueIsRefusedNamingFileAndSymbol) {
    TempDir t;
    // The valid file beside the broken one shows that the message picks out the right file.
    t.write("assets/good.json", R"({"symbols": {"fine": {"frames": 2}}})");
    t.write("assets/broken.json", R"({"symbols": {"lvl_broken": {"frames": 3, "children": [{"x": 1}]}}})");
    // The three modes are the walkthrough, the console and a scenario. The scenario file does not
    // exist, yet the output must still name the catalogue's fault.
    for (const char* mode : {"", " console", " run nothing.gnarl"}) {
        Ran r = runShell(exe() + mode + dataFlag(t) + " --assets " + quoted(t.path() / "assets") + " </dev/null");
        EXPECT_NE(r.code, 0) << mode << "\n" << r.out;
        EXPECT_NE(r.out.find("broken.json"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("lvl_broken"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("gnarl> "), std::string::npos) << "nothing runs on a refused catalogue\n" << r.out;
    }
}

}  // namespace
