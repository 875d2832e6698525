// Base of the notifications that carry their type alone.
#pragma once

#include <memory>
#include <string>

#include "runtime/events.hpp"

namespace sdk::events {

class SDKEventNoParams : public rt::Event {
public:
    explicit SDKEventNoParams(std::string type) : rt::Event(std::move(type), false, false) {}
    std::string toString() const override;
    std::unique_ptr<rt::Event> clone() const override { return std::make_unique<SDKEventNoParams>(*this); }
};

}  // namespace sdk::events
