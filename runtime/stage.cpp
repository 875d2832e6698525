/*
 * Drives the display tree: tick() advances clips and runs frame handlers, deliverPending() runs
 * queued callbacks, and the pointer and key calls dispatch events into the tree. Code run this way
 * may remove objects or handlers, so these paths hold a ReleaseQueue::Busy, which keeps objects
 * handed to releases_ alive until the outermost one ends. The raw pointers in walk_ and the hit
 * targets rely on that. Drag and press are weak pointers, so neither keeps an object alive.
 */
#include "runtime/stage.hpp"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace rt {

namespace {

// Stages alive, in the order made; the last is current.
std::vector<Stage*>& stages() {
    static std::vector<Stage*> s;
    return s;
}

// Searches depth first from the top: children are tried last to first, as the last one lies on
// top, and the container's own shape only after they all miss. An invisible object also hides what
// it holds from the pointer.
DisplayObject* hitIn(DisplayObject& o, Point p) {
    if (!o.visible()) return nullptr;
    Container* c = o.asContainer();
    if (!c) return o.mouseEnabled() && o.hitTestPoint(p, true) ? &o : nullptr;
    // Children kept from the pointer: a hit anywhere in the container makes it the target.
    if (!c->mouseChildren()) return c->mouseEnabled() && c->hitTestPoint(p, true) ? c : nullptr;
    const auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (DisplayObject* t = hitIn(**it, p)) return t;
    return c->mouseEnabled() && c->shape().contains(c->globalToLocal(p)) ? c : nullptr;
}

}  // namespace

Stage::Stage() : root_(std::make_shared<Container>()) {
    root_->setName("root");
    root_->stageOfRoot_ = this;
    stages().push_back(this);
}

std::string Stage::settingsText() const {
    return std::string("quality ") + (quality_ == RenderQuality::High ? "high" : "low") + " context-menu " +
           (showDefaultContextMenu_ ? "on" : "off") + " focus-traversal " + (focusTraversal_ ? "on" : "off");
}

Stage::~Stage() {
    {
        // Tear down while the stage is whole: what the handlers, the queue and the tree own may
        // call back into it from its destructor.
        ReleaseQueue::Busy busy(releases_);
        // Moved out first, so a closure whose destructor calls removeFrameHandler() finds an empty
        // handlers_ instead of one being torn down. The queue is emptied the same way.
        auto handlers = std::move(handlers_);
        handlers_.clear();
        handlers.clear();
        auto queue = std::move(queue_);
        queue_.clear();
        queue.clear();
        drag_.reset();
        root_->removeChildren();
    }
    // The root forgets its stage only after the Busy above has ended and flushed the releases.
    root_->stageOfRoot_ = nullptr;
    auto& s = stages();
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
}

Stage* Stage::current() {
    auto& s = stages();
    return s.empty() ? nullptr : s.back();
}

// ---- tick -----------------------------------------------------------------------------------

void Stage::advanceClips(Container& c) {
    if (Clip* clip = c.asClip()) clip->advance();
    // Children as they are now; one added while they move waits for the next tick, one removed
    // before its turn (kept alive by the deferred release) is skipped.
    const size_t start = walk_.size();
    for (const auto& child : c.children()) walk_.push_back(child.get());
    const size_t end = walk_.size();
    // Indices, not iterators: the recursive call appends its own children to walk_, which may
    // reallocate it, then cuts it back to where it began.
    for (size_t i = start; i < end; ++i) {
        DisplayObject* o = walk_[i];
        if (o->parent_ != &c) continue;
        if (Container* k = o->asContainer()) advanceClips(*k);
    }
    walk_.resize(start);
}

void Stage::tick() {
    if (ticking_) {
        std::fprintf(stderr, "gnarl: tick() called inside a tick, ignored\n");
        return;
    }
    // Declared before endTick and so destroyed after it: when this is the outermost Busy, the
    // releases run with ticking_ already false and the marked handlers gone.
    ReleaseQueue::Busy busy(releases_);
    ticking_ = true;
    struct EndTick {
        Stage& s;
        ~EndTick() {
            s.ticking_ = false;
            s.walk_.clear();
            std::erase_if(s.handlers_, [](const std::shared_ptr<Handler>& h) { return h->removed; });
        }
    } endTick{*this};
    // Counted before any clip or handler runs, so what the first tick does falls on frame 1.
    ++frame_;

    advanceClips(*root_);

    // Handlers are only marked while the tick runs, so indices stay put; one added now lies
    // beyond n.
    const size_t n = handlers_.size();
    for (size_t i = 0; i < n; ++i) {
        // Each Handler has its own heap allocation, so h stays valid if fn adds a handler and the
        // vector reallocates.
        Handler* h = handlers_[i].get();
        if (!h->removed) h->fn();
    }
}

void Stage::addFrameHandler(const void* owner, std::string_view name, std::function<void()> fn) {
    // This comes before the check for an empty function, so a repeated pair does not throw. A pair
    // marked removed counts as absent: removed and added again within a tick, it goes to the end
    // and first runs next tick.
    if (hasFrameHandler(owner, name)) return;
    if (!fn) throw std::invalid_argument("addFrameHandler: no function");
    auto h = std::make_shared<Handler>();
    h->owner = owner;
    h->name = name;
    h->fn = std::move(fn);
    handlers_.push_back(std::move(h));
}

