/*
 * Implements the display tree: geometry, parent and child links, and clips that step through
 * frames and run actions. Children are held by shared pointers and point back with a raw parent_,
 * so each change to a child list must update both sides. Coordinates, paths and the stage are
 * found by walking parent_ up to the root. Clip movement goes through enterFrame(), which runs the
 * symbol's named actions by way of FrameActions and then the script's own action; either kind may
 * move the clip again or remove it from the tree.
 */
#include "runtime/display.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "runtime/catalogue.hpp"
#include "runtime/release_queue.hpp"
#include "runtime/stage.hpp"

namespace rt {

// ---- geometry -------------------------------------------------------------------------------

Rect Rect::united(const Rect& o) const {
    // An empty side is dropped whole. Otherwise the zero rectangle that a shapeless object returns
    // would stretch a union to the origin.
    if (empty()) return o;
    if (o.empty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(x + width, o.x + o.width), b = std::max(y + height, o.y + o.height);
    return {l, t, r - l, b - t};
}

bool Shape::contains(Point p) const {
    switch (kind) {
        case Kind::None:
            return false;
        case Kind::Rectangle:
            return box.contains(p);
        case Kind::Ellipse: {
            double rx = box.width / 2, ry = box.height / 2;
            // Keeps the divisions below from dividing by zero.
            if (rx <= 0 || ry <= 0) return false;
            // Scales the offset from the centre so that the ellipse becomes a unit circle. In a 10
            // by 20 box at the origin, (5, 15) gives 0 and 0.5, sum 0.25, inside; (10, 10) gives
            // exactly 1 and is outside.
            double dx = (p.x - (box.x + rx)) / rx, dy = (p.y - (box.y + ry)) / ry;
            return dx * dx + dy * dy < 1.0;
        }
        case Kind::Polygon: {
            // Even-odd rule.
            bool in = false;
            size_t n = points.size();
            // j trails i by one and starts at the last point, so the closing edge is tested too.
            // With no points the loop does not run.
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                const Point& a = points[i];
                const Point& b = points[j];
                // The first test passes only edges whose ends lie on different sides of p.y, so a
                // horizontal edge never reaches the division by b.y - a.y.
                if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
            }
            return in;
        }
    }
    return false;
}

Rect Shape::bounds() const {
    switch (kind) {
        case Kind::None:
            return {};
        case Kind::Rectangle:
        case Kind::Ellipse:
            return box;
        case Kind::Polygon: {
            if (points.empty()) return {};
            double l = points[0].x, t = points[0].y, r = l, b = t;
            for (const Point& p : points) {
                l = std::min(l, p.x);
                r = std::max(r, p.x);
                t = std::min(t, p.y);
                b = std::max(b, p.y);
            }
            return {l, t, r - l, b - t};
        }
    }
    return {};
}

// ---- DisplayObject --------------------------------------------------------------------------

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

EventDispatcher* DisplayObject::bubbleParent() const { return parent_; }

// Only the root's stageOfRoot_ is read, so moving a subtree needs no update in the objects below
// it.
Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    return top->stageOfRoot_;
}

bool DisplayObject::onStage() const { return stage() != nullptr; }

// Builds the name from the root down, such as "root.menu.<button>", where an unnamed clip shows
// its symbol in angle brackets.
std::string DisplayObject::path() const {
    std::vector<const DisplayObject*> chain;
    for (const DisplayObject* o = this; o; o = o->parent_) chain.push_back(o);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '.';
        const DisplayObject* o = *it;
        if (!o->name_.empty()) {
            out += o->name_;
        } else if (auto* c = const_cast<DisplayObject*>(o)->asClip(); c && !c->symbolName().empty()) {
            out += "<" + c->symbolName() + ">";
        } else {
            out += "<unnamed>";
        }
    }
    return out;
}

// Scales, then rotates, then moves; fromParent() undoes these in reverse, so the two must change
// together. With scale 2, rotation 90 and position (10, 0), the point (1, 0) becomes (2, 0), then
// (0, 2), then (10, 2).
Point DisplayObject::toParent(Point p) const {
    double px = p.x * scaleX_, py = p.y * scaleY_;
    if (rotation_ != 0) {
        double r = rotation_ * std::numbers::pi / 180.0, c = std::cos(r), s = std::sin(r);
        double rx = px * c - py * s, ry = px * s + py * c;
        px = rx;
        py = ry;
    }
    return {px + x_, py + y_};
}

