// A runtime on Android with the recording games-services fake installed, and no facade yet.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "extensions/gpg_fake.hpp"
#include "game/ClassState.hpp"
#include "runtime/runtime.hpp"
#include "sdk/nativeextensions/gpg/BrindlexGPG.hpp"

namespace gpgtest {

using sdk::gpg::BrindlexGPG;
using sdk::gpg::events::GoogleGamesEvent;

class GpgTest : public ::testing::Test {
protected:
    GpgTest() {
        game::resetAllClassState();
        runtime.device.setPlatform("android");
        fake = ext::GpgFake::install(runtime.extensions);
    }
    ~GpgTest() override { game::resetAllClassState(); }

    void TearDown() override { EXPECT_THAT(fake->violations(), ::testing::IsEmpty()); }

    BrindlexGPG& games() { return BrindlexGPG::create(false, false); }
    // A made facade with the fake's calls so far forgotten.
    BrindlexGPG& made(bool signedIn) {
        BrindlexGPG& g = games();
        fake->setSignedIn(signedIn);
        fake->clearCalls();
        return g;
    }
    void deliver() { runtime.stage.deliverPending(); }

    // Records every event of the types dispatched on the facade.
    void listen(BrindlexGPG& g, const std::vector<std::string>& types) {
        for (const std::string& t : types)
            g.addEventListener(t, this, "record", [this](rt::Event& e) {
                auto* event = dynamic_cast<GoogleGamesEvent*>(&e);
                ASSERT_NE(event, nullptr);
                seen.push_back(*event);
                callsWhenSeen.push_back(fake->calls().size());
            });
    }
    // The status event raised by the extension, as dispatched.
    GoogleGamesEvent status(const std::string& code, std::optional<std::string> payload, const std::string& type = "") {
        BrindlexGPG& g = BrindlexGPG::games();
        seen.clear();
        listen(g, {type.empty() ? code : type});
        fake->raise(code, std::move(payload));
        deliver();
        g.removeListenersOf(this);
        EXPECT_EQ(seen.size(), 1u) << code;
        return seen.empty() ? GoogleGamesEvent("none") : seen.front();
    }

    const std::vector<std::string>& debugLines() const { return runtime.log.lines(); }

    rt::Runtime runtime;
    std::shared_ptr<ext::GpgFake> fake;
    std::vector<GoogleGamesEvent> seen;
    std::vector<size_t> callsWhenSeen;
};

inline std::string tagged(const std::string& line) { return std::string("[BrindlexLumoGPG] ") + line; }

}  // namespace gpgtest
