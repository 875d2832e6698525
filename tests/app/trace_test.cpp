// The trace as a run makes it: no secret of a hostile kit profile reaches it, only what wait and
// expect trace can still reach stays in memory, the file is on disk when a run stops, and
// messages never echo control bytes raw.
#include <gtest/gtest.h>

#include <sstream>

#include "app/cli.hpp"
#include "runtime/json.hpp"
#include "tests/app/app_fixture.hpp"
#include "tests/support/mask_cases.hpp"

namespace {

using apptest::DriverWorld;
using apptest::TempDir;
using app::Status;

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string jsonText(const std::string& s) { return rt::json::write(rt::json::Value(s)); }

// The game's assets, a store and a trace file in `dir`.
app::DriverOptions withTraceFile(const TempDir& dir) {
    app::DriverOptions o;
    o.assets = apptest::gameAssets();
    o.dataDir = dir.path() / "store";
    o.traceFile = dir.path() / "trace.txt";
    return o;
}

// Every hostile text of the masking table sits in the kit's documents: as a text in the wallet
// (whose answer the trace shows) and in an inventory item's properties (which the kit logs),
// whole where it is a JSON object. The game's start-up reads both.
TEST(TraceSecrets, NoSecretOfAHostileProfileReachesTheTraceOrTheLog) {
    TempDir dir;
    const app::DriverOptions o = withTraceFile(dir);
    std::ostringstream out, err;
    app::Driver driver(o, out, err);

    for (const auto& c : mask_cases::hostile()) {
        SCOPED_TRACE(c.in);
        const std::string profile = "kit" + std::to_string(&c - mask_cases::hostile().data());
        auto parsed = rt::json::parse(c.in);
        const std::string whole = parsed && parsed.value->isObject() ? c.in : "{}";
        dir.write(profile + "/wallet.json", R"({"currencies":[],"note":)" + jsonText(c.in) + "}");
        dir.write(profile + "/inventory.json", R"({"items":[{"id":1,"name":"a","properties":{"note":)" +
                                                   jsonText(c.in) + R"(,"whole":)" + whole + "}}]}");
        dir.write(profile + "/gamedata.json", R"({"items":[{"id":1,"name":"a","properties":)" + whole + "}]}");
        ASSERT_EQ(driver.runText("boot platform=android profile=" + (dir.path() / profile).string() +
                                     "\nwait ffiGetInventory max 50\nframes 2\n",
                                 "hostile.gnarl"),
                  Status::Ok)
            << err.str();

        rt::Runtime& r = driver.runtime();
        bool logged = false;
        for (const auto& l : r.log.lines()) logged = logged || l.find("INVENTORY") != std::string::npos;
        EXPECT_TRUE(logged) << "the kit logged its inventory";
        for (const std::string& secret : c.secrets) {
            if (secret.size() < 2) continue;  // too short to look for in a whole run
            for (const auto& l : r.trace.lines()) EXPECT_EQ(l.find(secret), std::string::npos) << l;
            for (const auto& l : r.log.lines()) EXPECT_EQ(l.find(secret), std::string::npos) << l;
        }
    }
    const std::string file = readAll(o.traceFile);
    EXPECT_NE(file.find("ffiGetWallet"), std::string::npos);
    for (const auto& c : mask_cases::hostile()) {
        for (const std::string& secret : c.secrets) {
            if (secret.size() >= 2) {
                EXPECT_EQ(file.find(secret), std::string::npos) << secret;
            }
        }
    }
}

TEST(TraceRetention, LinesBeforeTheMarkGoAndWaitStillFindsWhatComes) {
    DriverWorld w;
    std::string taps = "level 1\n";
    for (int i = 0; i < 300; ++i) taps += "tap @1,1\n";
    ASSERT_EQ(w.run(taps + "expect state SOUND true\n"), Status::Ok) << w.err.str();
    const rt::Trace& trace = w.driver->runtime().trace;
    EXPECT_GE(trace.count(), 301u);
    // Only a recent window before the mark is kept.
    EXPECT_GT(trace.firstKept(), 100u);
    EXPECT_LT(trace.lines().size(), 200u);

    // What came before the mark is out of reach, as before; what comes after is found.
    EXPECT_EQ(w.run("expect trace input tap\n"), Status::Failed);
    EXPECT_NE(w.err.str().find("saw 0 lines since the last expectation"), std::string::npos) << w.err.str();
    EXPECT_EQ(w.run("tap @2,2\nframes 3\nwait input tap @2,2 max 5\n"), Status::Ok) << w.err.str();
}

TEST(TraceFile, IsOnDiskWhenAnExpectationFails) {
    TempDir dir;
    const app::DriverOptions o = withTraceFile(dir);
    std::ostringstream out, err;
    app::Driver driver(o, out, err);
    EXPECT_EQ(driver.runText("level 1\nframes 2\ntap @3,3\nexpect state SOUND false\n", "t.gnarl"), Status::Failed);
    // The driver is still alive: what is on disk was flushed, not written at exit.
    const std::string file = readAll(o.traceFile);
    EXPECT_NE(file.find("0 level 1 Level61\n"), std::string::npos) << file;
    EXPECT_NE(file.find("input tap @3,3\n"), std::string::npos) << file;
}

TEST(Messages, EchoedInputShowsControlBytesAsEscapes) {
    DriverWorld w;
    const std::string bad = std::string("fly \x1b[2J\0away \xff", 15);
    EXPECT_EQ(w.run("level 1\n" + bad + "\n", "bad\x07.gnarl"), Status::Refused);
    const std::string said = w.err.str();
    EXPECT_NE(said.find("bad\\x07.gnarl:2: fly \\x1b[2J\\x00away \\xff: unknown command 'fly'"), std::string::npos)
        << said;
    EXPECT_EQ(said.find('\x1b'), std::string::npos);
    EXPECT_EQ(said.find('\0'), std::string::npos);
    EXPECT_EQ(said.find('\xff'), std::string::npos);

    // A line that fails when it runs is echoed too.
    EXPECT_NE(w.run("level 1\nexpect text lvl61.level \"\x1b]0;title\x07\"\n"), Status::Ok);
    EXPECT_NE(w.err.str().find("\\x1b]0;title\\x07"), std::string::npos) << w.err.str();
    EXPECT_EQ(w.err.str().find('\x1b'), std::string::npos);

    // The console repeats piped input escaped.
    TempDir data;
    std::istringstream in(std::string("fly \x1b[31m\nquit\n"));
    std::ostringstream out, err;
    std::string dataDir = (data.path() / "store").string();
    const char* argv[] = {"gnarl", "console", "--data", dataDir.c_str()};
    // The refused line makes the console's status 2.
    EXPECT_EQ(app::gnarlMain(4, argv, in, out, err), 2);
    EXPECT_NE(out.str().find("gnarl> fly \\x1b[31m\n"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find('\x1b'), std::string::npos);
    EXPECT_EQ(err.str().find('\x1b'), std::string::npos);
}

}  // namespace
