// The log sink and the trace. Every line passes the secret masking before it leaves.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/pattern.hpp"

namespace rt {

// Masks secrets by one rule. A secret is the value of a key whose name, after JSON unescaping
// and percent-decoding, compared without case, '_', '-' or spaces, contains token, password,
// passwd, pwd, secret, apikey, credential, authorization, sessionid or cookie. Keys are found
// as JSON members at any depth, in JSON carried inside JSON strings at any escape level, in
// key=value and key: value text (line breaks around the separator allowed), in URL queries
// and in Authorization and Cookie headers. The whole value becomes *** whatever its type (a
// string keeps its quotes: "***"); null, true, false and empty texts stay. Nothing else
// changes, masking twice gives the text of masking once, and the time is linear.
std::string maskSecrets(std::string_view text);
// The same for a text the caller gives up: with nothing to mask it comes back itself, uncopied.
std::string maskSecrets(std::string&& text);
inline std::string maskSecrets(const char* text) { return maskSecrets(std::string_view(text)); }

// A text that has passed maskSecrets: only masked() makes one, so a sink that takes it need not
// mask again and an unmasked text cannot reach it by this way.
class MaskedText {
public:
    const std::string& str() const& { return text_; }
    std::string str() && { return std::move(text_); }
    operator std::string_view() const { return text_; }

private:
    explicit MaskedText(std::string text) : text_(std::move(text)) {}
    friend MaskedText masked(std::string_view text);
    friend MaskedText masked(std::string&& text);
    std::string text_;
};
inline MaskedText masked(std::string_view text) { return MaskedText(maskSecrets(text)); }
inline MaskedText masked(std::string&& text) { return MaskedText(maskSecrets(std::move(text))); }
inline MaskedText masked(const char* text) { return masked(std::string_view(text)); }

// Text as a message or the trace may show it: NUL and other control bytes and invalid UTF-8
// written as \xNN escapes (line feed, carriage return and tab as \n, \r, \t), so no terminal
// ever receives them raw. With keepLineBreaks a line feed stays one, for messages of many lines.
std::string printable(std::string_view text, bool keepLineBreaks = false);

// Payloads longer than this are shown in the trace as their first part and payloadTail().
inline constexpr size_t kPayloadBound = 512;
// The first part of a long payload: at most kPayloadBound bytes, ending on a whole UTF-8 character.
std::string_view payloadHead(std::string_view text);
// What follows the first part of a payload of `size` bytes: "… (N bytes)".
std::string payloadTail(size_t size);
// A payload as the trace shows it: masked, and past the bound its masked first part and the tail.
// `masked` says the text has been masked already.
std::string tracedPayload(std::string_view text, bool masked = false);

// One line per observable fact, prefixed by the frame number: "<frame> <category> <text>".
// Lines are masked and made printable (line breaks written as \n) so a fact stays one line.
// Lines are numbered from 0 in the order made; lines() holds those still kept, from firstKept().
class Trace {
public:
    explicit Trace(std::function<uint64_t()> frameNow) : frameNow_(std::move(frameNow)) {}
    void add(std::string_view category, std::string_view text);
    // The same for a text the caller has masked already (a log line masked for its own sink).
    void addMasked(std::string_view category, std::string_view maskedText);

    // The lines kept, oldest first; lines()[i] is line firstKept() + i.
    const std::vector<std::string>& lines() const { return lines_; }
    size_t firstKept() const { return first_; }
    // The number of lines made so far (the number the next line gets).
    size_t count() const { return first_ + lines_.size(); }
    // Forgets every line; numbering starts again from 0.
    void clear();
    // Index of the first kept line at or after line `from` that matches, or -1.
    int64_t find(const Pattern& pattern, size_t from = 0) const;

    // Retention, for long runs: lines before `mark` are no longer looked at, so all but the
    // last `recent` of them may be forgotten; and when the kept lines exceed `maxBytes`, the
    // oldest are forgotten even past the mark (firstKept() then passes it). Without a call,
    // every line is kept.
    void bound(size_t recent, size_t maxBytes);
    void keepFrom(size_t mark);

    void setEcho(std::function<void(const std::string&)> fn) { echo_ = std::move(fn); }

private:
    void store(std::string line);
    void forget();

    std::function<uint64_t()> frameNow_;
    std::vector<std::string> lines_;
    size_t first_ = 0;
    size_t bytes_ = 0;
    bool bounded_ = false;
    size_t recent_ = 0;
    size_t maxBytes_ = 0;
    size_t mark_ = 0;
    std::function<void(const std::string&)> echo_;
};

class Log {
public:
    explicit Log(Trace& trace) : trace_(trace) {}
    // A debug-output line: masked once, whole to stderr (when enabled) and to lines(), and,
    // unless toTrace is false, to the trace as "log <text>" (a long text cut at the bound).
    void line(std::string_view text, bool toTrace = true);
    // The same for a text masked already, so a long line is masked once.
    void maskedLine(MaskedText text, bool toTrace = true);
    // A native-log line of an extension stand-in: masked, to the native-log file (when open)
    // and to the trace as "nativelog <extension> <text>". A text equal to the newest debug line
    // is masked already (masking twice changes nothing), so it is not masked again.
    void native(std::string_view extension, std::string_view text);
    void setStderr(bool on) { stderr_ = on; }
    bool openNativeLog(const std::filesystem::path& file);
    // The recent masked debug lines (the last kRecentLines, fewer when they are long).
    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); bytes_ = 0; }

    static constexpr size_t kRecentLines = 1024;
    static constexpr size_t kRecentBytes = size_t{4} << 20;

private:
    void keep(std::string line);

    Trace& trace_;
    bool stderr_ = false;
    std::vector<std::string> lines_;
    size_t bytes_ = 0;
    std::unique_ptr<std::ofstream> nativeFile_;
};

}  // namespace rt
