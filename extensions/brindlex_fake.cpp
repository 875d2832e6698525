/*
 * Keeps one list of the calls made to the extension, notes those that do not fit the signature
 * table, and answers from scripts a test sets by call name. The query methods filter that list, so
 * their results keep the order of the calls. A script stays in force until it is replaced or
 * cleared.
 */
#include "extensions/brindlex_fake.hpp"

#include <stdexcept>

#include "extensions/brindlex_signatures.hpp"

namespace ext {

// The factory and the caller share this one object, so the test can script it before the game asks
// for a context and read its calls afterwards.
std::shared_ptr<BrindlexFake> BrindlexFake::install(rt::ExtensionHost& host) {
    auto fake = std::make_shared<BrindlexFake>();
    host.registerExtension(BRINDLEX_EXTENSION_ID, [fake](const std::string&) -> rt::ContextPtr { return fake; });
    return fake;
}

std::vector<std::string> BrindlexFake::callNames(bool withLog) const {
    std::vector<std::string> names;
    for (const Call& c : calls_)
        if (withLog || c.name != "ffiLogNative") names.push_back(c.name);
    return names;
}

std::vector<BrindlexFake::Call> BrindlexFake::callsOf(std::string_view name) const {
    std::vector<Call> out;
    for (const Call& c : calls_)
        if (c.name == name) out.push_back(c);
    return out;
}

std::vector<std::string> BrindlexFake::nativeLog() const {
    std::vector<std::string> lines;
    for (const Call& c : calls_)
        if (c.name == "ffiLogNative" && !c.args.empty() && std::holds_alternative<std::string>(c.args[0]))
            lines.push_back(std::get<std::string>(c.args[0]));
    return lines;
}

void BrindlexFake::answer(std::string name, rt::ExtValue value) {
    answers_[std::move(name)] = [value](const rt::ExtArgs&) { return value; };
}

void BrindlexFake::answerWith(std::string name, Answer fn) { answers_[std::move(name)] = std::move(fn); }

void BrindlexFake::fail(std::string name, std::string message) { failures_[std::move(name)] = std::move(message); }

// Drops both the answer and the failure set for the name; a name with no script is left as it is.
void BrindlexFake::clearScript(std::string_view name) {
    if (auto it = answers_.find(name); it != answers_.end()) answers_.erase(it);
    if (auto it = failures_.find(name); it != failures_.end()) failures_.erase(it);
}

// The call is recorded before a scripted failure can throw, so failed calls are listed too. A
// mismatch is only noted and does not stop the answer. A failure wins over an answer set for the
// same name, and a name with neither gives an empty value.
rt::ExtValue BrindlexFake::onCall(std::string_view name, const rt::ExtArgs& args) {
    calls_.push_back({std::string(name), args});
    if (std::string fault = checkBrindlexCall(name, args); !fault.empty()) violations_.push_back(std::move(fault));
    if (auto it = failures_.find(name); it != failures_.end()) throw std::runtime_error(it->second);
    if (auto it = answers_.find(name); it != answers_.end()) return it->second(args);
    return {};
}

}  // namespace ext
