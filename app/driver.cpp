/*
 * Plays scenario commands against a simulated app and checks what it shows, saves and traces. Text
 * goes through parseLine into Command values, which runText and console pass one at a time to
 * execute; execute picks the method for the verb, and that method returns either nothing or a
 * Fault with a status and a message. boot replaces the runtime and builds the game document, while
 * level plays a single level in a session of its own, and step moves whichever is active by one
 * frame. traceMark_ is the position in the trace that waits and expectations share: searches start
 * from it and successes move it on. The session and the document play on the runtime, so they have
 * to be destroyed before it.
 */
#include "app/driver.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "app/state_fields.hpp"
#include "extensions/brindlex_desktop.hpp"
#include "extensions/games_services_desktop.hpp"
#include "game/AllReklama.hpp"
#include "game/ClassState.hpp"
#include "game/PhisicConstants.hpp"
#include "game/SSYLKI.hpp"
#include "game/Zvuki.hpp"
#include "game/game55_Final.hpp"
#include "game/screens/NadpisiNaUrovne.hpp"
#include "game/screens/Screen.hpp"
#include "sdk/nativeextensions/sdk/Brindlex.hpp"

#include "game/levels/LevelRegistry.hpp"
#include "game/levels/LevelSession.hpp"

namespace fs = std::filesystem;

