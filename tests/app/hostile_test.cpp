// Hostile patterns and catalogues: each ends in a clear refusal (or an answer) in bounded time and
// memory, never a signal or a hang. Every case runs in a child process under a hang guard.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "runtime/log.hpp"
#include "runtime/pattern.hpp"
#include "tests/app/app_fixture.hpp"
#include "tests/support/hang_guard.hpp"

namespace {

using apptest::TempDir;
namespace fs = std::filesystem;

// Far above what any case takes, sanitizers and a busy machine included.
constexpr std::chrono::seconds kHangGuard{120};
// Far above what any case needs; the runaway cases took gigabytes.
constexpr long kMemoryGuardKilobytes = 1536L * 1024;

// Runs the built program as a child process under the time limit. Each case goes through here
// except the first, which calls the library directly. `input` holds the lines typed at the
// console, and only the console case passes it.
guard::Outcome gnarl(const std::vector<std::string>& args, const fs::path& input = {}) {
    return guard::program(GNARL_EXE, args, input, kHangGuard);
}

// Both the scenario and the data folder live under the case's own TempDir. The file name matters:
// the expected messages begin with "hostile.gnarl:" and the number of the scenario line at fault.
guard::Outcome runScenario(const TempDir& t, const std::string& text) {
    fs::path file = t.write("hostile.gnarl", text);
    return gnarl({"run", file.string(), "--data", (t.path() / "store").string()});
}

// A scenario that only boots, over the catalogue folder `assets` (refused before it runs).
guard::Outcome runOverCatalogue(const TempDir& t) {
    fs::path file = t.write("boot.gnarl", "boot\n");
    return gnarl({"run", file.string(), "--assets", (t.path() / "assets").string(), "--data",
                  (t.path() / "store").string()});
}

// Writes symbols to as many catalogue files as keep each one under the size limit.
void writeSymbols(const TempDir& t, const std::vector<std::string>& symbols) {
    // `text` gathers comma-joined symbols and is written out before the next one would take it
    // past 900,000 bytes, which leaves room for the wrapper under the 1,048,576 limit. Input order
    // is kept, so the first symbol lands in part0.json, the file the messages name. One symbol is
    // never split, however large.
    std::string text;
    int files = 0;
    auto flush = [&] {
        if (text.empty()) return;
        t.write("assets/part" + std::to_string(files++) + ".json", "{\"symbols\": {" + text + "}}");
        text.clear();
    };
    for (const std::string& s : symbols) {
        if (text.size() + s.size() > 900'000) flush();
        text += (text.empty() ? "" : ",") + s;
    }
    // Writes the last, partly filled file; with nothing pending the flush returns without making
    // an empty one.
    flush();
}

// Gives one member of the "symbols" object, without outer braces, so that writeSymbols can join
// several. An empty `children` gives an empty list, which is how the chain ends.
std::string holding(const std::string& name, const std::string& children) {
    return "\"" + name + "\": {\"children\": [" + children + "]}";
}

// Both strings go into the JSON unescaped, so they must hold no quotes or backslashes.
std::string clipChild(const std::string& name, const std::string& symbol) {
    return "{\"name\": \"" + name + "\", \"symbol\": \"" + symbol + "\"}";
}

struct Hostile {
    const char* what;
    std::function<guard::Outcome(const TempDir&)> run;
    // Compared exactly, while `message` need only occur somewhere in the output.
    int exitCode;
    std::string message;  // found in what it printed
};

TEST(Hostile, PatternsAndCataloguesAreRefusedInBoundedTimeAndMemory) {
    const std::string stars14 = "q" + std::string(14, '*') + "Z";
    const Hostile cases[] = {
        {"expect trace .*Z over a 360 KB trace line",
         [](const TempDir&) {
             return guard::inChild(
                 [] {
                     // Called in-process rather than through the program, so a wrong match is
                     // reported by returning 1 where the case expects 0. The trace gets two lines,
                     // and only the second, at index 1, ends in Z, hence "found at 1".
                     const std::string huge(360'000, 'a');
                     rt::Pattern p(".*Z");
                     if (p.matches(huge) || !p.matches(huge + "Z")) return 1;
                     uint64_t frame = 0;
                     rt::Trace trace([&] { return frame; });
                     trace.add("log", huge);
                     trace.add("log", huge + "Z");
                     std::printf("found at %lld\n", static_cast<long long>(trace.find(p)));
                     return 0;
                 },
                 kHangGuard);
         },
         0, "found at 1"},
        {"a pattern of 100,000 characters",
         [](const TempDir& t) { return runScenario(t, "expect trace " + std::string(100'000, '(') + "\n"); }, 2,
         "hostile.gnarl:1: expect trace " + std::string(rt::kPayloadBound - 13, '(') +
             "\u2026 (100013 bytes): expected a pattern of at most 4096 bytes, got one of 100000"},
        {"a 10 MB console line",
         [](const TempDir& t) {
             // The pattern is 10,000,000 x's and a plus, 10,000,001 bytes; "wait " adds five,
             // giving the 10,000,006 in the message. Status 2 is expected although a quit follows.
             fs::path input = t.write("typed.txt", "wait " + std::string(10'000'000, 'x') + "+\nquit\n");
             return gnarl({"console", "--data", (t.path() / "store").string()}, input);
         },
         2, "x\u2026 (10000006 bytes): expected a pattern of at most 4096 bytes, got one of 10000001"},
        {"14 stars", [&](const TempDir& t) { return runScenario(t, "wait " + stars14 + "\n"); }, 2,
         "hostile.gnarl:1: wait " + stars14 + ": expected a valid pattern, got '" + stars14 + "' (bad repetition operator: **)"},
        {"15 and 16 stars",
         [](const TempDir& t) {
             return runScenario(t, "expect trace q" + std::string(15, '*') + "Z\nwait q" + std::string(16, '*') +
                                       "Z max 5\n");
         },
         2, "hostile.gnarl:2: wait q" + std::string(16, '*') + "Z max 5: expected a valid pattern"},
        // A count too large to read is no count: the braces stand for themselves, as in RE2 itself.
        {"a count that would overflow",
         [](const TempDir& t) { return runScenario(t, "expect trace a{44444444444444444444}\n"); }, 1,
         "hostile.gnarl:1: expect trace a{44444444444444444444}: expected a trace line matching "
         "/a{44444444444444444444}/, saw 0 lines"},
        {"a backreference", [](const TempDir& t) { return runScenario(t, "wait (a)\\1\n"); }, 2,
         "hostile.gnarl:1: wait (a)\\1: expected a valid pattern, got '(a)\\1' (invalid escape sequence: \\1)"},
        {"a chain of 50,000 symbols",
         [](const TempDir& t) {
             // Each symbol holds the next, and s49999 holds nothing. At about 60 bytes apiece they
             // fill several files, so some links cross from one file to another.
             std::vector<std::string> symbols;
             for (int i = 0; i < 50'000; ++i)
                 symbols.push_back(holding("s" + std::to_string(i),
                                           i + 1 < 50'000 ? clipChild("c", "s" + std::to_string(i + 1)) : ""));
             writeSymbols(t, symbols);
             return runOverCatalogue(t);
         },
         2, "part0.json: symbol 's0': clips nested more than 32 levels deep"},
        {"a cycle of 100,000 symbols",
         [](const TempDir& t) {
             // The modulo closes the ring: r99999 holds r0. The message shows only the two ends of
             // the cycle and its length, so it stays short at any size.
             std::vector<std::string> symbols;
             for (int i = 0; i < 100'000; ++i)
                 symbols.push_back(holding("r" + std::to_string(i), clipChild("c", "r" + std::to_string((i + 1) % 100'000))));
             writeSymbols(t, symbols);
             return runOverCatalogue(t);
         },
         2,
         "part0.json: symbol 'r0': cycle of symbols: r0 -> r1 -> r2 -> r3 -> r4 -> r5 -> ... -> r99995 -> r99996 -> "
         "r99997 -> r99998 -> r99999 -> r0 (100000 symbols)"},
        {"ten symbols each holding ten of the next",
         [](const TempDir& t) {
             // f0 to f8 each hold ten of the next symbol and f9 holds ten texts, so making f0
             // would take 10 + 100 + ... + 10^10 objects, over 11 billion. The nesting is well
             // within 32 levels, so only the object limit can refuse it.
             std::vector<std::string> symbols;
             for (int i = 0; i < 10; ++i) {
                 std::string children;
                 for (int k = 0; k < 10; ++k)
                     children += (k ? "," : "") + (i < 9 ? clipChild("c" + std::to_string(k), "f" + std::to_string(i + 1))
                                                         : "{\"name\": \"c" + std::to_string(k) + "\", \"text\": \"\"}");
                 symbols.push_back(holding("f" + std::to_string(i), children));
             }
             writeSymbols(t, symbols);
             return runOverCatalogue(t);
         },
         2, "part0.json: symbol 'f0': making it would create more than 4096 display objects"},
        {"a million children in one symbol",
         [](const TempDir& t) {
             // The message states the exact file size, so changing the spacing here or in
             // `holding` changes the expected number. Names c0 to c999999 take 5,888,890 digits of
             // the 28,888,928 bytes.
             std::string children;
             for (int i = 0; i < 1'000'000; ++i)
                 children += (i ? ",{\"name\":\"c" : "{\"name\":\"c") + std::to_string(i) + "\",\"text\":\"\"}";
             // Written directly because this one symbol is meant to exceed the file limit, and the
             // message names wide.json.
             t.write("assets/wide.json", "{\"symbols\": {" + holding("wide", children) + "}}");
             return runOverCatalogue(t);
         },
         2, "wide.json: the file has 28888928 bytes, more than the limit of 1048576"},
    };
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case: part files left by the cycle would otherwise join the
        // catalogue of a later case that writes only part0.json.
        TempDir t;
        guard::Outcome r = c.run(t);
        // A wrong exit code ends the whole test, so later cases do not run; a wrong message or too
        // much memory is recorded and the loop goes on. Output is cut to 2,000 bytes because some
        // cases could echo megabytes.
        ASSERT_EQ(r.exitCode, c.exitCode) << r.describe() << "\n" << r.output.substr(0, 2000);
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output.substr(0, 2000);
        EXPECT_LT(r.peakKilobytes, kMemoryGuardKilobytes);
    }
}

}  // namespace
