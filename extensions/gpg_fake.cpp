/*
 * Records the calls made to the games-services extension, notes those that break the signature
 * table, and answers from functions a test sets by call name. The query methods read the one
 * recorded list and leave it unchanged.
 */
#include "extensions/gpg_fake.hpp"

namespace ext {

// The host's factory keeps a share of the fake, so it lives on even if the test drops its own
// pointer.
std::shared_ptr<GpgFake> GpgFake::install(rt::ExtensionHost& host) {
    auto fake = std::make_shared<GpgFake>();
    host.registerExtension(GPG_EXTENSION_ID, [fake](const std::string&) -> rt::ContextPtr { return fake; });
    return fake;
}

std::vector<std::string> GpgFake::callNames(bool withLog) const {
    std::vector<std::string> names;
    for (const Call& c : calls_)
        if (withLog || c.name != "ffiLogNative") names.push_back(c.name);
    return names;
}

// Gives each call as name(arguments) for comparing a whole sequence at once; log calls are left
// out so that added logging does not upset it.
std::vector<std::string> GpgFake::described() const {
    std::vector<std::string> out;
    for (const Call& c : calls_)
        if (c.name != "ffiLogNative") out.push_back(c.name + "(" + rt::describe(c.args) + ")");
    return out;
}

std::vector<GpgFake::Call> GpgFake::callsOf(std::string_view name) const {
    std::vector<Call> out;
    for (const Call& c : calls_)
        if (c.name == name) out.push_back(c);
    return out;
}

std::vector<std::string> GpgFake::nativeLog() const {
    std::vector<std::string> lines;
    for (const Call& c : calls_)
        if (c.name == "ffiLogNative" && !c.args.empty() && std::holds_alternative<std::string>(c.args[0]))
            lines.push_back(std::get<std::string>(c.args[0]));
    return lines;
}

// This is an ordinary scripted answer, so clearScript on that name removes it.
void GpgFake::setSignedIn(bool signedIn) { answer("ffiIsSignedIn", signedIn); }

void GpgFake::answer(std::string name, rt::ExtValue value) {
    answers_[std::move(name)] = [value](const rt::ExtArgs&) { return value; };
}

void GpgFake::answerWith(std::string name, Answer fn) { answers_[std::move(name)] = std::move(fn); }

void GpgFake::clearScript(std::string_view name) {
    if (auto it = answers_.find(name); it != answers_.end()) answers_.erase(it);
}

rt::ExtValue GpgFake::onCall(std::string_view name, const rt::ExtArgs& args) {
    calls_.push_back({std::string(name), args});
    if (std::string fault = checkGpgCall(name, args); !fault.empty()) violations_.push_back(std::move(fault));
    if (auto it = answers_.find(name); it != answers_.end()) {
        // Running the copy keeps the function alive when it replaces or clears its own entry in
        // the map.
        Answer fn = it->second;  // the answer may rescript this name
        return fn(args);
    }
    return {};
}

}  // namespace ext
