// Matching trace lines: a scenario's plain-words pattern and a regular one, by rt::Pattern (plain
// search, RE2) against std::regex as the peer. Items are trace lines scanned.
#include <benchmark/benchmark.h>

#include <regex>
#include <string>
#include <vector>

#include "runtime/pattern.hpp"

namespace {

// Lines shaped like a walkthrough's trace, none of which matches.
std::vector<std::string> traceLines() {
    // The last shape is a near miss for kRegular and differs only in its final digit, so a matcher
    // has to read the line to its end to reject it.
    const char* shapes[] = {
        "sound play menu_click #3 volume 1",
        "native io.brindlex.sdk.extensions.Brindlex ffiLogEvent(\"levelStart\", \"{\\\"level\\\":12}\") -> none",
        "input tap lvl61.z_arrow @880,630",
        "event MainMenu VyborUrovnia",
        "log [BrindlexLumoSDK] requestServerTime",
        "save ZRV7_100",
    };
    std::vector<std::string> lines;
    // Gives 100 lines of each of the six shapes, numbered 1000 to 1599; i = 5 makes "1005 save
    // ZRV7_100".
    for (int i = 0; i < 600; ++i) lines.push_back(std::to_string(1000 + i) + " " + shapes[i % std::size(shapes)]);
    return lines;
}

// The matcher is a template parameter, so each lambda is called directly without a std::function
// in the timing.
template <class Match>
void scan(benchmark::State& state, Match match) {
    const auto lines = traceLines();
    size_t found = 0;
    for (auto _ : state)
        for (const std::string& l : lines) found += match(l);
    // The sum runs over every pass, so one match anywhere fails the run; reading it here also
    // keeps the matching from being optimised away.
    if (found) state.SkipWithError("a line matched");
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * lines.size()));
}

// Holds no regex operators, so a plain search and a regex agree on what it means.
constexpr const char* kPlain = "event Level61 Win";
constexpr const char* kRegular = "^\\d+ save ZRV7_101$";

void BM_PlainWords_Pattern(benchmark::State& state) {
    // Built before scan, so compiling the pattern isn't timed.
    rt::Pattern p(kPlain);
    scan(state, [&](const std::string& l) { return p.matches(l); });
}
void BM_PlainWords_StdRegex(benchmark::State& state) {
    std::regex re(kPlain);
    scan(state, [&](const std::string& l) { return std::regex_search(l, re); });
}
void BM_Regular_Pattern(benchmark::State& state) {
    rt::Pattern p(kRegular);
    scan(state, [&](const std::string& l) { return p.matches(l); });
}
void BM_Regular_StdRegex(benchmark::State& state) {
    std::regex re(kRegular);
    scan(state, [&](const std::string& l) { return std::regex_search(l, re); });
}

BENCHMARK(BM_PlainWords_Pattern);
BENCHMARK(BM_PlainWords_StdRegex);
BENCHMARK(BM_Regular_Pattern);
BENCHMARK(BM_Regular_StdRegex);

}  // namespace
