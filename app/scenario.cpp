/*
 * Turns one line of scenario text into a Command without running anything. parseLine trims the
 * line, walks it with a Words cursor, takes expect lines in a block of their own and looks other
 * verbs up in kVerbs; small parsers then check each argument. The Command is built aside and moved
 * into the result only once the whole line is good, so a line yields a command, an error, or
 * neither when it is blank or a comment. No state survives between calls.
 */
#include "app/scenario.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "runtime/device.hpp"

namespace app {

namespace {

// Compares characters directly, so the locale plays no part and bytes above 127 are never taken
// for blanks. Including '\r' lets lines with Windows endings parse like others.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// A cursor over the line: words separated by blanks, quoted texts, or the rest of the line.
class Words {
public:
    // Holds a view, not a copy: the line must outlive the cursor and each view that next() and
    // rest() return. parseLine therefore copies into std::string whatever the Command keeps.
    explicit Words(std::string_view s) : s_(s) {}
    // Moves past blanks before testing, so trailing blanks still count as the end.
    bool done() {
        skip();
        return pos_ >= s_.size();
    }
    // Returns an empty view at the end of the line. Callers rely on that to recognise a missing
    // argument, since a real word has at least one character.
    std::string_view next() {
        skip();
        size_t start = pos_;
        while (pos_ < s_.size() && !isSpace(s_[pos_])) ++pos_;
        return s_.substr(start, pos_ - start);
    }
    // Takes everything left, inner blanks included, for arguments such as JSON or a regex. The
    // cursor ends up at the end, so a later done() is true.
    std::string_view rest() {
        skip();
        std::string_view r = trim(s_.substr(pos_));
        pos_ = s_.size();
        return r;
    }
    // A double-quoted text with \" \\ \n \t escapes; nullopt and an error when malformed.
    std::optional<std::string> quoted(std::string& error) {
        skip();
        // The error is a noun phrase, because the caller puts "expected " in front of it.
        if (pos_ >= s_.size() || s_[pos_] != '"') {
            error = "a quoted text \"...\"";
            return std::nullopt;
        }
        std::string out;
        for (++pos_; pos_ < s_.size(); ++pos_) {
            char c = s_[pos_];
            if (c == '"') {
                // Steps past the closing quote so that the next read starts after it. Anything
                // glued to the quote, as in "abc"x, is then found by extra() and refused.
                ++pos_;
                return out;
            }
            if (c == '\\' && pos_ + 1 < s_.size()) {
                char e = s_[++pos_];
                if (e == 'n') out += '\n';
                else if (e == 't') out += '\t';
                else out += e;
            } else {
                out += c;
            }
        }
        error = "a closing quote";
        return std::nullopt;
    }

private:
    void skip() {
        while (pos_ < s_.size() && isSpace(s_[pos_])) ++pos_;
    }
    std::string_view s_;
    size_t pos_ = 0;
};

std::optional<double> parseReal(std::string_view s) {
    double d = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), d);
    // The whole text must be consumed, so "12px" is refused although from_chars reads the 12.
    // from_chars also accepts "inf" and "nan", which the isfinite test keeps out of stage points.
    if (res.ec != std::errc() || res.ptr != s.data() + s.size() || !std::isfinite(d)) return std::nullopt;
    return d;
}

// Refuses empty parts: a dot at either end or two in a row. '@' is kept for points, and refusing
// '"' catches an expect text line whose path was left out, where the quoted text would otherwise
// be taken for the path.
bool validPath(std::string_view p) {
    if (p.empty() || p.front() == '.' || p.back() == '.') return false;
    if (p.find("..") != std::string_view::npos) return false;
    for (char c : p)
        if (isSpace(c) || c == '"' || c == '@') return false;
    return true;
}

