// The display tree: display objects, containers, clips with numbered frames, text fields.
//
// The tree owns its children through shared pointers; code that keeps a child keeps a shared or
// weak pointer. Frame numbers start at 1. A clip shows frame n and stops (showFrame), plays from
// frame n (playFrom), and runs the actions of a frame when it enters it; going to the frame
// already shown runs nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/events.hpp"

namespace rt {

struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
    bool contains(Point p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    Rect united(const Rect& o) const;
};

// The pointer shape of a display object, in its own coordinates.
struct Shape {
    enum class Kind { None, Rectangle, Ellipse, Polygon };
    Kind kind = Kind::None;
    Rect box;                   // rectangle, or the ellipse's bounding box
    std::vector<Point> points;  // polygon
    bool contains(Point local) const;
    Rect bounds() const;
};

class Container;
class Clip;
class TextField;
class Stage;
class Catalogue;
struct SymbolDef;

// Pointer event types; pointer events bubble from the target up to the root.
namespace pointer {
inline constexpr const char* DOWN = "mouseDown";
inline constexpr const char* UP = "mouseUp";
inline constexpr const char* MOVE = "mouseMove";
inline constexpr const char* CLICK = "click";
}  // namespace pointer

class PointerEvent : public Event {
public:
    PointerEvent(std::string type, Point stage, Point local)
        : Event(std::move(type), true, false), stagePoint(stage), localPoint(local) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<PointerEvent>(*this); }
    Point stagePoint;
    Point localPoint;  // in the target's coordinates
};

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v) { x_ = v; }
    void setY(double v) { y_ = v; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v) { scaleX_ = v; }
    void setScaleY(double v) { scaleY_ = v; }
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { rotation_ = degrees; }
    double alpha() const { return alpha_; }
    void setAlpha(double a) { alpha_ = a; }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }

    // Takes the pointer (a covering fade does not).
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    // The hand cursor flag: shown over the object while it takes the pointer.
    bool handCursor() const { return handCursor_; }
    void setHandCursor(bool v) { handCursor_ = v; }

    // Own pointer shape, local coordinates; containers add their children's.
    const Shape& shape() const { return shape_; }
    void setShape(Shape s) { shape_ = std::move(s); }

    Container* parent() const { return parent_; }
    // True while the object is on the stage's tree.
    bool onStage() const;
    // The stage whose tree holds the object, or null.
    Stage* stage() const;
    // "root.child.grandchild" style path from the root, for messages and the trace.
    std::string path() const;

    // Through x/y, scale and rotation of the object and its ancestors.
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point stage) const;
    // Bounds in stage coordinates of the object and its visible descendants (empty: none).
    virtual Rect stageBounds() const;
    // A stage point against the bounding box (shapeFlag false) or the shape itself (true);
    // a container counts its visible descendants.
    virtual bool hitTestPoint(Point stage, bool shapeFlag) const;

    virtual Container* asContainer() { return nullptr; }
    virtual Clip* asClip() { return nullptr; }
    virtual TextField* asTextField() { return nullptr; }

protected:
    EventDispatcher* bubbleParent() const override;
    std::shared_ptr<const void> keepAlive() const override { return weak_from_this().lock(); }

private:
    friend class Container;
    friend class Stage;
    Point toParent(Point local) const;
    Point fromParent(Point p) const;
    Rect ownStageBounds() const;
    std::string name_;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool handCursor_ = false;
    Shape shape_;
    Container* parent_ = nullptr;
    Stage* stageOfRoot_ = nullptr;  // set on the stage's root only
};

using DisplayPtr = std::shared_ptr<DisplayObject>;

class Container : public DisplayObject {
public:
    Container() = default;
    ~Container() override;
    Container* asContainer() override { return this; }

