// The facade's own image loads, on the runtime's image loader, without the native half.
#include "runtime/runtime.hpp"
#include "sdk/nativeextensions/sdk/Brindlex.hpp"
#include "sdk/nativeextensions/sdk/constants/LumoEvents.hpp"
#include "sdk/nativeextensions/sdk/events/lumo/ImageLoadEvent.hpp"

namespace sdk {

namespace {

using constants::LumoEvents;
using events::lumo::ImageLoadEvent;

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The kit takes any path that holds a scheme, wherever it stands, as an address already; the
// image loader stays confined to its folder either way.
bool holdsScheme(std::string_view path) {
    for (std::string_view scheme : {"file://", "http://", "https://"})
        if (path.find(scheme) != std::string_view::npos) return true;
    return false;
}

}  // namespace

void Brindlex::LoadImage(const std::string& localPath) {
    if (!isSupported()) return;
    Log("LoadImage");

    std::string address = localPath;
    if (isiOS() && !holdsScheme(address)) address = (startsWith(address, "/") ? "file:/" : "file://") + address;

    // One load, one set of handlers; after its end the load reports nothing more, and nothing
    // reaches a facade that is gone.
    struct LoadState {
        bool ended = false;
    };
    auto state = std::make_shared<LoadState>();
    std::weak_ptr<bool> alive = alive_;

    rt::ImageCallbacks callbacks;
    callbacks.progress = [this, alive, state, address](uint64_t loaded, uint64_t total) {
        if (state->ended || alive.expired()) return;
        Log("imageLoadProgress");
        ImageLoadEvent event(LumoEvents::LUMO_IMAGE_LOAD_PROGRESS, events::lumo::ImageLoadProgress{loaded, total},
                             std::nullopt, nullptr, address);
        dispatchEvent(event);
    };
    callbacks.failure = [this, alive, state, address](const std::string& message) {
        if (state->ended || alive.expired()) return;
        state->ended = true;
        Log("imageLoadFail");
        ImageLoadEvent event(LumoEvents::LUMO_IMAGE_LOAD_FAILED, std::nullopt, events::lumo::ImageLoadError{message},
                             nullptr, address);
        dispatchEvent(event);
    };
    auto fail = callbacks.failure;
    callbacks.complete = [this, alive, state, address, fail](std::shared_ptr<rt::Bitmap> bitmap) {
        if (state->ended || alive.expired()) return;
        // Content that loaded but is no picture ends as a failure, never as a success without one.
        if (!bitmap) return fail("loaded content is not a picture: " + address);
        state->ended = true;
        Log("imageLoadSuccess");
        ImageLoadEvent event(LumoEvents::LUMO_IMAGE_LOAD_SUCCESS, std::nullopt, std::nullopt, std::move(bitmap),
                             address);
        dispatchEvent(event);
    };

    rt::Runtime& runtime = rt::current();
    if (!runtime.images) {
        // No loader: the load fails like any other, between ticks.
        runtime.stage.post([fail, address] { fail("no image loader for " + address); });
        return;
    }
    runtime.images->load(address, std::move(callbacks));
}

}  // namespace sdk
