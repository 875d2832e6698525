// Start-up load of the project's asset catalogue (assets/), read, checked and finished.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "runtime/catalogue.hpp"

namespace {

void BM_LoadAssetCatalogue(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::path(GNARL_SOURCE_DIR) / "assets";
    size_t symbols = 0;
    for (auto _ : state) {
        rt::Catalogue catalogue;
        catalogue.loadDirectory(dir);
        symbols = catalogue.symbolNames().size();
        benchmark::DoNotOptimize(catalogue);
    }
    state.counters["symbols"] = static_cast<double>(symbols);
}
BENCHMARK(BM_LoadAssetCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
