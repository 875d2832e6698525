// The kit's log line: "[BrindlexLumoSDK] " and the text, secrets masked, to the debug output.
#pragma once

#include <functional>
#include <string_view>

namespace rt {
class ExtensionContext;
}

namespace sdk {

// A facade's own log line: "TAG text", masked once, to the debug output and, while `context`
// lives, to the native log through its call `nativeCall`. Both facades log this way.
void logTagged(std::string_view tag, std::string_view text, rt::ExtensionContext* context,
               std::string_view nativeCall);

// Writes one kit line. When a route is installed (the facade installs its own Log, which also
// feeds the native log and honours the platform test), the line takes that road; a line written
// from inside the route itself goes straight to the debug output, so the route may call kitLog.
void kitLog(std::string_view text);

// The facade's road for kit lines; an empty function removes it.
void setKitLogRoute(std::function<void(std::string_view)> route);

}  // namespace sdk