void Stage::removeFrameHandler(const void* owner, std::string_view name) {
    for (size_t i = 0; i < handlers_.size(); ++i) {
        Handler& h = *handlers_[i];
        if (!h.removed && h.owner == owner && h.name == name) {
            h.removed = true;
            // Inside a tick the mark is enough; erasing would shift the indices of the running
            // loop and could destroy the function being run.
            if (!ticking_) handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void Stage::removeFrameHandlersOf(const void* owner) {
    for (auto& h : handlers_)
        if (h->owner == owner) h->removed = true;
    if (!ticking_) std::erase_if(handlers_, [](const std::shared_ptr<Handler>& h) { return h->removed; });
}

bool Stage::hasFrameHandler(const void* owner, std::string_view name) const {
    return std::any_of(handlers_.begin(), handlers_.end(), [&](const std::shared_ptr<Handler>& h) {
        return !h->removed && h->owner == owner && h->name == name;
    });
}

size_t Stage::frameHandlerCount() const {
    return static_cast<size_t>(std::count_if(handlers_.begin(), handlers_.end(),
                                             [](const std::shared_ptr<Handler>& h) { return !h->removed; }));
}

// ---- deliveries -----------------------------------------------------------------------------

void Stage::post(std::function<void()> delivery) {
    if (delivery) queue_.push_back(std::move(delivery));
}

size_t Stage::deliverPending() {
    // The count is fixed at the start: with 3 queued and the first posting another, 3 run and 1
    // stays. The empty check covers a delivery that calls deliverPending() itself and drains the
    // queue.
    size_t n = queue_.size();
    size_t done = 0;
    for (; done < n && !queue_.empty(); ++done) {
        auto fn = std::move(queue_.front());
        queue_.pop_front();
        ReleaseQueue::Busy busy(releases_);
        fn();
    }
    return done;
}

// ---- pointer --------------------------------------------------------------------------------

DisplayObject* Stage::hitTarget(Point p) const { return hitIn(*root_, p); }

DisplayObject* Stage::hitTargetWithin(DisplayObject& within, Point p) { return hitIn(within, p); }

void Stage::followDrag(Point p) {
    auto o = drag_.lock();
    if (!o) return;
    Container* parent = o->parent();
    if (!parent) {
        drag_.reset();
        return;
    }
    Point local = parent->globalToLocal(p);
    o->setX(local.x + dragOffset_.x);
    o->setY(local.y + dragOffset_.y);
}

DisplayObject* Stage::deliverPointer(const char* type, Point p) {
    ReleaseQueue::Busy busy(releases_);
    pointer_ = p;
    followDrag(p);
    DisplayObject* target = hitTarget(p);
    if (!target) return nullptr;
    PointerEvent e(type, p, target->globalToLocal(p));
    target->dispatchEvent(e);
    return target;
}

DisplayObject* Stage::pointerDown(Point p) {
    // Held beyond the inner call's own Busy, so a target released by a listener still exists for
    // weak_from_this().
    ReleaseQueue::Busy busy(releases_);
    DisplayObject* target = deliverPointer(pointer::DOWN, p);
    pressed_ = target ? target->weak_from_this() : std::weak_ptr<DisplayObject>();
    return target;
}

DisplayObject* Stage::pointerUp(Point p) {
    ReleaseQueue::Busy busy(releases_);
    // Objects removed meanwhile live until this call ends, so the two compare safely.
    DisplayObject* target = deliverPointer(pointer::UP, p);
    auto pressed = pressed_.lock();
    pressed_.reset();
    // Listeners of the release may have taken the target off the stage; it then gets no click.
    if (target && pressed.get() == target && target->onStage()) {
        PointerEvent e(pointer::CLICK, p, target->globalToLocal(p));
        target->dispatchEvent(e);
    }
    return target;
}

DisplayObject* Stage::pointerMove(Point p) { return deliverPointer(pointer::MOVE, p); }

DisplayObject* Stage::click(Point p) {
    ReleaseQueue::Busy busy(releases_);
    DisplayObject* down = pointerDown(p);
    pointerUp(p);
    return down;
}

void Stage::startDrag(DisplayObject* object, bool lockCenter) {
    if (!object) {
        stopDrag();
        return;
    }
    auto owned = object->weak_from_this().lock();
    if (!owned) throw std::invalid_argument("startDrag: the object is not held by the display tree");
    if (lockCenter) {
        dragOffset_ = {0, 0};
    } else {
        // The offset is in the parent's coordinates: with the object at x 100 and the pointer at
        // local x 90 it is 10, and a pointer move to local x 200 puts the object at 210.
        Point local = object->parent() ? object->parent()->globalToLocal(pointer_) : pointer_;
        dragOffset_ = {object->x() - local.x, object->y() - local.y};
    }
    drag_ = owned;
    if (lockCenter) followDrag(pointer_);
}

void Stage::stopDrag() { drag_.reset(); }

DisplayObject* Stage::dragTarget() const { return drag_.lock().get(); }

void Stage::noteRemoved(DisplayObject* object) {
    auto d = drag_.lock();
    if (!d || !object) return;
    Container* c = object->asContainer();
    if (d.get() == object || (c && c->contains(d.get()))) drag_.reset();
}

// ---- keys -----------------------------------------------------------------------------------

bool Stage::keyPress(int32_t code) {
    ReleaseQueue::Busy busy(releases_);
    KeyEvent down(keyevent::KEY_DOWN, code);
    root_->dispatchEvent(down);
    // Sent even when keyDown was prevented; preventing either one is enough to stop the default
    // action.
    KeyEvent up(keyevent::KEY_UP, code);
    root_->dispatchEvent(up);
    bool ran = !down.isDefaultPrevented() && !up.isDefaultPrevented();
    if (ran && code == key::BACK) ++systemBackActions_;
    return ran;
}

}  // namespace rt
