// Notification of the facade's own image loader, under the type names of LumoEvents.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/events.hpp"
#include "runtime/image_loader.hpp"

namespace sdk::events::lumo {

// The platform loader's progress report.
struct ImageLoadProgress {
    uint64_t bytesLoaded = 0;
    uint64_t bytesTotal = 0;
};

// The platform loader's input/output error report.
struct ImageLoadError {
    std::string message;
};

class ImageLoadEvent : public rt::Event {
public:
    // progressEvent only on LUMO_IMAGE_LOAD_PROGRESS, errorEvent only on LUMO_IMAGE_LOAD_FAILED,
    // bitMap only on LUMO_IMAGE_LOAD_SUCCESS; localPath on all three.
    ImageLoadEvent(std::string type, std::optional<ImageLoadProgress> progressEvent,
                   std::optional<ImageLoadError> errorEvent, std::shared_ptr<rt::Bitmap> bitMap,
                   std::optional<std::string> localPath)
        : rt::Event(std::move(type), false, false),
          progressEvent(std::move(progressEvent)),
          errorEvent(std::move(errorEvent)),
          bitMap(std::move(bitMap)),
          localPath(std::move(localPath)) {}

    std::optional<ImageLoadProgress> progressEvent;
    std::optional<ImageLoadError> errorEvent;
    std::shared_ptr<rt::Bitmap> bitMap;
    std::optional<std::string> localPath;

    std::string toString() const override;
    std::unique_ptr<rt::Event> clone() const override { return std::make_unique<ImageLoadEvent>(*this); }
};

}  // namespace sdk::events::lumo
