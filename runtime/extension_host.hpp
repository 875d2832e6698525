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

// An argument or an answer of a native call: none, text, 32-bit integer, real or flag.
using ExtValue = std::variant<std::monostate, std::string, int32_t, double, bool>;
using ExtArgs = std::vector<ExtValue>;

// "none", "\"text\"", "12", "1.5", "true": the form used in the trace and logs.
std::string describe(const ExtValue& v);
std::string describe(const ExtArgs& args);

using StatusHandler = std::function<void(const std::string& code, const std::optional<std::string>& payload)>;

class ExtensionContext : public std::enable_shared_from_this<ExtensionContext> {
public:
    ExtensionContext(std::string id, std::string type) : id_(std::move(id)), type_(std::move(type)) {}
    virtual ~ExtensionContext() = default;

    const std::string& id() const { return id_; }
    const std::string& contextType() const { return type_; }

    // The synchronous call; the host's wrapper records it in the trace.
    ExtValue call(std::string_view name, const ExtArgs& args = {});
    // The script side's listener for status events.
    void setStatusHandler(StatusHandler h) { handler_ = std::move(h); }
    // Queues a status event; it is delivered between ticks, one at a time.
    void raiseStatus(std::string code, std::optional<std::string> payload);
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

class ExtensionHost {
public:
    using Factory = std::function<ContextPtr(const std::string& type)>;
    explicit ExtensionHost(Stage& stage) : stage_(stage) {}

    // Stand-ins register here by extension id; a later registration replaces an earlier one.
    void registerExtension(std::string id, Factory factory);
    void unregisterExtension(std::string_view id);
    bool has(std::string_view id) const;
    // A new context, or null when no extension of that id is present.
    ContextPtr createContext(std::string_view id, std::string_view type);

    // Observers for the trace: every call with its answer, and every status event delivered.
    std::function<void(const ExtensionContext&, std::string_view name, const ExtArgs&, const ExtValue&)> onCall;
    std::function<void(const ExtensionContext&, const std::string& code, const std::optional<std::string>&)> onStatus;

private:
    friend class ExtensionContext;
    Stage& stage_;
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace rt
