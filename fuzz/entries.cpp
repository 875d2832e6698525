/*
 * Feeds one input at a time to the program's readers and aborts when a property that must hold is
 * broken. Most properties are round trips: the first pass may normalise the input, so the
 * comparison starts from the program's own output. The entry functions are listed in the table
 * behind targets(), which also gives their seeds, and target() finds one by name. The kit and
 * record entries share a scratch folder made on first use, and the game starts share one
 * catalogue. State left by one input has to be cleared before the next, because a single process
 * runs many.
 */
#include "fuzz/entries.hpp"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <memory>
#include <set>
#include <sstream>

#include "app/scenario.hpp"
#include "game/ClassState.hpp"
#include "game/game55_Final.hpp"
#include "runtime/catalogue.hpp"
#include "runtime/json.hpp"
#include "runtime/log.hpp"
#include "runtime/pattern.hpp"
#include "runtime/runtime.hpp"
#include "sdk/nativeextensions/sdk/data/ErrorData.hpp"
#include "sdk/nativeextensions/sdk/data/dailybonus/BrindlexDailyBonus.hpp"
#include "sdk/nativeextensions/sdk/data/gamedata/BrindlexGameData.hpp"
#include "sdk/nativeextensions/sdk/data/gamestate/OtherUsersGameStateData.hpp"
#include "sdk/nativeextensions/sdk/data/imageloading/ImageContextData.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/InventoryData.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/PlayerDataUpdatedData.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/WalletData.hpp"
#include "sdk/nativeextensions/sdk/data/rewards/AdvertisementRewardData.hpp"
#include "sdk/nativeextensions/sdk/data/tieredevents/TieredEvent.hpp"
#include "sdk/nativeextensions/sdk/data/userdata/MergeConflictData.hpp"
#include "sdk/nativeextensions/sdk/helpers/promotions/BrindlexPromotionData.hpp"
#include "sdk/nativeextensions/sdk/helpers/utils/JSONHelper.hpp"

