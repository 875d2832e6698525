/*
 * Checks a Runtime as a whole: constructing one makes it current, its options reach the store and
 * the catalogue, and its services report to one shared trace. The tests drive it with step(),
 * which hands over posted work and then advances the stage by a frame. Results are read from the
 * trace lines, from files on disk or from vectors that callbacks fill. The current runtime is
 * global state, so the tests let their runtimes go before they end.
 */
#include <gtest/gtest.h>

#include "runtime/runtime.hpp"
#include "services_util.hpp"
#include "tests/support/recording_context.hpp"

namespace fs = std::filesystem;

namespace rt {
namespace {

TEST(Runtime, InstallsItselfAndRestoresThePrevious) {
    EXPECT_FALSE(hasCurrent());
    EXPECT_THROW(current(), std::logic_error);
    {
        Runtime outer;
        EXPECT_EQ(&current(), &outer);
        {
            Runtime inner;
            EXPECT_EQ(&current(), &inner);
        }
        EXPECT_EQ(&current(), &outer);
    }
    EXPECT_FALSE(hasCurrent());
}

TEST(Runtime, ARuntimeReplacedBeforeItGoesIsNeverCurrentAgain) {
    auto first = std::make_unique<Runtime>();
    auto second = std::make_unique<Runtime>();
    first.reset();  // a replacement made before the old one goes
    EXPECT_EQ(&current(), second.get());
    // When second was built, first was current. Going back to it here would leave current()
    // pointing at a destroyed object, so there must be none.
    second.reset();
    EXPECT_FALSE(hasCurrent());
}

TEST(Runtime, FreshDataFolderIsRemovedGivenOneIsKept) {
    fs::path made;
    {
        Runtime r;
        made = r.dataDir();
        EXPECT_TRUE(fs::is_directory(made));
        // Puts a file in the folder, so the removal has to cope with a folder that is not empty.
        r.store->open("rec")->flush();
    }
    EXPECT_FALSE(fs::exists(made));

    services_test::TempDir dir;
    {
        RuntimeOptions o;
        o.dataDir = dir.path;
        Runtime r(o);
        EXPECT_EQ(r.dataDir(), dir.path);
        r.store->open("rec")->flush();
    }
    EXPECT_TRUE(fs::exists(dir / "rec.json"));
}

TEST(Runtime, LoadsTheCatalogueFolderAndRefusesABadOne) {
    services_test::TempDir assets;
    services_test::writeFile(assets / "sounds.json", R"({"sounds": {"menu_click": 5}})");
    RuntimeOptions o;
    o.assets = assets.path;
    {
        Runtime r(o);
        EXPECT_TRUE(r.catalogue.hasSound("menu_click"));
    }
    services_test::writeFile(assets / "zbad.json", R"({"sounds": 3})");
    // The throw comes out of the constructor, so the check below also proves that a half-built
    // runtime does not stay current.
    EXPECT_THROW(Runtime{o}, CatalogueError);
    EXPECT_FALSE(hasCurrent());
}

TEST(Runtime, ServicesReportToTheTraceMasked) {
    services_test::TempDir assets;
    services_test::writeFile(assets / "sounds.json", R"({"sounds": {"menu_click": 5, "music": 50}})");
    RuntimeOptions o;
    o.assets = assets.path;
    Runtime r(o);
    testsupport::RecordingExtension ext(r.extensions, "io.example.sdk");
    ext.script().answer("ffiGetToken", std::string("{\"accessToken\":\"abc\"}"));
    // Brings the stage to frame 1, the number that starts the expected lines.
    r.step();
    ChannelPtr music = r.sound.play("music", 1000, {0.5});
    r.sound.play("menu_click");
    music->setTransform({0});
    music->stop();
    r.sound.setGlobalTransform({0});
    r.sound.stopAll();
    r.store->open("ZRV7_101")->flush();
    r.opener.open("https://terms.example/terms-of-use/?session=1");
    ContextPtr c = r.extensions.createContext("io.example.sdk", "");
    // The argument here, the token in the scripted answer and the idToken in the status must reach
    // the trace as ***, with the keys around them still readable.
    c->call("ffiGetToken", {std::string("password=hunter2"), int32_t{2}});
    c->setStatusHandler([](const std::string&, const std::optional<std::string>&) {});
    c->raiseStatus("AD_AVAILABLE", std::string("{\"type\":\"rewardvideo\",\"idToken\":\"x\"}"));
    // Brings the frame to 2, yet the status line still carries 1, because step() delivers before
    // it ticks.
    r.step();
    const std::vector<std::string> expected = {
        "1 sound loop music #1 volume 0.5 loops 1000",
        "1 sound play menu_click #2 volume 1",
        "1 sound volume music #1 0",
        "1 sound stop music #1",
        "1 sound global 0",
        "1 sound stopall",
        "1 save ZRV7_101",
        "1 open https://terms.example/terms-of-use/?session=1",
        "1 native io.example.sdk ffiGetToken(\"password=***\", 2) -> \"{\\\"accessToken\\\":\\\"***\\\"}\"",
        "1 status io.example.sdk AD_AVAILABLE {\"type\":\"rewardvideo\",\"idToken\":\"***\"}",
    };
    EXPECT_EQ(r.trace.lines(), expected);
    EXPECT_EQ(r.stage.frame(), 2u);
}

TEST(Runtime, StepDeliversPendingBeforeTheTick) {
    Runtime r;
    std::vector<uint64_t> at;
    // Runs in the first step while the frame is still 0; the second callback sees 1. If the tick
    // came first, the result would be 1 and 2.
    r.stage.post([&] { at.push_back(r.stage.frame()); });
    // Rate 0 must not keep an explicit step from delivering or from counting its frame.
    r.stage.setFrameRate(0);
    r.step();
    r.stage.post([&] { at.push_back(r.stage.frame()); });
    r.step();
    EXPECT_EQ(at, (std::vector<uint64_t>{0, 1}));
}

TEST(AppNotices, AreQueuedAndDispatchedOnTheApp) {
    Runtime r;
    std::vector<std::string> got;
    auto listen = [&](const char* type) {
        r.app.addEventListener(type, &got, type, [&](Event& e) {
            std::string s = e.type();
            // One listener body serves the three types: the cast succeeds for an invoke, which has
            // a reason and arguments to append, and the others log their bare type.
            if (auto* inv = dynamic_cast<InvokeEvent*>(&e)) {
                s += " " + inv->reason;
                for (const auto& a : inv->arguments) s += " " + a;
            }
            got.push_back(s);
        });
    };
    listen(appnotice::ACTIVATE);
    listen(appnotice::DEACTIVATE);
    listen(appnotice::INVOKE);
    r.app.raiseDeactivate();
    r.app.raiseActivate();
    r.app.raiseInvoke("openUrl", {"gnarl://level/3"});
    // Raising a notice only queues it. The listeners run inside step(), in the order of raising
    // and not of registration.
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(r.stage.pendingDeliveries(), 3u);
    r.step();
    EXPECT_EQ(got, (std::vector<std::string>{"deactivate", "activate", "invoke openUrl gnarl://level/3"}));
}

}  // namespace
}  // namespace rt
