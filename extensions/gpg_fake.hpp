// A recording, scriptable stand-in for the games-services extension, for tests. Every call is
// recorded and checked against the signature table; a call that does not fit is kept as a
// violation. Answers are scripted per call name (ffiIsSignedIn through setSignedIn); status
// events of any code and payload can be raised.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "extensions/gpg_signatures.hpp"
#include "runtime/extension_host.hpp"

namespace ext {

class GpgFake : public rt::ExtensionContext {
public:
    struct Call {
        std::string name;
        rt::ExtArgs args;
    };
    using Answer = std::function<rt::ExtValue(const rt::ExtArgs&)>;

    GpgFake() : rt::ExtensionContext(GPG_EXTENSION_ID, "") {}

    // Registers a fake with the host under the extension's id; every context made is this one.
    static std::shared_ptr<GpgFake> install(rt::ExtensionHost& host);

    const std::vector<Call>& calls() const { return calls_; }
    // Call names in order; ffiLogNative left out unless asked for.
    std::vector<std::string> callNames(bool withLog = false) const;
    // "name(arguments)" of each call in order, ffiLogNative left out.
    std::vector<std::string> described() const;
    std::vector<Call> callsOf(std::string_view name) const;
    // Lines handed to ffiLogNative.
    std::vector<std::string> nativeLog() const;
    void clearCalls() { calls_.clear(); }

    // Calls that did not fit the signature table, described.
    const std::vector<std::string>& violations() const { return violations_; }

    // What ffiIsSignedIn answers (false until set).
    void setSignedIn(bool signedIn);
    void answer(std::string name, rt::ExtValue value);
    // Computed answers; the function may raise status events.
    void answerWith(std::string name, Answer fn);
    void clearScript(std::string_view name);

    // Queues a status event (delivered between ticks).
    void raise(std::string code, std::optional<std::string> payload = std::nullopt) {
        raiseStatus(std::move(code), std::move(payload));
    }

protected:
    rt::ExtValue onCall(std::string_view name, const rt::ExtArgs& args) override;

private:
    std::vector<Call> calls_;
    std::vector<std::string> violations_;
    std::map<std::string, Answer, std::less<>> answers_;
};

}  // namespace ext
