#include "runtime/opener.hpp"

namespace rt {

bool AddressOpener::open(std::string_view address) {
    if (address.empty()) {
        log_.line("open refused: empty address");
        return false;
    }
    opened_.emplace_back(address);
    trace_.add("open", address);
    // The trace already carries the fact; the debug output gets it too, without a second trace line.
    log_.line("open " + std::string(address), false);
    return true;
}

}  // namespace rt
