// One level played on its own, as the document object and the in-level overlay would drive it:
// built by play position or level id on a level layer, pressed at named scene children through
// real hit testing, given hints and sound-button presses, run frame by frame, with its reports
// and sounds recorded by frame. Used by the level tests and the scenario driver's level command.
//
// Frames are counted from the build: frame 0 is the moment after construction, and an input
// given "at frame N" is given after N frames have run. Something that happens during the Nth
// frame is recorded at frame N.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/AllLevels.hpp"
#include "runtime/display.hpp"
#include "runtime/sound.hpp"

namespace game {

struct SessionReport {
    std::string type;   // "Win", "Loose", "TakeKey", "TakeCat", "RestartLevel"
    int32_t frame;
    bool afterDestroy;  // dispatched after the level was destroyed (a fault)
};

struct SessionSound {
    int32_t frame;
    rt::SoundRecord record;
};

class LevelSession {
public:
    // Works on the current runtime, which must outlive the session. Builds levels on `layer`,
    // or, without one, on a layer of its own added on top of the stage's root.
    explicit LevelSession(std::shared_ptr<rt::Container> layer = nullptr);
    ~LevelSession();
    LevelSession(const LevelSession&) = delete;
    LevelSession& operator=(const LevelSession&) = delete;

    // Builds a level as the level factory does (CURRENT_LEVEL set, HINTS_BOO cleared). A level
    // still held is destroyed first. Returns an error text, and builds nothing, for a position
    // or id without a level.
    std::optional<std::string> startAtPosition(int32_t position);
    std::optional<std::string> startLevel(int32_t id);

    AllLevels* level() const { return level_.get(); }
    rt::Container& layer() { return *layer_; }
    // Frames run since the build.
    int32_t frame() const { return frame_; }

    // Runs frames as the driver does (deliveries, then the tick).
    void run(int32_t frames);
    // Runs until frame() is `frame`; nothing when it is there or beyond.
    void runTo(int32_t frame);

    // Pointer down, up or move at the centre of the shape of a scene child (a dotted path from
    // the scene clip), through the stage's hit testing. Returns an error text when no level
    // runs, the child does not exist, or the point lands on some other object.
    std::optional<std::string> press(std::string_view path);
    std::optional<std::string> release(std::string_view path);
    std::optional<std::string> move(std::string_view path);
    // A tap there: down and up at the same point, then a click when both reached one object.
    std::optional<std::string> click(std::string_view path);
    // Pointer input at a stage point; returns what took it, or null.
    rt::DisplayObject* pressAt(rt::Point p);
    rt::DisplayObject* releaseAt(rt::Point p);
    rt::DisplayObject* moveAt(rt::Point p);
    // The stage point at the centre of a scene child's shape, or nothing.
    std::optional<rt::Point> centreOf(std::string_view path) const;

    // The overlay's hint button: acts only while HINTS_BOO is clear and HINTS_INT is above 0;
    // it then sets HINTS_BOO, has the level show its hint (while the level has neither reported
    // nor been destroyed, as the document object forwards it) and plays the hint sound.
    // Returns whether a hint was granted.
    bool hint();
    // The overlay's sound button: clears LEV47_S while it is set, else flips SOUND and applies it.
    void soundButton();

    // Leaves the level as the document object does: destroy, once. The object is kept until
    // the next build or the end of the session.
    void destroy();

    const std::vector<SessionReport>& reports() const { return reports_; }
    // Sound records made since the build.
    const std::vector<SessionSound>& sounds();
    // One-shot and channel sounds started since the build, by library name, at a frame.
    std::vector<std::string> soundsAt(int32_t frame);

private:
    std::optional<std::string> pointerAt(std::string_view path, int which);
    void attach(std::unique_ptr<AllLevels> level);
    void dropLevel();
    void syncSounds();

    std::shared_ptr<rt::Container> layer_;
    bool ownLayer_ = false;
    std::unique_ptr<AllLevels> level_;
    int32_t frame_ = 0;
    std::vector<SessionReport> reports_;
    std::vector<SessionSound> sounds_;
    size_t soundsSeen_ = 0;
};

}  // namespace game
