// A recording test double of a native-extension context: it records every call with its frame
// and arguments, answers as scripted per call name, and raises status events on demand.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/extension_host.hpp"

namespace rt::testsupport {

struct RecordedCall {
    uint64_t frame = 0;  // the stage frame of the installed runtime (0 without one)
    std::string name;
    ExtArgs args;
};

// Answers of one context, by call name. Order of use for a call: the next queued answer of its
// name, else its answer function, else its fixed answer, else the default answer (none).
class CallScript {
public:
    using Answerer = std::function<ExtValue(const ExtArgs&)>;
    CallScript& answer(std::string name, ExtValue v);         // every call of the name
    CallScript& answerOnce(std::string name, ExtValue v);     // queued: the next call only
    CallScript& answerWith(std::string name, Answerer fn);   // computed from the arguments
    CallScript& defaultAnswer(ExtValue v);
    ExtValue answerFor(std::string_view name, const ExtArgs& args);

private:
    std::map<std::string, ExtValue, std::less<>> fixed_;
    std::map<std::string, std::deque<ExtValue>, std::less<>> queued_;
    std::map<std::string, Answerer, std::less<>> computed_;
    ExtValue default_;
};

class RecordingContext : public ExtensionContext {
public:
    RecordingContext(std::string id, std::string type, CallScript script = {});

    CallScript& script() { return script_; }

    const std::vector<RecordedCall>& calls() const { return calls_; }
    std::vector<RecordedCall> callsOf(std::string_view name) const;
    size_t count(std::string_view name) const;
    // The last call of the name, or null.
    const RecordedCall* last(std::string_view name) const;
    std::vector<std::string> callNames() const;
    void clearCalls() { calls_.clear(); }

    // Queues a status event (delivered between ticks); false when it could not be queued.
    bool raise(std::string code, std::optional<std::string> payload = std::nullopt) {
        return raiseStatus(std::move(code), std::move(payload));
    }
    int32_t disposeCount() const { return disposeCount_; }

protected:
    ExtValue onCall(std::string_view name, const ExtArgs& args) override;
    void onDispose() override { ++disposeCount_; }

private:
    CallScript script_;
    std::vector<RecordedCall> calls_;
    int32_t disposeCount_ = 0;
};

// Registers an extension id with a host whose contexts are RecordingContexts sharing one script
// (set before the code under test makes its context), and keeps every context it made.
class RecordingExtension {
public:
    RecordingExtension(ExtensionHost& host, std::string id);
    ~RecordingExtension();
    RecordingExtension(const RecordingExtension&) = delete;
    RecordingExtension& operator=(const RecordingExtension&) = delete;

    CallScript& script() { return script_; }
    const std::string& id() const { return id_; }
    // The contexts made so far, oldest first, and the latest one (null when none).
    const std::vector<std::shared_ptr<RecordingContext>>& contexts() const { return contexts_; }
    std::shared_ptr<RecordingContext> context() const { return contexts_.empty() ? nullptr : contexts_.back(); }
    // Set to refuse making contexts (createContext then gives null).
    void setRefuse(bool refuse) { refuse_ = refuse; }

private:
    ExtensionHost& host_;
    std::string id_;
    CallScript script_;
    bool refuse_ = false;
    std::vector<std::shared_ptr<RecordingContext>> contexts_;
};

}  // namespace rt::testsupport
