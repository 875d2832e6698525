// The one error type the kit facade raises (misuse, a failed start-up, no extension context).
#pragma once

#include <stdexcept>
#include <string>

namespace sdk {

class BrindlexError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace sdk
