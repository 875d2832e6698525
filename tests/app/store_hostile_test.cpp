// The game's record against hostile data folders, through `gnarl run`: each case ends with a
// clear message and exit status, the record and the files outside the folder as they should be.
// Every run is under a hang guard (timeout), far above the second it takes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include "runtime/store.hpp"
#include "tests/app/app_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using apptest::quoted;
using apptest::Ran;
using apptest::TempDir;

constexpr uid_t kNobody = 65534;
const char* const kGuard = "timeout -k 10 180 ";

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct stat statOf(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st;
}

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// Runs a command line through sh with its output collected. With `unprivileged`, as nobody
// when the test runs as root (root passes every permission bit, so a read-only folder is not
// read-only to it); nothing when the rights cannot be dropped.
std::optional<Ran> run(const std::string& commandLine, bool unprivileged) {
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::dup2(fds[1], STDERR_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        if (unprivileged && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            _exit(125);
        ::execl("/bin/sh", "sh", "-c", commandLine.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ::close(fds[1]);
    Ran r;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0) r.out.append(buf, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (r.code == 125) return std::nullopt;
    return r;
}

// Who runs the game in a case: the test's own user, or nobody when the test is root.
uid_t runner(bool unprivileged) { return unprivileged && ::geteuid() == 0 ? kNobody : ::geteuid(); }

struct Folders {
    Folders() {
        // Open to an unprivileged runner: the scenario read, the data folder reached.
        fs::permissions(top.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
        fs::create_directories(outside);
        scenario = top.write("save.gnarl", "boot\nframes 5\n");
    }
    TempDir top;
    fs::path data = top.path() / "data";
    fs::path outside = top.path() / "outside";
    fs::path record = data / "ZRV7_101.json";
    fs::path scenario;
};

void makeFolder(const fs::path& p, uid_t owner, mode_t mode) {
    fs::create_directories(p);
    ASSERT_EQ(::chown(p.c_str(), owner, static_cast<gid_t>(-1)), 0);
    ASSERT_EQ(::chmod(p.c_str(), mode), 0);
}

std::vector<std::string> aside(const fs::path& data) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(data))
        if (e.path().filename().string().find(".corrupt-") != std::string::npos) out.push_back(e.path().filename());
    return out;
}

TEST(StoreHostile, HostileDataFolders) {
    const size_t limit = rt::LocalStore::kMaxRecordBytes;
    struct Case {
        const char* what;
        bool unprivileged;
        std::function<void(Folders&, uid_t)> plant;
        int code;
        std::function<std::string(const Folders&)> said;  // said once on stderr; empty: nothing
        std::function<void(const Folders&)> after;
    };
    const std::string keeps = "; the game keeps its progress and tries again at the next save";
    const Case cases[] = {
        {"read-only folder", true, [](Folders& f, uid_t who) { makeFolder(f.data, who == 0 ? 0 : who, 0555); }, 1,
         [&](const Folders& f) {
             return "gnarl: could not save record ZRV7_101 in " + f.data.string() +
                    ": create .ZRV7_101.json.tmp: Permission denied" + keeps;
         },
         [](const Folders& f) { EXPECT_TRUE(fs::is_empty(f.data)); }},
        {"unreadable record", true,
         [](Folders& f, uid_t who) {
             makeFolder(f.data, who, 0700);
             f.top.write("data/ZRV7_101.json", R"({"info":[12,40]})");
             // Root's own file when nobody plays, else the player's with no rights at all.
             ASSERT_EQ(::chmod(f.record.c_str(), who == ::geteuid() ? 0000 : 0600), 0);
         },
         1,
         [](const Folders& f) {
             return "gnarl: record ZRV7_101 in " + f.data.string() +
                    " cannot be read: Permission denied; the game plays without saving over it, so none of its "
                    "progress is lost";
         },
         [](const Folders& f) {
             ASSERT_EQ(::chmod(f.record.c_str(), 0600), 0);
             EXPECT_EQ(readAll(f.record), R"({"info":[12,40]})");
             EXPECT_TRUE(aside(f.data).empty());
         }},
        {"hard link at the temporary file", false,
         [](Folders& f, uid_t) {
             f.top.write("outside/victim", "keep me");
             ::chmod((f.outside / "victim").c_str(), 0644);
             fs::create_directories(f.data);
             fs::create_hard_link(f.outside / "victim", f.data / ".ZRV7_101.json.tmp");
         },
         0, nullptr,
         [](const Folders& f) {
             EXPECT_EQ(readAll(f.outside / "victim"), "keep me");
             EXPECT_EQ(statOf(f.outside / "victim").st_mode & 07777, 0644u);
             EXPECT_EQ(statOf(f.outside / "victim").st_nlink, 1u);
         }},
        {"symlink at the record", false,
         [](Folders& f, uid_t) {
             f.top.write("outside/progress.json", R"({"info":[33]})");
             fs::create_directories(f.data);
             fs::create_symlink(f.outside / "progress.json", f.record);
         },
         0, nullptr,
         [](const Folders& f) {
             EXPECT_EQ(readAll(f.outside / "progress.json"), R"({"info":[33]})");
             auto a = aside(f.data);
             ASSERT_EQ(a.size(), 1u);
             EXPECT_TRUE(fs::is_symlink(f.data / a[0]));
         }},
        {"oversized record", false,
         [&](Folders& f, uid_t) {
             f.top.write("data/ZRV7_101.json", "{\"a\":\"" + std::string(limit - 7, 'x') + "\"}");
         },
         0, nullptr,
         [&](const Folders& f) {
             auto a = aside(f.data);
             ASSERT_EQ(a.size(), 1u);
             EXPECT_EQ(fs::file_size(f.data / a[0]), limit + 1);
             EXPECT_LT(fs::file_size(f.record), 4096u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folders f;
        const uid_t who = runner(c.unprivileged);
        c.plant(f, who);
        if (HasFatalFailure()) return;
        auto ran = run(kGuard + quoted(GNARL_EXE) + " run " + quoted(f.scenario) + " --data " + quoted(f.data),
                       c.unprivileged);
        if (!ran) GTEST_SKIP() << "cannot run the game as an unprivileged user here (setuid to nobody failed)";
        EXPECT_EQ(ran->code, c.code) << ran->out;
        if (c.said) {
            const std::string said = c.said(f);
            EXPECT_EQ(count(ran->out, said), 1u) << said << "\n" << ran->out;
            EXPECT_NE(ran->out.find("\nSaves failed: "), std::string::npos) << ran->out;
        } else {
            EXPECT_EQ(ran->out.find("gnarl: "), std::string::npos) << ran->out;
            EXPECT_EQ(ran->out.find("Saves failed"), std::string::npos) << ran->out;
            const struct stat st = statOf(f.record);
            EXPECT_TRUE(S_ISREG(st.st_mode));
            EXPECT_EQ(st.st_mode & 07777, 0600u);
            EXPECT_EQ(st.st_nlink, 1u);
        }
        c.after(f);
    }
}

// The walkthrough on a folder it cannot save in plays to the end, says so and ends with 1.
TEST(StoreHostile, WalkthroughWithFailedSavesEndsWithOne) {
    Folders f;
    makeFolder(f.data, runner(true), 0555);
    auto ran = run(kGuard + quoted(GNARL_EXE) + " --data " + quoted(f.data), true);
    if (!ran) GTEST_SKIP() << "cannot run the game as an unprivileged user here (setuid to nobody failed)";
    EXPECT_EQ(ran->code, 1) << ran->out;
    EXPECT_NE(ran->out.find("Total: 41 won"), std::string::npos) << ran->out;
    EXPECT_EQ(count(ran->out, "gnarl: could not save record ZRV7_101"), 1u) << ran->out;
    EXPECT_NE(ran->out.find("\nSaves failed: "), std::string::npos) << ran->out;
}

// A file where the data folder should be: nothing can be saved, so nothing plays.
TEST(StoreHostile, DataFolderThatIsAFileIsRefusedAtStart) {
    Folders f;
    f.top.write("data", "not a folder");
    auto ran = run(kGuard + quoted(GNARL_EXE) + " run " + quoted(f.scenario) + " --data " + quoted(f.data), false);
    ASSERT_TRUE(ran);
    EXPECT_EQ(ran->code, 2) << ran->out;
    EXPECT_EQ(ran->out, "gnarl: the data folder " + f.data.string() + " cannot be made: Not a directory\n");
    EXPECT_EQ(readAll(f.data), "not a folder");
}

}  // namespace
