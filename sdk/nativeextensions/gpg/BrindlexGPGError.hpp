// The one error type the games-services facade raises: misuse (a second create, games before
// create, direct construction), no extension context, and bad arguments.
#pragma once

#include <stdexcept>
#include <string>

namespace sdk::gpg {

class BrindlexGPGError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An argument outside its set of values; nothing was sent.
class BrindlexGPGArgumentError : public BrindlexGPGError {
public:
    using BrindlexGPGError::BrindlexGPGError;
};

}  // namespace sdk::gpg
