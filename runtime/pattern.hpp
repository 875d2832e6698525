// A pattern that trace lines are matched against (`wait`, `expect trace`, Trace::find).
//
// The syntax is RE2's: linear time in the length of the line, no recursion, memory bounded by
// kMaxProgramBytes, and no backreferences or lookaround (such a pattern is refused). A pattern
// without any metacharacter is plain text and is matched by a plain substring search.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace re2 {
class RE2;
}

namespace rt {

class Pattern {
public:
    // Longer patterns are refused before they reach the regular-expression compiler.
    static constexpr size_t kMaxLength = 4096;
    // Memory the compiled program and its matching automata may take.
    static constexpr int64_t kMaxProgramBytes = 8 << 20;

    // Empty, too long or not accepted by RE2: nullopt, with the reason in `error`. The reason
    // never repeats an over-long pattern.
    static std::optional<Pattern> compile(std::string_view text, std::string& error);
    // For code and tests with a pattern known to be good: throws std::invalid_argument otherwise.
    explicit Pattern(std::string_view text);

    // True when some part of the line matches (the pattern is not anchored unless it says so).
    bool matches(std::string_view line) const;
    const std::string& text() const { return text_; }
    // True when the pattern is plain text, matched without the regular-expression engine.
    bool plain() const { return !re_; }

private:
    Pattern() = default;
    std::string text_;
    std::shared_ptr<const re2::RE2> re_;  // null: plain text; shared so commands copy cheaply
};

}  // namespace rt
