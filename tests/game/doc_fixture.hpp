// The document object on a runtime of its own, with a data folder that outlives a restart and
// the kit's recording fake or desktop stand-in.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "extensions/brindlex_desktop.hpp"
#include "extensions/brindlex_fake.hpp"
#include "game/AllEvents.hpp"
#include "game/AllReklama.hpp"
#include "game/ClassState.hpp"
#include "game/PhisicConstants.hpp"
#include "game/SSYLKI.hpp"
#include "game/Zvuki.hpp"
#include "game/game55_Final.hpp"
#include "game/levels/AllLevels.hpp"
#include "game/screens/ALLScores.hpp"
#include "game/screens/GnarlCinema.hpp"
#include "game/screens/LevelPack.hpp"
#include "game/screens/MainMenu.hpp"
#include "game/screens/NadpisiNaUrovne.hpp"
#include "game/screens/PromezMenu.hpp"
#include "game/screens/ZRV_Universe.hpp"
#include "runtime/runtime.hpp"
#include "sdk/nativeextensions/sdk/Brindlex.hpp"

namespace doctest {

namespace fs = std::filesystem;
using game::PhisicConstants;

// Dispatches a game event on a screen or level, as it reports a decision.
inline void report(rt::EventDispatcher& on, const std::string& type) {
    game::AllEvents e(type);
    on.dispatchEvent(e);
}

class DocTest : public ::testing::Test {
protected:
    enum class Kit { None, Fake, Desktop };

    DocTest() {
        std::string templ = (fs::temp_directory_path() / "gnarl-doc-test-XXXXXX").string();
        if (::mkdtemp(templ.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        dataDir = templ;
    }
    ~DocTest() override {
        stop();
        std::error_code ec;
        fs::remove_all(dataDir, ec);
    }

    // A fresh start of the app on the platform ("android", "ios", "none").
    game::game55_Final& start(const char* platform, Kit kit = Kit::None,
                              ext::BrindlexProfile profile = {}, const std::string& language = "en") {
        stop();
        rt::RuntimeOptions o;
        o.assets = fs::path(GNARL_SOURCE_DIR) / "assets";
        o.dataDir = dataDir;
        runtime = std::make_unique<rt::Runtime>(o);
        runtime->log.setStderr(false);
        runtime->device.setPlatform(platform);
        runtime->device.language = language;
        runtime->clock.setDate("2026-10-01");
        runtime->random.reseed(7);
        if (kit == Kit::Fake) fake = ext::BrindlexFake::install(runtime->extensions);
        if (kit == Kit::Desktop) ext::registerBrindlexDesktop(*runtime, profile);
        if (beforeStart) beforeStart(*runtime);
        doc = std::make_unique<game::game55_Final>();
        return *doc;
    }
    void stop() {
        doc.reset();
        fake.reset();
        game::resetAllClassState();
        runtime.reset();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) runtime->step();
    }
    size_t saves() const {
        size_t n = 0;
        for (const auto& l : runtime->trace.lines())
            if (l.find(" save ZRV7_101") != std::string::npos) ++n;
        return n;
    }
    // The record as it is on disk now.
    rt::json::Value savedInfo() const {
        rt::LocalStore fresh(dataDir);
        auto v = fresh.open(game::game55_Final::RECORD)->data().get("info");
        return v ? *v : rt::json::Value();
    }
    void writeRecord(const std::string& json) {
        std::ofstream(dataDir / "ZRV7_101.json", std::ios::binary) << json;
    }
    // From the main screen into the level of a position (iOS: the menus are there at once).
    void playPosition(int32_t position) {
        PhisicConstants::CURRENT_LEVEL = position;
        report(*doc->mainMenu(), game::AllEvents::VYBOR_UROVNIA);
    }
    bool backLeftToSystem() { return runtime->stage.keyPress(rt::key::BACK); }
    // Presses at the centre of a display object through the stage's hit testing.
    void pressAt(rt::DisplayObject& o) {
        rt::Rect b = o.stageBounds();
        runtime->stage.pointerDown({b.x + b.width / 2, b.y + b.height / 2});
    }

    fs::path dataDir;
    std::function<void(rt::Runtime&)> beforeStart;
    std::unique_ptr<rt::Runtime> runtime;
    std::shared_ptr<ext::BrindlexFake> fake;
    std::unique_ptr<game::game55_Final> doc;
};

}  // namespace doctest
