// The scenario driver: owns a runtime, runs scenario commands against it frame by frame, checks
// expectations against the display tree, the saved records, the game state and the trace, and
// keeps the summary of the levels played.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/scenario.hpp"
#include "runtime/runtime.hpp"

namespace game {
class LevelSession;
class game55_Final;
}
namespace ext {
struct BrindlexProfile;
}

namespace app {

struct DriverOptions {
    std::filesystem::path assets;    // catalogue folder
    std::filesystem::path dataDir;   // local store folder
    std::filesystem::path traceFile; // empty: no trace file
    // Defaults of `boot`, from the command line; a boot option overrides them.
    std::string platform = "none";
    std::string language = "en";
    int32_t screenWidth = 1024;
    int32_t screenHeight = 720;
    std::string date;      // empty: the system clock
    std::optional<uint64_t> seed;  // none: seeded from the clock
    bool echoTrace = false;  // print trace lines as they are made (the console)
};

// Exit codes of a run.
enum class Status { Ok = 0, Failed = 1, Refused = 2 };

struct LevelPlay {
    int32_t position = 0;
    std::string level;             // the level's class name, when known
    std::optional<std::string> result;  // "Win" or "Loose"
    int32_t frame = 0;             // the level's frame of the result (a level played alone)
    std::optional<int32_t> score;  // the level score of a win in the game
    bool byGame = false;           // built by the game (its menus or the screen between levels)
};

class Driver {
public:
    // Makes the runtime at once, so a bad catalogue is refused before any command
    // (rt::CatalogueError propagates).
    Driver(DriverOptions options, std::ostream& out, std::ostream& err);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Runs a scenario file: every line is parsed first (a bad line refuses the whole file),
    // then the commands run until the first that fails. Messages name the file and the line.
    Status runFile(const std::filesystem::path& file);
    // Runs scenario text; `name` stands for the file in messages.
    Status runText(const std::string& text, const std::string& name);
    // Reads commands from `in` until its end or quit, printing the prompt before each; a failed
    // or refused command is reported and the console goes on. `echo` repeats each line after
    // the prompt, for input that is not typed at a terminal.
    Status console(std::istream& in, bool echo = false);

    // One command; a failure or refusal is written to err, naming `file` and the line.
    Status execute(const Command& cmd, const std::string& file);
    // Runs one frame: pending deliveries, then the tick (only the deliveries at frame rate 0).
    void step();

    rt::Runtime& runtime() { return *runtime_; }
    game::LevelSession* session() { return session_.get(); }
    // The document object of the last boot, or null before any boot.
    game::game55_Final* game() { return doc_.get(); }
    // The levels played alone (level P) and in the game, in the order they were built.
    const std::vector<LevelPlay>& plays();
    // Each level played, its result and score (or frame, for a level played alone), and the totals.
    std::string summary();
    bool quitRequested() const { return quit_; }
    // Saves that left the game's values unsaved, over every boot of the run.
    int failedSaves() const;

private:
    struct Fault {
        Status status;
        std::string message;
    };
    using Result = std::optional<Fault>;

    // A fresh runtime (the app started anew) with the kit's desktop stand-in on this profile.
    void makeRuntime(const ext::BrindlexProfile& kit);
    Result boot(const Command& cmd);
    Result level(const Command& cmd);
    Result pointer(const Command& cmd);
    Result overlayButton(const Command& cmd);
    Result drag(const Command& cmd);
    Result wait(const Command& cmd);
    Result expectFrame(const Command& cmd);
    Result expectText(const Command& cmd);
    Result expectSaved(const Command& cmd);
    Result expectState(const Command& cmd);
    Result expectTrace(const Command& cmd);
    Result expectReport(const Command& cmd);
    Result tree(const Command& cmd);

    // The object a path names: a clip of the symbol named by the first part (then the children
    // the rest names), or a path of names from the root.
    rt::DisplayObject* find(const std::string& path, std::string& error);
    // The stage point at the centre of the object's shape.
    std::optional<rt::Point> centreOf(rt::DisplayObject& o) const;
    // Resolves a target to a stage point; checks, when `hit` is set, that the object is what a
    // press there reaches.
    Result locate(const Target& t, bool hit, rt::Point& p);
    void syncPlays();
    void traceLine(const std::string& line);
    void flushTrace();
    // Where expect trace and wait look from; the trace may forget what lies before it.
    void setMark(size_t mark);
    void stepFrame();

    // Kept in memory past the mark: the last lines before it (for messages) and at most this
    // much text (a run that never expects anything does not grow without end).
    static constexpr size_t kTraceRecentLines = 64;
    static constexpr size_t kTraceKeptBytes = size_t{16} << 20;

    DriverOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    std::unique_ptr<std::ofstream> traceFile_;
    char traceBuffer_[1 << 16];
    rt::Catalogue catalogue_;
    std::unique_ptr<rt::Runtime> runtime_;
    std::unique_ptr<game::LevelSession> session_;
    std::unique_ptr<game::game55_Final> doc_;
    std::vector<LevelPlay> plays_;
    std::vector<size_t> gamePlays_;       // entry of plays_ of each play of doc_
    std::optional<size_t> sessionPlay_;   // entry of plays_ of the level played alone
    size_t traceMark_ = 0;  // expect trace and wait look from here
    bool quit_ = false;
    int failedSavesBefore_ = 0;          // of the runtimes of earlier boots
    std::set<std::string> saidSaveFaults_;  // each said once for the whole run, across boots
};

}  // namespace app
