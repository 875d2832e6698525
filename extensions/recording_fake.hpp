// A recording, scriptable stand-in for a native extension, for tests. Every call is recorded and
// checked against the extension's signature table; a call that does not fit is kept as a
// violation. Answers are scripted per call name; status events of any code and payload can be raised.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "extensions/native_signatures.hpp"
#include "runtime/extension_host.hpp"

namespace ext {

class RecordingFake : public rt::ExtensionContext {
public:
    struct Call {
        std::string name;
        rt::ExtArgs args;
    };
    using Answer = std::function<rt::ExtValue(const rt::ExtArgs&)>;

    RecordingFake(std::string id, const std::vector<NativeSignature>& signatures)
        : rt::ExtensionContext(std::move(id), ""), signatures_(signatures) {}

    const std::vector<Call>& calls() const { return calls_; }
    // Call names in order; ffiLogNative left out unless asked for.
    std::vector<std::string> callNames(bool withLog = false) const;
    // "name(arguments)" of each call in order, ffiLogNative left out.
    std::vector<std::string> described() const;
    // The calls of one name.
    std::vector<Call> callsOf(std::string_view name) const;
    // Lines handed to ffiLogNative.
    std::vector<std::string> nativeLog() const;
    void clearCalls() { calls_.clear(); }

    // Calls that did not fit the signature table, described.
    const std::vector<std::string>& violations() const { return violations_; }

    void answer(std::string name, rt::ExtValue value);
    // Computed answers; the function may raise status events or rescript its own name.
    void answerWith(std::string name, Answer fn);
    // The call throws, as a failing native call does.
    void fail(std::string name, std::string message);
    void clearScript(std::string_view name);

    // Queues a status event (delivered between ticks).
    void raise(std::string code, std::optional<std::string> payload = std::nullopt) {
        raiseStatus(std::move(code), std::move(payload));
    }

protected:
    // Registers the fake with the host under its extension id; every context made is this one.
    template <class Fake>
    static std::shared_ptr<Fake> installAs(rt::ExtensionHost& host, std::shared_ptr<Fake> fake) {
        host.registerExtension(fake->id(), [fake](const std::string&) -> rt::ContextPtr { return fake; });
        return fake;
    }
    rt::ExtValue onCall(std::string_view name, const rt::ExtArgs& args) override;

private:
    const std::vector<NativeSignature>& signatures_;
    std::vector<Call> calls_;
    std::vector<std::string> violations_;
    std::map<std::string, Answer, std::less<>> answers_;
    std::map<std::string, std::string, std::less<>> failures_;
};

}  // namespace ext
