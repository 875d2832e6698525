/*
 * Keeps an ordered record of calls and plays back scripted results for them. onCall does the work:
 * it stores the call, notes a signature mismatch, then throws, answers or returns an empty value.
 * The query methods filter the record into copies, so clearing it later does not affect them.
 */
#include "extensions/recording_fake.hpp"

#include <stdexcept>

namespace ext {

std::vector<std::string> RecordingFake::callNames(bool withLog) const {
    std::vector<std::string> names;
    for (const Call& c : calls_)
        if (withLog || c.name != "ffiLogNative") names.push_back(c.name);
    return names;
}

std::vector<std::string> RecordingFake::described() const {
    std::vector<std::string> out;
    for (const Call& c : calls_)
        if (c.name != "ffiLogNative") out.push_back(c.name + "(" + rt::describe(c.args) + ")");
    return out;
}

std::vector<RecordingFake::Call> RecordingFake::callsOf(std::string_view name) const {
    std::vector<Call> out;
    for (const Call& c : calls_)
        if (c.name == name) out.push_back(c);
    return out;
}

std::vector<std::string> RecordingFake::nativeLog() const {
    std::vector<std::string> lines;
    // A log call with no arguments or a first argument that is not text is skipped, which keeps
    // std::get from throwing.
    for (const Call& c : calls_)
        if (c.name == "ffiLogNative" && !c.args.empty() && std::holds_alternative<std::string>(c.args[0]))
            lines.push_back(std::get<std::string>(c.args[0]));
    return lines;
}

void RecordingFake::answer(std::string name, rt::ExtValue value) {
    answers_[std::move(name)] = [value](const rt::ExtArgs&) { return value; };
}

void RecordingFake::answerWith(std::string name, Answer fn) { answers_[std::move(name)] = std::move(fn); }

void RecordingFake::fail(std::string name, std::string message) { failures_[std::move(name)] = std::move(message); }

// Drops both kinds of script; calls and violations already recorded stay.
void RecordingFake::clearScript(std::string_view name) {
    if (auto it = answers_.find(name); it != answers_.end()) answers_.erase(it);
    if (auto it = failures_.find(name); it != failures_.end()) failures_.erase(it);
}

rt::ExtValue RecordingFake::onCall(std::string_view name, const rt::ExtArgs& args) {
    calls_.push_back({std::string(name), args});
    // A mismatch does not stop the call: it still gets its scripted result.
    if (std::string fault = checkCall(signatures_, name, args); !fault.empty()) violations_.push_back(std::move(fault));
    // Failures come first, so a name with both scripts throws until clearScript.
    if (auto it = failures_.find(name); it != failures_.end()) throw std::runtime_error(it->second);
    if (auto it = answers_.find(name); it != answers_.end()) {
        Answer fn = it->second;  // the answer may rescript this name
        return fn(args);
    }
    return {};
}

}  // namespace ext