namespace app {

namespace {

std::string num(double d) { return rt::json::formatNumber(d); }
// A command line as messages repeat it: printable, and a huge one cut like a long payload so a
// hostile line cannot flood the terminal.
std::string shownLine(std::string_view line) {
    // The line is cut before it is made printable, so the work on a huge line is limited to its
    // head. The tail is built from the full size, not from the text.
    if (line.size() <= rt::kPayloadBound) return rt::printable(line);
    return rt::printable(rt::payloadHead(line)) + rt::payloadTail(line.size());
}
std::string trimmed(std::string_view s) {
    // For "  ab " the first kept position is 2 and the last is 3, so 3 - 2 + 1 gives two
    // characters. A line of blanks alone has no first position and gives an empty string.
    const size_t a = s.find_first_not_of(" \t\r\n\f\v");
    if (a == std::string_view::npos) return {};
    return std::string(s.substr(a, s.find_last_not_of(" \t\r\n\f\v") - a + 1));
}
std::string at(rt::Point p) { return "@" + num(p.x) + "," + num(p.y); }

// A quoted text as scenarios write it.
std::string quote(const std::string& s) {
    // The first test adds just the backslash; the quote or backslash itself follows in the last
    // branch. Newlines and tabs become two characters each, which keeps a message on one line.
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else out += c;
    }
    return out + "\"";
}

// One hidden ancestor is enough to hide the object. Whether something covers it is not looked at
// here; locate asks the stage for that.
bool shownOnStage(const rt::DisplayObject& o) {
    for (const rt::DisplayObject* p = &o; p; p = p->parent())
        if (!p->visible()) return false;
    return true;
}

// Goes depth first and puts an outer clip before those inside it. The search also continues inside
// a match, so a clip nested in another of the same symbol counts as a second one. The container
// passed in is not tested itself.
void collectClips(rt::Container& c, std::string_view symbol, std::vector<rt::Clip*>& found) {
    for (const auto& child : c.children()) {
        if (rt::Clip* clip = child->asClip(); clip && clip->symbolName() == symbol) found.push_back(clip);
        if (rt::Container* k = child->asContainer()) collectClips(*k, symbol, found);
    }
}

// The name a path gives a child: its own, or for a clip without one, its symbol's.
std::string partName(rt::DisplayObject& o) {
    if (!o.name().empty()) return o.name();
    rt::Clip* c = o.asClip();
    return c ? c->symbolName() : std::string();
}

// Feeds the message of walk, so a mistyped path shows what could have been written. Children with
// neither a name nor a symbol are left out, as no path part could name them.
std::string childNames(const rt::Container& c) {
    std::string names;
    for (const auto& child : c.children()) {
        std::string name = partName(*child);
        if (name.empty()) continue;
        if (!names.empty()) names += ", ";
        names += name;
    }
    return names.empty() ? "none" : names;
}

// The one clip of the symbol among the children without a name of their own.
rt::DisplayObject* unnamedClip(const rt::Container& c, std::string_view symbol) {
    rt::DisplayObject* found = nullptr;
    for (const auto& child : c.children()) {
        rt::Clip* clip = child->asClip();
        if (!clip || !child->name().empty() || clip->symbolName() != symbol) continue;
        // Two matches are answered like none, so a path does not depend on the order of the
        // children.
        if (found) return nullptr;
        found = clip;
    }
    return found;
}

// Follows a dotted path below `from`; on a missing part names the part and what is there.
rt::DisplayObject* walk(rt::DisplayObject& from, std::string_view path, const std::string& fromName,
                        std::string& error) {
    // An empty path gives back the starting object. `where` grows with each part found: if "menu"
    // exists below root but "hint" does not, "menu.hint" fails with "root.menu has no child
    // 'hint'".
    rt::DisplayObject* at = &from;
    std::string where = fromName;
    while (!path.empty()) {
        size_t dot = path.find('.');
        std::string_view part = path.substr(0, dot);
        rt::Container* c = at->asContainer();
        // A child's own name goes first and the symbol of an unnamed clip is the fallback. An
        // object that is no container has no children to try, so a path that goes on below it ends
        // in the message.
        rt::DisplayObject* next = c ? c->childByName(part) : nullptr;
        if (!next && c) next = unnamedClip(*c, part);
        if (!next) {
            error = where + " has no child '" + std::string(part) + "' (its children: " +
                    (c ? childNames(*c) : std::string("none")) + ")";
            return nullptr;
        }
        where += "." + std::string(part);
        at = next;
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return at;
}

// Writes one line for the object and then its children, indented by two spaces a level. Flags such
// as hidden or no-pointer appear when they depart from the usual, and the position is the object's
// own x and y, not the centre that pointer messages give.
void printTree(std::ostream& out, rt::DisplayObject& o, int depth) {
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << (o.name().empty() ? "<unnamed>" : o.name());
    if (rt::Clip* c = o.asClip()) {
        if (!c->symbolName().empty()) out << " [" << c->symbolName() << "]";
        out << " frame " << c->currentFrame() << "/" << c->totalFrames() << (c->isPlaying() ? " playing" : "");
    }
    if (rt::TextField* t = o.asTextField()) out << " text " << quote(t->text());
    // The address comparison limits the stage's settings to the line of the stage's root, although
    // objects below it have a stage too.
    if (rt::Stage* s = o.stage(); s && &s->root() == &o) out << " " << s->settingsText();
    if (!o.visible()) out << " hidden";
    if (!o.mouseEnabled()) out << " no-pointer";
    if (o.handCursor()) out << " hand";
    if (rt::Container* k = o.asContainer(); k && !k->mouseChildren()) out << " children-kept";
    out << " @" << num(o.x()) << "," << num(o.y()) << "\n";
    if (rt::Container* k = o.asContainer())
        for (const auto& child : k->children()) printTree(out, *child, depth + 1);
}

}  // namespace

// What a boot starts the app with: the device facts and the stand-ins' profiles.
struct Driver::Setup {
    std::string platform;
    std::string language;
    int32_t screenWidth = 0;
    int32_t screenHeight = 0;
    std::string date;
    // Empty means that no reseed happens, which the boot line in the trace shows as seed=clock.
    std::optional<uint64_t> seed;
    // Both profiles start with their own defaults. boot then lays a profile folder over them, and
    // the single boot keys change the kit last.
    ext::BrindlexProfile kit;
    ext::GamesProfile games;
};

// Checks what can go wrong outside the game first: the data folder, the trace file, the catalogue.
// A failure there throws, which gnarlMain turns into exit code 2. What remains at the end is a
// runtime with the options' device facts but no game yet; doc_ is made by boot.
Driver::Driver(DriverOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {
    // A folder that cannot be made is refused at once: the store would only show it at the first
    // save, frames later. One that is there but cannot be written plays on, its saves said failed.
    if (!options_.dataDir.empty()) {
        // A folder that already exists is no error for create_directories. The second test catches
        // a path that leads to something else, such as a plain file.
        std::error_code ec;
        fs::create_directories(options_.dataDir, ec);
        if (ec || !fs::is_directory(options_.dataDir))
            throw std::runtime_error("the data folder " + options_.dataDir.string() + " cannot be made: " +
                                     (ec ? ec.message() : std::string("it is not a folder")));
    }
    if (!options_.traceFile.empty()) {
        // Written through a buffer of its own, flushed at the end of each frame and command.
        traceFile_ = std::make_unique<std::ofstream>();
        // The buffer has to be set before the file is opened, because a file stream may ignore one
        // given later. traceBuffer_ must stay alive as long as the stream writes through it.
        traceFile_->rdbuf()->pubsetbuf(traceBuffer_, sizeof traceBuffer_);
        traceFile_->open(options_.traceFile, std::ios::out | std::ios::trunc);
        if (!*traceFile_) throw std::runtime_error("cannot write the trace file " + options_.traceFile.string());
    }
    // Read once: every boot's runtime gets the same catalogue, so a restart cannot fail on it.
    catalogue_.loadDirectory(options_.assets);
    Setup defaults;
    defaults.platform = options_.platform;
    defaults.language = options_.language;
    defaults.screenWidth = options_.screenWidth;
    defaults.screenHeight = options_.screenHeight;
    defaults.date = options_.date;
    defaults.seed = options_.seed;
    makeRuntime(defaults);
}

// Follows the same order as makeRuntime: session, document, class-level state, runtime. The flush
// comes last so that lines traced while these shut down still reach the file.
Driver::~Driver() {
    // The game and the level go before the runtime they play on.
    session_.reset();
    doc_.reset();
    game::resetAllClassState();
    runtime_.reset();
    flushTrace();
}

// Ends the running app and starts an empty one; used by the constructor and by each boot. plays_
// survives, so the summary covers all boots, while whatever refers to the old document or session
// (gamePlays_, sessionPlay_, gameReports_) is cleared along with them.
void Driver::makeRuntime(const Setup& setup) {
    // Has to come first: it reads the results out of the document and the session, which the next
    // two lines destroy.
    syncPlays();
    session_.reset();
    doc_.reset();
    gamePlays_.clear();
    sessionPlay_.reset();
    gameLevelPlays_ = 0;
    gameReports_.clear();
    // The count lives in the store and would vanish with the runtime. With two failed saves before
    // a boot and one after it, two are added here and failedSaves() answers three.
    if (runtime_) failedSavesBefore_ += runtime_->store->failedSaves();
    runtime_.reset();
    // A new runtime is a fresh start of the app: the game's and the kit's class-level fields take
    // their launch values.
    game::resetAllClassState();
    rt::RuntimeOptions o;
    o.dataDir = options_.dataDir;
    runtime_ = std::make_unique<rt::Runtime>(o);
    runtime_->catalogue = catalogue_;
    // This callback and the next hold `this`, so the runtime must not outlive the Driver.
    runtime_->trace.setEcho([this](const std::string& line) { traceLine(line); });
    runtime_->store->setNotice([this](const std::string& line) {
        // insert reports true just the first time, so a store that fails the same way at each save
        // is mentioned once. The set is not cleared by a boot, which makes that once per Driver.
        if (saidSaveFaults_.insert(line).second) err_ << "gnarl: " << line << "\n";
    });
    // Only what wait and expect trace can still look at stays in memory, so a long run does not grow.
    runtime_->trace.bound(kTraceRecentLines, kTraceKeptBytes);
    // Positions start again at 0 in the new trace; a mark left from the old one would hide its
    // first lines from wait and expect trace.
    traceMark_ = 0;

    rt::Runtime& r = *runtime_;
    r.device.setPlatform(setup.platform);
    r.device.language = setup.language;
    r.device.screenWidth = setup.screenWidth;
    r.device.screenHeight = setup.screenHeight;
    // An empty date and a missing seed leave the clock and the random numbers as the runtime made
    // them.
    if (!setup.date.empty()) r.clock.setDate(setup.date);
    if (setup.seed) r.random.reseed(*setup.seed);
    // Both extensions are registered before boot constructs the game document, so they are in
    // place when the game starts.
    ext::registerBrindlexDesktop(r, setup.kit);
    ext::registerGamesServicesDesktop(r, setup.games);
}

// Receives the lines from the runtime's trace as they are added. The file gets the line before the
// echo settings are looked at, so these settings affect the console alone.
void Driver::traceLine(const std::string& line) {
    if (traceFile_) {
        *traceFile_ << line << '\n';
    }
    if (!options_.echoTrace) return;
    // "FRAME CATEGORY TEXT": the file keeps every line, the echo may leave categories out.
    const size_t from = line.find(' ') + 1;
    // In "12 sound play" the category starts at 3 and the next space is at 8, so five characters
    // are taken: sound. If there is no further space, the length runs past the end and substr
    // takes the rest.
    const std::string_view category = std::string_view(line).substr(from, line.find(' ', from) - from);
    for (const auto& skipped : options_.echoSkipped)
        if (category == skipped) return;
    out_ << "  " << line << "\n";
}

void Driver::flushTrace() {
    if (traceFile_) traceFile_->flush();
}

// The mark is a line number counted from the start of the trace, not an index into the lines still
// in memory; expectTrace converts between the two. The trace is told as well, so that its trimming
// knows from where lines are still wanted.
void Driver::setMark(size_t mark) {
    traceMark_ = mark;
    runtime_->trace.keepFrom(mark);
}

// Flushing after the frame means that the trace file is complete up to the last finished frame
// even if the next one does not return.
void Driver::step() {
    stepFrame();
    flushTrace();
}

void Driver::stepFrame() {
    rt::Stage& stage = runtime_->stage;
    // Notices first: one that makes the app inactive stops this frame's tick too. While the app is
    // inactive no frame passes, but notices still arrive.
    stage.deliverPending();
    // An inactive app is recognised by a frame rate of zero or less. Leaving before the counter
    // means that `frames 10` in that state delivers notices ten times but ages no level, unless a
    // notice brings the rate back.
    if (stage.frameRate() <= 0) return;
    // Raised before the tick, so that a report made during it carries this frame's number.
    // watchGameLevel sets 0 when it finds a new level, and the first tick after that is frame 1.
    ++gameLevelFrame_;
    if (session_)
        session_->run(1);
    else
        runtime_->step();
    // Runs after the tick because the game may have built a new level during it.
    watchGameLevel();
}

// A changed number of plays in the document is the sign of a new level. The frame count and the
// reports then start afresh and listeners are put on the new level; in other frames nothing is
// done.
void Driver::watchGameLevel() {
    if (!doc_ || doc_->plays().size() == gameLevelPlays_) return;
    gameLevelPlays_ = doc_->plays().size();
    gameLevelFrame_ = 0;
    gameReports_.clear();
    game::AllLevels* l = doc_->level();
    if (!l) return;
    // An older level may outlive its play for a while: what it reports then is not this one's.
    const size_t play = gameLevelPlays_;
    // The listener keeps its play number by value. When the level of play 1 still reports after
    // play 2 has begun, it compares 1 with 2 and the report is dropped.
    for (const char* type : {"Win", "Loose", "TakeKey", "TakeCat", "RestartLevel"})
        l->addEventListener(type, this, "driverReport", [this, play](rt::Event& e) {
            if (play == gameLevelPlays_) gameReports_.emplace_back(e.type(), gameLevelFrame_);
        });
}

// A level started by the level command goes before one the game built. Gives null when neither
// exists, which callers have to check.
game::AllLevels* Driver::levelInPlay() const {
    if (session_ && session_->level()) return session_->level();
    return doc_ ? doc_->level() : nullptr;
}

void Driver::note(const std::string& text) {
    if (options_.notes) out_ << "  note: " << text << "\n";
}

Status Driver::runFile(const fs::path& file) {
    std::error_code ec;
    // Tested before opening, because on some platforms a folder opens as a stream and fails only
    // when read, with a less helpful message.
    if (fs::is_directory(file, ec)) {
        err_ << rt::printable(file.string()) << ": is a folder, not a scenario file\n";
        return Status::Refused;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        err_ << rt::printable(file.string()) << ": cannot read the scenario file: " << std::strerror(errno) << "\n";
        return Status::Refused;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        err_ << rt::printable(file.string()) << ": cannot read the scenario file: " << std::strerror(errno) << "\n";
        return Status::Refused;
    }
    // Relative folders the scenario names (boot profile=) are its own neighbours.
    const fs::path outer = std::exchange(scenarioDir_, file.parent_path());
    // scenarioDir_ is set by now because runText resolves the profile folders against it. For a
    // file named without a folder it is empty, so relative profiles are then looked up from the
    // working directory. The earlier value is put back afterwards.
    Status s = runText(text.str(), file.string());
    scenarioDir_ = outer;
    return s;
}

// Works in passes: parse all lines, check the profile folders, then run. A mistake in the last
// line therefore refuses the file before its first command has any effect, and the bad lines are
// reported together. Running stops at the first command that does not end Ok, or after quit.
Status Driver::runText(const std::string& text, const std::string& name) {
    std::vector<Command> commands;
    bool refused = false;
    std::istringstream lines(text);
    std::string line;
    // Counts blank lines too, starting from 1, so that the number in a message is the one an
    // editor shows.
    for (int n = 1; std::getline(lines, line); ++n) {
        ParsedLine p = parseLine(line, n);
        // A line can also give neither an error nor a command; it then adds nothing to the list.
        if (!p.error.empty()) {
            err_ << rt::printable(name) << ":" << n << ": " << shownLine(trimmed(line)) << ": "
                 << rt::printable(p.error) << "\n";
            refused = true;
        } else if (p.command) {
            commands.push_back(std::move(*p.command));
        }
    }
    // A profile folder that is not there refuses the file before anything runs.
    for (const Command& c : commands) {
        std::string error;
        // Only asks whether the folder exists. boot looks it up again when its turn comes and
        // reads the profiles there, so it can still refuse.
        if (c.verb == Verb::Boot && c.boot.profile && !profileFolder(*c.boot.profile, error)) {
            err_ << rt::printable(name) << ":" << c.line << ": " << shownLine(c.text) << ": "
                 << rt::printable(error) << "\n";
            refused = true;
        }
    }
    if (refused) {
        flushTrace();
        return Status::Refused;
    }
    for (const Command& c : commands) {
        Status s = execute(c, name);
        if (s != Status::Ok) return s;
        if (quit_) break;
    }
    return Status::Ok;
}

// Unlike runText it goes on after a failed or refused line and remembers the worst status for the
// exit code. It ends at quit or at the end of the input.
Status Driver::console(std::istream& in, bool echo) {
    std::string line;
    Status worst = Status::Ok;
    for (int n = 1;; ++n) {
        out_ << "gnarl> " << std::flush;
        if (!std::getline(in, line)) {
            // The prompt has been printed without a line break, so one is added before whatever
            // follows.
            out_ << "\n";
            break;
        }
        if (echo) out_ << rt::printable(line) << "\n";
        ParsedLine p = parseLine(line, n);
        if (!p.error.empty()) {
            err_ << "console:" << n << ": " << shownLine(trimmed(line)) << ": " << rt::printable(p.error) << "\n";
            // No comparison is needed, as Refused is the highest status that the driver returns.
            worst = Status::Refused;
            continue;
        }
        if (!p.command) continue;
        worst = std::max(worst, execute(*p.command, "console"));
        if (quit_) break;
    }
    return worst;
}

// The single place where a failed command is reported, so the methods for the verbs only return
// their Fault. A command is counted before it runs, even if it then fails; gnarlMain leaves out
// the summary when the count is 0.
Status Driver::execute(const Command& cmd, const std::string& file) {
    Result r;
    ++commandsRun_;
    try {
        switch (cmd.verb) {
            case Verb::Boot: r = boot(cmd); break;
            case Verb::Level: r = level(cmd); break;
            case Verb::Frames:
                for (int64_t i = 0; i < cmd.number; ++i) step();
                break;
            case Verb::Press:
            case Verb::Release:
            case Verb::Move:
            case Verb::Tap: r = pointer(cmd); break;
            case Verb::Drag: r = drag(cmd); break;
            case Verb::Hint:
            case Verb::Sound:
                // Three cases: without a level in the session, a visible in-level menu of the game
                // gets its button tapped; without either the command is refused; otherwise the
                // session is asked directly.
                if ((!session_ || !session_->level()) && doc_ && doc_->gameMenu() && doc_->gameMenu()->VIS()) {
                    r = overlayButton(cmd);
                } else if (!session_ || !session_->level()) {
                    r = Fault{Status::Refused, "no level is being played (use level P first, or start one from the menus)"};
                } else if (cmd.verb == Verb::Hint) {
                    runtime_->trace.add("input", "hint");
                    // A hint the level turns down is a fact for the trace, not a failed command,
                    // so a scenario can check for it with expect trace.
                    if (!session_->hint()) runtime_->trace.add("input", "hint refused");
                } else {
                    runtime_->trace.add("input", "sound");
                    session_->soundButton();
                }
                break;
            case Verb::Back: {
                runtime_->trace.add("input", "back");
                // A true result is read as the key not having been taken by the game, which the
                // trace then records.
                bool system = runtime_->stage.keyPress(rt::key::BACK);
                if (system) runtime_->trace.add("input", "back left to the system");
                if (system && runtime_->device.platform.substr(0, 3) != "AND")
                    note("the back key is Android's: nothing on this platform answers it");
                break;
            }
            case Verb::Deactivate:
                runtime_->trace.add("input", "deactivate");
                runtime_->app.raiseDeactivate();
                break;
            case Verb::Activate:
                runtime_->trace.add("input", "activate");
                runtime_->app.raiseActivate();
                break;
            case Verb::Wait: r = wait(cmd); break;
            case Verb::ExpectFrame: r = expectFrame(cmd); break;
            case Verb::ExpectText: r = expectText(cmd); break;
            case Verb::ExpectSaved: r = expectSaved(cmd); break;
            case Verb::ExpectState: r = expectState(cmd); break;
            case Verb::ExpectTrace: r = expectTrace(cmd); break;
            case Verb::ExpectReport: r = expectReport(cmd); break;
            case Verb::Tree: r = tree(cmd); break;
            case Verb::Help: out_ << helpText(); break;
            case Verb::Quit: quit_ = true; break;
        }
    } catch (const std::exception& e) {
        // An exception out of the game or the runtime fails this command instead of ending the
        // program, so the console can go on to the next line.
        r = Fault{Status::Failed, std::string("error: ") + e.what()};
    }
    // Done after failed commands as well, so that a level decided during them is in the summary.
    syncPlays();
    if (!r) {
        switch (cmd.verb) {
            // A check that passes moves the mark to the end of the trace, so a following expect
            // trace sees only lines written after it. wait and expect trace are not listed because
            // they set the mark themselves, just past the line they matched. A failed check leaves
            // the mark alone.
            case Verb::ExpectFrame:
            case Verb::ExpectText:
            case Verb::ExpectSaved:
            case Verb::ExpectState:
            case Verb::ExpectReport:
                setMark(runtime_->trace.count());
                break;
            default: break;
        }
        flushTrace();
        return Status::Ok;
    }
    // The trace is on disk before the message, and before the run ends on it.
    flushTrace();
    err_ << rt::printable(file) << ":" << cmd.line << ": " << shownLine(cmd.text) << ": "
         << rt::printable(r->message, true) << "\n";
    return r->status;
}

// Resolves the folder for both the check in runText and boot itself, so the two agree on what a
// relative name means. Gives nullopt and fills error when there is no such folder.
std::optional<fs::path> Driver::profileFolder(const std::string& written, std::string& error) const {
    fs::path folder = written;
    if (folder.is_relative()) folder = scenarioDir_ / folder;
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return folder;
    // The explanation is added only where it helps: for a relative name and a known scenario
    // folder. In the console scenarioDir_ is empty unless a file is being run.
    const std::string where = fs::path(written).is_relative() && !scenarioDir_.empty()
                                  ? " (a relative folder is read from the scenario's folder, " + scenarioDir_.string() + ")"
                                  : std::string();
    error = fs::exists(folder, ec) ? "the profile " + folder.string() + " is not a folder"
                                   : "the profile folder " + folder.string() + " does not exist" + where;
    return std::nullopt;
}

// The steps that return a refusal come before makeRuntime, so a refused boot changes nothing. For
// the kit a single key beats the profile folder, which beats the built-in defaults.
Driver::Result Driver::boot(const Command& cmd) {
    const BootOptions& b = cmd.boot;
    // Boot options hold for this boot only; the command line's stay the defaults of the next.
    Setup setup;
    setup.platform = b.platform.value_or(options_.platform);
    setup.language = b.language.value_or(options_.language);
    setup.screenWidth = b.screen ? b.screen->first : options_.screenWidth;
    setup.screenHeight = b.screen ? b.screen->second : options_.screenHeight;
    setup.date = b.date.value_or(options_.date);
    setup.seed = b.seed ? b.seed : options_.seed;
    // The profile folder first, so that the single keys override what it says; read before the
    // running app is replaced, so that a refused profile leaves it as it was.
    if (b.profile) {
        std::string error;
        auto folder = profileFolder(*b.profile, error);
        if (!folder) return Fault{Status::Refused, error};
        try {
            setup.kit = ext::BrindlexProfile::fromFolder(*folder);
            setup.games = ext::GamesProfile::fromFolder(*folder);
        } catch (const std::exception& e) {
            return Fault{Status::Refused, std::string("the kit profile is refused: ") + e.what()};
        }
    }
    using Answer = ext::BrindlexProfile::PrivacyAnswer;
    using Privacy = BootOptions::Privacy;
    // A reference into setup, so the changes below reach makeRuntime and the trace line after it.
    ext::BrindlexProfile& kit = setup.kit;
    if (b.privacy) kit.privacyPolicy = *b.privacy == Privacy::Accept ? Answer::Accept
                                       : *b.privacy == Privacy::Refuse ? Answer::Refuse
                                                                       : Answer::Never;
    if (b.video) kit.rewardedVideo = *b.video;
    if (b.userId) kit.userId = *b.userId;
    if (b.deviceId) kit.deviceId = *b.deviceId;
    makeRuntime(setup);

    rt::Runtime& r = *runtime_;
    r.trace.add("boot", "platform=" + setup.platform + " lang=" + setup.language + " screen=" +
                            std::to_string(setup.screenWidth) + "x" + std::to_string(setup.screenHeight) +
                            (setup.date.empty() ? std::string() : " date=" + setup.date) +
                            " seed=" + (setup.seed ? std::to_string(*setup.seed) : std::string("clock")) + " kit privacy=" +
                            (kit.privacyPolicy == Answer::Accept   ? "accept"
                             : kit.privacyPolicy == Answer::Refuse ? "refuse"
                                                                   : "never") +
                            " video=" + (kit.rewardedVideo ? "yes" : "no"));
    // The app's start: the document object builds the stage's three layers and the game.
    doc_ = std::make_unique<game::game55_Final>();
    // A saved language wins over the system's: say which one the game took.
    using PC = game::PhisicConstants;
    // The game has chosen its language while being built. Running LANG_PRESTART again shows what
    // the system language alone would give, but it writes the same class-level field, so the first
    // value is kept and put back; without that the game would change language here. If both values
    // agree, the trace names just the one.
    const int32_t taken = PC::LANGUAGE_GAME;
    PC::LANG_PRESTART(setup.language);
    const int32_t system = PC::LANGUAGE_GAME;
    PC::LANGUAGE_GAME = taken;
    r.trace.add("boot", "language " + PC::languageCode(taken) +
                            (taken == system ? std::string()
                                             : " (the saved one; lang=" + setup.language + " gives " +
                                                   PC::languageCode(system) + ")"));
    return {};
}

// Plays one level in a session, apart from the game's menus. The session is made at the first use
// and kept for later levels until the next boot.
Driver::Result Driver::level(const Command& cmd) {
    // Takes over the result of the previous level while sessionPlay_ still points at it and the
    // session still holds its reports.
    syncPlays();
    if (!session_) session_ = std::make_unique<game::LevelSession>();
    LevelPlay play;
    play.position = static_cast<int32_t>(cmd.number);
    // A position without a level leaves the name empty; it is startAtPosition below that refuses,
    // by returning a message.
    if (auto id = game::LevelRegistry::levelIdAt(play.position)) play.level = game::LevelRegistry::className(*id);
    // Noted before the build, so that what the level does when made follows it in the trace.
    runtime_->trace.add("level", std::to_string(play.position) + " " + play.level);
    if (auto e = session_->startAtPosition(play.position)) return Fault{Status::Refused, *e};
    // Only a level that started is recorded, so a refused one does not show up as unfinished.
    // sessionPlay_ is an index rather than a pointer because plays_ may move its elements when it
    // grows.
    plays_.push_back(play);
    sessionPlay_ = plays_.size() - 1;
    return {};
}

// Copies results from the game's document and from the session into plays_. It adds only new plays
// and fills only missing results, so calling it repeatedly changes nothing more.
void Driver::syncPlays() {
    if (doc_) {
        const auto& played = doc_->plays();
        for (size_t i = 0; i < played.size(); ++i) {
            // gamePlays_[i] is the place in plays_ of the document's play i. The two differ once
            // levels from the level command lie in between: for game, level command, game the list
            // is 0 and 2.
            if (i == gamePlays_.size()) {
                plays_.push_back({played[i].position, played[i].level, std::nullopt, 0, std::nullopt, true});
                gamePlays_.push_back(plays_.size() - 1);
            }
            LevelPlay& p = plays_[gamePlays_[i]];
            // A result is written once and then stands. The score is taken over for a win only, so
            // a lost play adds nothing to the total.
            if (played[i].won && !p.result) {
                p.result = *played[i].won ? "Win" : "Loose";
                if (*played[i].won) p.score = played[i].score;
            }
        }
    }
    // Stops at the first Win or Loose of the session, so later reports do not change the outcome
    // or its frame.
    if (!session_ || !sessionPlay_ || plays_[*sessionPlay_].result) return;
    for (const auto& rep : session_->reports()) {
        if (rep.type == "Win" || rep.type == "Loose") {
            plays_[*sessionPlay_].result = rep.type;
            plays_[*sessionPlay_].frame = rep.frame;
            return;
        }
    }
}

int Driver::failedSaves() const { return failedSavesBefore_ + (runtime_ ? runtime_->store->failedSaves() : 0); }

const std::vector<LevelPlay>& Driver::plays() {
    syncPlays();
    return plays_;
}

// A win of the game shows its score, a level from the level command shows its frame. Three plays
// with one win of score 40, one loss and one undecided end in "Total: 1 won, 1 lost, 1 unfinished,
// score 40".
std::string Driver::summary() {
    syncPlays();
    std::ostringstream s;
    int won = 0, lost = 0;
    int64_t score = 0;
    s << "Levels played: " << plays_.size() << "\n";
    for (const auto& p : plays_) {
        s << "  position " << p.position;
        if (!p.level.empty()) s << " (" << p.level << ")";
        if (p.result) {
            s << ": " << *p.result;
            // The game keeps no level frame of its plays: a loss there is only a loss.
            if (p.score) s << ", score " << *p.score;
            else if (!p.byGame) s << " at frame " << p.frame;
            s << "\n";
            if (*p.result == "Win") ++won;
            else ++lost;
            score += p.score.value_or(0);
        } else {
            s << ": unfinished\n";
        }
    }
    s << "Total: " << won << " won, " << lost << " lost, " << (plays_.size() - won - lost) << " unfinished, score "
      << score << "\n";
    if (int failed = failedSaves(); failed > 0) s << "Saves failed: " << failed << "\n";
    return s.str();
}

// Tries three readings of the first part in turn: the word root, a symbol with exactly one clip
// anywhere on the stage, and a named child of the root. The rest of the path is followed from
// there by walk. Gives null with the reason in error.
rt::DisplayObject* Driver::find(const std::string& path, std::string& error) {
    rt::Container& root = runtime_->stage.root();
    size_t dot = path.find('.');
    std::string head = path.substr(0, dot);
    std::string rest = dot == std::string::npos ? std::string() : path.substr(dot + 1);

    if (head == "root") return walk(root, rest, "root", error);

    std::vector<rt::Clip*> clips;
    collectClips(root, head, clips);
    // Several clips of one symbol are refused rather than the first one taken, as the choice would
    // depend on the order of the display tree. The message offers a distinct name for each where
    // nameOf finds one.
    if (clips.size() > 1) {
        std::string where;
        for (rt::Clip* c : clips) where += (where.empty() ? "" : ", ") + nameOf(*c);
        error = "'" + head + "' names " + std::to_string(clips.size()) +
                " clips on the stage; give a path from the root instead (" + where + ")";
        return nullptr;
    }
    if (clips.size() == 1) return walk(*clips.front(), rest, head, error);
    // Passes the whole path and not `rest`: here the first part is itself a child that walk has to
    // look up.
    if (root.childByName(head)) return walk(root, path, "root", error);
    // Tells a clip that is not on the stage at the moment, perhaps because the scenario is too
    // early, from a name the catalogue does not know.
    if (runtime_->catalogue.hasSymbol(head))
        error = "no clip of symbol '" + head + "' is on the stage";
    else
        error = "unknown symbol or object '" + head + "' (no such symbol in the catalogue, and the root has no child '" +
                head + "')";
    return nullptr;
}

// An object's own shape goes first: its middle is worked out in local coordinates and then mapped
// to the stage, so x 10 and width 40 give a local 30. Without a shape the middle of its bounds on
// the stage is used, and empty bounds mean there is nothing to point at.
std::optional<rt::Point> Driver::centreOf(rt::DisplayObject& o) const {
    const rt::Shape& s = o.shape();
    if (s.kind != rt::Shape::Kind::None) {
        rt::Rect b = s.bounds();
        return o.localToGlobal({b.x + b.width / 2, b.y + b.height / 2});
    }
    rt::Rect b = o.stageBounds();
    if (b.empty()) return std::nullopt;
    return rt::Point{b.x + b.width / 2, b.y + b.height / 2};
}

// Turns a target into a stage point in p. A written point is taken as it stands, without a hit
// test. For a named object Refused means that the name does not resolve, and Failed that the
// object is there but cannot be pointed at now.
Driver::Result Driver::locate(const Target& t, bool hit, rt::Point& p) {
    if (t.point) {
        p = *t.point;
        return {};
    }
    std::string error;
    rt::DisplayObject* o = find(t.path, error);
    if (!o) return Fault{Status::Refused, error};
    auto c = centreOf(*o);
    if (!c) return Fault{Status::Failed, t.path + " has no shape to point at"};
    p = *c;
    // Release, move and the end of a drag need a place only; what lies there does not matter to
    // them.
    if (!hit) return {};
    if (!shownOnStage(*o)) return Fault{Status::Failed, t.path + " is hidden"};
    // Asks the stage what a real pointer would meet at the centre. The object counts as reached if
    // that is the object itself or something inside it.
    rt::DisplayObject* h = runtime_->stage.hitTarget(p);
    rt::Container* oc = o->asContainer();
    rt::Container* hc = h ? h->asContainer() : nullptr;
    bool reaches = h && (h == o || (oc && oc->contains(h)) ||
                         // a button that keeps its children from the pointer takes the press itself
                         (hc && !hc->mouseChildren() && hc->contains(o)));
    if (reaches) return {};
    // Said before what lies on top: the object would not take the press even if uncovered.
    if (!rt::Stage::hitTargetWithin(*o, p))
        return Fault{Status::Failed, t.path + " takes no pointer at " + at(p) + " (nor does anything in it)"};
    if (!h) return Fault{Status::Failed, t.path + " takes no pointer at " + at(p) + " (nothing there takes it)"};
    return Fault{Status::Failed, t.path + " at " + at(p) + " is covered by " + nameOf(*h)};
}

std::string Driver::nameOf(rt::DisplayObject& o) {
    // The shortest form that names it again: a symbol's one clip and the names below it, the
    // outermost such clip first; else the names from the root.
    std::vector<rt::DisplayObject*> chain;
    // The chain runs from the object at index 0 up to the top. The loop below counts down from its
    // end, which is what makes the outermost suitable clip come first.
    for (rt::DisplayObject* a = &o; a; a = a->parent()) chain.push_back(a);
    for (size_t i = chain.size(); i-- > 0;) {
        rt::Clip* c = chain[i]->asClip();
        if (!c || c->symbolName().empty() || chain[i] == &runtime_->stage.root()) continue;
        // Only a symbol's one clip stands for it (and find's message for two comes back here).
        std::vector<rt::Clip*> clips;
        collectClips(runtime_->stage.root(), c->symbolName(), clips);
        if (clips.size() != 1) continue;
        std::string name = c->symbolName();
        bool named = true;
        for (size_t j = i; j-- > 0;) {
            // One unnamed link below the clip rules this form out, since the path would have an
            // empty part.
            named = named && !chain[j]->name().empty();
            name += "." + chain[j]->name();
        }
        std::string error;
        // The name is tried before it is used. Siblings can share a name, and then the path may
        // lead to another object; in that case the search goes on with the next clip inwards.
        if (named && find(name, error) == &o) return name;
    }
    std::string name = "root";
    // Starts below the last entry because "root" already stands for it. For the root itself the
    // loop does not run and the name is just "root".
    for (size_t j = chain.size() - 1; j-- > 0;) {
        std::string part = partName(*chain[j]);
        if (part.empty()) return "an object without a name (" + o.path() + ")";
        name += "." + part;
    }
    std::string error;
    if (find(name, error) == &o) return name;
    return "an object without a name (" + o.path() + ")";
}

// Explains in the console why a press or tap seems to do nothing; it changes nothing itself. It
// has to run before the event is sent, because the event may change the listeners or what lies on
// top.
void Driver::noteUnheard(rt::Point p, const char* what, std::initializer_list<const char*> types) {
    if (!options_.notes) return;
    rt::DisplayObject* h = runtime_->stage.hitTarget(p);
    if (!h) {
        note("nothing at " + at(p) + " takes the pointer: the " + what + " went nowhere");
        return;
    }
    // Ancestors are asked too, because pointer events bubble and a listener on a parent also hears
    // what happens to its children.
    for (rt::DisplayObject* o = h; o; o = o->parent())
        for (const char* type : types)
            if (o->hasEventListener(type)) return;
    std::vector<rt::Clip*> fades;
    // A clip of the FADE_OUT symbol still on the stage is taken as the sign that the screen has
    // not finished appearing.
    collectClips(runtime_->stage.root(), game::Screen::FADE_OUT, fades);
    note("nothing listens to " + nameOf(*h) + " yet: the " + what + " had no effect" +
         (fades.empty() ? std::string() : " (the screen is still fading in)"));
}

Driver::Result Driver::pointer(const Command& cmd) {
    rt::Point p;
    // Press and tap must reach their target, or the command fails. Release and move may end
    // anywhere, as a finger can.
    bool hit = cmd.verb == Verb::Press || cmd.verb == Verb::Tap;
    if (auto f = locate(cmd.target, hit, p)) return f;
    rt::Stage& stage = runtime_->stage;
    const char* word = cmd.verb == Verb::Press ? "press" : cmd.verb == Verb::Release ? "release"
                                                       : cmd.verb == Verb::Move    ? "move"
                                                                                   : "tap";
    // Written before the event is sent, so that its effects follow it in the trace. A named target
    // gets the point it resolved to added.
    runtime_->trace.add("input", std::string(word) + " " + cmd.target.describe() + (cmd.target.point ? "" : " " + at(p)));
    if (cmd.verb == Verb::Press) noteUnheard(p, "press", {rt::pointer::DOWN});
    if (cmd.verb == Verb::Tap) noteUnheard(p, "tap", {rt::pointer::DOWN, rt::pointer::UP, rt::pointer::CLICK});
    switch (cmd.verb) {
        case Verb::Press: stage.pointerDown(p); break;
        case Verb::Release: stage.pointerUp(p); break;
        case Verb::Move: stage.pointerMove(p); break;
        default: stage.click(p); break;
    }
    return {};
}

// A level the game built: its in-level overlay's button, pressed through hit testing like a tap.
Driver::Result Driver::overlayButton(const Command& cmd) {
    const bool hint = cmd.verb == Verb::Hint;
    runtime_->trace.add("input", hint ? "hint" : "sound");
    // The copy keeps the line number and text of the original command, and only verb and target
    // change. Going through pointer means that a hidden or covered button fails here as it would
    // for a player.
    Command tap = cmd;
    tap.verb = Verb::Tap;
    tap.target = Target{std::nullopt, hint ? "menu_game.hint" : "menu_game.sound"};
    // The flag is compared across the tap: a hint was taken only if it went from false to true. If
    // it was true already, or is still false afterwards, the trace says refused.
    const bool before = game::PhisicConstants::HINTS_BOO;
    if (auto f = pointer(tap)) return f;
    if (hint && (before || !game::PhisicConstants::HINTS_BOO)) runtime_->trace.add("input", "hint refused");
    return {};
}

Driver::Result Driver::drag(const Command& cmd) {
    rt::Point from, to;
    // Both ends are resolved before the pointer goes down, so a target that cannot be found does
    // not leave a press without its release. It also fixes the end point: an object that moves
    // during the drag is not followed.
    if (auto f = locate(cmd.target, true, from)) return f;
    if (auto f = locate(cmd.to, false, to)) return f;
    rt::Stage& stage = runtime_->stage;
    runtime_->trace.add("input", "drag " + cmd.target.describe() + " " + at(from) + " to " + cmd.to.describe() + " " +
                                     at(to) + " frames " + std::to_string(cmd.number));
    stage.pointerDown(from);
    const int64_t n = cmd.number;
    for (int64_t i = 1; i <= n; ++i) {
        // With 4 frames from x 100 to x 200 the pointer moves to 125, 150, 175 and 200, and a
        // frame is played after each move.
        double f = static_cast<double>(i) / static_cast<double>(n);
        stage.pointerMove({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
        step();
    }
    // With 0 frames the loop does not run; this one move still brings the pointer to the end
    // before it is released.
    if (n == 0) stage.pointerMove(to);
    stage.pointerUp(to);
    return {};
}

// Searches before the first frame and again after each one, so a limit of 3 means up to four
// searches and three frames, and 0 looks only at what is already there.
Driver::Result Driver::wait(const Command& cmd) {
    const rt::Trace& trace = runtime_->trace;
    size_t scanned = traceMark_;  // lines before this one are known not to match
    for (int64_t i = 0;; ++i) {
        int64_t found = trace.find(*cmd.pattern, scanned);
        if (found >= 0) {
            setMark(static_cast<size_t>(found) + 1);
            return {};
        }
        scanned = std::max(scanned, trace.count());
        // Checked after the search and before the step, so the lines of the last allowed frame are
        // still looked at.
        if (i == cmd.number) break;
        step();
    }
    std::string last = trace.lines().empty() ? "none" : trace.lines().back();
    return Fault{Status::Failed, "no trace line matched /" + cmd.pattern->text() + "/ within " + std::to_string(cmd.number) +
                                     " frames (last line: " + last + ")"};
}

// Like the checks that follow, it separates two outcomes: Refused when the question makes no
// sense, such as a missing object or one of the wrong kind, and Failed when the value differs.
Driver::Result Driver::expectFrame(const Command& cmd) {
    std::string error;
    rt::DisplayObject* o = find(cmd.path, error);
    if (!o) return Fault{Status::Refused, error};
    rt::Clip* c = o->asClip();
    if (!c) return Fault{Status::Refused, cmd.path + " is not a clip"};
    if (c->currentFrame() != cmd.number)
        return Fault{Status::Failed, "expected frame " + std::to_string(cmd.number) + ", saw frame " +
                                         std::to_string(c->currentFrame())};
    return {};
}

Driver::Result Driver::expectText(const Command& cmd) {
    std::string error;
    rt::DisplayObject* o = find(cmd.path, error);
    if (!o) return Fault{Status::Refused, error};
    rt::TextField* t = o->asTextField();
    if (!t) return Fault{Status::Refused, cmd.path + " is not a text field"};
    // The whole text has to match exactly. The message quotes both sides, which makes a differing
    // line break visible as \n.
    if (t->text() != cmd.expectedText)
        return Fault{Status::Failed, "expected text " + quote(cmd.expectedText) + ", saw " + quote(t->text())};
    return {};
}

Driver::Result Driver::expectSaved(const Command& cmd) {
    // Checked before the name is turned into a file path.
    if (!rt::LocalStore::validName(cmd.name))
        return Fault{Status::Refused, "'" + cmd.name + "' is not a record name"};
    // What is on disk counts, not what the game holds in memory.
    fs::path file = runtime_->store->fileOf(cmd.name);
    std::ifstream in(file, std::ios::binary);
    if (!in) return Fault{Status::Failed, "expected record " + cmd.name + " to be saved, saw no file " + file.string()};
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = rt::json::parse(text.str());
    if (!parsed || !parsed.value->isObject())
        return Fault{Status::Failed, "record " + cmd.name + " is not a JSON object in " + file.string()};
    // KEY[i] names one entry of a saved list, counted from 0.
    std::string key = cmd.key;
    std::optional<size_t> index;
    // For "levels[3]" the bracket is at 6 and the size is 9, so one character from position 7 is
    // read as the number, and the key is then cut to "levels". Testing for the bracket first also
    // means that back() is not called on an empty key.
    if (size_t open = key.find('['); open != std::string::npos && key.back() == ']') {
        auto n = parseInteger(std::string_view(key).substr(open + 1, key.size() - open - 2), 0, INT32_MAX);
        if (!n) return Fault{Status::Refused, "'" + cmd.key + "': the entry must be KEY[N] with N from 0"};
        index = static_cast<size_t>(*n);
        key.resize(open);
    }
    auto v = parsed.value->get(key);
    std::string want = rt::json::write(cmd.json);
    if (!v) return Fault{Status::Failed, "expected " + cmd.key + " = " + want + ", saw no key " + key};
    if (index) {
        // A value that is no list and a list that is too short get the same message. The value
        // shown is limited to 200 characters, since a saved list can be long.
        if (!v->isArray() || *index >= v->size())
            return Fault{Status::Failed, "expected " + cmd.key + " = " + want + ", saw " + key + " = " +
                                             rt::json::write(*v).substr(0, 200) + " without that entry"};
        // From here the entry takes the place of the list, so the comparison below serves both
        // forms.
        v = v->at(*index);
    }
    if (!(*v == cmd.json))
        return Fault{Status::Failed, "expected " + cmd.key + " = " + want + ", saw " + rt::json::write(*v)};
    return {};
}

Driver::Result Driver::expectState(const Command& cmd) {
    std::optional<rt::json::Value> v;
    std::string error;
    // Names that begin with "level." are read from the level in play and the others go to
    // stateField. The 6 below is the length of that prefix.
    if (cmd.name.rfind("level.", 0) == 0) {
        game::AllLevels* l = levelInPlay();
        if (!l) return Fault{Status::Refused, "no level is being played (use level P first, or start one from the menus)"};
        std::string f = cmd.name.substr(6);
        // Read once into a copy, so the fields compared come from one moment.
        const game::AllLevels::Counters c = l->counters();
        if (f == "SOST") v = rt::json::Value(c.SOST);
        else if (f == "HINT") v = rt::json::Value(c.HINT);
        else if (f == "otchet") v = rt::json::Value(c.otchet);
        else if (f == "r1") v = rt::json::Value(c.r1);
        else if (f == "decided") v = rt::json::Value(l->decided());
        else if (f == "reported") v = rt::json::Value(l->reported());
        else return Fault{Status::Refused, "unknown level field '" + f + "' (SOST, HINT, otchet, r1, decided, reported)"};
    } else {
        v = stateField(cmd.name, error);
        if (!v) return Fault{Status::Refused, error};
    }
    if (!(*v == cmd.json))
        return Fault{Status::Failed, "expected " + cmd.name + " = " + rt::json::write(cmd.json) + ", saw " +
                                         rt::json::write(*v)};
    return {};
}

Driver::Result Driver::expectTrace(const Command& cmd) {
    // Looks at lines already written and plays no frames; wait is the command that lets time pass.
    const rt::Trace& trace = runtime_->trace;
    // Past the line found, so that expectations in a row check the order of the facts.
    if (int64_t found = trace.find(*cmd.pattern, traceMark_); found >= 0) {
        setMark(static_cast<size_t>(found) + 1);
        return {};
    }
    const auto& lines = trace.lines();
    const size_t end = trace.count();
    // The smaller of the two is subtracted so that the unsigned count cannot wrap below zero if
    // the mark lies past the end.
    const size_t count = end - std::min(traceMark_, end);
    std::string seen;
    for (size_t i = std::max({traceMark_, trace.firstKept(), end > 5 ? end - 5 : 0}); i < end; ++i)
        seen += "\n    " + lines[i - trace.firstKept()];
    std::string forgotten;
    if (trace.firstKept() > traceMark_)
        forgotten = " (the oldest " + std::to_string(trace.firstKept() - traceMark_) + " no longer kept)";
    return Fault{Status::Failed, "expected a trace line matching /" + cmd.pattern->text() + "/, saw " + std::to_string(count) +
                                     " lines since the last expectation" + forgotten + (count ? ", ending:" : "") + seen};
}

Driver::Result Driver::expectReport(const Command& cmd) {
    // The level `level P` plays, or else the last one the game built.
    std::vector<std::pair<std::string, int32_t>> reports;
    int32_t frame = 0;
    // The session counts its own frames; for a level of the game the counter and the list kept by
    // stepFrame and watchGameLevel are used.
    if (session_ && sessionPlay_) {
        for (const auto& rep : session_->reports()) reports.emplace_back(rep.type, rep.frame);
        frame = session_->frame();
    } else if (doc_ && gameLevelPlays_ > 0) {
        reports = gameReports_;
        frame = gameLevelFrame_;
    } else {
        return Fault{Status::Refused, "no level has been played (use level P first, or start one from the menus)"};
    }
    std::string seen;
    for (const auto& [type, at] : reports) {
        // Any report of the level may match, not just the latest, and without a frame in the
        // command the name is enough.
        if (type == cmd.name && (!cmd.at || *cmd.at == at)) return {};
        seen += (seen.empty() ? "" : ", ") + type + " at " + std::to_string(at);
    }
    return Fault{Status::Failed, "expected report " + cmd.name + (cmd.at ? " at " + std::to_string(*cmd.at) : "") +
                                     ", saw " + (seen.empty() ? "no reports" : seen) + " (level frame " +
                                     std::to_string(frame) + ")"};
}

Driver::Result Driver::tree(const Command& cmd) {
    rt::DisplayObject* o = &runtime_->stage.root();
    // Without a path the whole stage is printed from the root; with one, the object it names and
    // what lies below it.
    if (!cmd.path.empty()) {
        std::string error;
        o = find(cmd.path, error);
        if (!o) return Fault{Status::Refused, error};
    }
    printTree(out_, *o, 0);
    return {};
}

}  // namespace app
