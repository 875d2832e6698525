#include "sdk/nativeextensions/sdk/events/lumo/ImageLoadEvent.hpp"

#include "runtime/json.hpp"

namespace sdk::events::lumo {

std::string ImageLoadEvent::toString() const {
    std::string s = "[sdk::events::lumo::ImageLoadEvent type=";
    rt::json::writeString(s, type());
    s += " progressEvent=";
    if (progressEvent) {
        s += "{\"bytesLoaded\":" + std::to_string(progressEvent->bytesLoaded) +
             ",\"bytesTotal\":" + std::to_string(progressEvent->bytesTotal) + "}";
    } else {
        s += "null";
    }
    s += " errorEvent=";
    if (errorEvent) rt::json::writeString(s, errorEvent->message);
    else s += "null";
    s += " bitMap=";
    if (bitMap) s += "{\"width\":" + std::to_string(bitMap->width) + ",\"height\":" + std::to_string(bitMap->height) + "}";
    else s += "null";
    s += " localPath=";
    if (localPath) rt::json::writeString(s, *localPath);
    else s += "null";
    return s + "]";
}

}  // namespace sdk::events::lumo
