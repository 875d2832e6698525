// The stage: the root of the display tree, the tick, per-frame handlers, pointer and key input,
// the queue of deliveries made between ticks, and deferred release.
//
// One tick: (1) every playing clip on the tree moves on one frame, depth first, bottom to top;
// (2) per-frame handlers run once each in global registration order (one added during the tick
// first runs next tick; one removed before its turn does not run); (3) deferred releases.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display.hpp"
#include "runtime/release_queue.hpp"

namespace rt {

struct PerspectiveProjection {
    double fieldOfView = 55.0;
    Point projectionCenter{512, 360};
};

// Key codes the runtime knows by name.
namespace key {
inline constexpr int32_t BACK = 16777238;
inline constexpr int32_t MENU = 16777234;
inline constexpr int32_t SEARCH = 16777247;
}  // namespace key

namespace keyevent {
inline constexpr const char* KEY_DOWN = "keyDown";
inline constexpr const char* KEY_UP = "keyUp";
}  // namespace keyevent

class KeyEvent : public Event {
public:
    KeyEvent(std::string type, int32_t code) : Event(std::move(type), true, true), keyCode(code) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<KeyEvent>(*this); }
    int32_t keyCode;
};

// How finely the display would be drawn. The headless runtime draws nothing, but it holds what
// the game asked for, so that a test or the console can see it.
enum class RenderQuality { Low, High };

class Stage {
public:
    static constexpr double kWidth = 1024;
    static constexpr double kHeight = 720;

    Stage();
    ~Stage();

    // The stage made last and still alive: dispatches and removals defer their releases to it.
    static Stage* current();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // The root container: layers and screens are added to it. Key events are dispatched on it.
    Container& root() { return *root_; }
    std::shared_ptr<Container> rootPtr() { return root_; }

    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps) { frameRate_ = fps; }
    // Number of ticks done so far; the trace's frame number.
    uint64_t frame() const { return frame_; }

    PerspectiveProjection& perspective() { return perspective_; }

    // Display settings: the render quality, the runtime's default context menu and keyboard
    // focus traversal of the display children (both on until the game turns them off).
    RenderQuality quality() const { return quality_; }
    void setQuality(RenderQuality q) { quality_ = q; }
    bool showDefaultContextMenu() const { return showDefaultContextMenu_; }
    void setShowDefaultContextMenu(bool on) { showDefaultContextMenu_ = on; }
    bool focusTraversal() const { return focusTraversal_; }
    void setFocusTraversal(bool on) { focusTraversal_ = on; }
    // The settings in words, as `tree` shows them: "quality high context-menu off focus-traversal off".
    std::string settingsText() const;

    void tick();

    // Per-frame handlers, identified by (owner, name); adding the same pair again does nothing.
    void addFrameHandler(const void* owner, std::string_view name, std::function<void()> fn);
    void removeFrameHandler(const void* owner, std::string_view name);
    void removeFrameHandlersOf(const void* owner);
    bool hasFrameHandler(const void* owner, std::string_view name) const;
    size_t frameHandlerCount() const;

    // Keeps an object alive until the end of the outermost running dispatch, tick or delivery
    // (released at once when nothing runs). Use it to destroy an object from inside its own handler.
    void releaseLater(std::shared_ptr<void> object) { releases_.releaseLater(std::move(object)); }
    template <class T>
    void releaseLater(std::unique_ptr<T> object) {
        releaseLater(std::shared_ptr<void>(std::shared_ptr<T>(std::move(object))));
    }
    size_t pendingReleases() const { return releases_.pending(); }
    ReleaseQueue& releases() { return releases_; }

    // Between-tick deliveries (native status events, image-loader answers, app notices), in
    // arrival order; deliverPending() runs them one at a time, also at frame rate 0, and returns
    // how many ran. A delivery posted while they run waits for the next deliverPending().
    void post(std::function<void()> delivery);
    size_t deliverPending();
    size_t pendingDeliveries() const { return queue_.size(); }

    // Pointer input at a stage point, routed to the topmost visible pointer-enabled object whose
    // shape holds the point (a container whose children are kept from the pointer is itself the
    // target), then bubbled to the root. Returns the target, or null when nothing took it; the
    // object returned may be released once the call is over: compare it, do not keep it.
    DisplayObject* pointerDown(Point p);
    DisplayObject* pointerUp(Point p);
    DisplayObject* pointerMove(Point p);
    // Down and up at the same point, then a click on the release's target when it is the press's;
    // returns the press's target.
    DisplayObject* click(Point p);
    DisplayObject* hitTarget(Point p) const;
    // What a press at p would reach if `within` and what it holds were alone on the stage.
    static DisplayObject* hitTargetWithin(DisplayObject& within, Point p);
    Point pointerPosition() const { return pointer_; }

    // Dragging: the object follows the pointer keeping its offset (or its origin on the pointer
    // when lockCenter) until stopDrag or its removal from the tree.
    void startDrag(DisplayObject* object, bool lockCenter = false);
    void stopDrag();
    DisplayObject* dragTarget() const;

    // A key press dispatched on the root (keyDown then keyUp). Returns true when the system's
    // default action ran, that is when no listener prevented it on either. Back presses whose
    // default ran are counted.
    bool keyPress(int32_t code);
    uint32_t systemBackActions() const { return systemBackActions_; }

    // Called by Container::removeChild: ends a drag of the removed object or one below it.
    void noteRemoved(DisplayObject* object);

private:
    void advanceClips(Container& c);
    DisplayObject* deliverPointer(const char* type, Point p);
    void followDrag(Point p);

    struct Handler {
        const void* owner;
        std::string name;
        std::function<void()> fn;
        bool removed = false;
    };

    // First, so that it outlives everything the stage's members release.
    ReleaseQueue releases_;
    std::shared_ptr<Container> root_;
    double frameRate_ = 50;
    uint64_t frame_ = 0;
    PerspectiveProjection perspective_;
    RenderQuality quality_ = RenderQuality::High;
    bool showDefaultContextMenu_ = true;
    bool focusTraversal_ = true;
    std::vector<std::shared_ptr<Handler>> handlers_;
    std::deque<std::function<void()>> queue_;
    Point pointer_;
    std::weak_ptr<DisplayObject> drag_;
    std::weak_ptr<DisplayObject> pressed_;  // target of the last press, for the click
    Point dragOffset_;
    uint32_t systemBackActions_ = 0;
    bool ticking_ = false;
    std::vector<DisplayObject*> walk_;  // the tick's snapshot of children, reused
    Stage* previous_ = nullptr;
};

}  // namespace rt
