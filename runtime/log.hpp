// The log sink and the trace. Every line passes the secret masking before it leaves.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Masks the values of secret keys (any key whose name contains "token", "password" or
// "secret", case-insensitively: token, authToken, idToken, password, ...) in JSON texts, in
// JSON texts quoted inside JSON (\"key\":\"value\") and in key=value / key: value forms, and
// the query part of addresses (scheme://host/path?QUERY -> ?***). Masking twice changes nothing.
std::string maskSecrets(std::string_view text);

// One line per observable fact, prefixed by the frame number: "<frame> <category> <text>".
// Lines are masked, and line breaks inside a text are written as \n so a fact stays one line.
class Trace {
public:
    explicit Trace(std::function<uint64_t()> frameNow) : frameNow_(std::move(frameNow)) {}
    void add(std::string_view category, std::string_view text);
    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }
    // Also writes each line to a file.
    bool openFile(const std::filesystem::path& file);
    // Index of the first line at or after `from` that matches, or -1.
    int64_t find(const std::regex& pattern, size_t from = 0) const;
    void setEcho(std::function<void(const std::string&)> fn) { echo_ = std::move(fn); }

private:
    std::function<uint64_t()> frameNow_;
    std::vector<std::string> lines_;
    std::unique_ptr<std::ofstream> file_;
    std::function<void(const std::string&)> echo_;
};

class Log {
public:
    explicit Log(Trace& trace) : trace_(trace) {}
    // A debug-output line: masked, to stderr (when enabled), to lines() and, unless toTrace is
    // false, to the trace as "log <text>".
    void line(std::string_view text, bool toTrace = true);
    // A native-log line of an extension stand-in: masked, to the native-log file (when open)
    // and to the trace as "nativelog <extension> <text>".
    void native(std::string_view extension, std::string_view text);
    void setStderr(bool on) { stderr_ = on; }
    bool openNativeLog(const std::filesystem::path& file);
    const std::vector<std::string>& lines() const { return lines_; }  // masked debug lines
    void clear() { lines_.clear(); }

private:
    Trace& trace_;
    bool stderr_ = false;
    std::vector<std::string> lines_;
    std::unique_ptr<std::ofstream> nativeFile_;
};

// Opening an address in the system: recorded in the trace ("open <address>") and logged, never
// passed to a shell or any other program.
class AddressOpener {
public:
    explicit AddressOpener(Log& log, Trace& trace) : log_(log), trace_(trace) {}
    // False (and a log line) for an empty address.
    bool open(std::string_view address);
    const std::vector<std::string>& opened() const { return opened_; }

private:
    Log& log_;
    Trace& trace_;
    std::vector<std::string> opened_;
};

}  // namespace rt
