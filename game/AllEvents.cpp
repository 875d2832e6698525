#include "game/AllEvents.hpp"

#include <utility>

#include "runtime/runtime.hpp"

namespace game {

AllEvents::AllEvents(std::string type, bool bubbles, bool cancelable)
    : rt::Event(std::move(type), bubbles, cancelable) {}

std::unique_ptr<rt::Event> AllEvents::clone() const {
    return std::make_unique<AllEvents>(type(), bubbles(), cancelable());
}

std::string AllEvents::toString() const {
    // Phase: 0 outside a dispatch, 2 at the target, 3 while bubbling.
    int phase = 0;
    if (currentTarget() != nullptr) phase = currentTarget() == target() ? 2 : 3;
    std::string out = "[AllEvents type=\"";
    out += type();
    out += "\" bubbles=";
    out += bubbles() ? "true" : "false";
    out += " cancelable=";
    out += cancelable() ? "true" : "false";
    out += " eventPhase=";
    out += std::to_string(phase);
    out += "]";
    return out;
}

void reportGameEvent(rt::EventDispatcher& source, std::string_view sourceName, const std::string& type) {
    // Traced before the dispatch: a listener may destroy the source, and the name with it.
    if (rt::hasCurrent()) {
        std::string text(sourceName);
        text += ' ';
        text += type;
        rt::current().trace.add("event", text);
    }
    AllEvents event(type);
    source.dispatchEvent(event);
}

}  // namespace game
