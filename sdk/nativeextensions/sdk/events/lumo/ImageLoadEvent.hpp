// The notification of the facade's own image loads: progress, failure and success, told apart
// by their LumoEvents type name and by localPath.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/events.hpp"
#include "runtime/image_loader.hpp"

namespace sdk::events::lumo {

// The loader's progress report.
struct ImageLoadProgress {
    uint64_t bytesLoaded = 0;
    uint64_t bytesTotal = 0;
};

// The loader's input/output error report.
struct ImageLoadError {
    std::string text;
};

class ImageLoadEvent : public rt::Event {
public:
    ImageLoadEvent(std::string type, std::optional<ImageLoadProgress> progressEvent,
                   std::optional<ImageLoadError> errorEvent, std::shared_ptr<rt::Bitmap> bitMap,
                   std::optional<std::string> localPath);

    std::unique_ptr<rt::Event> clone() const override { return std::make_unique<ImageLoadEvent>(*this); }
    std::string toString() const override;

    std::optional<ImageLoadProgress> progressEvent;  // LUMO_IMAGE_LOAD_PROGRESS only
    std::optional<ImageLoadError> errorEvent;        // LUMO_IMAGE_LOAD_FAILED only
    std::shared_ptr<rt::Bitmap> bitMap;              // LUMO_IMAGE_LOAD_SUCCESS only
    std::optional<std::string> localPath;            // the address of the load
};

}  // namespace sdk::events::lumo
