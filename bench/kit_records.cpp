// Reading a generated 1 MB game-data catalogue text into its records.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/documents.hpp"
#include "runtime/runtime.hpp"
#include "sdk/nativeextensions/sdk/data/gamedata/BrindlexGameData.hpp"

namespace {

// Times the whole way from text to records, so its figure covers both the parse and the record
// building that the two benchmarks below time apart.
void BM_ReadCatalogue(benchmark::State& state) {
    rt::Runtime runtime;
    const std::string text = bench_docs::catalogueText(1u << 20);
    size_t items = 0;
    for (auto _ : state) {
        auto data = sdk::data::gamedata::BrindlexGameData::FromJSONString(text);
        // A null item list counts as 0, which the check after the loop turns into a failed run.
        items = data.items ? data.items->size() : 0;
        benchmark::DoNotOptimize(data);
    }
    // The count is the last pass's, and the runtime has to outlive the loop because its log is
    // read here.
    if (!runtime.log.lines().empty() || items == 0) state.SkipWithError("the catalogue did not read");
    // Uses the text's real length, not the 1 << 20 asked of the generator.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_ReadCatalogue)->Unit(benchmark::kMillisecond);

// Record building alone, from a catalogue read once.
void BM_RecordsFromParsedCatalogue(benchmark::State& state) {
    rt::Runtime runtime;
    const std::string text = bench_docs::catalogueText(1u << 20);
    // The parsed value is moved out of the temporary result, so it lives through the loop and the
    // parse stays outside the timing.
    const std::optional<rt::json::Value> doc = rt::json::parse(text).value;
    size_t items = 0;
    for (auto _ : state) {
        auto data = sdk::data::gamedata::BrindlexGameData::FromJSONObject(doc);
        items = data.items ? data.items->size() : 0;
        benchmark::DoNotOptimize(data);
    }
    if (!runtime.log.lines().empty() || items == 0) state.SkipWithError("the catalogue did not read");
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_RecordsFromParsedCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {
// Needs no Runtime, since the parser is given just the text.
void BM_ParseCatalogueOnly(benchmark::State& state) {
    const std::string text = bench_docs::catalogueText(1u << 20);
    for (auto _ : state) {
        auto v = rt::json::parse(text);
        benchmark::DoNotOptimize(v);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseCatalogueOnly)->Unit(benchmark::kMillisecond);
}  // namespace
