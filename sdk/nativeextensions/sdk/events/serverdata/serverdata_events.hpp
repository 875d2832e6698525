// Notifications of the group serverdata.
#pragma once

#include <limits>
#include <optional>
#include <string>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/events/NotificationShapes.hpp"

namespace sdk::events::serverdata {

// Reports the outcome of a server time request: a success carries the time as a double, a failure
// takes its constructors and contents from the error base. The success class reads its value in
// the constructor through jsonFields().
class ServerTimeRequestSuccessEvent : public PayloadNotification<ServerTimeRequestSuccessEvent> {
public:
    static constexpr const char* kType = "SERVER_TIME_REQUEST_SUCCESS";
    static constexpr const char* kClassName = "ServerTimeRequestSuccessEvent";
    static constexpr const char* kQualifiedName = "sdk::events::serverdata::ServerTimeRequestSuccessEvent";

    explicit ServerTimeRequestSuccessEvent(const Payload& eventParams) { readPayload(*this, eventParams); }

    // NaN marks "no time yet", which 0 could not do, as 0 is a possible number. Test it with
    // std::isnan: NaN == NaN is false, and so is NaN < 5.
    double serverTime = std::numeric_limits<double>::quiet_NaN();

    static const data::FieldTable<ServerTimeRequestSuccessEvent>& jsonFields() {
        using S = ServerTimeRequestSuccessEvent;
        static const data::FieldTable<S> table{
            data::field<&S::serverTime, kinds::PayloadReal>("serverTime"),
        };
        return table;
    }
};

class ServerTimeRequestFailedEvent : public ErrorNotification<ServerTimeRequestFailedEvent> {
public:
    static constexpr const char* kType = "SERVER_TIME_REQUEST_FAILED";
    using ErrorNotification::ErrorNotification;
};

}  // namespace sdk::events::serverdata
