#include "sdk/nativeextensions/sdk/events/lumo/ImageLoadEvent.hpp"

#include "runtime/json.hpp"

namespace sdk::events::lumo {

ImageLoadEvent::ImageLoadEvent(std::string type, std::optional<ImageLoadProgress> progressEvent,
                               std::optional<ImageLoadError> errorEvent, std::shared_ptr<rt::Bitmap> bitMap,
                               std::optional<std::string> localPath)
    : rt::Event(std::move(type), false, false),
      progressEvent(std::move(progressEvent)),
      errorEvent(std::move(errorEvent)),
      bitMap(std::move(bitMap)),
      localPath(std::move(localPath)) {}

std::string ImageLoadEvent::toString() const {
    auto quoted = [](const std::string& s) {
        std::string out;
        rt::json::writeString(out, s);
        return out;
    };
    std::string out = "[sdk.events.lumo.ImageLoadEvent type=" + quoted(type());
    out += " progressEvent=";
    out += progressEvent ? "[ProgressEvent bytesLoaded=" + std::to_string(progressEvent->bytesLoaded) +
                               " bytesTotal=" + std::to_string(progressEvent->bytesTotal) + "]"
                         : std::string("null");
    out += " errorEvent=";
    out += errorEvent ? "[IOErrorEvent text=" + quoted(errorEvent->text) + "]" : std::string("null");
    out += " bitMap=";
    out += bitMap ? "[Bitmap width=" + std::to_string(bitMap->width) + " height=" + std::to_string(bitMap->height) +
                        "]"
                  : std::string("null");
    out += " localPath=";
    out += localPath ? quoted(*localPath) : std::string("null");
    out += "]";
    return out;
}

}  // namespace sdk::events::lumo
