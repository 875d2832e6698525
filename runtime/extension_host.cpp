/*
 * Carries named calls from the script side to extension contexts and status events back, and
 * writes their values as text for traces and logs. A call goes straight through to onCall, while
 * raiseStatus posts to the stage and looks the context up again at delivery. The host holds
 * contexts weakly, so callers decide how long they live; its destructor disposes those still alive
 * and cuts their link to it.
 */
#include "runtime/extension_host.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "runtime/log.hpp"
#include "runtime/stage.hpp"

namespace rt {

namespace {

void quote(std::string& out, const std::string& s) {
    out += '"';
    for (char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

std::string number(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // Gives the shortest text that reads back as the same value: 1.5 gives "1.5", and 2.0 gives
    // "2", which looks like an integer. No terminating zero is written, hence the end pointer
    // below.
    auto res = std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, res.ptr);
}

}  // namespace

std::string describe(const ExtValue& v) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "none"; }
        std::string operator()(const std::string& s) const {
            std::string out;
            quote(out, s);
            return out;
        }
        std::string operator()(int32_t i) const { return std::to_string(i); }
        std::string operator()(double d) const { return number(d); }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
    };
    return std::visit(Visitor{}, v);
}

std::string describe(const ExtArgs& args) {
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) out += ", ";
        out += describe(args[i]);
    }
    return out;
}

ExtValue ExtensionContext::call(std::string_view name, const ExtArgs& args) {
    if (disposed_) {
        std::string line = "native: call " + std::string(name) + " on a disposed context of " + id_;
        // host_ is null once the host has been destroyed; the line then goes to stderr through
        // maskSecrets.
        if (host_) host_->logLine(line);
        else std::fprintf(stderr, "%s\n", maskSecrets(line).c_str());
        return std::monostate{};
    }
    // Keeps the context alive should the call dispose and release it.
    auto self = weak_from_this().lock();
    ExtValue answer = onCall(name, args);
    // host_ is read again after the call, because the call may have ended the host.
    if (host_ && host_->onCall) host_->onCall(*this, name, args, answer);
    return answer;
}

bool ExtensionContext::raiseStatus(std::string code, std::optional<std::string> payload) {
    // Expired when no shared pointer owns the context, as inside its constructor; delivery could
    // not find it again, so nothing is queued.
    std::weak_ptr<ExtensionContext> weak = weak_from_this();
    if (host_ == nullptr || disposed_ || weak.expired()) return false;
    host_->stage_.post([weak, code = std::move(code), payload = std::move(payload)] {
        auto self = weak.lock();
        // Conditions are checked again at delivery. A status that finds no handler is dropped, and
        // onStatus does not see it either.
        if (!self || self->disposed_ || !self->handler_) return;
        // A copy: the handler may replace itself or dispose the context while it runs.
        StatusHandler handler = self->handler_;
        // The observer runs first, so it sees the status before any calls the handler makes in
        // reply.
        if (self->host_ && self->host_->onStatus) self->host_->onStatus(*self, code, payload);
        handler(code, payload);
    });
    return true;
}

void ExtensionContext::dispose() {
    if (disposed_) return;
    // Set before onDispose, so a nested dispose returns at once and a call made from there is
    // answered with none.
    disposed_ = true;
    handler_ = nullptr;
    onDispose();
}

ExtensionHost::~ExtensionHost() {
    // The contexts end with the runtime they were made on: whoever still holds one (a facade's
    // class-level context) finds it disposed, and no call reaches a stand-in of a dead runtime.
    const auto contexts = std::move(contexts_);
    // The list was moved out first, so code run by onDispose cannot change the vector being
    // walked.
    for (const auto& w : contexts)
        if (auto c = w.lock()) {
            // Cleared before dispose, so whatever onDispose does, such as raising a status, no
            // longer reaches the host being destroyed.
            c->host_ = nullptr;
            c->dispose();
        }
}

void ExtensionHost::registerExtension(std::string id, Factory factory) {
    factories_[std::move(id)] = std::move(factory);
}

void ExtensionHost::unregisterExtension(std::string_view id) {
    if (auto it = factories_.find(id); it != factories_.end()) factories_.erase(it);
}

bool ExtensionHost::has(std::string_view id) const { return factories_.find(id) != factories_.end(); }

ContextPtr ExtensionHost::createContext(std::string_view id, std::string_view type) {
    auto it = factories_.find(id);
    if (it == factories_.end()) return nullptr;
    Factory factory = it->second;  // a factory may register or unregister extensions
    ContextPtr ctx = factory(std::string(type));
    if (!ctx) return nullptr;
    // Set only after the factory returns: a status raised inside the factory finds no host and is
    // refused.
    ctx->host_ = this;
    // Expired entries are dropped on each creation, which keeps the list from growing with
    // contexts long released.
    std::erase_if(contexts_, [](const std::weak_ptr<ExtensionContext>& w) { return w.expired(); });
    contexts_.push_back(ctx);
    return ctx;
}

void ExtensionHost::logLine(const std::string& line) const {
    if (log_) log_->line(line);
    else std::fprintf(stderr, "%s\n", maskSecrets(line).c_str());
}

void ExtensionHost::markSecretArguments(std::string_view callName, std::vector<size_t> positions) {
    secretArguments_[std::string(callName)] = std::move(positions);
}

ExtArgs ExtensionHost::redacted(std::string_view callName, const ExtArgs& args) const {
    auto it = secretArguments_.find(callName);
    if (it == secretArguments_.end()) return args;
    ExtArgs out = args;
    // Positions count from 0: with {1}, the arguments "a", "b" become "a", "***". Positions past
    // the end are ignored, and a none stays none, so a missing value remains visible.
    for (size_t i : it->second)
        if (i < out.size() && !std::holds_alternative<std::monostate>(out[i])) out[i] = std::string("***");
    return out;
}

}  // namespace rt
