// A flush killed at any moment leaves the old record or the new one, never a corrupt one, and
// nothing that trips a later flush.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "runtime/store.hpp"
#include "services_util.hpp"

namespace rt {
namespace {

// The record's blob length follows from its counter, so any mix of two versions shows.
size_t blobLength(int64_t n) { return static_cast<size_t>((n * 7919) % 60000); }

void fill(StoreRecord& r, int64_t n) {
    r.data().set("n", static_cast<double>(n));
    r.data().set("blob", std::string(blobLength(n), static_cast<char>('a' + n % 26)));
}

[[noreturn]] void flushForever(const std::filesystem::path& dir, int ready) {
    LocalStore store(dir);
    StoreRecord* r = store.open("rec");
    if (r == nullptr || !r->existed()) _exit(2);
    // Tell the parent the flushing starts now, so its random delay lands among flushes even
    // when a loaded machine is slow to start the child.
    const char go = 1;
    if (::write(ready, &go, 1) != 1) _exit(4);
    for (int64_t n = static_cast<int64_t>(r->data().get("n")->asNumber()) + 1;; ++n) {
        fill(*r, n);
        if (!r->flush()) _exit(3);
    }
}

TEST(StoreCrash, KilledFlushLeavesOldOrNewRecord) {
    services_test::TempDir dir;
    {
        LocalStore store(dir.path);
        StoreRecord* r = store.open("rec");
        fill(*r, 0);
        ASSERT_TRUE(r->flush());
    }
    std::mt19937 rng(20261231);
    std::uniform_int_distribution<int> delayUs(0, 8000);
    int64_t last = 0;
    int advanced = 0;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            flushForever(dir.path, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        char go = 0;
        const bool started = ::read(pipeFds[0], &go, 1) == 1;
        ::close(pipeFds[0]);
        ASSERT_TRUE(started) << "the flushing child did not start";
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the flushing child stopped by itself: " << WEXITSTATUS(status);

        LocalStore store(dir.path);
        StoreRecord* r = store.open("rec");
        ASSERT_TRUE(r->existed());
        auto n = r->data().get("n");
        auto blob = r->data().get("blob");
        ASSERT_TRUE(n && blob);
        int64_t value = static_cast<int64_t>(n->asNumber());
        ASSERT_GE(value, last);
        ASSERT_EQ(blob->asString().size(), blobLength(value));
        advanced += value > last;
        last = value;

        // A later flush is not tripped by whatever the killed one left, and cleans it up.
        ASSERT_TRUE(r->flush());
        ASSERT_EQ(services_test::names(dir.path), std::set<std::string>{"rec.json"});
    }
    EXPECT_GT(advanced, 20);  // the kills did land among flushes
}

}  // namespace
}  // namespace rt