// "@x,y" or a dotted path.
std::optional<Target> parseTarget(std::string_view word, std::string& error) {
    Target t;
    // A leading '@' commits to a point: a malformed one is an error and is never retried as a
    // path. For "@12.5,-3" the comma is at index 4 of the remainder, giving x = 12.5 and y = -3.
    // "@1,2,3" fails because "2,3" is not a number.
    if (!word.empty() && word.front() == '@') {
        std::string_view xy = word.substr(1);
        size_t comma = xy.find(',');
        if (comma != std::string_view::npos) {
            auto x = parseReal(xy.substr(0, comma));
            auto y = parseReal(xy.substr(comma + 1));
            if (x && y) {
                t.point = rt::Point{*x, *y};
                return t;
            }
        }
        error = "a point @x,y, got '" + std::string(word) + "'";
        return std::nullopt;
    }
    if (!validPath(word)) {
        error = word.empty() ? "a display object (symbol.child path) or a point @x,y"
                             : "a display object path, got '" + std::string(word) + "'";
        return std::nullopt;
    }
    t.path = std::string(word);
    return t;
}

// Upper limit shared by the counts of frames, drag and wait.
constexpr int64_t kMaxFrames = 100'000'000;

struct BootKey {
    const char* name;
    const char* form;
};

// Source of both the known names and the wording of a bad value's message. A key added here also
// needs its own branch in readBootOption, or its value falls into the last branch and is stored as
// the profile.
constexpr BootKey kBootKeys[] = {
    {"platform", "android, ios or none"},
    {"lang", "a language code"},
    {"screen", "WxH"},
    {"date", "YYYY-MM-DD"},
    {"seed", "a whole number"},
    {"privacy", "accept, refuse or never"},
    {"video", "yes or no"},
    {"userId", "a text"},
    {"deviceId", "a text"},
    {"profile", "a folder"},
};

// Reads one boot option into `into`; an empty result means it is good.
std::string readBootOption(std::string_view key, std::string_view value, BootOptions& into) {
    const BootKey* known = nullptr;
    for (const auto& k : kBootKeys)
        if (key == k.name) known = &k;
    // Unknown keys must stop here: the code below reads known->form, and its last branch assumes
    // userId, deviceId or profile.
    if (!known) {
        std::string names;
        for (const auto& k : kBootKeys) names += std::string(names.empty() ? "" : ", ") + k.name;
        return "unknown boot option '" + std::string(key) + "' (known: " + names + ")";
    }
    using Privacy = BootOptions::Privacy;
    bool ok = true;
    if (key == "platform") {
        ok = value == "android" || value == "ios" || value == "none";
        // The value is stored even when it is bad. That does no harm because the caller then
        // refuses the line and drops the whole Command.
        into.platform = std::string(value);
    } else if (key == "lang") {
        ok = validLanguage(value);
        into.language = std::string(value);
    } else if (key == "screen") {
        into.screen = parseScreen(value);
        ok = into.screen.has_value();
    } else if (key == "date") {
        // The clock's own setDate decides whether the date is acceptable. The scratch clock is
        // then discarded and only the text is kept.
        rt::Clock scratch;
        ok = scratch.setDate(value);
        into.date = std::string(value);
    } else if (key == "seed") {
        // parseInteger works in int64_t, so seeds stop at INT64_MAX although the stored type is
        // unsigned; negative ones are refused, not wrapped.
        auto n = parseInteger(value, 0, INT64_MAX);
        ok = n.has_value();
        if (n) into.seed = static_cast<uint64_t>(*n);
    } else if (key == "privacy") {
        ok = value == "accept" || value == "refuse" || value == "never";
        into.privacy = value == "accept" ? Privacy::Accept : value == "refuse" ? Privacy::Refuse : Privacy::Never;
    } else if (key == "video") {
        ok = value == "yes" || value == "no";
        into.video = value == "yes";
    } else {
        ok = !value.empty();
        std::optional<std::string>& text = key == "userId" ? into.userId : key == "deviceId" ? into.deviceId : into.profile;
        text = std::string(value);
    }
    if (ok) return {};
    return "boot option " + std::string(key) + " must be " + known->form + ", got '" + std::string(value) + "'";
}

struct VerbName {
    const char* word;
    Verb verb;
};

// Holds each verb except expect, which parseLine handles before searching here. The order does not
// matter, but the words must stay distinct, since the search keeps the last match.
constexpr VerbName kVerbs[] = {
    {"boot", Verb::Boot},       {"level", Verb::Level},           {"frames", Verb::Frames},
    {"press", Verb::Press},     {"release", Verb::Release},       {"move", Verb::Move},
    {"tap", Verb::Tap},         {"drag", Verb::Drag},             {"hint", Verb::Hint},
    {"sound", Verb::Sound},     {"back", Verb::Back},             {"deactivate", Verb::Deactivate},
    {"activate", Verb::Activate}, {"wait", Verb::Wait},           {"tree", Verb::Tree},
    {"help", Verb::Help},       {"quit", Verb::Quit},
};

}  // namespace

