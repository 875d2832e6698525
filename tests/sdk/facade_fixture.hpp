// A runtime with the recording kit fake installed, and a fresh facade for every test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "extensions/brindlex_fake.hpp"
#include "game/ClassState.hpp"
#include "runtime/runtime.hpp"
#include "sdk/nativeextensions/sdk/Brindlex.hpp"

namespace kittest {

class KitTest : public ::testing::Test {
protected:
    KitTest() {
        game::resetAllClassState();
        runtime.device.setPlatform("android");
        fake = ext::BrindlexFake::install(runtime.extensions);
    }
    ~KitTest() override { game::resetAllClassState(); }

    void TearDown() override { EXPECT_THAT(fake->violations(), ::testing::IsEmpty()); }

    sdk::Brindlex& kit() { return sdk::Brindlex::GetInstance(); }
    void platform(const char* which) { runtime.device.setPlatform(which); }
    void deliver() { runtime.stage.deliverPending(); }
    void raise(const std::string& code, std::optional<std::string> payload) {
        kit();  // the pump listens once the facade exists
        fake->raise(code, std::move(payload));
        deliver();
    }

    // The fake's calls as one sequence: "log: <line>" for each native log line, else
    // "name(arguments)".
    std::vector<std::string> sequence() const {
        std::vector<std::string> out;
        for (const auto& c : fake->calls()) {
            if (c.name == "ffiLogNative" && c.args.size() == 1 && std::holds_alternative<std::string>(c.args[0]))
                out.push_back("log: " + std::get<std::string>(c.args[0]));
            else
                out.push_back(c.name + "(" + rt::describe(c.args) + ")");
        }
        return out;
    }
    // Native calls only, with arguments.
    std::vector<std::string> nativeCalls() const {
        std::vector<std::string> out;
        for (const std::string& s : sequence())
            if (s.rfind("log: ", 0) != 0) out.push_back(s);
        return out;
    }
    // The kit's debug-output lines.
    const std::vector<std::string>& debugLines() const { return runtime.log.lines(); }

    // Records the type of every notification dispatched under the given names, with the number
    // of fake calls made before it arrived.
    struct Seen {
        std::string type;
        size_t callsBefore;
        std::unique_ptr<rt::Event> event;
    };
    void listen(const std::vector<std::string>& types) {
        for (const std::string& t : types)
            kit().addEventListener(t, this, "record", [this](rt::Event& e) {
                seen.push_back({e.type(), fake->calls().size(), e.clone()});
            });
    }

    rt::Runtime runtime;
    std::shared_ptr<ext::BrindlexFake> fake;
    std::vector<Seen> seen;
};

inline std::string tagged(const std::string& line) { return std::string("[BrindlexLumoSDK] ") + line; }

}  // namespace kittest
