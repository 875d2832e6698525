/*
 * Checks a pattern text once and then tests lines with it. compile() sets re_ only when a
 * metacharacter calls for RE2, and matches() picks its search by whether re_ is null. The throwing
 * constructor goes through compile() too, so both ways in accept the same texts.
 */
#include "runtime/pattern.hpp"

#include <stdexcept>

#include <re2/re2.h>

namespace rt {

namespace {

// Every character that has a meaning of its own in RE2's syntax; text without them can only
// match itself.
constexpr std::string_view kMetacharacters = "\\^$.|?*+()[]{}";

}  // namespace

std::optional<Pattern> Pattern::compile(std::string_view text, std::string& error) {
    if (text.empty()) {
        // The reason is a noun phrase because the constructor puts "expected" before it.
        error = "a trace pattern";
        return std::nullopt;
    }
    if (text.size() > kMaxLength) {
        error = "a pattern of at most " + std::to_string(kMaxLength) + " bytes, got one of " +
                std::to_string(text.size());
        return std::nullopt;
    }
    Pattern p;
    p.text_ = std::string(text);
    // "open a" returns here with re_ null, while "a.b" goes on to RE2 because of the dot.
    if (text.find_first_of(kMetacharacters) == std::string_view::npos) return p;
    RE2::Options options;
    options.set_log_errors(false);
    options.set_max_mem(kMaxProgramBytes);
    auto re = std::make_shared<const RE2>(re2::StringPiece(text.data(), text.size()), options);
    if (!re->ok()) {
        error = "a valid pattern, got '" + p.text_ + "' (" + re->error() + ")";
        return std::nullopt;
    }
    p.re_ = std::move(re);
    return p;
}

Pattern::Pattern(std::string_view text) {
    std::string error;
    auto p = compile(text, error);
    if (!p) throw std::invalid_argument("pattern refused: expected " + error);
    *this = std::move(*p);
}

bool Pattern::matches(std::string_view line) const {
    if (!re_) return line.find(text_) != std::string_view::npos;
    return RE2::PartialMatch(re2::StringPiece(line.data(), line.size()), *re_);
}

}  // namespace rt
