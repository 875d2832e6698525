// The runtime as one object: every service the game and the kit use, reached through current().
// A test makes its own Runtime; making one installs it as current until it is destroyed, when
// the runtime made before it that still lives is current again (in whatever order they go).
#pragma once

#include <filesystem>
#include <memory>

#include "runtime/app_notices.hpp"
#include "runtime/catalogue.hpp"
#include "runtime/device.hpp"
#include "runtime/extension_host.hpp"
#include "runtime/image_loader.hpp"
#include "runtime/log.hpp"
#include "runtime/opener.hpp"
#include "runtime/sound.hpp"
#include "runtime/stage.hpp"
#include "runtime/store.hpp"

namespace rt {

struct RuntimeOptions {
    std::filesystem::path assets;     // catalogue folder; empty: load none
    std::filesystem::path dataDir;    // local store folder; empty: a fresh temporary folder,
                                      // removed when the runtime is destroyed
    std::filesystem::path imageRoot;  // allowed root of the desktop image loader; empty: none
};

// Trace lines the runtime itself writes (all masked):
//   sound play|loop NAME #CHANNEL volume V [loops N] | sound stop NAME #CHANNEL
//   sound volume NAME #CHANNEL V | sound global V | sound stopall
//   save NAME | save NAME failed: REASON | save NAME not durable: REASON
//   open ADDRESS          log TEXT          nativelog EXT TEXT
//   native EXT-ID NAME(ARGS) -> ANSWER        status EXT-ID CODE PAYLOAD|none
class Runtime {
public:
    // Throws CatalogueError for a bad catalogue and std::runtime_error when no temporary data
    // folder can be made; nothing is installed then.
    explicit Runtime(const RuntimeOptions& options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Catalogue catalogue;
    Stage stage;
    Trace trace;
    Log log;
    AddressOpener opener;
    SoundMixer sound;
    std::unique_ptr<LocalStore> store;
    Device device;
    Clock clock;
    Random random;
    App app;
    ExtensionHost extensions;
    std::unique_ptr<ImageLoader> images;

    // One frame as the driver runs it: pending deliveries, then the tick.
    void step();
    // The data folder in use.
    const std::filesystem::path& dataDir() const { return store->dir(); }

private:
    std::filesystem::path ownedDataDir_;
};

// The runtime installed now; there is always one while game or kit code runs (without one,
// current() throws std::logic_error).
Runtime& current();
bool hasCurrent();

}  // namespace rt
