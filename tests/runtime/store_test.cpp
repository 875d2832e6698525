/*
 * Puts LocalStore through real files in a fresh folder: ordinary saves, names and files it must
 * refuse, the size limit, failing saves and the default folder. Opening reads the record's file
 * or, if that is no usable record, moves it aside and gives an empty one; flush() writes the data
 * back. Tests often plant something in the folder first, then check both the record and what is
 * left on disk. A new store on the same folder plays the part of the next start, because one store
 * keeps returning the record it already opened.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/log.hpp"
#include "runtime/store.hpp"
#include "services_util.hpp"

namespace rt {
namespace {

using services_test::names;
using services_test::readFile;
using services_test::TempDir;
using services_test::writeFile;

// Fails the test (SIGALRM ends it) if a hostile file makes it hang.
struct HangGuard {
    // A process has a single alarm timer, so a second guard would replace the first. The
    // destructor cancels it, or a later test would be killed by it.
    explicit HangGuard(unsigned seconds = 60) { ::alarm(seconds); }
    ~HangGuard() { ::alarm(0); }
};

// The umask belongs to the whole process. Restoring it in the destructor also covers a test that
// an ASSERT ends early.
struct UmaskScope {
    explicit UmaskScope(mode_t m) : old(::umask(m)) {}
    ~UmaskScope() { ::umask(old); }
    mode_t old;
};

class StoreTest : public ::testing::Test {
protected:
    StoreTest() : trace([] { return uint64_t{0}; }), log(trace) {}
    // Each call builds a new store on the same folder, reporting to the fixture's log and notices.
    // The observer is left to the tests that want one.
    std::unique_ptr<LocalStore> store() {
        auto s = std::make_unique<LocalStore>(dir.path);
        s->setLog(&log);
        s->setNotice([this](const std::string& l) { notices.push_back(l); });
        return s;
    }
    // Names of the files the store has moved aside, known by the mark it puts in them.
    std::vector<std::string> asideFiles() const {
        std::vector<std::string> out;
        for (const auto& n : names(dir.path))
            if (n.find(".corrupt-") != std::string::npos) out.push_back(n);
        return out;
    }
    TempDir dir;
    Trace trace;
    Log log;
    std::vector<std::string> notices;
};

TEST_F(StoreTest, FlushedRecordIsReadBackWholeByANewStore) {
    auto s = store();
    std::vector<std::string> saved;
    s->setObserver([&](const std::string& n, const SaveResult&) { saved.push_back(n); });
    StoreRecord* r = s->open("ZRV7_101");
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->existed());
    // Opening a name twice gives the same object, so two users of a record cannot overwrite each
    // other with separate copies.
    EXPECT_EQ(s->open("ZRV7_101"), r);
    json::Value info = json::Value::array();
    info.push(1);
    info.push("en");
    r->data().set("info", info);
    r->data().set("vaucher", true);
    ASSERT_TRUE(r->flush());
    EXPECT_EQ(saved, std::vector<std::string>{"ZRV7_101"});
    // The exact set also shows that the flush left no temporary file behind.
    EXPECT_EQ(names(dir.path), std::set<std::string>{"ZRV7_101.json"});

    auto again = store();
    StoreRecord* back = again->open("ZRV7_101");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->existed());
    EXPECT_EQ(back->data(), r->data());
    // Clearing deletes the file itself, so the store opened afterwards finds no record.
    EXPECT_TRUE(back->clear());
    EXPECT_TRUE(names(dir.path).empty());
    EXPECT_FALSE(store()->open("ZRV7_101")->existed());
}

TEST_F(StoreTest, NamesThatCouldLeaveTheFolderAreRefused) {
    auto s = store();
    // The explicit length 3 keeps the zero byte in the string; without it the literal would end
    // there and be the valid name "a". The last entry is one byte over the longest name allowed.
    const std::string bad[] = {"", ".", "..", "../x", "a/b", "/etc/passwd", "a\\b", std::string("a\0b", 3),
                               ".hidden", "line\nbreak", std::string(LocalStore::kMaxNameBytes + 1, 'a')};
    for (const auto& n : bad) {
        EXPECT_FALSE(LocalStore::validName(n)) << n;
        EXPECT_EQ(s->open(n), nullptr) << n;
    }
    // Dots inside a name and letters outside ASCII are fine. Opening writes nothing, so the folder
    // is still empty after these.
    for (const char* n : {"ZRV7_101", "a..b", "save-1.v2", "запись"}) EXPECT_NE(s->open(n), nullptr) << n;
    EXPECT_TRUE(names(dir.path).empty());
}

// A file that is not a record is kept aside with its bytes, and the record opens as absent.
TEST_F(StoreTest, UnreadableRecordsAreMovedAsideAndOpenAbsent) {
    struct Case {
        const char* what;
        std::string text;
    };
    // The garbage row gives its length because of its zero bytes. The two deep rows are below the
    // size limit, so they do reach the parser, where recursion per bracket could exhaust the
    // stack. The last of them starts as an object, so being an array is not what gets it refused.
    const Case cases[] = {
        {"truncated", R"({"info":[1,2,3],"vauch)"},
        {"array", "[1,2,3]"},
        {"text", "\"just text\""},
        {"empty", ""},
        {"garbage", std::string("\x89PNG\r\n\0\0", 8)},
        {"deep", std::string(200000, '[') + std::string(200000, ']')},
        {"deepobject", "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows share the fixture, so the folder and the log are emptied first, or the counts below
        // would include earlier rows.
        std::filesystem::remove_all(dir.path);
        std::filesystem::create_directories(dir.path);
        log.clear();
        writeFile(dir / "rec.json", c.text);
        auto s = store();
        StoreRecord* r = s->open("rec");
        ASSERT_NE(r, nullptr);
        EXPECT_FALSE(r->existed());
        EXPECT_TRUE(r->data().isObject());
        EXPECT_EQ(r->data().size(), 0u);
        auto aside = asideFiles();
        ASSERT_EQ(aside.size(), 1u);
        // rfind with position 0 tests for a prefix: the file set aside still tells which record it
        // was.
        EXPECT_EQ(aside[0].rfind("rec.corrupt-", 0), 0u);
        EXPECT_EQ(readFile(dir / aside[0]), c.text);
        EXPECT_EQ(log.lines().size(), 1u);
        r->data().set("fresh", 1);
        // With the bad file out of the way the name is usable again, and the next store reads a
        // proper record.
        EXPECT_TRUE(r->flush());
        EXPECT_TRUE(store()->open("rec")->existed());
    }
}

TEST_F(StoreTest, HugeFileIsMovedAsideWithoutReadingIt) {
    HangGuard guard;
    const auto file = dir / "big.json";
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "{", 1), 1);
    ASSERT_EQ(::ftruncate(fd, 100LL * 1024 * 1024), 0);  // sparse: 100 MB that take no space
    ::close(fd);
    auto s = store();
    StoreRecord* r = s->open("big");
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->existed());
    auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    // The full length is still there, so the file was set aside whole and not cut down to what a
    // record may hold.
    EXPECT_EQ(std::filesystem::file_size(dir / aside[0]), 100u * 1024 * 1024);
}

TEST_F(StoreTest, FifoOrFolderInTheRecordsPlaceDoesNotHangOrBlock) {
    HangGuard guard;
    // Opening a FIFO for reading normally waits until someone opens it for writing. Nobody does
    // here, so a plain open would hang until the guard ends the test.
    ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    // The folder has content, so rmdir would fail on it, and a file cannot be renamed over a
    // folder. It has to be moved away before the flush can put its file there.
    std::filesystem::create_directories(dir / "folder.json" / "inner");
    auto s = store();
    for (const char* n : {"pipe", "folder"}) {
        StoreRecord* r = s->open(n);
        ASSERT_NE(r, nullptr) << n;
        EXPECT_FALSE(r->existed());
        EXPECT_TRUE(r->flush()) << n;
    }
    EXPECT_EQ(asideFiles().size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(dir.path / asideFiles()[0]));
}

TEST_F(StoreTest, SecondCorruptFileDoesNotClobberTheFirst) {
    writeFile(dir / "rec.json", "first bad");
    store()->open("rec");
    writeFile(dir / "rec.json", "second bad");
    store()->open("rec");
    auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 2u);
    // The order of the two names is not fixed, so the contents are compared as a set. Had the
    // second move replaced the first file, there would be one name only.
    std::set<std::string> contents{readFile(dir / aside[0]), readFile(dir / aside[1])};
    EXPECT_EQ(contents, (std::set<std::string>{"first bad", "second bad"}));
}

// Whatever stands under the temporary name is replaced by a fresh file: nothing outside the
// folder is written, and the record keeps mode 0600 and one link (umask 0, so the mode the store
// asks for is the mode the file gets).
TEST_F(StoreTest, StaleTemporaryFilesDoNotTripAFlushNorLeadOutside) {
    HangGuard guard;
    UmaskScope umask0(0);
    TempDir outside;
    const auto victim = outside / "victim";
    auto s = store();
    StoreRecord* r = s->open("rec");
    r->data().set("n", 1);
    struct Stale {
        const char* what;
        std::function<void()> make;
    };
    // The test relies on the store using exactly this temporary name. With another one the planted
    // entry would stay in the folder and the check of the names would fail, so the two have to
    // change together.
    const std::filesystem::path tmp = dir / ".rec.json.tmp";
    const Stale stale[] = {
        {"partial file", [&] { writeFile(tmp, "{\"n\":"); }},
        {"symlink out", [&] { std::filesystem::create_symlink(victim, tmp); }},
        {"hard link out", [&] { std::filesystem::create_hard_link(victim, tmp); }},
        {"folder", [&] { std::filesystem::create_directories(tmp / "x"); }},
    };
    for (const auto& st : stale) {
        SCOPED_TRACE(st.what);
        writeFile(victim, "keep me");
        // With umask 0 the file is created as 0666. A known mode other than the record's 0600
        // shows up a chmod that went through one of the links.
        ASSERT_EQ(::chmod(victim.c_str(), 0644), 0);
        st.make();
        ASSERT_TRUE(r->flush());
        EXPECT_EQ(names(dir.path), std::set<std::string>{"rec.json"});
        EXPECT_EQ(readFile(dir / "rec.json"), "{\"n\":1}");
        struct stat rec {}, out {};
        // lstat looks at the entry itself; stat would follow a link and report a regular file even
        // if rec.json were a symlink.
        ASSERT_EQ(::lstat((dir / "rec.json").c_str(), &rec), 0);
        EXPECT_TRUE(S_ISREG(rec.st_mode));
        // The mask drops the file type and keeps the permission bits with setuid, setgid and
        // sticky.
        EXPECT_EQ(rec.st_mode & 07777, 0600u);
        // Writing into the planted hard link and renaming it would make the record and the victim
        // one file with two links.
        EXPECT_EQ(rec.st_nlink, 1u);
        EXPECT_EQ(readFile(victim), "keep me");
        ASSERT_EQ(::stat(victim.c_str(), &out), 0);
        EXPECT_EQ(out.st_mode & 07777, 0644u);
        EXPECT_EQ(out.st_nlink, 1u);
    }
}

// A symbolic link in the record's place is not followed: what it points at is neither read nor
// written, the link is kept aside and the record opens as absent.
TEST_F(StoreTest, SymlinkAtTheRecordIsNotFollowed) {
    HangGuard guard;
    TempDir outside;
    const auto target = outside / "progress.json";
    // The target is a valid record on purpose: had the link been followed, the record would open
    // as existing, with data in it.
    writeFile(target, R"({"info":[33]})");
    std::filesystem::create_symlink(target, dir / "rec.json");
    auto s = store();
    StoreRecord* r = s->open("rec");
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->existed());
    EXPECT_FALSE(r->kept());
    EXPECT_EQ(r->data().size(), 0u);
    auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    // The link itself was moved, not a copy of what it points at.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / aside[0]));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("is a symbolic link (not followed)"), std::string::npos) << log.lines()[0];
    r->data().set("n", 2);
    ASSERT_TRUE(r->flush());
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "rec.json"));
    EXPECT_EQ(readFile(dir / "rec.json"), "{\"n\":2}");
    EXPECT_EQ(readFile(target), R"({"info":[33]})");
}

// The size limit: a record of exactly the limit is read, one byte more is kept aside unread,
// and a flush never writes a record that the next start would refuse.
TEST_F(StoreTest, SizeLimitBoundary) {
    HangGuard guard;
    const size_t limit = LocalStore::kMaxRecordBytes;
    // {"a":"xxx…"}: 8 bytes around the text.
    const auto recordOf = [](size_t bytes) { return "{\"a\":\"" + std::string(bytes - 8, 'x') + "\"}"; };
    struct Row {
        size_t bytes;
        bool read;
    };
    // With the limit at 1048576 bytes, files of 1048575 and 1048576 are read and one of 1048577 is
    // set aside.
    for (const Row row : {Row{limit - 1, true}, Row{limit, true}, Row{limit + 1, false}}) {
        SCOPED_TRACE(row.bytes);
        std::filesystem::remove_all(dir.path);
        std::filesystem::create_directories(dir.path);
        const std::string text = recordOf(row.bytes);
        ASSERT_EQ(text.size(), row.bytes);
        writeFile(dir / "rec.json", text);
        auto s = store();
        StoreRecord* r = s->open("rec");
        EXPECT_EQ(r->existed(), row.read);
        EXPECT_EQ(asideFiles().size(), row.read ? 0u : 1u);
        if (row.read) EXPECT_EQ(r->data().get("a")->asString().size(), row.bytes - 8);
        else EXPECT_EQ(readFile(dir / asideFiles()[0]), text);
    }

    auto s = store();
    StoreRecord* r = s->open("big");
    // The 8 bytes around the text bring this to exactly the limit, the largest record a flush
    // accepts.
    r->data().set("a", std::string(limit - 8, 'x'));
    EXPECT_TRUE(r->flush());
    EXPECT_EQ(std::filesystem::file_size(dir / "big.json"), limit);
    // One more byte makes 1048577. The refusal comes back in the result, and the file of the
    // earlier flush keeps its size.
    r->data().set("a", std::string(limit - 7, 'x'));
    const SaveResult over = r->flush();
    EXPECT_EQ(over.outcome, SaveOutcome::Failed);
    EXPECT_NE(over.reason.find("more than the 1048576 a record may hold"), std::string::npos) << over.reason;
    EXPECT_EQ(std::filesystem::file_size(dir / "big.json"), limit);
}

// A save that fails keeps the old file, is said once per cause, heard by the observer every
// time, counted, and the next save tries again.
TEST_F(StoreTest, FailedSaveIsSaidOncePerCauseAndTriedAgain) {
    // A plain file where the folder should be makes every attempt to create the folder fail,
    // whatever rights the tests run with.
    const auto notFolder = dir / "file";
    writeFile(notFolder, "not a folder");
    LocalStore s(notFolder);
    s.setLog(&log);
    // This local list hides the fixture's member: the store is built by hand for another folder
    // and does not report there.
    std::vector<std::string> notices, heard;
    s.setNotice([&](const std::string& l) { notices.push_back(l); });
    s.setObserver([&](const std::string& n, const SaveResult& res) { heard.push_back(describeSave(n, res)); });
    StoreRecord* r = s.open("rec");
    ASSERT_NE(r, nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r->flush().outcome, SaveOutcome::Failed);
    // The top value of a record must be an object. This is a second cause, so it gets a notice of
    // its own: four failures are heard by the observer and two notices are given.
    r->data() = json::Value::array();
    EXPECT_EQ(r->flush().outcome, SaveOutcome::Failed);
    EXPECT_EQ(heard, (std::vector<std::string>{"rec failed: make the folder: Not a directory",
                                               "rec failed: make the folder: Not a directory",
                                               "rec failed: make the folder: Not a directory",
                                               "rec failed: its value is not an object"}));
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0], "could not save record rec in " + notFolder.string() +
                              ": make the folder: Not a directory; the game keeps its progress and tries again at "
                              "the next save");
    EXPECT_EQ(s.failedSaves(), 4);
    EXPECT_EQ(readFile(notFolder), "not a folder");

    std::filesystem::remove(notFolder);
    // The folder could be made now, but the value is still an array, so the flush fails again and
    // writes no file.
    EXPECT_FALSE(r->flush());
    EXPECT_FALSE(std::filesystem::exists(notFolder / "rec.json"));
    r->data() = json::Value::object();
    r->data().set("n", 3);
    EXPECT_EQ(r->flush().outcome, SaveOutcome::Saved);
    // For a successful save describeSave() gives the bare name, without an outcome or a reason.
    EXPECT_EQ(heard.back(), "rec");
    EXPECT_EQ(readFile(notFolder / "rec.json"), "{\"n\":3}");
    // Neither the repeated failure with the array nor the save that worked has added a notice.
    EXPECT_EQ(notices.size(), 2u);
}

// Messages show the folder's control bytes and invalid UTF-8 escaped.
TEST_F(StoreTest, FolderInAMessageIsEscaped) {
    const auto odd = dir / std::string("a\x1b[2J\xff\xd0\xb6z");
    // A plain file of this name makes the flush fail, which brings the name into the notice. It
    // holds an escape byte, a byte that is invalid in UTF-8 and one valid two-byte letter.
    writeFile(odd, "");
    LocalStore s(odd);
    std::vector<std::string> notices;
    s.setNotice([&](const std::string& l) { notices.push_back(l); });
    s.open("rec")->flush();
    ASSERT_EQ(notices.size(), 1u);
    // The first two appear as the visible texts \x1b and \xff, so they cannot act on a terminal,
    // while the valid letter stays as it is.
    EXPECT_NE(notices[0].find("/a\\x1b[2J\\xff\xd0\xb6z: make the folder"), std::string::npos) << notices[0];
}

TEST(StoreDefaultDir, FollowsXdgDataHomeElseHome) {
    // The values are copied into strings at once, because the setenv calls below may invalidate
    // what getenv returned.
    std::string oldXdg = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
    std::string oldHome = getenv("HOME") ? getenv("HOME") : "";
    // oldXdg is empty both for an unset and for an empty variable, so this remembers which it was.
    // If it was unset, the unsetenv below already leaves it that way.
    bool hadXdg = getenv("XDG_DATA_HOME") != nullptr;
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(LocalStore::defaultDir(), std::filesystem::path("/xdg/data/gnarl"));
    // A relative path does not count, and the choice falls back to HOME just as if the variable
    // were unset.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(LocalStore::defaultDir(), std::filesystem::path("/home/player/.local/share/gnarl"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(LocalStore::defaultDir(), std::filesystem::path("/home/player/.local/share/gnarl"));
    setenv("HOME", oldHome.c_str(), 1);
    if (hadXdg) setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
}

}  // namespace
}  // namespace rt
