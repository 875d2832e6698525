// Reader and writer throughput on a generated game-data catalogue of about 1 MB.
#include "runtime/json.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using rt::json::Value;

// Small deterministic generator, so every run measures the same document.
struct Lcg {
    uint64_t state = 0x9E3779B97F4A7C15u;
    uint32_t next() {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<uint32_t>(state >> 33);
    }
    uint32_t below(uint32_t n) { return next() % n; }
};

const char* const kWords[] = {"rusty", "sword", "amber", "potion", "of", "the", "old", "king", "shield", "bright",
                              "épée", "moss", "lantern", "copper", "key", "cat", "whisker", "trap", "glue", "feather"};
const char* const kCategories[] = {"weapon", "armour", "consumable", "key", "material", "prank"};
const char* const kTags[] = {"rare", "metal", "quest", "stackable", "fragile", "shiny", "cursed", "organic"};

std::string words(Lcg& rng, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        if (i) s += ' ';
        s += kWords[rng.below(std::size(kWords))];
    }
    return s;
}

Value makeItem(Lcg& rng, int id) {
    Value item = Value::object();
    item.set("id", id);
    item.set("name", words(rng, 2 + static_cast<int>(rng.below(2))));
    item.set("category", kCategories[rng.below(std::size(kCategories))]);
    item.set("price", static_cast<double>(rng.below(100000)) / 100.0);
    item.set("weight", static_cast<double>(rng.below(5000)) / 8.0);
    item.set("stackable", rng.below(2) == 0);
    item.set("icon", Value());
    Value tags = Value::array();
    for (uint32_t i = 0, n = rng.below(4); i < n; ++i) tags.push(kTags[rng.below(std::size(kTags))]);
    item.set("tags", tags);
    Value props = Value::object();
    props.set("damage", static_cast<int>(rng.below(200)));
    props.set("speed", 0.5 + static_cast<double>(rng.below(1000)) / 997.0);
    props.set("rarity", rng.below(10) == 0 ? "legendary" : "common");
    props.set("description", "\"" + words(rng, 8) + "\"\n" + words(rng, 6) + ".");
    item.set("properties", props);
    Value recipe = Value::array();
    for (uint32_t i = 0, n = rng.below(4); i < n; ++i) {
        Value part = Value::object();
        part.set("item", static_cast<int>(1000 + rng.below(4000)));
        part.set("count", static_cast<int>(1 + rng.below(5)));
        recipe.push(part);
    }
    item.set("recipe", recipe);
    Value pos = Value::array();
    pos.push(static_cast<int>(rng.below(1024)));
    pos.push(static_cast<int>(rng.below(720)));
    item.set("position", pos);
    return item;
}

// Items until the written document reaches about 1 MB, plus an id index keyed by name.
const std::string& catalogueText() {
    static const std::string text = [] {
        Lcg rng;
        Value doc = Value::object();
        doc.set("version", 3);
        doc.set("title", "catalogue");
        Value items = Value::array();
        Value byName = Value::object();
        doc.set("items", items);
        doc.set("byName", byName);
        size_t approx = 0;
        for (int id = 1000; approx < 1000000; ++id) {
            Value item = makeItem(rng, id);
            approx += rt::json::write(item).size() + 20;
            byName.set("item-" + std::to_string(id), id);
            items.push(std::move(item));
        }
        return rt::json::write(doc);
    }();
    return text;
}

void BM_Parse(benchmark::State& state) {
    const std::string& text = catalogueText();
    for (auto _ : state) {
        auto r = rt::json::parse(text);
        if (!r) state.SkipWithError(r.error.message.c_str());
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["doc_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_Parse)->Unit(benchmark::kMillisecond);

void BM_Write(benchmark::State& state) {
    const std::string& text = catalogueText();
    const Value doc = *rt::json::parse(text).value;
    size_t written = 0;
    for (auto _ : state) {
        std::string out = rt::json::write(doc);
        written = out.size();
        benchmark::DoNotOptimize(out);
    }
    if (written != text.size()) state.SkipWithError("written text differs in size from the input");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(written));
}
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond);

}  // namespace
namespace {

// Parse alone: results are freed outside the timed region, every 20 documents.
void BM_ParseKeep(benchmark::State& state) {
    const std::string& text = catalogueText();
    std::vector<rt::json::ParseResult> keep;
    keep.reserve(20);
    for (auto _ : state) {
        keep.push_back(rt::json::parse(text));
        if (keep.size() == 20) {
            state.PauseTiming();
            keep.clear();
            state.ResumeTiming();
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseKeep)->Unit(benchmark::kMillisecond);

}  // namespace
