// Signatures of native calls: a call name with the kinds of its positional arguments,
// T text (or none), I 32-bit integer, N real, F flag. The recording fakes check every call
// against the table of their extension.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/extension_host.hpp"

namespace ext {

struct NativeSignature {
    std::string_view name;
    std::string_view args;
};

const NativeSignature* findSignature(const std::vector<NativeSignature>& table, std::string_view name);

// Empty when the call fits its signature in the table; otherwise a description of the fault.
std::string checkCall(const std::vector<NativeSignature>& table, std::string_view name, const rt::ExtArgs& args);

}  // namespace ext
