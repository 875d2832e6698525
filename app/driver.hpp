// The scenario driver: owns a runtime, runs scenario commands against it frame by frame, checks
// expectations against the display tree, the saved records, the game state and the trace, and
// keeps the summary of the levels played.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/scenario.hpp"
#include "runtime/runtime.hpp"

namespace game {
class AllLevels;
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
    std::vector<std::string> echoSkipped;  // trace categories the echo leaves out
    bool notes = false;      // say when an input had no effect (the console)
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
    // the prompt, for input that is not typed at a terminal. The result is the worst status of
    // the commands read.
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
    // Commands run so far (a refused file runs none).
    size_t commandsRun() const { return commandsRun_; }

private:
    struct Fault {
        Status status;
        std::string message;
    };
    using Result = std::optional<Fault>;

    struct Setup;
    // A fresh runtime (the app started anew) with these device facts and stand-in profiles.
    void makeRuntime(const Setup& setup);
    // The folder a boot's profile= names: a relative one is read from the scenario's folder.
    std::optional<std::filesystem::path> profileFolder(const std::string& written, std::string& error) const;
    // The level the level-state expectations read: the one `level P` plays, or else the game's.
    game::AllLevels* levelInPlay() const;
    // Follows the level the game builds from its menus, so its reports can be expected.
    void watchGameLevel();
    // A note that the console can tell an input had no effect.
    void note(const std::string& text);
    // The console's word for an input that reached nothing listening.
    void noteUnheard(rt::Point p, const char* what, std::initializer_list<const char*> types);
    // The name of an object as a command accepts it.
    std::string nameOf(rt::DisplayObject& o);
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
    size_t commandsRun_ = 0;
    std::filesystem::path scenarioDir_;  // folder of the file being run; empty: the current one
    // Reports of the level the game built last, by its frames since the build.
    size_t gameLevelPlays_ = 0;  // the game's plays when that level was seen
    int32_t gameLevelFrame_ = 0;
    std::vector<std::pair<std::string, int32_t>> gameReports_;
};

}  // namespace app
