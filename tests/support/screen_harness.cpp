/*
 * Gives screen tests a fresh runtime with two layers, and drives it by stepping frames and
 * pressing at object centres. What happened is read back from the runtime's trace and sound
 * records, each with its own start index, so clearing one does not affect the other. For a
 * teardown check, note the layers while the screen is up, destroy the screen, then ask for the
 * leftovers. The free functions look up children by path and fail the test when the child is
 * missing or of the wrong kind.
 */
#include "tests/support/screen_harness.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "game/ClassState.hpp"
#include "game/screens/FrameActions.hpp"

namespace screentest {

rt::RuntimeOptions gameAssets() {
    rt::RuntimeOptions options;
    options.assets = std::filesystem::path(GNARL_SOURCE_DIR) / "assets";
    return options;
}

// The frame and handler baselines are taken last, so handlers present once the setup is done count
// as normal and are not reported as leftovers.
ScreenWorld::ScreenWorld()
    : runtime_(std::make_unique<rt::Runtime>(gameAssets())) {
    game::resetAllClassState();
    game::registerFrameActions();
    layer_ = std::make_shared<rt::Container>();
    layer_->setName("layer1");
    top_ = std::make_shared<rt::Container>();
    top_->setName("layer3");
    runtime_->stage.root().addChild(layer_);
    runtime_->stage.root().addChild(top_);
    base_ = runtime_->stage.frame();
    baseHandlers_ = runtime_->stage.frameHandlerCount();
}

// The shared game state is reset while the runtime still exists; the runtime goes last.
ScreenWorld::~ScreenWorld() {
    layer_.reset();
    top_.reset();
    game::resetAllClassState();
    runtime_.reset();
}

int64_t ScreenWorld::frame() const { return static_cast<int64_t>(runtime_->stage.frame() - base_); }

// Moves only the zero point of frame counting. Events already in the trace stay listed and are
// counted from the new base, so with the base moved to 10 an event of frame 7 reads as @-3.
void ScreenWorld::mark() { base_ = runtime_->stage.frame(); }

void ScreenWorld::frames(int32_t n) {
    for (int32_t i = 0; i < n; ++i) runtime_->step();
}

// Bounds with x 100 and width 50 are probed at x 125. If something else covers that point, the
// covering object is what comes back.
rt::DisplayObject* ScreenWorld::wouldHit(rt::DisplayObject& object) {
    const rt::Rect b = object.stageBounds();
    return runtime_->stage.hitTarget({b.x + b.width / 2, b.y + b.height / 2});
}

bool ScreenWorld::press(rt::DisplayObject& object) {
    const rt::Rect b = object.stageBounds();
    // This check marks the test failed but does not stop it, so the press is still sent. Only a
    // pointer down is sent, with no release.
    EXPECT_FALSE(b.empty()) << "nothing to press at " << object.path();
    rt::DisplayObject* hit = runtime_->stage.pointerDown({b.x + b.width / 2, b.y + b.height / 2});
    if (!hit) return false;
    if (hit == &object) return true;
    const rt::Container* c = object.asContainer();
    return c && c->contains(hit);
}

bool ScreenWorld::press(rt::Container& root, std::string_view path) { return press(at(root, path)); }

// With the base at 100, the line "105 event menu Close" gives "Close@5". The source must match the
// whole word, and an empty source takes every event. Everything after the source counts as the
// type, spaces included.
std::vector<std::string> ScreenWorld::events(std::string_view source) const {
    // Trace lines "<frame> event <source> <type>".
    std::vector<std::string> out;
    const auto& lines = runtime_->trace.lines();
    for (size_t i = traceFrom_; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const size_t sp = line.find(' ');
        if (sp == std::string::npos || line.compare(sp + 1, 6, "event ") != 0) continue;
        const std::string rest = line.substr(sp + 7);
        const size_t sp2 = rest.find(' ');
        if (sp2 == std::string::npos) continue;
        if (!source.empty() && rest.substr(0, sp2) != source) continue;
        const int64_t at = std::stoll(line.substr(0, sp)) - static_cast<int64_t>(base_);
        out.push_back(rest.substr(sp2 + 1) + "@" + std::to_string(at));
    }
    return out;
}

// The trace itself is kept; only the index from which events are read moves to its end.
void ScreenWorld::clearEvents() { traceFrom_ = runtime_->trace.lines().size(); }

int32_t ScreenWorld::takeClicks() {
    const auto& records = runtime_->sound.records();
    int32_t clicks = 0;
    for (size_t i = soundFrom_; i < records.size(); ++i) {
        if (records[i].kind == rt::SoundRecord::Kind::Play && records[i].sound == "menu_click") ++clicks;
    }
    // Skips every record so far, including other sounds, so each play is counted by one call at
    // most.
    soundFrom_ = records.size();
    return clicks;
}

namespace {
// Visits an object before its children and extends the dotted path with each child's name. The
// callback must not add or remove children, since their list is being iterated.
void walk(rt::DisplayObject& obj, const std::string& path,
          const std::function<void(rt::DisplayObject&, const std::string&)>& fn) {
    fn(obj, path);
    if (rt::Container* c = obj.asContainer()) {
        for (const rt::DisplayPtr& child : c->children()) walk(*child, path + "." + child->name(), fn);
    }
}
}  // namespace

// Replaces any earlier notes, so it has to run while the screen still stands. The layers
// themselves are not noted, as their listeners are checked separately.
void ScreenWorld::noteLayers() {
    noted_.clear();
    for (rt::Container* l : {layer_.get(), top_.get()}) {
        for (const rt::DisplayPtr& child : l->children()) {
            walk(*child, l->name() + "." + child->name(), [this](rt::DisplayObject& o, const std::string& p) {
                // A weak reference keeps noting from prolonging an object's life, which would
                // distort the check after the destroy.
                noted_.emplace_back(p, o.weak_from_this());
            });
        }
    }
}

std::vector<std::string> ScreenWorld::leftovers() {
    std::vector<std::string> faults;
    rt::Stage& stage = runtime_->stage;
    // Compared with the count from the constructor, so a handler too few is reported as well as
    // one too many.
    if (stage.frameHandlerCount() != baseHandlers_)
        faults.push_back("per-frame handlers: " + std::to_string(stage.frameHandlerCount()) + ", at the start " +
                         std::to_string(baseHandlers_));
    for (rt::Container* l : {layer_.get(), top_.get()}) {
        for (const rt::DisplayPtr& child : l->children())
            faults.push_back("left on " + l->name() + ": " + child->name() + " (" +
                             (child->asClip() ? child->asClip()->symbolName() : std::string("object")) + ")");
        if (l->listenerCount() != 0) faults.push_back("listeners on " + l->name());
    }
    for (const auto& [path, weak] : noted_) {
        // Objects already freed are passed over, and one that is still alive is reported only if
        // it has listeners. Without a prior noting this loop finds nothing.
        if (auto obj = weak.lock(); obj && obj->listenerCount() != 0) faults.push_back("listener left on " + path);
    }
    return faults;
}

rt::DisplayObject& at(rt::Container& root, std::string_view path) {
    rt::DisplayObject* obj = root.child(path);
    if (!obj) {
        ADD_FAILURE() << "no child " << path << " under " << root.path();
        // A reference has to be returned, so a missing child cannot be passed on as null. The
        // failure is recorded before the throw and stands even if a caller catches the exception.
        throw std::logic_error("no child " + std::string(path));
    }
    return *obj;
}

rt::Clip& clipAt(rt::Container& root, std::string_view path) {
    rt::Clip* c = at(root, path).asClip();
    if (!c) {
        ADD_FAILURE() << path << " is not a clip";
        throw std::logic_error(std::string(path) + " is not a clip");
    }
    return *c;
}

// Returns a copy of the text, so a value read earlier can be compared with a later one after the
// field changes.
std::string textAt(rt::Container& root, std::string_view path) {
    rt::TextField* t = at(root, path).asTextField();
    if (!t) {
        ADD_FAILURE() << path << " is not a text field";
        throw std::logic_error(std::string(path) + " is not a text field");
    }
    return t->text();
}

}  // namespace screentest
