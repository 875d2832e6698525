// Memory over a long run: the game booted on a stand-in profile with a 1 MB catalogue, and the
// kit made to refresh its catalogue (and player data) 1,000 times through its own start-up
// chain (age gate, privacy check, second stage), with a trace file attached. Reports the process's peak resident size.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/driver.hpp"
#include "bench/documents.hpp"
#include "sdk/nativeextensions/sdk/Brindlex.hpp"

namespace {

namespace fs = std::filesystem;

double peakResidentMB() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_CatalogueRefreshMemory(benchmark::State& state) {
    std::string templ = (fs::temp_directory_path() / "gnarl-bench-XXXXXX").string();
    if (::mkdtemp(templ.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    const fs::path dir = templ;
    const fs::path profile = dir / "kit";
    fs::create_directories(profile);
    std::ofstream(profile / "gamedata.json") << bench_docs::catalogueText(1u << 20);
    const std::string wallet = bench_docs::walletText(40);
    std::ofstream(profile / "wallet.json") << wallet;
    std::ofstream(profile / "inventory.json") << bench_docs::inventoryText((1u << 20) - wallet.size());

    app::DriverOptions o;
    o.assets = fs::path(GNARL_SOURCE_DIR) / "assets";
    o.dataDir = dir / "store";
    o.traceFile = dir / "trace.txt";
    std::ostringstream out, err;
    const int refreshes = static_cast<int>(state.range(0));
    double before = 0;
    size_t lines = 0, kept = 0;
    {
        app::Driver driver(o, out, err);
        if (driver.runText("boot platform=android profile=" + profile.string() + "\nwait ffiGetInventory max 50\n",
                           "memory") != app::Status::Ok)
            state.SkipWithError("the boot failed");
        before = peakResidentMB();
        for (auto _ : state) {
            for (int i = 0; i < refreshes; ++i) {
                // The stand-in answers the age gate, then the privacy check it leads to, a frame
                // each; the pump then runs the kit's second start-up stage, which reads the
                // catalogue and the player data again.
                sdk::Brindlex::GetInstance().CheckAgeGate(false, 0);
                for (int f = 0; f < 3; ++f) driver.step();
            }
        }
        lines = driver.runtime().trace.count();
        kept = driver.runtime().trace.lines().size();
    }
    size_t reads = 0;
    std::ifstream trace(o.traceFile);
    for (std::string l; std::getline(trace, l);) reads += l.find(" ffiGetBrindlexGameData() -> ") != std::string::npos;
    if (reads < static_cast<size_t>(refreshes)) state.SkipWithError("the catalogue was not read each time");
    std::error_code ec;
    fs::remove_all(dir, ec);

    state.counters["peak_rss_MB"] = peakResidentMB();
    state.counters["rss_after_boot_MB"] = before;
    state.counters["catalogue_reads"] = static_cast<double>(reads);
    state.counters["trace_lines"] = static_cast<double>(lines);
    state.counters["trace_lines_kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_CatalogueRefreshMemory)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
