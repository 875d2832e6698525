/*
 * Turns the command line into DriverOptions, picks walkthrough, run or console, and hands the work
 * to a Driver whose Status becomes the exit code. gnarlMain reads all flags and words first, then
 * checks that they fit the mode, then fills in the folders, and only then builds the Driver, so a
 * usage mistake stops before a data folder is made. Usage mistakes leave through one lambda with
 * code 2, and exceptions from the Driver end in the same code. The scratch folder is declared
 * outside the Driver's block, so it is still there while the Driver shuts down and is removed
 * after it.
 */
#include "app/cli.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/driver.hpp"
#include "runtime/catalogue.hpp"
#include "runtime/device.hpp"
#include "runtime/log.hpp"
#include "runtime/store.hpp"

namespace fs = std::filesystem;

namespace app {

namespace {

// The source tree: GNARL_SOURCE_DIR from the environment, else the one the binary was built from.
fs::path sourceDir() {
    // A variable that is set but empty counts as unset. The quoted name is looked up at run time;
    // the bare one on the next line is a macro fixed at build time.
    if (const char* env = std::getenv("GNARL_SOURCE_DIR"); env && *env) return env;
    return GNARL_SOURCE_DIR;
}

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
struct ScratchFolder {
    fs::path path;
    // Does not throw when the folder cannot be made: path stays empty and the caller has to test
    // it. mkdtemp writes the final name over the six X in place, hence the mutable string.
    ScratchFolder() {
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / "gnarl-walkthrough-XXXXXX").string();
        if (!ec && ::mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    // Errors of the removal go into ec and are ignored, since an exception leaving a destructor
    // would end the program.
    ~ScratchFolder() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
    // Two copies would own the same folder, and the first one destroyed would delete it under the
    // other.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
};

// The trace's categories, for the console's echo.
constexpr const char* kCategories[] = {"boot",  "level",  "input", "event", "sound",    "save",
                                       "open",  "native", "status", "log",  "nativelog"};

// "all", "none", "CAT,CAT" (only these) or "-CAT,-CAT" (all but these): the categories left out.
std::optional<std::vector<std::string>> echoSkipped(std::string_view list, std::string& error) {
    // The result names what is left out, so an empty vector echoes everything, and nullopt means
    // the list was refused with the reason in error. Of the eleven categories, "boot,save" gives
    // the nine others and "-boot,-save" gives those two.
    std::vector<std::string> skipped;
    if (list == "all") return skipped;
    if (list == "none") return std::vector<std::string>(std::begin(kCategories), std::end(kCategories));
    std::vector<std::string> named;
    bool without = false, with = false;
    // Takes one item per turn. In "boot,,save" the middle item is empty, matches no category and
    // is refused; after "boot," nothing is left to read, so a trailing comma passes.
    while (!list.empty()) {
        size_t comma = list.find(',');
        std::string_view item = list.substr(0, comma);
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        const bool minus = !item.empty() && item.front() == '-';
        if (minus) item.remove_prefix(1);
        (minus ? without : with) = true;
        if (std::find(std::begin(kCategories), std::end(kCategories), item) == std::end(kCategories)) {
            std::string known;
            for (const char* c : kCategories) known += std::string(known.empty() ? "" : ", ") + c;
            error = "--echo: unknown trace category '" + std::string(item) + "' (known: " + known + ")";
            return std::nullopt;
        }
        named.emplace_back(item);
    }
    if (without && with) {
        error = "--echo takes the categories to show or, each with '-', those to leave out, not both";
        return std::nullopt;
    }
    if (without) return named;
    // Turns the list to show into the list to skip. Walking the table keeps its order and makes a
    // repeated name harmless: "boot,boot" means the same as "boot".
    for (const char* c : kCategories)
        if (std::find(named.begin(), named.end(), c) == named.end()) skipped.emplace_back(c);
    return skipped;
}

}  // namespace

// The defaults and category names are plain text here, so a change to DriverOptions or kCategories
// has to be repeated by hand.
const char* usageText() {
    return R"(usage: gnarl [run FILE | console] [flags]
  gnarl               play the walkthrough scenario (scenarios/walkthrough.gnarl) and print its summary
  gnarl run FILE      run a scenario file
  gnarl console       boot with the flags below, then read scenario commands from the
                      terminal (type help; boot restarts with other device facts)
flags:
  --assets DIR        asset catalogue folder (default: the source tree's assets)
  --data DIR          local store folder (default: $XDG_DATA_HOME/gnarl or ~/.local/share/gnarl;
                      the walkthrough plays on a fresh temporary folder instead)
  --trace FILE        write the trace to FILE
  --platform P        android, ios or none (default none)
  --lang CODE         system language code (default en)
  --screen WxH        full-screen size in pixels (default 1024x720)
  --date YYYY-MM-DD   fix the calendar date (default: the system clock)
  --seed N            seed of the random numbers (default: from the clock)
  --echo LIST         console only: the trace categories it prints, as all (default), none,
                      CAT,CAT (only these) or -CAT,-CAT (all but these); the trace file keeps all.
                      Categories: boot level input event sound save open native status log nativelog
  --help              this text
Exit codes: 0 ok, 1 a failed expectation, command or save, 2 a refused command, usage,
catalogue or data folder (the console: the worst of its commands).
)";
}

// Flags and words may be mixed, so `gnarl --seed 3 run FILE` equals `gnarl run FILE --seed 3`, and
// a flag given twice keeps its last value.
int gnarlMain(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err) {
    DriverOptions options;
    std::vector<std::string> words;
    // Kept apart from options until the mode is known, because the default data folder depends on
    // it.
    std::optional<fs::path> assets, data;
    std::optional<std::vector<std::string>> skipped;

    auto usage = [&](const std::string& why) {
        err << "gnarl: " << rt::printable(why, true) << "\n" << usageText();
        return 2;
    };

    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Answers as soon as it is reached: an unknown flag before --help is still refused, one
        // after it is not looked at.
        if (a == "--help" || a == "-h") {
            out << usageText();
            return 0;
        }
        if (a.rfind("--", 0) != 0) {
            words.push_back(a);
            continue;
        }
        std::string name = a, value;
        bool inlineValue = false;
        // Splits at the first '=', so `--data=a=b` gives the value a=b.
        if (size_t eq = a.find('='); eq != std::string::npos) {
            name = a.substr(0, eq);
            value = a.substr(eq + 1);
            inlineValue = true;
        }
        static const std::vector<std::string> known = {"--assets", "--data", "--trace", "--platform",
                                                       "--lang",   "--screen", "--date", "--seed", "--echo"};
        bool isKnown = false;
        for (const auto& k : known) isKnown = isKnown || k == name;
        if (!isKnown) return usage("unknown flag " + name);
        if (!inlineValue) {
            // The next argument is consumed as the value whatever it looks like, even when it
            // starts with two dashes.
            if (i + 1 >= argc) return usage(name + " needs a value");
            value = argv[++i];
        }
        if (value.empty()) return usage(name + " needs a value");
        if (name == "--assets") assets = value;
        else if (name == "--data") data = value;
        else if (name == "--trace") options.traceFile = value;
        else if (name == "--echo") {
            std::string error;
            skipped = echoSkipped(value, error);
            if (!skipped) return usage(error);
        }
        else if (name == "--platform") {
            if (value != "android" && value != "ios" && value != "none")
                return usage("--platform must be android, ios or none, got '" + value + "'");
            options.platform = value;
        } else if (name == "--lang") {
            if (!validLanguage(value)) return usage("--lang must be a language code such as en or zh-CN, got '" + value + "'");
            options.language = value;
        } else if (name == "--screen") {
            auto wh = parseScreen(value);
            if (!wh) return usage("--screen must be WxH, got '" + value + "'");
            options.screenWidth = wh->first;
            options.screenHeight = wh->second;
        } else if (name == "--date") {
            rt::Clock scratch;
            if (!scratch.setDate(value)) return usage("--date must be a calendar date YYYY-MM-DD, got '" + value + "'");
            options.date = value;
        } else if (name == "--seed") {
            // The bounds keep the number within 0 and INT64_MAX, so the cast to unsigned below
            // does not change it.
            auto n = parseInteger(value, 0, INT64_MAX);
            if (!n) return usage("--seed must be a whole number, got '" + value + "'");
            options.seed = static_cast<uint64_t>(*n);
        }
    }

