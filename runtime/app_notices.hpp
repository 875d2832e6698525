// App notices: activation, deactivation and invocation by an address, delivered between ticks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/events.hpp"

namespace rt {

class Stage;

namespace appnotice {
inline constexpr const char* ACTIVATE = "activate";
inline constexpr const char* DEACTIVATE = "deactivate";
inline constexpr const char* INVOKE = "invoke";
}  // namespace appnotice

class InvokeEvent : public Event {
public:
    InvokeEvent(std::string reason, std::vector<std::string> arguments)
        : Event(appnotice::INVOKE), reason(std::move(reason)), arguments(std::move(arguments)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<InvokeEvent>(*this); }
    std::string reason;  // "standard", "login", "openUrl", ...
    std::vector<std::string> arguments;
};

// The application object that notices are dispatched on. Raising posts the notice to the
// stage's between-tick queue; when it is delivered, the notice's event is dispatched on the App
// (events "activate" and "deactivate", and an InvokeEvent "invoke"). Notices still queued when
// the App is destroyed are dropped.
class App : public EventDispatcher {
public:
    explicit App(Stage& stage) : stage_(stage) {}
    void raiseActivate();
    void raiseDeactivate();
    void raiseInvoke(std::string reason, std::vector<std::string> arguments);

private:
    Stage& stage_;
    std::shared_ptr<App*> self_ = std::make_shared<App*>(this);
};

}  // namespace rt
