// Opening an address in the system.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/log.hpp"

namespace rt {

// Recorded in the trace ("open <address>") and logged, never passed to a shell or any other program.
class AddressOpener {
public:
    explicit AddressOpener(Log& log, Trace& trace) : log_(log), trace_(trace) {}
    // False (and a log line) for an empty address.
    bool open(std::string_view address);
    const std::vector<std::string>& opened() const { return opened_; }

private:
    Log& log_;
    Trace& trace_;
    std::vector<std::string> opened_;
};

}  // namespace rt
