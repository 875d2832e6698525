// Events and synchronous dispatch.
//
// A listener is identified by (type, owner, handler name): adding the same triple again does
// nothing, removing takes the triple, and an owner can drop all of its listeners at once.
// Dispatch runs the listeners of the type in registration order, all before dispatch returns.
// A removal during a dispatch takes effect at once; an addition waits for the next dispatch.
// A listener may destroy the dispatcher that is dispatching: the dispatch then ends safely.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class EventDispatcher;

class Event {
public:
    explicit Event(std::string type, bool bubbles = false, bool cancelable = false);
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }

    // Cancelling only takes when the event is cancelable.
    void preventDefault() { if (cancelable_) defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

    // Ends bubbling after the current object's listeners.
    void stopPropagation() { propagationStopped_ = true; }
    bool isPropagationStopped() const { return propagationStopped_; }

    // The object the event was dispatched to, and the one whose listeners run now.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    virtual std::unique_ptr<Event> clone() const { return std::make_unique<Event>(*this); }
    virtual std::string toString() const;

private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_;
    bool cancelable_;
    bool defaultPrevented_ = false;
    bool propagationStopped_ = false;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
};

using Listener = std::function<void(Event&)>;

class EventDispatcher {
public:
    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListener(std::string_view type, const void* owner, std::string_view handler, Listener fn);
    void removeEventListener(std::string_view type, const void* owner, std::string_view handler);
    void removeListenersOf(const void* owner);
    void removeAllListeners();
    bool hasEventListener(std::string_view type) const;
    bool hasListener(std::string_view type, const void* owner, std::string_view handler) const;
    size_t listenerCount() const;

    // Runs the listeners of this object (and, for a bubbling event on a display object, of its
    // ancestors). Returns false when the event was cancelled.
    bool dispatchEvent(Event& event);

protected:
    // Display objects override this to give the bubbling path.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    // Runs only this object's listeners for the event (no bubbling).
    void runListeners(Event& event);
    // What a dispatch keeps alive while it runs (display objects give themselves).
    virtual std::shared_ptr<const void> keepAlive() const { return nullptr; }

private:
    struct State;
    static void runListenersOf(State& state, EventDispatcher* self, Event& event);
    std::shared_ptr<State> state_;
};

}  // namespace rt
