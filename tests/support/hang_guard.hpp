// Runs a piece of work in a child process under a time limit, so that a test of hostile input
// reports a hang or a crash as a failure instead of hanging or killing the whole suite. The limit
// is a guard well above the expected time, not a performance check.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace guard {

struct Outcome {
    bool timedOut = false;
    std::optional<int> exitCode;  // set when the child exited
    std::optional<int> signal;    // set when a signal ended it (a crash, or the guard's kill)
    std::string output;           // what it wrote on stdout and stderr together
    long peakKilobytes = 0;       // its largest resident size
    std::string describe() const;  // "exit 2", "signal 11", "killed after the time limit"
};

// Runs `work` in a forked child; its return value is the exit status. An exception escaping
// it exits with 99 and its text on stderr.
Outcome inChild(const std::function<int()>& work, std::chrono::seconds limit);

// Runs a program with arguments, its stdin from `input` (or /dev/null when empty).
Outcome program(const std::filesystem::path& exe, const std::vector<std::string>& args,
                const std::filesystem::path& input, std::chrono::seconds limit);

}  // namespace guard
