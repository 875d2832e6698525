// The native-extension host: contexts made by extension id, synchronous named calls with
// positional arguments, and status events queued for delivery between ticks.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rt {

class Stage;
class Log;

// An argument or an answer of a native call: none, text, 32-bit integer, real or flag.
using ExtValue = std::variant<std::monostate, std::string, int32_t, double, bool>;
using ExtArgs = std::vector<ExtValue>;

// "none", "\"text\"", "12", "1.5", "true": the form used in the trace and logs (texts quoted
// and escaped as JSON strings; arguments joined by ", ").
std::string describe(const ExtValue& v);
std::string describe(const ExtArgs& args);

using StatusHandler = std::function<void(const std::string& code, const std::optional<std::string>& payload)>;

class ExtensionContext : public std::enable_shared_from_this<ExtensionContext> {
public:
    ExtensionContext(std::string id, std::string type) : id_(std::move(id)), type_(std::move(type)) {}
    virtual ~ExtensionContext() = default;

    const std::string& id() const { return id_; }
    const std::string& contextType() const { return type_; }

    // The synchronous call; the host's observer records it in the trace. A call on a disposed
    // context reaches nothing, answers none and logs one line.
    ExtValue call(std::string_view name, const ExtArgs& args = {});
    // The script side's listener for status events.
    void setStatusHandler(StatusHandler h) { handler_ = std::move(h); }
    // Queues a status event in the stage's between-tick queue; it is delivered one at a time to
    // the status handler set at delivery, unless the context has been disposed or released by
    // then. False (nothing queued) for a context that no host made or that is disposed.
    bool raiseStatus(std::string code, std::optional<std::string> payload);
    // Ends the context: onDispose runs once, no call or status reaches it afterwards. The host
    // disposes every context it made when it goes with its runtime.
    void dispose();
    bool disposed() const { return disposed_; }

protected:
    virtual ExtValue onCall(std::string_view name, const ExtArgs& args) = 0;
    virtual void onDispose() {}

private:
    friend class ExtensionHost;
    std::string id_;
    std::string type_;
    StatusHandler handler_;
    bool disposed_ = false;
    class ExtensionHost* host_ = nullptr;
};

using ContextPtr = std::shared_ptr<ExtensionContext>;

// The context while calls still reach it: null when there is none or it has ended.
inline ExtensionContext* live(const ContextPtr& context) {
    return context && !context->disposed() ? context.get() : nullptr;
}

class ExtensionHost {
public:
    using Factory = std::function<ContextPtr(const std::string& type)>;
    explicit ExtensionHost(Stage& stage) : stage_(stage) {}
    ~ExtensionHost();
    ExtensionHost(const ExtensionHost&) = delete;
    ExtensionHost& operator=(const ExtensionHost&) = delete;

    // Stand-ins register here by extension id; a later registration replaces an earlier one.
    void registerExtension(std::string id, Factory factory);
    void unregisterExtension(std::string_view id);
    bool has(std::string_view id) const;
    // A new context, or null when no extension of that id is present (or its factory gives none).
    [[nodiscard]] ContextPtr createContext(std::string_view id, std::string_view type);
    // Where calls on disposed contexts are logged (stderr when none is set).
    void setLog(Log* log) { log_ = log; }

    // Positional arguments that carry secrets (a login token has no key to be masked by), named
    // by the caller that knows them; redacted() shows them as "***" wherever calls are written.
    void markSecretArguments(std::string_view callName, std::vector<size_t> positions);
    ExtArgs redacted(std::string_view callName, const ExtArgs& args) const;
    bool hasSecretArguments(std::string_view callName) const { return secretArguments_.find(callName) != secretArguments_.end(); }

    // Observers for the trace: every call with its answer, and every status event delivered.
    std::function<void(const ExtensionContext&, std::string_view name, const ExtArgs&, const ExtValue&)> onCall;
    std::function<void(const ExtensionContext&, const std::string& code, const std::optional<std::string>&)> onStatus;

private:
    friend class ExtensionContext;
    void logLine(const std::string& line) const;
    Stage& stage_;
    Log* log_ = nullptr;
    std::map<std::string, Factory, std::less<>> factories_;
    std::vector<std::weak_ptr<ExtensionContext>> contexts_;  // to end them when the host goes
    std::map<std::string, std::vector<size_t>, std::less<>> secretArguments_;
};

}  // namespace rt