Point DisplayObject::fromParent(Point p) const {
    double dx = p.x - x_, dy = p.y - y_;
    if (rotation_ != 0) {
        double r = rotation_ * std::numbers::pi / 180.0, c = std::cos(r), s = std::sin(r);
        double rx = dx * c + dy * s, ry = -dx * s + dy * c;
        dx = rx;
        dy = ry;
    }
    // A zero scale maps nothing back: such an object holds no point.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // Comparisons with NaN are false, so the ellipse and polygon tests in Shape::contains() then
    // find no hit.
    return {scaleX_ != 0 ? dx / scaleX_ : nan, scaleY_ != 0 ? dy / scaleY_ : nan};
}

Point DisplayObject::localToGlobal(Point p) const {
    for (const DisplayObject* o = this; o; o = o->parent_) p = o->toParent(p);
    return p;
}

// The root's transform has to be undone first, but the links only lead upwards, so the chain is
// collected and walked backwards.
Point DisplayObject::globalToLocal(Point p) const {
    std::vector<const DisplayObject*> chain;
    for (const DisplayObject* o = this; o; o = o->parent_) chain.push_back(o);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) p = (*it)->fromParent(p);
    return p;
}

Rect DisplayObject::ownStageBounds() const {
    Rect b = shape_.bounds();
    if (shape_.kind == Shape::Kind::None) return {};
    // Rotation can make any corner the outermost one, so all four are mapped and boxed again.
    Point corners[4] = {{b.x, b.y}, {b.x + b.width, b.y}, {b.x, b.y + b.height}, {b.x + b.width, b.y + b.height}};
    double l = 0, t = 0, r = 0, btm = 0;
    for (int i = 0; i < 4; ++i) {
        Point g = localToGlobal(corners[i]);
        // The first corner seeds the extents; starting from 0 would always pull the origin into
        // the box.
        if (i == 0) {
            l = r = g.x;
            t = btm = g.y;
        }
        l = std::min(l, g.x);
        r = std::max(r, g.x);
        t = std::min(t, g.y);
        btm = std::max(btm, g.y);
    }
    return {l, t, r - l, btm - t};
}

Rect DisplayObject::stageBounds() const { return ownStageBounds(); }

bool DisplayObject::hitTestPoint(Point p, bool shapeFlag) const {
    if (!shapeFlag) return stageBounds().contains(p);
    return shape_.contains(globalToLocal(p));
}

// ---- Container ------------------------------------------------------------------------------

Container::~Container() {
    // A child with another owner can outlive its container, and its raw parent_ would then dangle.
    for (auto& c : children_) c->parent_ = nullptr;
}

void Container::addChild(DisplayPtr child) {
    if (!child) throw std::invalid_argument("addChild: no object");
    // A child already here leaves its old place before it is inserted, so it is not counted. With
    // three children, adding one of them again gives index 2, the top.
    size_t n = children_.size() - (child->parent_ == this ? 1 : 0);
    addChildAt(std::move(child), n);
}

