// The trace and the log at real data sizes: the kit's helpers built from megabyte documents
// through the facade and the native-call hook, with a trace file attached as the game has one,
// and the secret masking alone over a megabyte document.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/documents.hpp"
#include "extensions/brindlex_desktop.hpp"
#include "game/ClassState.hpp"
#include "runtime/runtime.hpp"
#include "sdk/nativeextensions/sdk/Brindlex.hpp"
#include "sdk/nativeextensions/sdk/data/gamedata/BrindlexGameData.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/InventoryData.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/WalletData.hpp"
#include "sdk/nativeextensions/sdk/helpers/gamedata/BrindlexGameDataHelper.hpp"
#include "sdk/nativeextensions/sdk/helpers/playerdata/PlayerDataHelper.hpp"

namespace {

namespace fs = std::filesystem;

// A runtime with the kit's desktop stand-in on a profile of generated documents, and the trace
// written to a buffered file that is flushed once a frame, as the driver does.
struct KitWorld {
    KitWorld() {
        std::string templ = (fs::temp_directory_path() / "gnarl-bench-XXXXXX").string();
        if (::mkdtemp(templ.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        dir = templ;
        catalogue = bench_docs::catalogueText(1u << 20);
        wallet = bench_docs::walletText(40);
        inventory = bench_docs::inventoryText((1u << 20) - wallet.size());
        std::ofstream(dir / "gamedata.json") << catalogue;
        std::ofstream(dir / "wallet.json") << wallet;
        std::ofstream(dir / "inventory.json") << inventory;

        traceFile.rdbuf()->pubsetbuf(buffer, sizeof buffer);
        traceFile.open(dir / "trace.txt", std::ios::out | std::ios::trunc);
        runtime = std::make_unique<rt::Runtime>();
        runtime->device.setPlatform("android");
        runtime->trace.setEcho([this](const std::string& line) { traceFile << line << '\n'; });
        runtime->trace.bound(64, size_t{16} << 20);
        ext::BrindlexProfile profile;
        profile.documents = dir;
        ext::registerBrindlexDesktop(*runtime, profile);
        game::resetAllClassState();
        sdk::Brindlex::GetInstance();
    }
    ~KitWorld() {
        game::resetAllClassState();
        runtime.reset();
        traceFile.close();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // The end of a frame: the trace's mark moves on and its file is flushed.
    void endFrame() {
        runtime->trace.keepFrom(runtime->trace.count());
        traceFile.flush();
    }

    fs::path dir;
    std::string catalogue, wallet, inventory;
    char buffer[1 << 16];
    std::ofstream traceFile;
    std::unique_ptr<rt::Runtime> runtime;
};

void BM_GameDataHelperFromCatalogue(benchmark::State& state) {
    KitWorld world;
    size_t items = 0;
    for (auto _ : state) {
        sdk::helpers::gamedata::BrindlexGameDataHelper helper;
        items = helper.Items ? helper.Items->size() : 0;
        world.endFrame();
    }
    if (items == 0) state.SkipWithError("the catalogue did not read");
    state.counters["document_bytes"] = static_cast<double>(world.catalogue.size());
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_GameDataHelperFromCatalogue)->Unit(benchmark::kMillisecond);

void BM_PlayerDataHelperFromDocuments(benchmark::State& state) {
    KitWorld world;
    size_t items = 0;
    for (auto _ : state) {
        sdk::helpers::playerdata::PlayerDataHelper helper;
        items = helper.Inventory ? helper.Inventory->GetItems().size() + helper.Inventory->GetUniqueItems().size() : 0;
        world.endFrame();
    }
    if (items == 0) state.SkipWithError("the documents did not read");
    state.counters["document_bytes"] = static_cast<double>(world.wallet.size() + world.inventory.size());
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_PlayerDataHelperFromDocuments)->Unit(benchmark::kMillisecond);

// Peers in the same run: the same documents read into the kit's records alone, without the
// facade, the hook, the trace or the log. The difference is what the trace and the log cost.
void BM_CatalogueRecordsOnly(benchmark::State& state) {
    KitWorld world;
    for (auto _ : state) {
        auto data = sdk::data::gamedata::BrindlexGameData::FromJSONString(world.catalogue);
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(BM_CatalogueRecordsOnly)->Unit(benchmark::kMillisecond);

void BM_PlayerRecordsOnly(benchmark::State& state) {
    KitWorld world;
    for (auto _ : state) {
        auto wallet = sdk::data::playerdata::WalletData::FromJSONString(world.wallet);
        auto inventory = sdk::data::playerdata::InventoryData::FromJSONString(world.inventory);
        benchmark::DoNotOptimize(wallet);
        benchmark::DoNotOptimize(inventory);
    }
}
BENCHMARK(BM_PlayerRecordsOnly)->Unit(benchmark::kMillisecond);

// A catalogue with a few secrets in it: keys at the top, nested, and inside a quoted document.
std::string catalogueWithSecrets() {
    std::string text = bench_docs::catalogueText(1u << 20);
    const std::string secrets[] = {
        R"("apiKey":"k-123456",)",
        R"("session":{"refresh_token":"r-abcdef","cookie":["a","b"]},)",
        R"("payload":"{\"idToken\":\"i-987654\",\"n\":1}",)",
    };
    size_t at = 1;
    for (const std::string& s : secrets) {
        text.insert(at, s);
        at = text.find(R"({"id":)", text.size() / 3 + at);
        if (at == std::string::npos) break;
        ++at;
    }
    return text;
}

void BM_MaskSecrets(benchmark::State& state) {
    const std::string text = catalogueWithSecrets();
    std::string masked;
    for (auto _ : state) {
        masked = rt::maskSecrets(text);
        benchmark::DoNotOptimize(masked.data());
    }
    for (const char* secret : {"k-123456", "r-abcdef", "i-987654"})
        if (masked.find(secret) != std::string::npos) state.SkipWithError("a secret was left");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["document_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_MaskSecrets)->Unit(benchmark::kMillisecond);

}  // namespace
