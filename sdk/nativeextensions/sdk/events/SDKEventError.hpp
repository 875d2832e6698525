// Base of the notifications that carry the native half's error record.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/events.hpp"
#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/data/ErrorData.hpp"

namespace sdk::events {

class SDKEventError : public rt::Event {
public:
    // `error` is read from eventParams by ErrorData::FromJSONObject: never none.
    SDKEventError(std::string type, const std::optional<rt::json::Value>& eventParams);

    data::ErrorData error;

    std::string toString() const override;
    std::unique_ptr<rt::Event> clone() const override { return std::make_unique<SDKEventError>(*this); }
};

}  // namespace sdk::events
