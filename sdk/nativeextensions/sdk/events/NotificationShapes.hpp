// The three shapes of a notification as bases that a class names itself in (CRTP), so that a
// class's own header holds only what is its own: its type, its fields and their table.
//
// A class of any shape defines `kType` (its type text). A class with fields also defines
// `kClassName`, `kQualifiedName`, its fields and `jsonFields()` (member, key, kind, in read
// order), and a constructor from the payload that reads them:
//
//   explicit XEvent(const Payload& eventParams) { readPayload(*this, eventParams); }
//
// Fields have default member initialisers, so they hold their kind's default before the read.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/events.hpp"
#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"
#include "sdk/nativeextensions/sdk/events/NotificationKinds.hpp"
#include "sdk/nativeextensions/sdk/events/SDKEventError.hpp"
#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.hpp"

namespace sdk::events {

// The decoded text of a status event; none when it carried no text.
using Payload = std::optional<rt::json::Value>;

// Type only: the payload is not read.
template <class Self>
class TypeOnlyNotification : public SDKEventNoParams {
public:
    TypeOnlyNotification() : SDKEventNoParams(Self::kType) {}
    std::unique_ptr<rt::Event> clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

// Error read from the whole payload, no field of its own.
template <class Self>
class ErrorNotification : public SDKEventError {
public:
    explicit ErrorNotification(const Payload& eventParams) : SDKEventError(Self::kType, eventParams) {}
    std::unique_ptr<rt::Event> clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

// Error read from the payload's member "error", then the class's own fields; `error` shows last.
template <class Self>
class ErrorWithFieldsNotification : public SDKEventError {
public:
    explicit ErrorWithFieldsNotification(const Payload& eventParams)
        : SDKEventError(Self::kType, payloadMember(eventParams, "error")) {}
    std::string toString() const override {
        return debugFields(static_cast<const Self&>(*this), Self::kQualifiedName) +
               " error=" + rt::json::write(data::toJSONValue(error)) + "]";
    }
    std::unique_ptr<rt::Event> clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

// Payload members copied into the class's own fields.
template <class Self>
class PayloadNotification : public rt::Event {
public:
    PayloadNotification() : rt::Event(Self::kType, false, false) {}
    std::string toString() const override {
        return debugFields(static_cast<const Self&>(*this), Self::kQualifiedName) + "]";
    }
    std::unique_ptr<rt::Event> clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

}  // namespace sdk::events
