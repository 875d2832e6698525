// Reader and writer side by side with the DOM readers of simdjson and RapidJSON, on the same
// generated documents: BM_Parse/<document>/<library> (each result freed outside the timing, or
// the library's reused document), BM_ParseAndFree/... and BM_Write/..., all in MB/s of the
// document's text. gnarl's parse cases print the arena's bytes and their ratio to the text.
#include "runtime/json.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/documents.hpp"

#if GNARL_PEER_SIMDJSON
#include <simdjson.h>
#endif
#if GNARL_PEER_RAPIDJSON
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#endif

namespace {

using rt::json::Value;

// Small deterministic generator, so every run measures the same documents.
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

// A game-data catalogue: items until the text reaches about `bytes`, plus an id index by name.
std::string catalogue(size_t bytes) {
    Lcg rng;
    Value doc = Value::object();
    doc.set("version", 3);
    doc.set("title", "catalogue");
    Value items = Value::array();
    Value byName = Value::object();
    doc.set("items", items);
    doc.set("byName", byName);
    size_t approx = 0;
    for (int id = 1000; approx < bytes; ++id) {
        Value item = makeItem(rng, id);
        approx += rt::json::write(item).size() + 20;
        byName.set("item-" + std::to_string(id), id);
        items.push(std::move(item));
    }
    return rt::json::write(doc);
}

// Frames of an animation track: mostly reals of every size, some integers.
std::string numbers(size_t bytes) {
    Lcg rng;
    std::string s = "{\"track\":[";
    for (int frame = 0; s.size() < bytes; ++frame) {
        if (frame) s += ',';
        Value f = Value::array();
        f.push(frame);
        f.push(static_cast<double>(rng.below(1000000)) / 1000.0 - 500.0);
        f.push(static_cast<double>(rng.next()) / static_cast<double>(rng.next() | 1));
        f.push(static_cast<double>(rng.below(100)) * 1e-9);
        f.push(static_cast<double>(rng.next()) * 1e12);
        f.push(static_cast<int>(rng.below(65536)) - 32768);
        f.push(static_cast<double>(rng.below(1000)) / 8.0);
        s += rt::json::write(f);
    }
    return s + "]}";
}

// Localised texts with quotes, line breaks, tabs, escaped and plain non-ASCII letters.
std::string strings(size_t bytes) {
    const char* const pieces[] = {"Press the \\\"big\\\" button", "\\n", "\\t", " \\\\ ", "Кот спит на ковре",
                                  "猫がいたずらを", " caf\\u00e9 ", " \\ud83d\\ude00 ", "ünter the mat", "</tag>",
                                  " and then run away quickly before anyone notices "};
    Lcg rng;
    std::string s = "[";
    for (int i = 0; s.size() < bytes; ++i) {
        if (i) s += ',';
        s += "{\"key\":\"text." + std::to_string(i) + "\",\"value\":\"";
        for (uint32_t k = 0, n = 4 + rng.below(12); k < n; ++k) s += pieces[rng.below(std::size(pieces))];
        s += "\"}";
    }
    return s + "]";
}

struct Document {
    const char* name;
    std::string (*make)();
};

const Document kDocuments[] = {
    {"catalogue-1MB", [] { return catalogue(1000000); }},
    {"catalogue-20MB", [] { return catalogue(20000000); }},
    {"numbers-5MB", [] { return numbers(5000000); }},
    {"strings-5MB", [] { return strings(5000000); }},
    {"kit-catalogue", [] { return bench_docs::catalogueText(1u << 20); }},
};

const std::string& text(size_t doc) {
    static std::unique_ptr<std::string> made[std::size(kDocuments)];
    if (!made[doc]) made[doc] = std::make_unique<std::string>(kDocuments[doc].make());
    return *made[doc];
}

void bytes(benchmark::State& state, size_t n) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(n));
    state.counters["doc_bytes"] = static_cast<double>(n);
}

// Each result is freed outside the timing, so the next read finds the memory warm, as a
// reused simdjson parser does.
template <class Result, class Parse>
void parseKeeping(benchmark::State& state, size_t n, Parse parse) {
    for (auto _ : state) {
        Result r = parse();
        benchmark::DoNotOptimize(r);
        state.PauseTiming();
        r = Result();
        state.ResumeTiming();
    }
    bytes(state, n);
}

void gnarlParse(benchmark::State& state, size_t doc) {
    const std::string& t = text(doc);
    const rt::json::ParseResult once = rt::json::parse(t);
    if (!once) return state.SkipWithError(once.error.message.c_str());
    parseKeeping<rt::json::ParseResult>(state, t.size(), [&] { return rt::json::parse(t); });
    const size_t arena = rt::json::arenaBytes(*once.value);
    state.counters["arena_bytes"] = static_cast<double>(arena);
    state.counters["mem_ratio"] = static_cast<double>(arena) / static_cast<double>(t.size());
}

