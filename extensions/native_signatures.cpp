/*
 * Checks a native call's arguments against a table of signatures that the caller passes in.
 * checkCall looks the name up with findSignature, compares counts, then tests each argument by its
 * kind letter and reports the first fault it meets.
 */
#include "extensions/native_signatures.hpp"

#include <algorithm>

namespace ext {

namespace {

// Matches the exact alternative held, with no conversion: an int32_t does not fit N, nor a double
// I. An unknown letter fits nothing.
bool fits(char kind, const rt::ExtValue& v) {
    switch (kind) {
        case 'T': return std::holds_alternative<std::string>(v) || std::holds_alternative<std::monostate>(v);
        case 'I': return std::holds_alternative<int32_t>(v);
        case 'N': return std::holds_alternative<double>(v);
        case 'F': return std::holds_alternative<bool>(v);
        default: return false;
    }
}

const char* kindName(char kind) {
    switch (kind) {
        case 'T': return "text";
        case 'I': return "int";
        case 'N': return "number";
        case 'F': return "flag";
        default: return "?";
    }
}

}  // namespace

const NativeSignature* findSignature(const std::vector<NativeSignature>& table, std::string_view name) {
    auto it = std::find_if(table.begin(), table.end(), [&](const NativeSignature& s) { return s.name == name; });
    // Points into the caller's table, so it lasts only while that vector is unchanged.
    return it == table.end() ? nullptr : &*it;
}

std::string checkCall(const std::vector<NativeSignature>& table, std::string_view name, const rt::ExtArgs& args) {
    const NativeSignature* sig = findSignature(table, name);
    if (!sig) return "unknown native call " + std::string(name);
    // Must precede the loop, which uses one index for both lists.
    if (args.size() != sig->args.size())
        return std::string(name) + ": " + std::to_string(args.size()) + " arguments, expected " +
               std::to_string(sig->args.size()) + " " + rt::describe(args);
    for (size_t i = 0; i < args.size(); ++i)
        if (!fits(sig->args[i], args[i]))
            return std::string(name) + ": argument " + std::to_string(i + 1) + " is " + rt::describe(args[i]) +
                   ", expected " + kindName(sig->args[i]);
    return {};
}

}  // namespace ext
