// The 22 native calls of the games-services extension, with the kinds of their positional
// arguments: T text (or none), I 32-bit integer, N real, F flag. The fake checks every call
// against it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "extensions/native_signatures.hpp"
#include "runtime/extension_host.hpp"

namespace ext {

inline constexpr const char* GPG_EXTENSION_ID = "io.brindlex.sdk.extensions.gpg.BrindlexGPG";

const std::vector<NativeSignature>& gpgSignatures();
const NativeSignature* findGpgSignature(std::string_view name);

// Empty when the call fits its signature; otherwise a description of the fault.
std::string checkGpgCall(std::string_view name, const rt::ExtArgs& args);

}  // namespace ext
