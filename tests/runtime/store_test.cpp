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

class StoreTest : public ::testing::Test {
protected:
    StoreTest() : trace([] { return uint64_t{0}; }), log(trace) {}
    std::unique_ptr<LocalStore> store() {
        auto s = std::make_unique<LocalStore>(dir.path);
        s->setLog(&log);
        return s;
    }
    std::vector<std::string> asideFiles() const {
        std::vector<std::string> out;
        for (const auto& n : names(dir.path))
            if (n.find(".corrupt-") != std::string::npos) out.push_back(n);
        return out;
    }
    TempDir dir;
    Trace trace;
    Log log;
};

TEST_F(StoreTest, FlushedRecordIsReadBackWholeByANewStore) {
    auto s = store();
    std::vector<std::string> saved;
    s->setObserver([&](const std::string& n) { saved.push_back(n); });
    StoreRecord* r = s->open("ZRV7_101");
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->existed());
    EXPECT_EQ(s->open("ZRV7_101"), r);
    json::Value info = json::Value::array();
    info.push(1);
    info.push("en");
    r->data().set("info", info);
    r->data().set("vaucher", true);
    ASSERT_TRUE(r->flush());
    EXPECT_EQ(saved, std::vector<std::string>{"ZRV7_101"});
    EXPECT_EQ(names(dir.path), std::set<std::string>{"ZRV7_101.json"});

    auto again = store();
    StoreRecord* back = again->open("ZRV7_101");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->existed());
    EXPECT_EQ(back->data(), r->data());
    EXPECT_TRUE(back->clear());
    EXPECT_TRUE(names(dir.path).empty());
    EXPECT_FALSE(store()->open("ZRV7_101")->existed());
}

TEST_F(StoreTest, NamesThatCouldLeaveTheFolderAreRefused) {
    auto s = store();
    const std::string bad[] = {"", ".", "..", "../x", "a/b", "/etc/passwd", "a\\b", std::string("a\0b", 3),
                               ".hidden", "line\nbreak", std::string(LocalStore::kMaxNameBytes + 1, 'a')};
    for (const auto& n : bad) {
        EXPECT_FALSE(LocalStore::validName(n)) << n;
        EXPECT_EQ(s->open(n), nullptr) << n;
    }
    for (const char* n : {"ZRV7_101", "a..b", "save-1.v2", "запись"}) EXPECT_NE(s->open(n), nullptr) << n;
    EXPECT_TRUE(names(dir.path).empty());
}

// A file that is not a record is kept aside with its bytes, and the record opens as absent.
TEST_F(StoreTest, UnreadableRecordsAreMovedAsideAndOpenAbsent) {
    struct Case {
        const char* what;
        std::string text;
    };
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
        EXPECT_EQ(aside[0].rfind("rec.corrupt-", 0), 0u);
        EXPECT_EQ(readFile(dir / aside[0]), c.text);
        EXPECT_EQ(log.lines().size(), 1u);
        r->data().set("fresh", 1);
        EXPECT_TRUE(r->flush());
        EXPECT_TRUE(store()->open("rec")->existed());
    }
}

TEST_F(StoreTest, HugeFileIsMovedAsideWithoutReadingIt) {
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
    EXPECT_EQ(std::filesystem::file_size(dir / aside[0]), 100u * 1024 * 1024);
}

TEST_F(StoreTest, FifoOrFolderInTheRecordsPlaceDoesNotHangOrBlock) {
    ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0600), 0);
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
    std::set<std::string> contents{readFile(dir / aside[0]), readFile(dir / aside[1])};
    EXPECT_EQ(contents, (std::set<std::string>{"first bad", "second bad"}));
}

TEST_F(StoreTest, StaleTemporaryFilesDoNotTripAFlush) {
    TempDir outside;
    writeFile(outside / "victim", "keep me");
    auto s = store();
    StoreRecord* r = s->open("rec");
    r->data().set("n", 1);
    struct Stale {
        const char* what;
        std::function<void()> make;
    };
    const std::filesystem::path tmp = dir / ".rec.json.tmp";
    const Stale stale[] = {
        {"partial file", [&] { writeFile(tmp, "{\"n\":"); }},
        {"symlink out", [&] { std::filesystem::create_symlink(outside / "victim", tmp); }},
        {"folder", [&] { std::filesystem::create_directories(tmp / "x"); }},
    };
    for (const auto& st : stale) {
        SCOPED_TRACE(st.what);
        st.make();
        ASSERT_TRUE(r->flush());
        EXPECT_EQ(names(dir.path), std::set<std::string>{"rec.json"});
        EXPECT_EQ(readFile(dir / "rec.json"), "{\"n\":1}");
    }
    EXPECT_EQ(readFile(outside / "victim"), "keep me");
}

TEST_F(StoreTest, FlushFailureIsReportedAndLogged) {
    writeFile(dir / "file", "");
    LocalStore s(dir / "file" / "data");  // a folder that cannot be made
    s.setLog(&log);
    StoreRecord* r = s.open("rec");
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->flush());
    EXPECT_EQ(log.lines().size(), 1u);

    auto good = store();
    StoreRecord* g = good->open("rec");
    g->data() = json::Value::array();
    EXPECT_FALSE(g->flush());
    EXPECT_FALSE(std::filesystem::exists(dir / "rec.json"));
}

TEST(StoreDefaultDir, FollowsXdgDataHomeElseHome) {
    std::string oldXdg = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
    std::string oldHome = getenv("HOME") ? getenv("HOME") : "";
    bool hadXdg = getenv("XDG_DATA_HOME") != nullptr;
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(LocalStore::defaultDir(), std::filesystem::path("/xdg/data/gnarl"));
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(LocalStore::defaultDir(), std::filesystem::path("/home/player/.local/share/gnarl"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(LocalStore::defaultDir(), std::filesystem::path("/home/player/.local/share/gnarl"));
    setenv("HOME", oldHome.c_str(), 1);
    if (hadXdg) setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
}

}  // namespace
}  // namespace rt