void gnarlParseAndFree(benchmark::State& state, size_t doc) {
    const std::string& t = text(doc);
    for (auto _ : state) {
        rt::json::ParseResult r = rt::json::parse(t);
        if (!r) return state.SkipWithError(r.error.message.c_str());
        benchmark::DoNotOptimize(r);
    }
    bytes(state, t.size());
}

void gnarlWrite(benchmark::State& state, size_t doc) {
    const std::string& t = text(doc);
    const Value v = *rt::json::parse(t).value;
    for (auto _ : state) {
        std::string out = rt::json::write(v);
        benchmark::DoNotOptimize(out);
    }
    bytes(state, t.size());
}

#if GNARL_PEER_SIMDJSON
void simdjsonParse(benchmark::State& state, size_t doc) {
    const simdjson::padded_string t(text(doc));
    simdjson::dom::parser parser;  // reused, as the library is meant to be used
    for (auto _ : state) {
        simdjson::dom::element e;
        if (parser.parse(t).get(e)) return state.SkipWithError("simdjson refused the document");
        benchmark::DoNotOptimize(e);
    }
    bytes(state, t.size());
}

void simdjsonParseAndFree(benchmark::State& state, size_t doc) {
    const simdjson::padded_string t(text(doc));
    for (auto _ : state) {
        simdjson::dom::parser parser;
        simdjson::dom::element e;
        if (parser.parse(t).get(e)) return state.SkipWithError("simdjson refused the document");
        benchmark::DoNotOptimize(e);
    }
    bytes(state, t.size());
}

void simdjsonWrite(benchmark::State& state, size_t doc) {
    const simdjson::padded_string t(text(doc));
    simdjson::dom::parser parser;
    simdjson::dom::element e;
    if (parser.parse(t).get(e)) return state.SkipWithError("simdjson refused the document");
    for (auto _ : state) {
        std::string out = simdjson::to_string(e);
        benchmark::DoNotOptimize(out);
    }
    bytes(state, t.size());
}
#endif

#if GNARL_PEER_RAPIDJSON
void rapidjsonParse(benchmark::State& state, size_t doc) {
    const std::string& t = text(doc);
    parseKeeping<std::unique_ptr<rapidjson::Document>>(state, t.size(), [&] {
        auto d = std::make_unique<rapidjson::Document>();
        d->Parse(t.data(), t.size());
        if (d->HasParseError()) state.SkipWithError("RapidJSON refused the document");
        return d;
    });
}

void rapidjsonParseAndFree(benchmark::State& state, size_t doc) {
    const std::string& t = text(doc);
    for (auto _ : state) {
        rapidjson::Document d;
        d.Parse(t.data(), t.size());
        if (d.HasParseError()) return state.SkipWithError("RapidJSON refused the document");
        benchmark::DoNotOptimize(d);
    }
    bytes(state, t.size());
}

void rapidjsonWrite(benchmark::State& state, size_t doc) {
    const std::string& t = text(doc);
    rapidjson::Document d;
    d.Parse(t.data(), t.size());
    for (auto _ : state) {
        rapidjson::StringBuffer out;
        rapidjson::Writer<rapidjson::StringBuffer> w(out);
        d.Accept(w);
        benchmark::DoNotOptimize(out.GetString());
    }
    bytes(state, t.size());
}
#endif

struct Library {
    const char* name;
    void (*parse)(benchmark::State&, size_t);
    void (*parseAndFree)(benchmark::State&, size_t);
    void (*write)(benchmark::State&, size_t);
};

const Library kLibraries[] = {
    {"gnarl", gnarlParse, gnarlParseAndFree, gnarlWrite},
#if GNARL_PEER_SIMDJSON
    {"simdjson", simdjsonParse, simdjsonParseAndFree, simdjsonWrite},
#endif
#if GNARL_PEER_RAPIDJSON
    {"rapidjson", rapidjsonParse, rapidjsonParseAndFree, rapidjsonWrite},
#endif
};

// Cases by operation, then document, then library, so that each ratio reads off adjacent lines.
const int kRegistered = [] {
    const struct {
        const char* op;
        void (*Library::*fn)(benchmark::State&, size_t);
    } ops[] = {{"BM_Parse", &Library::parse}, {"BM_ParseAndFree", &Library::parseAndFree}, {"BM_Write", &Library::write}};
    for (const auto& op : ops)
        for (size_t d = 0; d < std::size(kDocuments); ++d)
            for (const Library& lib : kLibraries) {
                const std::string name = std::string(op.op) + "/" + kDocuments[d].name + "/" + lib.name;
                auto fn = lib.*op.fn;
                benchmark::RegisterBenchmark(name.c_str(), [fn, d](benchmark::State& s) { fn(s, d); })
                    ->Unit(benchmark::kMillisecond);
            }
    return 0;
}();

}  // namespace