    // Adds on top; an object already on a parent (this one included) moves here. Adding an
    // object to itself or under its own descendant throws std::invalid_argument.
    void addChild(DisplayPtr child);
    // index up to numChildren(), counted without the child itself; beyond it throws std::out_of_range.
    void addChildAt(DisplayPtr child, size_t index);
    // Removes (nothing when not a child); a drag of it or of anything under it stops. The removed
    // object is released at the end of the current dispatch or tick, never in the middle of code
    // that may still run on it.
    void removeChild(DisplayObject* child);
    void removeChildren();
    // True for the container itself and everything under it.
    bool contains(const DisplayObject* descendant) const;
    size_t numChildren() const { return children_.size(); }
    DisplayPtr childAt(size_t index) const;
    size_t childIndex(const DisplayObject* child) const;  // numChildren() when not a child
    void setChildIndex(DisplayObject* child, size_t index);
    const std::vector<DisplayPtr>& children() const { return children_; }

    // By name among direct children, or by a dotted path of names ("gnarl.head").
    DisplayObject* childByName(std::string_view name) const;
    DisplayObject* child(std::string_view path) const;
    Clip* clip(std::string_view path) const;       // the child at the path, if it is a clip
    TextField* text(std::string_view path) const;  // the child at the path, if a text field

    // Children kept from the pointer: the container itself becomes the target.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    Rect stageBounds() const override;
    bool hitTestPoint(Point stage, bool shapeFlag) const override;

private:
    std::vector<DisplayPtr> children_;
    bool mouseChildren_ = true;
};

class TextField : public DisplayObject {
public:
    TextField* asTextField() override { return this; }
    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }

private:
    std::string text_;
};

// A frame number outside 1..totalFrames() is a programming error: it is clamped into range and
// one line goes to stderr; a build with GNARL_STRICT_FRAMES defined aborts on it instead.
// Entering a frame runs the catalogue's actions of the frame, then the script's; an action that
// moves the clip to another frame ends the actions of the frame it left.
class Clip : public Container {
public:
    // Made by the catalogue from a symbol (see Catalogue::make); a bare clip has one frame.
    Clip();
    explicit Clip(std::shared_ptr<const SymbolDef> symbol);
    Clip* asClip() override { return this; }

    const std::string& symbolName() const;
    int32_t totalFrames() const { return totalFrames_; }
    int32_t currentFrame() const { return currentFrame_; }
    bool isPlaying() const { return playing_; }
    bool loops() const { return loops_; }

    // Shows frame n and stops (runs its actions unless n is the frame shown).
    void showFrame(int32_t n);
    // Goes to frame n and plays on from there.
    void playFrom(int32_t n);
    void stop() { playing_ = false; }
    void play() { playing_ = true; }

    // Script actions added to a frame, run after the catalogue's actions of that frame.
    void setFrameAction(int32_t frame, std::function<void(Clip&)> action);
    void clearFrameAction(int32_t frame);

    // One timeline step, called by the stage's tick: moves on one frame if playing, halting on a
    // stop action or at the last frame unless the clip loops.
    void advance();

private:
    friend class Catalogue;
    int32_t clampFrame(int32_t n) const;
    void enterFrame(int32_t n);
    void runAction(const std::string& name);

    uint64_t entries_ = 0;  // frames entered so far; tells an action that moved the clip on
    std::shared_ptr<const SymbolDef> symbol_;
    int32_t totalFrames_ = 1;
    int32_t currentFrame_ = 1;
    bool playing_ = false;
    bool loops_ = false;
    std::map<int32_t, std::function<void(Clip&)>> scriptActions_;
};

using ClipPtr = std::shared_ptr<Clip>;

// Named frame actions of the catalogue ("stop" and "hand" are the runtime's own; the game
// registers the others, such as its localisation action, at start-up).
class FrameActions {
public:
    using Action = std::function<void(Clip&)>;
    static void define(const std::string& name, Action action);
    static void undefine(const std::string& name);
    static bool has(const std::string& name);
    static void run(const std::string& name, Clip& clip);
};

}  // namespace rt
