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
        trace.add("native", ctx.id() + " " + std::string(name) + "(" + describe(extensions.redacted(name, args)) + ") -> " + describe(answer));
    };
    extensions.onStatus = [this](const ExtensionContext& ctx, const std::string& code,
                                 const std::optional<std::string>& payload) {
        trace.add("status", ctx.id() + " " + code + " " + (payload ? *payload : std::string("none")));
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
