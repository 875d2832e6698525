// Screen tests: a world for screens (a fresh runtime with the game's catalogue and frame
// actions, the shared game state at its launch values and one layer on the stage), presses
// through real hit testing, the game events a screen reports with their frames, the clicks
// heard, and the check that a destroyed screen left nothing behind.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/Zvuki.hpp"
#include "runtime/runtime.hpp"

namespace screentest {

rt::RuntimeOptions gameAssets();

class ScreenWorld {
public:
    ScreenWorld();
    ~ScreenWorld();
    ScreenWorld(const ScreenWorld&) = delete;
    ScreenWorld& operator=(const ScreenWorld&) = delete;

    rt::Runtime& runtime() { return *runtime_; }
    rt::Stage& stage() { return runtime_->stage; }
    // The layer screens are built on (the document's bottom layer).
    rt::Container& layer() { return *layer_; }
    // A second layer above it, for what lies over a screen.
    rt::Container& topLayer() { return *top_; }

    // Frames since the world was made (or since mark()).
    int64_t frame() const;
    void mark();
    void frames(int32_t n);

    // A pointer press at the centre of the object's stage bounds, through hit testing. Returns
    // true when the press reached the object itself or something inside it.
    bool press(rt::DisplayObject& object);
    // Press at the named child of a container (dotted path); fails the test when it is missing.
    bool press(rt::Container& root, std::string_view path);
    // The object that a press at the object's centre would reach, without pressing.
    rt::DisplayObject* wouldHit(rt::DisplayObject& object);

    // Game events reported since the world was made (or since clearEvents), as "Type@frame"
    // with the frame counted as frame() counts it; only those of the given source name when set.
    std::vector<std::string> events(std::string_view source = {}) const;
    void clearEvents();
    // Plays of the interface click since the last call.
    int32_t takeClicks();

    // Remembers every display object on the layers, to check after a destroy.
    void noteLayers();
    // What is left of a destroyed screen: per-frame handlers beyond those before noteLayers(),
    // children on the layers, listeners on anything noted. Empty when nothing is.
    std::vector<std::string> leftovers();

private:
    std::unique_ptr<rt::Runtime> runtime_;
    std::shared_ptr<rt::Container> layer_;
    std::shared_ptr<rt::Container> top_;
    uint64_t base_ = 0;
    size_t traceFrom_ = 0;
    size_t soundFrom_ = 0;
    size_t baseHandlers_ = 0;
    std::vector<std::pair<std::string, std::weak_ptr<rt::DisplayObject>>> noted_;
};

// A child at a dotted path of a container; fails the test (and throws) when it is missing.
rt::DisplayObject& at(rt::Container& root, std::string_view path);
rt::Clip& clipAt(rt::Container& root, std::string_view path);
std::string textAt(rt::Container& root, std::string_view path);

}  // namespace screentest