// The point wins when it is set; parseTarget fills in either the point or the path, never both.
std::string Target::describe() const {
    if (!point) return path;
    return "@" + rt::json::formatNumber(point->x) + "," + rt::json::formatNumber(point->y);
}

std::optional<int64_t> parseInteger(std::string_view s, int64_t min, int64_t max) {
    int64_t v = 0;
    if (s.empty()) return std::nullopt;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    // Both bounds are inclusive. A number too large for int64_t sets res.ec, so it is refused like
    // any other bad text; leftover characters, as in "10x", are refused too.
    if (res.ec != std::errc() || res.ptr != s.data() + s.size() || v < min || v > max) return std::nullopt;
    return v;
}

std::optional<std::pair<int32_t, int32_t>> parseScreen(std::string_view s) {
    // Splits at the first lowercase 'x': "1024x720" gives 1024 and 720, while "1x2x3" fails
    // because "2x3" is not a whole number. The 100000 limit makes the narrowing to int32_t
    // lossless.
    size_t x = s.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto w = parseInteger(s.substr(0, x), 1, 100000);
    auto h = parseInteger(s.substr(x + 1), 1, 100000);
    if (!w || !h) return std::nullopt;
    return std::pair<int32_t, int32_t>{static_cast<int32_t>(*w), static_cast<int32_t>(*h)};
}

