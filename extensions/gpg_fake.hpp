// A recording, scriptable stand-in for the games-services extension, for tests: every call is
// checked against its signature table (see RecordingFake); ffiIsSignedIn answers setSignedIn.
#pragma once

#include <memory>

#include "extensions/gpg_signatures.hpp"
#include "extensions/recording_fake.hpp"

namespace ext {

class GpgFake : public RecordingFake {
public:
    GpgFake() : RecordingFake(GPG_EXTENSION_ID, gpgSignatures()) {}

    // Registers a fake with the host under the extension's id; every context made is this one.
    static std::shared_ptr<GpgFake> install(rt::ExtensionHost& host) {
        return installAs(host, std::make_shared<GpgFake>());
    }

    // What ffiIsSignedIn answers (false until set).
    void setSignedIn(bool signedIn) { answer("ffiIsSignedIn", signedIn); }
};

}  // namespace ext