    enum class Mode { Walkthrough, Run, Console } mode = Mode::Walkthrough;
    fs::path file;
    if (!words.empty()) {
        if (words[0] == "run") {
            if (words.size() != 2) return usage("run needs one scenario file");
            mode = Mode::Run;
            file = words[1];
        } else if (words[0] == "console") {
            if (words.size() != 1) return usage("console takes no arguments");
            mode = Mode::Console;
        } else {
            return usage("unknown command '" + words[0] + "'");
        }
    }
    // Can only be judged once the whole line is read, since --echo may stand before the word
    // console.
    if (skipped && mode != Mode::Console) return usage("--echo is for the console only");
    if (mode == Mode::Walkthrough) file = sourceDir() / "scenarios" / "walkthrough.gnarl";
    options.assets = assets ? *assets : sourceDir() / "assets";
    // The walkthrough clears the progress it plays over: without --data it plays on a folder of
    // its own, so a player's saved game is never touched by the demonstration.
    std::optional<ScratchFolder> scratch;
    if (!data && mode == Mode::Walkthrough) {
        scratch.emplace();
        // An empty dataDir would pass the Driver's folder check unexamined, so the run has to stop
        // here.
        if (scratch->path.empty()) {
            err << "gnarl: no temporary data folder can be made\n";
            return 2;
        }
    }
    options.dataDir = data ? *data : scratch ? scratch->path : rt::LocalStore::defaultDir();
    options.echoTrace = mode == Mode::Console;
    options.notes = mode == Mode::Console;
    if (skipped) options.echoSkipped = *skipped;

    try {
        Driver driver(options, out, err);
        Status s = Status::Ok;
        if (mode == Mode::Console) {
            out << "gnarl console: booting with the command line's device facts (boot restarts with\n"
                   "others); type help for the commands, quit to leave.\n";
            // The app starts as a player's would, so the first tree already shows the game.
            s = driver.execute(*parseLine("boot", 0).command, "console");
            // Piped input is repeated after the prompt so the transcript reads as typed.
            bool typed = &in == &std::cin && ::isatty(STDIN_FILENO);
            // std::max keeps the worse of the boot and the console, which relies on Status being
            // ordered Ok, Failed, Refused as the exit codes 0, 1, 2 are.
            s = std::max(s, driver.console(in, !typed));
        } else {
            s = driver.runFile(file);
        }
        // A save that failed lost the player's progress: the run did not end well.
        if (s == Status::Ok && driver.failedSaves() > 0) s = Status::Failed;
        // A file refused whole, or one that could not be read, has nothing to sum up.
        if (driver.commandsRun() > 0) out << driver.summary();
        return static_cast<int>(s);
    } catch (const rt::CatalogueError& e) {
        // This handler stands before the one for std::exception because handlers are tried in
        // order, and the general one would hide that the catalogue was the cause.
        err << "gnarl: the asset catalogue is refused: " << rt::printable(e.what(), true) << "\n";
        return 2;
    } catch (const std::exception& e) {
        err << "gnarl: " << rt::printable(e.what(), true) << "\n";
        return 2;
    }
}

}  // namespace app