void Container::addChildAt(DisplayPtr child, size_t index) {
    if (!child) throw std::invalid_argument("addChildAt: no object");
    if (child.get() == this) throw std::invalid_argument("addChild: an object cannot hold itself");
    // A cycle would make the upward loops in stage(), path() and contains() run forever.
    if (auto* c = child->asContainer(); c && c->contains(this))
        throw std::invalid_argument("addChild: an object cannot hold its own ancestor");
    size_t n = children_.size() - (child->parent_ == this ? 1 : 0);
    // Thrown before anything changes, so a bad index leaves both the old and the new parent
    // intact.
    if (index > n) throw std::out_of_range("addChildAt: index " + std::to_string(index) + " beyond " + std::to_string(n));
    // Moving between parents skips retire(): the child parameter keeps the object alive, and the
    // stage is not told of a removal.
    if (Container* old = child->parent_) {
        auto it = std::find(old->children_.begin(), old->children_.end(), child);
        if (it != old->children_.end()) old->children_.erase(it);
    }
    child->parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

namespace {

// Hands a removed object on: its drag ends (a drag may hold an object off the tree, on the stage
// made last), and it lives until the running dispatch or tick is over.
void retire(Stage* stage, DisplayPtr removed) {
    if (Stage* dragging = stage ? stage : Stage::current()) dragging->noteRemoved(removed.get());
    ReleaseQueue* queue = stage ? &stage->releases() : ReleaseQueue::current();
    // Without a queue, this function's reference is dropped on return, which destroys the object
    // if no one else owns it.
    if (queue) queue->releaseLater(std::shared_ptr<void>(std::move(removed)));
}

}  // namespace

void Container::removeChild(DisplayObject* child) {
    if (!child || child->parent_ != this) return;
    auto it = std::find_if(children_.begin(), children_.end(), [child](const DisplayPtr& c) { return c.get() == child; });
    if (it == children_.end()) return;
    Stage* s = stage();
    // Ownership is taken before the erase, which could otherwise destroy the object while child
    // still points to it.
    DisplayPtr keep = std::move(*it);
    children_.erase(it);
    keep->parent_ = nullptr;
    retire(s, std::move(keep));
}

void Container::removeChildren() {
    Stage* s = stage();
    std::vector<DisplayPtr> gone;
    // The list is emptied and each parent_ cleared before the first retire(), so code called from
    // there sees no half-removed children.
    gone.swap(children_);
    for (auto& c : gone) c->parent_ = nullptr;
    for (auto& c : gone) retire(s, std::move(c));
}

// The walk starts at d itself, so a container contains itself.
bool Container::contains(const DisplayObject* d) const {
    for (const DisplayObject* o = d; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

DisplayPtr Container::childAt(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }

// Returns the number of children when there is no match; setChildIndex() relies on that.
size_t Container::childIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return i;
    return children_.size();
}

// The index is the final position, counted after the child is taken out: moving A to 2 in A, B, C
// gives B, C, A. The parent stays the same, so nothing is retired.
void Container::setChildIndex(DisplayObject* child, size_t index) {
    size_t i = childIndex(child);
    if (i == children_.size()) throw std::invalid_argument("setChildIndex: not a child");
    if (index >= children_.size()) throw std::out_of_range("setChildIndex: index " + std::to_string(index));
    DisplayPtr keep = children_[i];
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(keep));
}

DisplayObject* Container::childByName(std::string_view name) const {
    if (name.empty()) return nullptr;  // unnamed children are not found by name
    // Among children of the same name the lowest one wins.
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Follows a dotted path one name at a time: "menu.ok" finds menu here, then ok inside it. An empty
// part, as in "menu..ok" or "menu.", matches nothing and gives null.
DisplayObject* Container::child(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Container* at = this;
    DisplayObject* found = nullptr;
    while (true) {
        size_t dot = path.find('.');
        std::string_view head = path.substr(0, dot);
        if (!at) return nullptr;
        found = at->childByName(head);
        if (!found) return nullptr;
        if (dot == std::string_view::npos) return found;
        path.remove_prefix(dot + 1);
        // Null when the object found cannot hold children; the check at the top of the loop then
        // ends the search.
        at = found->asContainer();
    }
}

Clip* Container::clip(std::string_view path) const {
    DisplayObject* o = child(path);
    return o ? o->asClip() : nullptr;
}

TextField* Container::text(std::string_view path) const {
    DisplayObject* o = child(path);
    return o ? o->asTextField() : nullptr;
}

// Joins the container's own shape with its visible children, level by level. Its own visible_ is
// not consulted; that is left to the caller.
Rect Container::stageBounds() const {
    Rect r = ownStageBounds();
    for (auto& c : children_)
        if (c->visible_) r = r.united(c->stageBounds());
    return r;
}

// Without shapeFlag the joint box decides, so a gap between two children is a hit. With it, the
// point must lie in the container's own shape or in a visible child's.
bool Container::hitTestPoint(Point p, bool shapeFlag) const {
    if (!shapeFlag) return stageBounds().contains(p);
    if (DisplayObject::hitTestPoint(p, true)) return true;
    for (auto& c : children_)
        if (c->visible_ && c->hitTestPoint(p, true)) return true;
    return false;
}

// ---- Clip -----------------------------------------------------------------------------------

Clip::Clip() = default;

Clip::Clip(std::shared_ptr<const SymbolDef> symbol) : symbol_(std::move(symbol)) {
    if (symbol_) {
        // At least one frame, so that the range 1..totalFrames_ used by clampFrame() is never
        // empty. Frame 1's actions are not run here.
        totalFrames_ = std::max<int32_t>(1, symbol_->frames);
        loops_ = symbol_->loops;
    }
}

const std::string& Clip::symbolName() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return symbol_ ? symbol_->name : none;
}

// Reports a frame out of range, then aborts in a GNARL_STRICT_FRAMES build or uses the nearest
// frame: with 10 frames, 0 becomes 1 and 12 becomes 10.
int32_t Clip::clampFrame(int32_t n) const {
    if (n >= 1 && n <= totalFrames_) return n;
    std::fprintf(stderr, "gnarl: clip %s: frame %d outside 1..%d\n", path().c_str(), n, totalFrames_);
#ifdef GNARL_STRICT_FRAMES
    std::abort();
#endif
    return std::clamp<int32_t>(n, 1, totalFrames_);
}

void Clip::showFrame(int32_t n) {
    n = clampFrame(n);
    // Set before the frame is entered, so that an action there may start the clip again. Showing
    // the current frame runs no actions.
    playing_ = false;
    if (n != currentFrame_) enterFrame(n);
}

void Clip::playFrom(int32_t n) {
    n = clampFrame(n);
    playing_ = true;
    if (n != currentFrame_) {
        // Already on the last frame: enterFrame() is not called, so its halting rule is repeated
        // here.
        enterFrame(n);
    } else if (currentFrame_ == totalFrames_ && !loops_) {
        playing_ = false;
    }
}

void Clip::setFrameAction(int32_t frame, std::function<void(Clip&)> action) {
    // Replaces an earlier script action on that frame. The new one waits for the next entry, even
    // if the clip stands there now.
    scriptActions_[clampFrame(frame)] = std::move(action);
}

void Clip::clearFrameAction(int32_t frame) { scriptActions_.erase(frame); }

// Moves one frame per call while playing. A looping clip of 3 frames goes 1, 2, 3, 1; a looping
// clip of one frame stays playing but does not run its actions again.
void Clip::advance() {
    if (!playing_) return;
    if (currentFrame_ >= totalFrames_) {
        if (!loops_) {
            playing_ = false;
        } else if (totalFrames_ > 1) {
            enterFrame(1);
        }
        return;
    }
    enterFrame(currentFrame_ + 1);
}

void Clip::runAction(const std::string& name) { FrameActions::run(name, *this); }

void Clip::enterFrame(int32_t n) {
    currentFrame_ = n;
    // Numbers this entry so that a nested one can be noticed. If frame 3's action calls
    // showFrame(5), entries_ goes from, say, 7 to 8; the outer call still holds 7, so it returns
    // and skips the rest of frame 3's actions.
    const uint64_t entry = ++entries_;
    const std::vector<std::string>* listed = nullptr;
    if (symbol_) {
        auto it = symbol_->actions.find(n);
        if (it != symbol_->actions.end()) listed = &it->second;
    }
    auto script = scriptActions_.find(n);
    if (listed || script != scriptActions_.end()) {
        // An action may remove the clip from the tree or drop the last other owner.
        auto self = weak_from_this().lock();
        if (listed) {
            for (const std::string& name : *listed) {
                runAction(name);
                if (entries_ != entry) return;
            }
        }
        // Looked up again because a listed action may have set or cleared script actions, leaving
        // the earlier iterator invalid.
        script = scriptActions_.find(n);
        if (script != scriptActions_.end()) {
            auto fn = script->second;  // the action may clear itself
            fn(*this);
            if (entries_ != entry) return;
        }
    }
    // A clip that does not loop halts on its last frame.
    if (playing_ && currentFrame_ == totalFrames_ && !loops_) playing_ = false;
}

// ---- FrameActions ---------------------------------------------------------------------------

namespace {

// Created on first use, so define() also works during static initialisation in another source
// file.
std::map<std::string, FrameActions::Action, std::less<>>& registry() {
    static std::map<std::string, FrameActions::Action, std::less<>> r;
    return r;
}

bool builtIn(std::string_view name) { return name == "stop" || name == "hand"; }

}  // namespace

// A later definition replaces an earlier one of the same name. Built-in names are refused, since
// run() handles them before it looks here.
void FrameActions::define(const std::string& name, Action action) {
    if (builtIn(name)) throw std::invalid_argument("frame action '" + name + "' is built in");
    if (!action) throw std::invalid_argument("frame action '" + name + "' without a body");
    registry()[name] = std::move(action);
}

void FrameActions::undefine(const std::string& name) { registry().erase(name); }

bool FrameActions::has(const std::string& name) { return builtIn(name) || registry().count(name) > 0; }

void FrameActions::run(const std::string& name, Clip& clip) {
    if (name == "stop") {
        clip.stop();
        return;
    }
    if (name == "hand") {
        clip.setHandCursor(true);
        clip.setMouseChildren(false);
        return;
    }
    auto it = registry().find(name);
    if (it == registry().end()) {
        // An unknown action is reported and skipped, so enterFrame() goes on with the next one
        // listed.
        std::fprintf(stderr, "gnarl: frame action '%s' is not defined (clip %s, frame %d)\n", name.c_str(),
                     clip.path().c_str(), clip.currentFrame());
        return;
    }
    auto fn = it->second;  // the action may undefine itself
    fn(clip);
}

}  // namespace rt
