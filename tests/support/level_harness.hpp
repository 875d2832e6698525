// Level tests: a world for one level (a fresh runtime with the game's catalogue, the shared game
// state at its launch values and a LevelSession), the checks of what a level leaves behind, and
// the walkthrough tables that every level's tests are written in.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/Zvuki.hpp"
#include "game/levels/LevelSession.hpp"
#include "runtime/runtime.hpp"

namespace leveltest {

rt::RuntimeOptions gameAssets();

class LevelWorld {
public:
    // The runtime's random source starts from a fixed seed, so that a failing walk repeats.
    LevelWorld();
    ~LevelWorld();

    rt::Runtime& runtime() { return *runtime_; }
    game::LevelSession& session() { return *session_; }
    game::AllLevels* level() { return session_->level(); }

    // Marks key and cat slots as taken in an earlier play (KEYS_SUMMA and CATS_SUMMA follow).
    void takenEarlier(const std::vector<int32_t>& keys, const std::vector<int32_t>& cats);

    // Builds a level and notes everything of it that must be gone after destroy. Returns the
    // session's error text, empty on success.
    std::string startAtPosition(int32_t position);
    std::string startLevel(int32_t id);

    // After destroy and one more frame: what the level left behind (listeners on its scene or
    // the stage, per-frame handlers, a drag, its scene on the layer, a running ambience, third
    // channel or looping sound). Empty when it left nothing.
    std::vector<std::string> leftovers();

    // Paths from the scene of every descendant whose name begins with z_, in tree order.
    std::vector<std::string> hotspots() const;

private:
    void noteScene();

    std::unique_ptr<rt::Runtime> runtime_;
    std::unique_ptr<game::LevelSession> session_;
    size_t baseHandlers_ = 0;
    size_t baseRootListeners_ = 0;
    std::weak_ptr<rt::DisplayObject> scene_;
    std::vector<std::pair<std::string, std::weak_ptr<rt::DisplayObject>>> descendants_;
};

// A walkthrough: one level played from its build, one row per step.
enum class Act {
    None,         // only checks
    Press,        // pointer down at the centre of `target`
    Release,      // pointer up there
    Move,         // pointer move there
    Click,        // a tap there: down, up and the click
    MoveTo,       // pointer move to the stage point `target`, "x,y"
    Hint,         // the overlay's hint button
    SoundButton,  // the overlay's sound button
    Destroy,      // the level is left
};

// At frame `at` (frames since the build), do `act` on `target` (a scene path, or for a press,
// release or move a stage point written "@x,y", or "@path" for the centre of that scene child's
// bounding box whatever lies on top there), then check `expect`: a list of
// items separated by ", ":
//   Win@655          this report at that frame (every report of the play must be expected)
//   sound s61_pop    the action starts this library sound
//   silent           the action starts no sound
//   ambience s45_pogo   the ambience channel plays this sound ("ambience none": nothing)
//   her=2            the scene child at the path shows this frame right after the action
//                    ("scene=22" for the scene clip itself)
//   text howmany=0/100   the scene's text field at the path shows this text
//   granted|refused  the hint button gave a hint or did nothing
//   text lift.kabina.floor 13   the text field at the path shows this text (nothing after the
//                    path: it is empty)
//   at ezh 646 607   the scene child at the path lies at this x and y of its parent
//   volume ambience 0.7   the ambience (or "third") channel plays at this volume
//   third s62_shar   the third channel plays this sound ("third none": nothing)
//   HINTS_BOO=1, KEYS_SUMMA=1, CATS_SUMMA=1, SOUND=0, LEV47_S=0   shared state after the action
//   SOST=2, HINT=0, otchet=100   the level's counters after the action
struct Row {
    int32_t at;
    Act act;
    std::string target;
    std::string expect;
};

struct Walkthrough {
    std::string name;
    int32_t position;
    std::vector<Row> rows;
    std::vector<int32_t> keysTaken{};  // slots taken in an earlier play
    std::vector<int32_t> catsTaken{};
    // Frames run after the last row or expected report, to show nothing else follows.
    int32_t tail = 100;
    // The runtime's random source is reseeded with this before the build (levels that draw).
    std::optional<uint64_t> seed{};
};

// gtest prints a walkthrough by its name.
void PrintTo(const Walkthrough& walk, std::ostream* os);

// Plays the walkthrough with gtest assertions: each expectation, the exact list of reports, and
// after destroy that nothing is left behind.
void play(const Walkthrough& walk);

}  // namespace leveltest
