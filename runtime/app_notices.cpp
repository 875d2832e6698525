/*
 * Queues each notice as a closure holding a weak reference to the App's self_ token instead of a
 * bare this, so a notice delivered after the App is gone finds the token expired and does nothing.
 */
#include "runtime/app_notices.hpp"

#include "runtime/stage.hpp"

namespace rt {

void App::raiseActivate() {
    stage_.post([weak = std::weak_ptr<App*>(self_)] {
        if (auto self = weak.lock()) {
            Event e(appnotice::ACTIVATE);
            (*self)->dispatchEvent(e);
        }
    });
}

void App::raiseDeactivate() {
    stage_.post([weak = std::weak_ptr<App*>(self_)] {
        if (auto self = weak.lock()) {
            Event e(appnotice::DEACTIVATE);
            (*self)->dispatchEvent(e);
        }
    });
}

// The strings are moved into the closure, which must own them until delivery.
void App::raiseInvoke(std::string reason, std::vector<std::string> arguments) {
    stage_.post([weak = std::weak_ptr<App*>(self_), reason = std::move(reason), arguments = std::move(arguments)] {
        if (auto self = weak.lock()) {
            InvokeEvent e(reason, arguments);
            (*self)->dispatchEvent(e);
        }
    });
}

}  // namespace rt
