// Notifications of the group imageloading.
#pragma once

#include <optional>
#include <string>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/data/imageloading/ImageContextData.hpp"
#include "sdk/nativeextensions/sdk/events/NotificationShapes.hpp"

namespace sdk::events::imageloading {

class ImageLoadSuccessEvent : public PayloadNotification<ImageLoadSuccessEvent> {
public:
    static constexpr const char* kType = "IMAGE_LOAD_SUCCESS";
    static constexpr const char* kClassName = "ImageLoadSuccessEvent";
    static constexpr const char* kQualifiedName = "sdk::events::imageloading::ImageLoadSuccessEvent";

    explicit ImageLoadSuccessEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    std::optional<std::string> localPath;
    data::imageloading::ImageContextData imageContext;

    static const data::FieldTable<ImageLoadSuccessEvent>& jsonFields() {
        using S = ImageLoadSuccessEvent;
        static const data::FieldTable<S> table{
            data::field<&S::localPath, kinds::Text>("localPath"),
            data::field<&S::imageContext, kinds::Record<data::imageloading::ImageContextData>>("imageContext"),
        };
        return table;
    }
};

class ImageLoadFailedEvent : public ErrorWithFieldsNotification<ImageLoadFailedEvent> {
public:
    static constexpr const char* kType = "IMAGE_LOAD_FAILED";
    static constexpr const char* kClassName = "ImageLoadFailedEvent";
    static constexpr const char* kQualifiedName = "sdk::events::imageloading::ImageLoadFailedEvent";

    explicit ImageLoadFailedEvent(const Payload& eventParams) : ErrorWithFieldsNotification(eventParams) {
        readPayload(*this, eventParams);
    }

    data::imageloading::ImageContextData imageContext;

    static const data::FieldTable<ImageLoadFailedEvent>& jsonFields() {
        using S = ImageLoadFailedEvent;
        static const data::FieldTable<S> table{
            data::field<&S::imageContext, kinds::Record<data::imageloading::ImageContextData>>("imageContext"),
        };
        return table;
    }
};

class ImagePreLoadingCompletedEvent : public TypeOnlyNotification<ImagePreLoadingCompletedEvent> {
public:
    static constexpr const char* kType = "IMAGE_PRELOADING_COMPLETED";
};

}  // namespace sdk::events::imageloading
