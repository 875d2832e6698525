/*
 * Lets a test stand in for a native extension: a host asks for a context, gets a recording one,
 * and each call on it is logged and then answered from a script. The extension object registers a
 * factory with the host and keeps the contexts it makes, so a test can inspect them afterwards.
 * Every context works on its own copy of the script, taken when it is made.
 */
#include "tests/support/recording_context.hpp"

#include "runtime/runtime.hpp"

namespace rt::testsupport {

CallScript& CallScript::answer(std::string name, ExtValue v) {
    fixed_[std::move(name)] = std::move(v);
    return *this;
}

// Answers queued under one name are used in the order they were added.
CallScript& CallScript::answerOnce(std::string name, ExtValue v) {
    queued_[std::move(name)].push_back(std::move(v));
    return *this;
}

// An empty function counts as no answerer: the lookup passes over it to the fixed answer.
CallScript& CallScript::answerWith(std::string name, Answerer fn) {
    computed_[std::move(name)] = std::move(fn);
    return *this;
}

CallScript& CallScript::defaultAnswer(ExtValue v) {
    default_ = std::move(v);
    return *this;
}

// With 1 and 2 queued and 9 fixed for a name, successive calls give 1, 2, 9, 9. A drained queue
// stays in the map, which is why finding the name is not enough and emptiness is tested too.
ExtValue CallScript::answerFor(std::string_view name, const ExtArgs& args) {
    if (auto q = queued_.find(name); q != queued_.end() && !q->second.empty()) {
        ExtValue v = std::move(q->second.front());
        q->second.pop_front();
        return v;
    }
    if (auto c = computed_.find(name); c != computed_.end() && c->second) {
        Answerer fn = c->second;  // the answerer may rescript this name
        return fn(args);
    }
    if (auto f = fixed_.find(name); f != fixed_.end()) return f->second;
    return default_;
}

RecordingContext::RecordingContext(std::string id, std::string type, CallScript script)
    : ExtensionContext(std::move(id), std::move(type)), script_(std::move(script)) {}

// The call is logged before it is answered, so an answerer that looks at the context's log already
// finds the call it is answering. The frame is read only when a runtime is current.
ExtValue RecordingContext::onCall(std::string_view name, const ExtArgs& args) {
    calls_.push_back({hasCurrent() ? current().stage.frame() : 0, std::string(name), args});
    return script_.answerFor(name, args);
}

std::vector<RecordedCall> RecordingContext::callsOf(std::string_view name) const {
    std::vector<RecordedCall> out;
    for (const auto& c : calls_)
        if (c.name == name) out.push_back(c);
    return out;
}

size_t RecordingContext::count(std::string_view name) const {
    size_t n = 0;
    for (const auto& c : calls_) n += c.name == name;
    return n;
}

// Searches from the newest call back. The pointer refers into the log, so it is good only until
// another call is recorded or the log is cleared.
const RecordedCall* RecordingContext::last(std::string_view name) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

std::vector<std::string> RecordingContext::callNames() const {
    std::vector<std::string> out;
    for (const auto& c : calls_) out.push_back(c.name);
    return out;
}

RecordingExtension::RecordingExtension(ExtensionHost& host, std::string id) : host_(host), id_(std::move(id)) {
    host_.registerExtension(id_, [this](const std::string& type) -> ContextPtr {
        if (refuse_) return nullptr;
        // The script is copied here, so later changes to the extension's script reach only
        // contexts made afterwards, and a queued answer used up in one context is still waiting in
        // the next.
        auto ctx = std::make_shared<RecordingContext>(id_, type, script_);
        contexts_.push_back(ctx);
        return ctx;
    });
}

// The registered factory captures this object, so it must be taken out of the host before the
// members go. The host therefore has to outlive this object.
RecordingExtension::~RecordingExtension() { host_.unregisterExtension(id_); }

}  // namespace rt::testsupport
