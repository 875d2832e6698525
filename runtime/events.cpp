/*
 * Runs listeners synchronously and keeps a dispatch valid while those listeners change or destroy
 * the objects it visits. Listener entries sit behind shared pointers in a state block that the
 * dispatcher shares with its running dispatches. dispatchEvent fixes the path from the target
 * through its bubble parents, then hands one hop at a time to runListenersOf, which works on a
 * snapshot of the matching entries. Removing a listener marks its entry as well as erasing it, so
 * a snapshot taken earlier skips it.
 */
#include "runtime/events.hpp"

#include <algorithm>
#include <optional>

#include "runtime/release_queue.hpp"

namespace rt {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}

std::string Event::toString() const {
    return "[Event type=\"" + type_ + "\" bubbles=" + (bubbles_ ? "true" : "false") +
           " cancelable=" + (cancelable_ ? "true" : "false") + "]";
}

namespace {

struct Entry {
    std::string type;
    const void* owner;
    std::string handler;
    Listener fn;
    bool removed = false;
};

}  // namespace

// Shared with every dispatch that runs, so that a listener may destroy the dispatcher: the
// dispatch then sees `dead` and stops, and the entry whose listener runs stays alive.
struct EventDispatcher::State {
    std::vector<std::shared_ptr<Entry>> entries;
    bool dead = false;
};

EventDispatcher::EventDispatcher() : state_(std::make_shared<State>()) {}

EventDispatcher::~EventDispatcher() {
    state_->dead = true;
    for (auto& e : state_->entries) e->removed = true;
    state_->entries.clear();
}

void EventDispatcher::addEventListener(std::string_view type, const void* owner, std::string_view handler,
                                       Listener fn) {
    // A repeated triple keeps the function registered first; the new fn is dropped.
    if (hasListener(type, owner, handler)) return;
    auto e = std::make_shared<Entry>();
    e->type = type;
    e->owner = owner;
    e->handler = handler;
    e->fn = std::move(fn);
    state_->entries.push_back(std::move(e));
}

void EventDispatcher::removeEventListener(std::string_view type, const void* owner, std::string_view handler) {
    auto& v = state_->entries;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if ((*it)->type == type && (*it)->owner == owner && (*it)->handler == handler) {
            (*it)->removed = true;
            // The entry is marked before this, since erase invalidates the iterator and may free
            // the entry.
            v.erase(it);
            return;
        }
    }
}

void EventDispatcher::removeListenersOf(const void* owner) {
    auto& v = state_->entries;
    std::erase_if(v, [owner](const std::shared_ptr<Entry>& e) {
        if (e->owner != owner) return false;
        e->removed = true;
        return true;
    });
}

void EventDispatcher::removeAllListeners() {
    for (auto& e : state_->entries) e->removed = true;
    state_->entries.clear();
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::any_of(state_->entries.begin(), state_->entries.end(),
                       [type](const std::shared_ptr<Entry>& e) { return e->type == type; });
}

bool EventDispatcher::hasListener(std::string_view type, const void* owner, std::string_view handler) const {
    return std::any_of(state_->entries.begin(), state_->entries.end(), [&](const std::shared_ptr<Entry>& e) {
        return e->type == type && e->owner == owner && e->handler == handler;
    });
}

size_t EventDispatcher::listenerCount() const { return state_->entries.size(); }

void EventDispatcher::runListenersOf(State& state, EventDispatcher* self, Event& event) {
    if (state.dead) return;
    // The listeners registered now; one added while they run waits for the next dispatch.
    std::vector<std::shared_ptr<Entry>> now;
    for (auto& e : state.entries)
        if (e->type == event.type()) now.push_back(e);
    for (auto& e : now) {
        if (state.dead) return;
        // Set when an earlier listener of this same run removed the entry.
        if (e->removed) continue;
        event.currentTarget_ = self;
        // The snapshot shares ownership of the entry, so a listener that removes itself does not
        // destroy the function it is running in.
        e->fn(event);
    }
}

void EventDispatcher::runListeners(Event& event) {
    // A local share: a listener may destroy this object, and state_ with it.
    auto state = state_;
    runListenersOf(*state, this, event);
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // Declared before the path, so it is destroyed after it: the references the path holds are
    // dropped while the queue is still marked busy.
    std::optional<ReleaseQueue::Busy> busy;
    if (ReleaseQueue* q = ReleaseQueue::current()) busy.emplace(*q);

    struct Hop {
        EventDispatcher* object;
        std::shared_ptr<State> state;
        std::shared_ptr<const void> alive;
    };
    // The path is fixed when the dispatch starts.
    std::vector<Hop> path;
    // keepAlive() is null for a plain dispatcher; the shared state alone then tells that the
    // object is gone.
    path.push_back({this, state_, keepAlive()});
    if (event.bubbles())
        for (EventDispatcher* p = bubbleParent(); p; p = p->bubbleParent())
            path.push_back({p, p->state_, p->keepAlive()});

    // The same event can be dispatched again: target and propagation start afresh, but an earlier
    // cancellation stays and makes this dispatch return false too.
    event.target_ = this;
    event.propagationStopped_ = false;
    for (auto& hop : path) {
        // A dead hop is skipped, not the end of the path: ancestors after it still get the event.
        if (hop.state->dead) continue;
        runListenersOf(*hop.state, hop.object, event);
        if (event.propagationStopped_) break;
    }
    // From here on only the event is touched, not this object, which a listener may have
    // destroyed.
    event.currentTarget_ = nullptr;
    return !event.defaultPrevented_;
}

}  // namespace rt
