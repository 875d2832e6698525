// The scenario language: one command a line, '#' starts a comment, blank lines are ignored.
// Parsing checks everything that can be checked without running (verbs, arguments, numbers,
// patterns, JSON); names of display objects are resolved when the command runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/display.hpp"
#include "runtime/json.hpp"
#include "runtime/pattern.hpp"

namespace app {

enum class Verb {
    Boot,
    Level,
    Frames,
    Press,
    Release,
    Move,
    Tap,
    Drag,
    Hint,
    Sound,
    Back,
    Deactivate,
    Activate,
    Wait,
    ExpectFrame,
    ExpectText,
    ExpectSaved,
    ExpectState,
    ExpectTrace,
    ExpectReport,
    Tree,
    Help,
    Quit,
};

// Where a pointer command acts: a named display object or a stage point "@x,y".
struct Target {
    std::optional<rt::Point> point;
    std::string path;
    std::string describe() const;
};

// The options of `boot`, read once when the line is parsed; an option left out takes the
// command line's default.
struct BootOptions {
    enum class Privacy { Accept, Refuse, Never };
    std::optional<std::string> platform;
    std::optional<std::string> language;
    std::optional<std::pair<int32_t, int32_t>> screen;
    std::optional<std::string> date;
    std::optional<uint64_t> seed;
    std::optional<Privacy> privacy;
    std::optional<bool> video;
    std::optional<std::string> userId;
    std::optional<std::string> deviceId;
    std::optional<std::string> profile;  // as written; a relative folder is read from the scenario's
};

struct Command {
    Verb verb = Verb::Help;
    int line = 0;
    std::string text;  // the line as written, trimmed

    BootOptions boot;
    int64_t number = 0;               // level P, frames N, expect frame N, wait max, drag frames
    std::optional<int64_t> at;        // expect report ... at N
    Target target;                    // pointer commands; drag: from
    Target to;                        // drag: to
    std::string path;                 // expect frame/text, tree
    std::string name;                 // expect saved RECORD, expect state FIELD, expect report TYPE
    std::string key;                  // expect saved KEY
    std::string expectedText;         // expect text
    rt::json::Value json;             // expect saved, expect state
    std::optional<rt::Pattern> pattern;  // wait, expect trace
};

struct ParsedLine {
    std::optional<Command> command;  // none: blank or comment, or an error
    std::string error;               // set when the line is refused
};

ParsedLine parseLine(std::string_view line, int lineNumber);

// The verbs with their forms, for `help`.
const char* helpText();

// Number parsing shared with the command line: a whole decimal number in [min, max].
std::optional<int64_t> parseInteger(std::string_view s, int64_t min, int64_t max);
// "WxH" with both sides positive.
std::optional<std::pair<int32_t, int32_t>> parseScreen(std::string_view s);
// A language code: 2 to 10 letters, digits or '-'.
bool validLanguage(std::string_view s);

}  // namespace app