// Checks only the shape, not whether the language exists: "pt-BR" passes, "pt_BR" does not because
// of the underscore.
bool validLanguage(std::string_view s) {
    if (s.size() < 2 || s.size() > 10) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

ParsedLine parseLine(std::string_view raw, int lineNumber) {
    ParsedLine out;
    std::string_view line = trim(raw);
    // Neither command nor error is set, which tells the caller there is nothing to run. '#' counts
    // only as the first character; later in a line it is ordinary text.
    if (line.empty() || line.front() == '#') return out;

    Command cmd;
    cmd.line = lineNumber;
    cmd.text = std::string(line);
    Words w(line);
    std::string_view verb = w.next();

    // Returns a copy of out, so a caller can refuse in one return statement. cmd has not been
    // moved into out at that point, so the result carries no command.
    auto refuse = [&](std::string why) {
        out.error = std::move(why);
        return out;
    };
    // The line as written precedes these messages, so they do not repeat the verb.
    auto need = [&](const std::string& what) { return refuse("expected " + what); };
    // Called after the last argument. True means that the error is already set and the caller must
    // return out at once.
    auto extra = [&]() {
        if (w.done()) return false;
        out.error = "unexpected '" + std::string(w.rest()) + "'";
        return true;
    };
    // On failure the error is already in out, so the caller returns out without adding a message.
    auto frameCount = [&](std::string_view word, const char* what) -> std::optional<int64_t> {
        auto n = parseInteger(word, 1, kMaxFrames);
        if (!n)
            out.error = std::string(what) + " must be a positive whole number, got '" +
                        std::string(word) + "'";
        return n;
    };

    if (verb == "expect") {
        std::string_view kind = w.next();
        if (kind == "frame") {
            cmd.verb = Verb::ExpectFrame;
            std::string_view p = w.next();
            if (!validPath(p)) return refuse("expected a clip path and a frame number");
            std::string_view n = w.next();
            auto v = parseInteger(n, 1, INT32_MAX);
            if (!v) return refuse("the frame must be a positive whole number, got '" + std::string(n) + "'");
            cmd.path = std::string(p);
            cmd.number = *v;
            if (extra()) return out;
        } else if (kind == "text") {
            cmd.verb = Verb::ExpectText;
            std::string_view p = w.next();
            if (!validPath(p)) return refuse("expected a text field path and a quoted text");
            std::string err;
            auto t = w.quoted(err);
            if (!t) return refuse("expected " + err);
            cmd.path = std::string(p);
            cmd.expectedText = *t;
            if (extra()) return out;
        } else if (kind == "saved") {
            cmd.verb = Verb::ExpectSaved;
            cmd.name = std::string(w.next());
            cmd.key = std::string(w.next());
            // The JSON is the rest of the line, so it may contain blanks, as in {"a": 1}. Nothing
            // can follow it, hence no extra() check.
            std::string_view js = w.rest();
            if (cmd.name.empty() || cmd.key.empty() || js.empty())
                return refuse("expected RECORD KEY JSON");
            auto parsed = rt::json::parse(js);
            if (!parsed) return refuse("the value is not JSON: " + parsed.error.message);
            cmd.json = *parsed.value;
        } else if (kind == "state") {
            cmd.verb = Verb::ExpectState;
            cmd.name = std::string(w.next());
            std::string_view js = w.rest();
            if (cmd.name.empty() || js.empty()) return refuse("expected FIELD VALUE");
            auto parsed = rt::json::parse(js);
            if (!parsed)
                return refuse("the value must be JSON (a number, true/false, \"text\" or an array), got '" +
                              std::string(js) + "'");
            cmd.json = *parsed.value;
        } else if (kind == "trace") {
            cmd.verb = Verb::ExpectTrace;
            std::string err;
            cmd.pattern = rt::Pattern::compile(w.rest(), err);
            if (!cmd.pattern) return refuse("expected " + err);
        } else if (kind == "report") {
            cmd.verb = Verb::ExpectReport;
            cmd.name = std::string(w.next());
            if (cmd.name.empty()) return refuse("expected a report type (Win, Loose, TakeKey, ...)");
            if (!w.done()) {
                std::string_view at = w.next();
                if (at != "at") return refuse("expected 'at N', got '" + std::string(at) + "'");
                std::string_view n = w.next();
                // Frame 0 is accepted here, unlike in expect frame, where numbering starts at 1.
                auto v = parseInteger(n, 0, INT32_MAX);
                if (!v) return refuse("the frame must be a whole number, got '" + std::string(n) + "'");
                cmd.at = *v;
                if (extra()) return out;
            }
        } else {
            return refuse(kind.empty() ? "expected frame, text, saved, state, trace or report"
                                       : "unknown kind '" + std::string(kind) +
                                             "' (frame, text, saved, state, trace or report)");
        }
        out.command = std::move(cmd);
        return out;
    }

    const VerbName* found = nullptr;
    for (const auto& v : kVerbs)
        if (verb == v.word) found = &v;
    if (!found) return refuse("unknown command '" + std::string(verb) + "' (try help)");
    cmd.verb = found->verb;

    switch (cmd.verb) {
        case Verb::Boot: {
            std::vector<std::string_view> given;
            while (!w.done()) {
                std::string_view opt = w.next();
                size_t eq = opt.find('=');
                // Only the first '=' separates, so userId=a=b has the value "a=b". Values cannot
                // contain blanks, because words end there.
                if (eq == std::string_view::npos || eq == 0)
                    return refuse("options are key=value, got '" + std::string(opt) + "'");
                std::string_view k = opt.substr(0, eq), v = opt.substr(eq + 1);
                // Tested before the value is read, so a repeated key is refused even if both
                // values agree.
                if (std::find(given.begin(), given.end(), k) != given.end())
                    return refuse("option " + std::string(k) + " given twice");
                if (std::string e = readBootOption(k, v, cmd.boot); !e.empty()) return refuse(e);
                given.push_back(k);
            }
            break;
        }
        case Verb::Level: {
            std::string_view p = w.next();
            if (p.empty()) return need("a play position 1..41");
            // The range is also written in the two messages here and in helpText; change them
            // together.
            auto v = parseInteger(p, 1, 41);
            if (!v) return refuse("the play position must be 1..41, got '" + std::string(p) + "'");
            cmd.number = *v;
            if (extra()) return out;
            break;
        }
        case Verb::Frames: {
            std::string_view n = w.next();
            if (n.empty()) return need("a number of frames");
            auto v = frameCount(n, "the frame count");
            if (!v) return out;
            cmd.number = *v;
            if (extra()) return out;
            break;
        }
        case Verb::Press:
        case Verb::Release:
        case Verb::Move:
        case Verb::Tap: {
            std::string err;
            auto t = parseTarget(w.next(), err);
            if (!t) return need(err);
            cmd.target = *t;
            if (extra()) return out;
            break;
        }
        case Verb::Drag: {
            std::string err;
            auto from = parseTarget(w.next(), err);
            if (!from) return need(err);
            std::string_view word = w.next();
            // "to" is optional, so "drag a b" and "drag a to b" mean the same.
            if (word == "to") word = w.next();
            auto to = parseTarget(word, err);
            if (!to) return need("a place to drag to: " + err);
            cmd.target = *from;
            cmd.to = *to;
            cmd.number = 10;
            if (!w.done()) {
                std::string_view f = w.next();
                if (f != "frames") return refuse("expected 'frames N', got '" + std::string(f) + "'");
                std::string_view n = w.next();
                // Zero is allowed here, unlike for frames and wait.
                auto v = parseInteger(n, 0, kMaxFrames);
                if (!v) return refuse("the frame count must be a whole number, got '" + std::string(n) + "'");
                cmd.number = *v;
                if (extra()) return out;
            }
            break;
        }
        case Verb::Wait: {
            std::string_view rest = w.rest();
            cmd.number = 3000;
            // A trailing "max N" is the frame limit.
            size_t m = rest.rfind(" max ");
            // "Win max 50" finds " max " at index 3, reads 50 from index 8 and leaves "Win" as the
            // pattern. If several words follow, the text stays part of the regex; a single word
            // that is not a valid count refuses the line. The blank before max is required, so
            // "wait max 50" searches for that very text.
            if (m != std::string_view::npos) {
                std::string_view n = trim(rest.substr(m + 5));
                if (n.find_first_of(" \t") == std::string_view::npos) {
                    auto v = parseInteger(n, 1, kMaxFrames);
                    if (!v) return refuse("the frame limit must be a positive whole number, got '" + std::string(n) + "'");
                    cmd.number = *v;
                    rest = trim(rest.substr(0, m));
                }
            }
            std::string err;
            cmd.pattern = rt::Pattern::compile(rest, err);
            if (!cmd.pattern) return need(err);
            break;
        }
        case Verb::Tree: {
            std::string_view p = w.next();
            // An empty path is valid and is passed on as such, for a tree without a starting
            // object.
            if (!p.empty() && !validPath(p)) return need("a display object path");
            cmd.path = std::string(p);
            if (extra()) return out;
            break;
        }
        default:
            // Verbs without arguments end up here. A new verb that takes arguments needs its own
            // case, or they are refused as unexpected.
            if (extra()) return out;
            break;
    }
    out.command = std::move(cmd);
    return out;
}

// Written by hand, so new verbs, boot keys and changed defaults (10 frames for drag, 3000 for
// wait) must be repeated here. The literal lives as long as the program, so callers need not copy
// or free it.
const char* helpText() {
    return R"(Commands (one a line; '#' starts a comment):
  boot [platform=android|ios|none] [lang=CODE] [screen=WxH] [date=YYYY-MM-DD] [seed=N]
       [privacy=accept|refuse|never] [video=yes|no] [userId=TEXT] [deviceId=TEXT] [profile=DIR]
                                 start (or restart) the app with these device facts
  level P                        play position P's level on its own (P = 1..41)
  frames N                       run N frames
  press TARGET | release TARGET | move TARGET | tap TARGET
                                 pointer at a display object or at a point @x,y
  drag TARGET [to] TARGET [frames N]
                                 press, move over N frames (default 10), release
  hint | sound                   the in-level overlay's hint and sound buttons
  back | deactivate | activate   the back key; the app leaves or regains the front
  wait REGEX [max N]             run frames until a trace line matches (default max 3000)
  expect frame PATH N            the clip shows frame N
  expect text PATH "TEXT"        the text field holds TEXT
  expect saved RECORD KEY JSON   the saved record's KEY holds JSON
  expect state FIELD VALUE       a game-state field (FIELD or FIELD[i]) holds VALUE (JSON)
  expect trace REGEX             a trace line since the last expectation matches
  expect report TYPE [at N]      the level reported TYPE (at its frame N)
  tree [PATH]                    list the display tree (from PATH)
  help | quit
TARGET and PATH: symbol.child.child (a clip made from the symbol, then its children) or a
path of names from the stage root (root.layer.child; a clip without a name goes by its symbol);
@x,y is a stage point. The level expectations and hint read the level that level P plays, or
else the one the game built from its menus.
)";
}

}  // namespace app
