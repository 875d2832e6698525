/*
 * Checks Pattern with two tables. The first runs accepted patterns against trace-like lines and
 * compares the match, the plain flag and the text handed back. The second holds patterns that must
 * be refused in both ways of building one: compile returns false and fills in a reason, the
 * constructor throws std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/pattern.hpp"

namespace rt {
namespace {

TEST(Pattern, PlainTextAndRegularExpressionsMatchAnywhereInALine) {
    struct Case {
        std::string pattern;
        std::string line;
        bool matches;
        bool plain;
    };
    // An anchor decides some rows: "^0 sound" misses "10 sound stopall" because the line starts
    // with 1. In the last row the dot takes the space of "café et", and the two-byte é counts as
    // one character.
    const Case cases[] = {
        {"event Level61 Win", "12 event Level61 Win", true, true},
        {"event Level61 Win", "12 event Level61 Loose", false, true},
        {"save ZRV7_101", "3 save ZRV7_101", true, true},
        {"-> none", "0 native x ffiInit(true) -> none", true, true},
        {"(\"{}\")", "0 native x ffiInit(\"{}\")", true, false},  // braces with no count: literal
        {"^0 sound", "0 sound stopall", true, false},
        {"^0 sound", "10 sound stopall", false, false},
        {"open market://details\\?\\*\\*\\*", "4 open market://details?***", true, false},
        {"open market://details\\?\\*\\*\\*", "4 open market://details?id=1", false, false},
        {" (native|status) ", "2 status ext CODE", true, false},
        {"^\\d+ event \\w+ Win$", "120 event Level64 Win", true, false},
        {"^\\d+ event \\w+ Win$", "120 event Level64 Win!", false, false},
        {"a{3}", "caaat", true, false},
        {"a{3}", "caat", false, false},
        {"a{44444444444444444444}", "a{44444444444444444444}", true, false},  // no count: literal
        {"é.e", "café et", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern + " / " + c.line);
        Pattern p(c.pattern);
        EXPECT_EQ(p.matches(c.line), c.matches);
        EXPECT_EQ(p.plain(), c.plain);
        EXPECT_EQ(p.text(), c.pattern);
    }
}

TEST(Pattern, RefusesEmptyOverlongAndWhatRE2DoesNotAccept) {
    struct Case {
        std::string pattern;
        std::string error;  // found in the reason
    };
    // Counts multiply when nested: 100 * 100 * 100 asks for a million copies, so the last row is
    // refused although a single {100} is small.
    const Case cases[] = {
        {"", "a trace pattern"},
        {std::string(Pattern::kMaxLength + 1, 'a'), "at most 4096 bytes, got one of 4097"},
        {"q***Z", "bad repetition operator: **"},
        {"a{2000}", "invalid repetition size: {2000}"},
        {"(a)\\1", "invalid escape sequence: \\1"},
        {"a(?=b)", "invalid perl operator: (?="},
        {"a(?<!b)", "invalid perl operator: (?<"},
        {"(unclosed", "missing )"},
        {"[z-a]", "invalid character class range"},
        {"((a{100}){100}){100}", "invalid repetition size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern.substr(0, 40));
        std::string error;
        EXPECT_FALSE(Pattern::compile(c.pattern, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_LT(error.size(), 200u) << "an over-long pattern is not repeated";
        EXPECT_THROW(Pattern{c.pattern}, std::invalid_argument);
    }
    std::string error;
    EXPECT_TRUE(Pattern::compile(std::string(Pattern::kMaxLength, 'a'), error));
    // Two parentheses and 4094 letters make exactly 4096 bytes, so the limit is inclusive for a
    // regular expression as well as for the plain text above.
    EXPECT_TRUE(Pattern::compile("(" + std::string(Pattern::kMaxLength - 2, 'a') + ")", error)) << error;
}

}  // namespace
}  // namespace rt
