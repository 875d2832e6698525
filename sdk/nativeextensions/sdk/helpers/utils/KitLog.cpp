/*
 * Sends log lines through one installed route or straight to the debug output, and facade lines
 * also into a native call. The route is a single shared slot that setKitLogRoute fills and kitLog
 * reads.
 */
#include "sdk/nativeextensions/sdk/helpers/utils/KitLog.hpp"

#include <string>
#include <utility>

#include "runtime/extension_host.hpp"
#include "runtime/log.hpp"
#include "runtime/runtime.hpp"

namespace sdk {

namespace {

std::function<void(std::string_view)>& route() {
    static std::function<void(std::string_view)> r;
    return r;
}

bool inRoute = false;

void debugLine(std::string_view text) {
    if (!rt::hasCurrent()) return;
    std::string line = "[BrindlexLumoSDK] ";
    line += text;
    rt::current().log.maskedLine(rt::masked(line));
}

}  // namespace

void kitLog(std::string_view text) {
    auto& r = route();
    if (!r || inRoute) {
        debugLine(text);
        return;
    }
    // Copy first: the route may replace itself while it runs.
    auto fn = r;
    // The flag sends nested lines to debugLine instead of back into the route. Reset clears it
    // even when the route throws; otherwise later lines would keep missing the route.
    inRoute = true;
    struct Reset {
        ~Reset() { inRoute = false; }
    } reset;
    fn(text);
}

void logTagged(std::string_view tag, std::string_view text, rt::ExtensionContext* context,
               std::string_view nativeCall) {
    std::string raw;
    raw.reserve(tag.size() + 1 + text.size());
    raw += tag;
    raw += ' ';
    raw += text;
    rt::MaskedText line = rt::masked(std::move(raw));
    // The masked text is copied before the line is moved away, and only when a context will
    // receive it.
    std::string forNative = context ? line.str() : std::string();
    rt::current().log.maskedLine(std::move(line));
    if (!context) return;
    // Built in place: a braced list would copy the whole line once more.
    rt::ExtArgs args;
    args.emplace_back(std::move(forNative));
    context->call(nativeCall, args);
}

void setKitLogRoute(std::function<void(std::string_view)> r) { route() = std::move(r); }

}  // namespace sdk
