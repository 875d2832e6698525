// A recording, scriptable stand-in for the kit's native half, for tests: every call is checked
// against the kit's signature table (see RecordingFake).
#pragma once

#include <memory>

#include "extensions/brindlex_signatures.hpp"
#include "extensions/recording_fake.hpp"

namespace ext {

inline constexpr const char* BRINDLEX_EXTENSION_ID = "io.brindlex.sdk.extensions.sdk.Brindlex";

class BrindlexFake : public RecordingFake {
public:
    BrindlexFake() : RecordingFake(BRINDLEX_EXTENSION_ID, brindlexSignatures()) {}

    // Registers a fake with the host under the kit's extension id; every context made is this one.
    static std::shared_ptr<BrindlexFake> install(rt::ExtensionHost& host) {
        return installAs(host, std::make_shared<BrindlexFake>());
    }
};

}  // namespace ext