namespace fuzz {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void broken(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

// The message is put together only on failure, and the detail is cut to its first 400 bytes so
// that a large input does not flood the output.
void check(bool ok, const char* what, std::string_view detail = {}) {
    if (!ok) broken(std::string(what) + (detail.empty() ? "" : ": " + std::string(detail.substr(0, 400))));
}

// A folder of this process, removed at exit.
const fs::path& scratch() {
    static const fs::path dir = [] {
        std::string templ = (fs::temp_directory_path() / "gnarl-fuzz-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so the path is known only after this
        // call and templ has to be a writable string.
        if (::mkdtemp(templ.data()) == nullptr) broken("no scratch folder");
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(scratch(), ec);
        });
        return fs::path(templ);
    }();
    return dir;
}

// A quiet runtime for the kit's readers, whose log lines would otherwise pile up.
rt::Runtime& quietRuntime() {
    // One runtime serves every kit input; it is held by pointer and not deleted here.
    static rt::Runtime* runtime = [] {
        rt::RuntimeOptions o;
        o.dataDir = scratch() / "kit";
        auto* r = new rt::Runtime(o);
        r->log.setStderr(false);
        return r;
    }();
    // Emptied on each call, since the same log and trace would otherwise grow with every input.
    runtime->log.clear();
    runtime->trace.clear();
    return *runtime;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a record wrote reads back as the same record. A record that reads some fields under
// other keys than it writes them (the native half's spellings) loses those on the way back:
// the text it writes then settles after one read back.
template <class R, bool kKeysRoundTrip = true>
void readRecordAs(const std::string& text) {
    // The input itself is not compared, as it may hold unknown fields or other spacing. The first
    // write sets the baseline.
    R first = R::FromJSONString(text);
    rt::json::Value written = sdk::data::toJSONValue(first);
    check(written.isObject(), "a record is written as an object");
    std::string once = rt::json::write(written);
    auto reread = rt::json::parse(once);
    check(reread.value.has_value(), "a written record reads as JSON", once);
    // For a record whose keys differ between reading and writing, the second write becomes the
    // baseline, so the check below compares the second write with the third instead of the first
    // with the second.
    if (!kKeysRoundTrip) once = rt::json::write(sdk::data::toJSONValue(R::FromJSONString(once)));
    R again = R::FromJSONString(once);
    check(rt::json::write(sdk::data::toJSONValue(again)) == once, "a written record reads back the same", once);
}

using RecordReader = void (*)(const std::string&);

// The position in this list is the number that the first byte of a kit input selects. The seeds in
// targets() rely on it: \x05 has to stay TieredEvent. A reader inserted in the middle shifts the
// later ones and changes what stored inputs test.
constexpr RecordReader kRecordReaders[] = {
    readRecordAs<sdk::data::gamedata::BrindlexGameData>,
    readRecordAs<sdk::data::ErrorData>,
    readRecordAs<sdk::data::playerdata::WalletData>,
    readRecordAs<sdk::data::playerdata::InventoryData>,
    readRecordAs<sdk::data::playerdata::PlayerDataUpdatedData>,
    readRecordAs<sdk::data::tieredevents::TieredEvent>,
    readRecordAs<sdk::data::dailybonus::BrindlexDailyBonus>,
    readRecordAs<sdk::data::userdata::MergeConflictData>,
    readRecordAs<sdk::data::gamestate::OtherUsersGameStateData>,
    readRecordAs<sdk::helpers::promotions::BrindlexPromotionData, false>,  // reads "hasSplashscreen", "priceOverride"
    readRecordAs<sdk::data::rewards::AdvertisementRewardData>,
    readRecordAs<sdk::data::imageloading::ImageContextData>,
};

// The lines are views into the text, which must outlive them. "a\n\nb" gives "a", "" and "b",
// while a newline at the end adds no empty line. Text after the first `most` lines is dropped.
std::vector<std::string_view> splitLines(std::string_view text, size_t most) {
    std::vector<std::string_view> lines;
    while (!text.empty() && lines.size() < most) {
        size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

// The game's catalogue, read once, for the document object.
const rt::Catalogue& gameCatalogue() {
    // Startup reads the assets once; each start of the game then works on its own copy.
    static const rt::Catalogue catalogue = [] {
        rt::Catalogue c;
        c.loadDirectory(fs::path(GNARL_SOURCE_DIR) / "assets");
        return c;
    }();
    return catalogue;
}

// Starts the game over the data folder, saves and stops; returns the saved record's bytes.
std::string startAndSave(const fs::path& data) {
    {
        rt::RuntimeOptions o;
        o.dataDir = data;
        rt::Runtime runtime(o);
        runtime.catalogue = gameCatalogue();
        runtime.log.setStderr(false);
        runtime.device.setPlatform("ios");
        // Platform, date and random seed are the same on each start, so that the two runs record()
        // compares begin under equal conditions.
        runtime.clock.setDate("2026-10-01");
        runtime.random.reseed(7);
        {
            // The scopes set the order: the document goes first, then the class state is reset,
            // then the runtime ends, and only after that is the file read.
            game::game55_Final doc;
            doc.SOHRANENIE();
        }
        game::resetAllClassState();
    }
    return readAll(data / (std::string(game::game55_Final::RECORD) + ".json"));
}

// A record as the game writes it after some play, with two reserved entries and one beyond them.
std::string fullRecord() {
    std::string info = "5,996,false";
    // Three values are already in the text, so the loop starts at 3 and adds 0, 1, 2, 0 and so on
    // until the list has INFO_SIZE entries. The three entries appended below come after those.
    for (int32_t i = 3; i < game::game55_Final::INFO_SIZE; ++i) info += "," + std::to_string(i % 3);
    return R"({"info":[)" + info + R"(,"r1",{"k":[1]},null],"vaucher":true})";
}

}  // namespace

void json(std::string_view input) {
    auto first = rt::json::parse(input);
    if (!first) {
        // The offset may equal the size, as when the input ends too early.
        check(first.error.offset <= input.size(), "an error offset inside the input");
        return;
    }
    // Compared from the first written text on, because the input may use spacing or spellings that
    // the writer does not keep.
    const std::string once = rt::json::write(*first.value);
    auto second = rt::json::parse(once);
    check(second.value.has_value(), "what the writer wrote reads back", once);
    check(rt::json::write(*second.value) == once, "writing what was read back gives the same text", once);
}

void kit(std::string_view input) {
    // Called for its effect: the runtime exists and its log and trace are empty before the readers
    // run.
    quietRuntime();
    std::optional<std::string> text;
    // Empty input leaves the text absent, while a single byte gives a text that is present but
    // empty, so the decoder sees both cases.
    if (!input.empty()) text = std::string(input.substr(1));
    auto decoded = sdk::helpers::utils::JSONHelper::JsonDecodeString(text);
    if (decoded && text && !text->empty())
        check(rt::json::parse(*text) || decoded->isObject(), "a malformed text decodes as an object");
    if (input.empty()) return;
    // The text is always set here, as empty input has returned. Every byte value picks a reader:
    // byte 14 gives 14 % 12 = 2, the WalletData reader.
    kRecordReaders[static_cast<unsigned char>(input[0]) % std::size(kRecordReaders)](*text);
}

void scenario(std::string_view input) {
    // The limit bounds the work below: 32 lines yield at most 64 patterns, one from a command and
    // one from the whole line, each matched against up to 32 lines.
    const auto lines = splitLines(input, 32);
    std::vector<rt::Pattern> patterns;
    for (size_t i = 0; i < lines.size(); ++i) {
        app::ParsedLine p = app::parseLine(lines[i], static_cast<int>(i + 1));
        check(p.error.empty() || !p.command, "a refused line gives no command", lines[i]);
        if (p.command && p.command->pattern) patterns.push_back(*p.command->pattern);
        // Each line taken whole as a pattern too, as `wait` would.
        std::string error;
        if (auto whole = rt::Pattern::compile(lines[i], error)) patterns.push_back(*whole);
        else check(!error.empty(), "a refused pattern says why", lines[i]);
    }
    for (const rt::Pattern& p : patterns) {
        // Plain text must mean what RE2 would make of it: the metacharacter set is complete.
        std::string error;
        std::optional<rt::Pattern> asRegular;
        // The group leaves the meaning unchanged but adds metacharacters, so the same text is
        // compiled as a regular expression and gives a second opinion.
        if (p.plain()) asRegular = rt::Pattern::compile("(?:" + p.text() + ")", error);
        for (std::string_view line : lines) {
            // Run for patterns that are not plain too, where there is nothing to compare but the
            // match itself is still exercised.
            bool found = p.matches(line);
            if (asRegular) check(found == asRegular->matches(line), "plain text matches as RE2 reads it", p.text());
        }
    }
}

void catalogue(std::string_view input) {
    rt::Catalogue cat;
    // A CatalogueError is an accepted outcome as long as it names the file and the fault. Other
    // exceptions are not caught here and end the run.
    try {
        cat.loadText(input, "fuzz.json");
        cat.finish();
    } catch (const rt::CatalogueError& e) {
        check(e.file == "fuzz.json", "a refusal names the file", e.what());
        check(!e.fault.empty(), "a refusal names the fault", e.what());
        return;
    }
    // Actions the game would define, as no-ops, so that making clips stays quiet.
    std::set<std::string> defined;
    for (const std::string& name : cat.symbolNames())
        for (const auto& [frame, actions] : cat.symbol(name)->actions)
            for (const std::string& a : actions)
                if (!rt::FrameActions::has(a) && defined.insert(a).second) rt::FrameActions::define(a, [](rt::Clip&) {});
    for (const std::string& name : cat.symbolNames()) {
        rt::ClipPtr clip = cat.make(name);
        check(clip && clip->symbolName() == name, "a made clip is of its symbol", name);
    }
    // The action table outlives this call; names left in it would count as known for the next
    // input.
    for (const std::string& a : defined) rt::FrameActions::undefine(a);
}

void record(std::string_view input) {
    const fs::path data = scratch() / "record";
    std::error_code ec;
    // Files of the previous input must go: a record it had moved aside would otherwise be compared
    // with this input below. The error code keeps a failed removal from throwing.
    fs::remove_all(data, ec);
    fs::create_directories(data);
    const std::string name = std::string(game::game55_Final::RECORD) + ".json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game opens it.
    std::ofstream(data / name, std::ios::binary).write(input.data(), static_cast<std::streamsize>(input.size()));

    const std::string saved = startAndSave(data);
    // A file the store could not take is kept aside whole: nothing of it is lost.
    for (const auto& e : fs::directory_iterator(data)) {
        const std::string file = e.path().filename().string();
        // rfind with position 0 tests for a prefix, so only names that begin with the record's
        // name and ".corrupt-" match.
        if (file.rfind(std::string(game::game55_Final::RECORD) + ".corrupt-", 0) == 0)
            check(readAll(e.path()) == input, "a record moved aside keeps its bytes", file);
    }
    auto parsed = rt::json::parse(saved);
    check(parsed.value && parsed.value->isObject(), "the saved record is a JSON object", saved);
    auto info = parsed.value->get("info");
    // A longer list is allowed, as entries beyond INFO_SIZE may be kept; fullRecord() has three of
    // them.
    check(info && info->isArray() && info->size() >= static_cast<size_t>(game::game55_Final::INFO_SIZE),
          "the saved record holds the whole list", saved);
    // What the game saved, it reads and saves again as it was.
    check(startAndSave(data) == saved, "a saved record is saved again unchanged", saved);
}

void mask(std::string_view input) {
    const std::string once = rt::maskSecrets(input);
    check(rt::maskSecrets(once) == once, "masking twice changes nothing", input);

    // A secret of letters and digits from the input, planted under each key form.
    std::string secret = "Zq7";
    // Only letters and digits are taken, so the secret needs no escaping in any of the forms and a
    // plain search can find it. "ab-12" gives "Zq7ab12"; growth stops at 40 characters.
    for (char c : input)
        if (((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) && secret.size() < 40) secret += c;
    // With the three fixed characters, the input has to supply at least nine; shorter ones end
    // after the check above.
    if (secret.size() < 12) return;
    // Each form holds exactly one @, the place where the secret goes.
    const std::string forms[] = {
        R"({"token":"@"})",        R"({"a":[{"password":"@","n":1}]})", R"(ffiX("{\"idToken\":\"@\"}"))",
        "password=@&next=1",       "clientSecret: @",                   "open https://h.example/p?token=@",
        R"({"authToken" : "@"})",
    };
    for (std::string text : forms) {
        text.replace(text.find('@'), 1, secret);
        check(rt::maskSecrets(text).find(secret) == std::string::npos, "a planted secret survives masking", text);
    }
}

const std::vector<Target>& targets() {
    // Built on first use and kept for the whole run, so pointers to its entries stay valid. The
    // first byte of each kit seed is the index of its record reader; the one for index 0 is built
    // with an explicit length, since a plain literal would end at the zero byte.
    static const std::vector<Target> all = {
        {"json", json, {"tests/data", "assets"}, {".json"}, {"{}", "[1,2.5e3,-0,\"\\u00e9\",null,true]", "{\"a\":{\"b\":[]}}"}},
        {"kit",
         kit,
         {},
         {},
         {std::string("\0", 1) + R"({"currencies":[{"id":1,"name":"c","initialValue":5}],"items":[{"id":2,"content":[{"id":1,"amount":2}]}]})",
          "\x01" R"({"errorCode":3,"errorMessage":"x"})", "\x02" R"({"currencies":[{"id":1,"value":10}]})",
          "\x03" R"({"items":[{"id":1,"amount":2,"uniqueItems":[{"id":"u"}]}]})", "\x05" R"({"id":1,"tiers":[{"id":1}]})",
          "\x06" R"({"days":[{"day":1,"collectibles":[{"id":1,"amount":1}]}]})", "\x07", "\x0bnot json"}},
        {"scenario", scenario, {"scenarios"}, {".gnarl"},
         {"boot platform=ios\nlevel 1\nwait event Level61 Win max 50\nexpect trace ^\\d+ save ZRV7_101$\n"}},
        {"catalogue", catalogue, {"tests/data/catalogue", "tests/data/bad_catalogues", "assets"}, {".json"}, {}},
        {"record",
         record,
         {},
         {},
         {"", "{}", "not json", R"({"info":[5,20,false,0,0,0]})", R"({"info":{"a":1}})", R"({"info":[33,0,true],"vaucher":true})",
          fullRecord()}},
        {"mask",
         mask,
         {},
         {},
         {R"({"token":"abcdefghijkl"})", "password=hunter2hunter2&x=1", "https://h/p?a=1#top", R"(x("{\"idToken\":\"q\"}"))"}},
    };
    return all;
}

namespace {

std::vector<std::string> filesUnder(const fs::path& dir, const std::vector<const char*>& endings) {
    std::vector<fs::path> files;
    std::error_code ec;
    // A missing folder counts as having no files, so a target without stored inputs needs no
    // folder.
    if (!fs::is_directory(dir, ec)) return {};
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        // An empty list of endings accepts every file; otherwise the extension has to match one,
        // dot included.
        bool wanted = endings.empty();
        for (const char* ending : endings) wanted = wanted || e.path().extension() == ending;
        if (wanted) files.push_back(e.path());
    }
    // Directory iteration has no fixed order; sorting keeps the inputs in the same order from run
    // to run.
    std::sort(files.begin(), files.end());
    std::vector<std::string> texts;
    for (const fs::path& f : files) texts.push_back(readAll(f));
    return texts;
}

}  // namespace

std::vector<std::string> seedInputs(const Target& target) {
    // A copy, so adding the files leaves the target's own list as it was.
    std::vector<std::string> inputs = target.seeds;
    for (const char* folder : target.seedFolders)
        for (std::string& text : filesUnder(fs::path(GNARL_SOURCE_DIR) / folder, target.seedEndings))
            inputs.push_back(std::move(text));
    return inputs;
}

std::vector<std::string> foundInputs(const Target& target) {
    return filesUnder(fs::path(GNARL_SOURCE_DIR) / "tests" / "data" / "fuzz" / target.name, {});
}

// Compares by content and returns null for an unknown name, which the caller has to test.
const Target* target(std::string_view name) {
    for (const Target& t : targets())
        if (name == t.name) return &t;
    return nullptr;
}

}  // namespace fuzz
