// Reading a generated 1 MB game-data catalogue text into its records.
#include <benchmark/benchmark.h>

#include <string>

#include "runtime/runtime.hpp"
#include "sdk/nativeextensions/sdk/data/gamedata/BrindlexGameData.hpp"

namespace {

std::string catalogueText(size_t targetBytes) {
    std::string items, currencies, bundles, shop;
    for (int c = 0; c < 8; ++c) {
        if (c) currencies += ',';
        currencies += R"({"id":)" + std::to_string(c) + R"(,"name":"currency)" + std::to_string(c) +
                      R"(","initialValue":100,"type":0,"imageUrl":"https://cdn.example/c.png",)"
                      R"("displayName":"Coin","displayDescription":"Spend it","limit":99999})";
    }
    std::string text;
    for (int i = 0; text.size() < targetBytes; ++i) {
        const std::string id = std::to_string(1000 + i);
        if (i) {
            items += ',';
            bundles += ',';
            shop += ',';
        }
        items += R"({"id":)" + id + R"(,"name":"item)" + id + R"(","initialValue":0,"type":2,)"
                 R"("imageUrl":"https://cdn.example/items/)" + id + R"(.png","displayName":"Item )" + id +
                 R"(","displayDescription":"A thing to own","isGacha":)" + (i % 4 == 0 ? "true" : "false") +
                 R"(,"content":[{"id":1,"type":"ITEM","amount":2,"weight":10,"position":0,"imageUrl":"a.png"},)"
                 R"({"id":2,"type":"CURRENCY","amount":50,"weight":5,"position":1,"imageUrl":"b.png"}],)"
                 R"("properties":{"rarity":"rare","power":12.5},"limit":1,"isUnique":false})";
        bundles += R"({"id":)" + id + R"(,"name":"bundle","prices":[{"currencyId":1,"value":250}],)"
                   R"("items":[{"id":)" + id + R"(,"amount":1,"type":"ITEM"}],"imageUrl":"https://cdn.example/b.png",)"
                   R"("displayName":"Bundle","displayDescription":"Good value","properties":{"tag":"sale"}})";
        shop += R"({"name":"tab)" + id + R"(","imageEntries":[{"name":"banner","imageUrl":"t.png"}],)"
                R"("entries":[{"id":)" + id + R"(,"type":"BUNDLE","label":"Best","position":1,)"
                R"("imageEntries":[{"name":"tile","imageUrl":"e.png"}],"properties":{}}],"properties":{}})";
        if (i % 64 == 0) {
            text = R"({"currencies":[)" + currencies + R"(],"items":[)" + items + R"(],"bundles":[)" + bundles +
                   R"(],"shop":[)" + shop + "]}";
        }
    }
    return R"({"currencies":[)" + currencies + R"(],"items":[)" + items + R"(],"bundles":[)" + bundles +
           R"(],"shop":[)" + shop + "]}";
}

void BM_ReadCatalogue(benchmark::State& state) {
    rt::Runtime runtime;
    const std::string text = catalogueText(1u << 20);
    size_t items = 0;
    for (auto _ : state) {
        auto data = sdk::data::gamedata::BrindlexGameData::FromJSONString(text);
        items = data.items ? data.items->size() : 0;
        benchmark::DoNotOptimize(data);
    }
    if (!runtime.log.lines().empty() || items == 0) state.SkipWithError("the catalogue did not read");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_ReadCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {
void BM_ParseCatalogueOnly(benchmark::State& state) {
    const std::string text = catalogueText(1u << 20);
    for (auto _ : state) {
        auto v = rt::json::parse(text);
        benchmark::DoNotOptimize(v);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseCatalogueOnly)->Unit(benchmark::kMillisecond);
}  // namespace
