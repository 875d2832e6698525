// The native calls of the kit's native half, with the kinds of their positional arguments:
// T text (or none), I 32-bit integer, N real, F flag. The fake checks every call against it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "extensions/native_signatures.hpp"
#include "runtime/extension_host.hpp"

namespace ext {

const std::vector<NativeSignature>& brindlexSignatures();
const NativeSignature* findBrindlexSignature(std::string_view name);

// Empty when the call fits its signature; otherwise a description of the fault.
std::string checkBrindlexCall(std::string_view name, const rt::ExtArgs& args);

}  // namespace ext
