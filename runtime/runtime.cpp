#include "runtime/runtime.hpp"

#include <stdlib.h>

#include <charconv>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace rt {

namespace {

// Runtimes alive, in the order they were made; the last one is current. A runtime that goes
// leaves the list wherever it stands in it, so the current one is never a runtime that has gone.
std::vector<Runtime*> alive;
Runtime* installed = nullptr;

std::string number(double d) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, res.ptr);
}

std::string soundLine(const SoundRecord& r) {
    const std::string ch = " #" + std::to_string(r.channel);
    switch (r.kind) {
        case SoundRecord::Kind::Play: {
            std::string s = (r.looping ? "loop " : "play ") + r.sound + ch + " volume " + number(r.volume);
            if (r.looping) s += " loops " + std::to_string(r.loops);
            return s;
        }
        case SoundRecord::Kind::Stop: return "stop " + r.sound + ch;
        case SoundRecord::Kind::Volume: return "volume " + r.sound + ch + " " + number(r.volume);
        case SoundRecord::Kind::GlobalVolume: return "global " + number(r.volume);
        case SoundRecord::Kind::StopAll: return "stopall";
    }
    return "?";
}

// A native value as the trace shows it: masked, a long text cut at the payload bound. Only the
// head is described and masked, so a megabyte answer costs the trace next to nothing.
std::string traced(const ExtValue& v) {
    const auto* text = std::get_if<std::string>(&v);
    if (!text || text->size() <= kPayloadBound) return maskSecrets(describe(v));
    std::string head = describe(ExtValue(std::string(payloadHead(*text))));
    head.pop_back();  // its closing quote: the text goes on
    return maskSecrets(head) + payloadTail(text->size());
}

std::string traced(const ExtArgs& args) {
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) out += ", ";
        out += traced(args[i]);
    }
    return out;
}

fs::path makeTempDataDir() {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string templ = (base / "gnarl-data-XXXXXX").string();
    if (::mkdtemp(templ.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary data folder under " + base.string());
    return templ;
}

}  // namespace

Runtime::Runtime(const RuntimeOptions& options)
    : trace([this] { return stage.frame(); }),
      log(trace),
      opener(log, trace),
      sound(catalogue, [this] { return stage.frame(); }),
      app(stage),
      extensions(stage),
      images(std::make_unique<DesktopImageLoader>(stage, options.imageRoot)) {
    if (!options.assets.empty()) catalogue.loadDirectory(options.assets);
    if (options.dataDir.empty()) {
        ownedDataDir_ = makeTempDataDir();
        store = std::make_unique<LocalStore>(ownedDataDir_);
    } else {
        store = std::make_unique<LocalStore>(options.dataDir);
    }

    sound.setLog(&log);
    store->setLog(&log);
    extensions.setLog(&log);
    sound.setObserver([this](const SoundRecord& r) { trace.add("sound", soundLine(r)); });
    store->setObserver([this](const std::string& name, const SaveResult& r) { trace.add("save", describeSave(name, r)); });
    extensions.onCall = [this](const ExtensionContext& ctx, std::string_view name, const ExtArgs& args,
                               const ExtValue& answer) {
        // Redacting copies the arguments, a long log text among them: only where one is marked.
        const std::string shown = extensions.hasSecretArguments(name) ? traced(extensions.redacted(name, args))
                                                                      : traced(args);
        trace.addMasked("native", maskSecrets(ctx.id() + " " + std::string(name)) + "(" + shown + ") -> " +
                                      traced(answer));
    };
    extensions.onStatus = [this](const ExtensionContext& ctx, const std::string& code,
                                 const std::optional<std::string>& payload) {
        trace.addMasked("status", maskSecrets(ctx.id() + " " + code) + " " +
                                      (payload ? tracedPayload(*payload) : std::string("none")));
    };

    alive.push_back(this);
    installed = this;
}

Runtime::~Runtime() {
    std::erase(alive, this);
    installed = alive.empty() ? nullptr : alive.back();
    store.reset();
    if (!ownedDataDir_.empty()) {
        std::error_code ec;
        fs::remove_all(ownedDataDir_, ec);
    }
}

void Runtime::step() {
    stage.deliverPending();
    stage.tick();
}

Runtime& current() {
    if (installed == nullptr) throw std::logic_error("no runtime is installed");
    return *installed;
}

bool hasCurrent() { return installed != nullptr; }

}  // namespace rt
