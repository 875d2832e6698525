// The store against failing system calls: each call of a flush and of a read failed in turn,
// with what the flush reports, what the player and the trace are told, the record left on disk
// and the calls made, in order.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "runtime/log.hpp"
#include "runtime/store.hpp"
#include "tests/runtime/services_util.hpp"
#include "tests/store_faults/syscalls.hpp"

namespace rt {
namespace {

using services_test::names;
using services_test::readFile;
using services_test::TempDir;
using services_test::writeFile;
using syscalls::Fault;
using syscalls::Watch;

const char* const kOld = "{\"n\":1}";
const char* const kNew = "{\"n\":2}";

// A store over a folder holding the record {"n":1}, telling what it says.
struct World {
    World() : trace([] { return uint64_t{0}; }), log(trace) {
        writeFile(dir / "rec.json", kOld);
        store = std::make_unique<LocalStore>(dir.path);
        store->setLog(&log);
        store->setNotice([this](const std::string& l) { notices.push_back(l); });
        store->setObserver([this](const std::string& n, const SaveResult& r) { heard.push_back(describeSave(n, r)); });
    }
    TempDir dir;
    Trace trace;
    Log log;
    std::unique_ptr<LocalStore> store;
    std::vector<std::string> notices;
    std::vector<std::string> heard;
};

const std::string kFlushCalls =
    "unlink .rec.json.tmp, open .rec.json.tmp, write .rec.json.tmp, fsync .rec.json.tmp, close .rec.json.tmp, "
    "rename .rec.json.tmp rec.json, open ., fsync ., close .";

TEST(StoreFaults, EachCallOfAFlushFailedInTurn) {
    struct Row {
        Fault fault;
        SaveOutcome outcome;
        std::string heard;  // the trace's text
        const char* record; // the record's file afterwards
        std::string calls;
    };
    const std::string before = "unlink .rec.json.tmp, open .rec.json.tmp, write .rec.json.tmp";
    const Row rows[] = {
        {{"none", "", 0}, SaveOutcome::Saved, "rec", kNew, kFlushCalls},
        {{"unlink", ".rec.json.tmp", EACCES}, SaveOutcome::Failed,
         "rec failed: remove the old .rec.json.tmp: Permission denied", kOld, "unlink .rec.json.tmp"},
        {{"open", ".rec.json.tmp", EROFS}, SaveOutcome::Failed,
         "rec failed: create .rec.json.tmp: Read-only file system", kOld, "unlink .rec.json.tmp, open .rec.json.tmp"},
        {{"write", ".rec.json.tmp", ENOSPC}, SaveOutcome::Failed,
         "rec failed: write .rec.json.tmp: No space left on device", kOld,
         before + ", close .rec.json.tmp, unlink .rec.json.tmp"},
        {{"fsync", ".rec.json.tmp", EIO}, SaveOutcome::Failed, "rec failed: fsync .rec.json.tmp: Input/output error",
         kOld, before + ", fsync .rec.json.tmp, close .rec.json.tmp, unlink .rec.json.tmp"},
        {{"close", ".rec.json.tmp", EIO}, SaveOutcome::Failed, "rec failed: close .rec.json.tmp: Input/output error",
         kOld, before + ", fsync .rec.json.tmp, close .rec.json.tmp, unlink .rec.json.tmp"},
        {{"rename", ".rec.json.tmp", EXDEV}, SaveOutcome::Failed,
         "rec failed: replace rec.json: Invalid cross-device link", kOld,
         before + ", fsync .rec.json.tmp, close .rec.json.tmp, rename .rec.json.tmp rec.json, unlink .rec.json.tmp"},
        // Replaced, but a power loss may bring the old record back: said, not counted as failed.
        {{"open", ".", EMFILE}, SaveOutcome::NotDurable, "rec not durable: open the folder: Too many open files", kNew,
         before + ", fsync .rec.json.tmp, close .rec.json.tmp, rename .rec.json.tmp rec.json, open ."},
        {{"fsync", ".", EIO}, SaveOutcome::NotDurable, "rec not durable: fsync of the folder: Input/output error", kNew,
         kFlushCalls},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fault.call + " " + row.fault.name);
        World w;
        StoreRecord* r = w.store->open("rec");
        ASSERT_TRUE(r->existed());
        r->data().set("n", 2);
        Watch watch(w.dir.path, {row.fault});
        const SaveResult res = r->flush();
        EXPECT_EQ(res.outcome, row.outcome);
        EXPECT_EQ(static_cast<bool>(res), row.outcome == SaveOutcome::Saved || row.outcome == SaveOutcome::NotDurable);
        EXPECT_EQ(watch.take(), row.calls);
        EXPECT_EQ(w.heard, std::vector<std::string>{row.heard});
        EXPECT_EQ(readFile(w.dir / "rec.json"), row.record);
        EXPECT_EQ(names(w.dir.path), std::set<std::string>{"rec.json"}) << "a temporary file is left";
        EXPECT_EQ(w.store->failedSaves(), row.outcome == SaveOutcome::Failed ? 1 : 0);
        if (row.outcome == SaveOutcome::Saved) {
            EXPECT_TRUE(w.notices.empty());
            continue;
        }
        // Said once, naming the record, the folder and the system's error.
        ASSERT_EQ(w.notices.size(), 1u);
        const std::string& said = w.notices[0];
        EXPECT_NE(said.find("record rec in " + w.dir.path.string()), std::string::npos) << said;
        EXPECT_NE(said.find(res.reason), std::string::npos) << said;
        // The same cause again is not said again; the fault gone, the next save goes through.
        watch.fail(row.fault);
        r->flush();
        EXPECT_EQ(w.notices.size(), 1u);
        r->data().set("n", 3);
        EXPECT_EQ(r->flush().outcome, SaveOutcome::Saved);
        EXPECT_EQ(readFile(w.dir / "rec.json"), "{\"n\":3}");
        EXPECT_EQ(w.heard.back(), "rec");
    }
}

// Reading the record: a file the process may not read is kept and never saved over; a file that
// fails otherwise is moved aside; a bad file that cannot be moved aside is kept too.
TEST(StoreFaults, ReadFailuresKeepOrMoveAsideTheRecord) {
    struct Row {
        const char* what;
        const char* text;
        std::vector<Fault> faults;
        bool kept;
        size_t aside;
        std::string said;  // in the notice of opening, or nothing
    };
    const Row rows[] = {
        {"no access", kOld, {{"open", "rec.json", EACCES}}, true, 0, "cannot be read: Permission denied"},
        {"not permitted", kOld, {{"open", "rec.json", EPERM}}, true, 0, "cannot be read: Operation not permitted"},
        {"read error", kOld, {{"read", "rec.json", EIO}}, false, 1, ""},
        {"examine error", kOld, {{"fstat", "rec.json", EIO}}, false, 1, ""},
        {"bad and stuck", "{\"n\":",
         {{"renameat2", "rec.json", EACCES}},
         true, 0, "is not JSON"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        World w;
        writeFile(w.dir / "rec.json", row.text);
        Watch watch(w.dir.path, row.faults);
        StoreRecord* r = w.store->open("rec");
        watch.take();
        EXPECT_FALSE(r->existed());
        EXPECT_EQ(r->kept(), row.kept);
        EXPECT_EQ(r->data().size(), 0u);
        size_t aside = 0;
        for (const auto& n : names(w.dir.path)) aside += n.find(".corrupt-") != std::string::npos;
        EXPECT_EQ(aside, row.aside);
        if (row.said.empty()) {
            EXPECT_TRUE(w.notices.empty());
        } else {
            ASSERT_EQ(w.notices.size(), 1u);
            EXPECT_NE(w.notices[0].find("record rec in " + w.dir.path.string() + " " + row.said), std::string::npos)
                << w.notices[0];
            EXPECT_NE(w.notices[0].find("without saving over it"), std::string::npos) << w.notices[0];
        }

        r->data().set("n", 2);
        const SaveResult res = r->flush();
        if (!row.kept) {
            EXPECT_EQ(res.outcome, SaveOutcome::Saved);
            EXPECT_EQ(readFile(w.dir / "rec.json"), kNew);
            continue;
        }
        // Kept: no file is touched, every save says so in the trace and counts as failed, and
        // the player was told once.
        EXPECT_EQ(res.outcome, SaveOutcome::Kept);
        EXPECT_FALSE(res);
        r->flush();
        EXPECT_EQ(watch.take(), "");
        EXPECT_EQ(readFile(w.dir / "rec.json"), row.text);
        ASSERT_EQ(w.heard.size(), 2u);
        EXPECT_EQ(w.heard[0].rfind("rec failed: the file " + row.said, 0), 0u) << w.heard[0];
        EXPECT_EQ(w.store->failedSaves(), 2);
        EXPECT_EQ(w.notices.size(), 1u);
        EXPECT_FALSE(r->clear());
        EXPECT_EQ(readFile(w.dir / "rec.json"), row.text);
    }
}

}  // namespace
}  // namespace rt
