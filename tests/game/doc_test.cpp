// The document object: start-up, the saved record, the screen flow and level factory, the back
// key, the yes/no dialog and the leaderboard routing.
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

#include "game/levels/LevelRegistry.hpp"
#include "tests/game/doc_fixture.hpp"

namespace doctest {
namespace {

using game::AllEvents;
using game::BackKey;
using PC = game::PhisicConstants;

// ------------------------------------------------------------------ start-up

struct StartCase {
    const char* platform;
    // True for "none" as well as "ios": a platform that is not Android counts as iOS in these
    // cases.
    bool ios;
};

// Serves the parameterised test and the two plain TEST_F tests after it. Those two must not call
// GetParam(), which gtest allows only inside a TEST_P.
class DocStartUp : public DocTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(DocStartUp, SetsUpLayersPlatformAndOpensTheMenus) {
    const StartCase c = GetParam();
    auto& d = start(c.platform);
    EXPECT_EQ(d.iosBoo(), c.ios);
    EXPECT_EQ(PC::IS_IOS, c.ios);
    EXPECT_EQ(runtime->stage.frameRate(), 50);
    EXPECT_DOUBLE_EQ(runtime->stage.perspective().fieldOfView, 88.207905);
    rt::Container& root = runtime->stage.root();
    // An assertion that stops the test, because childAt(2) below needs three children. The order
    // matters too: it is the drawing order, so camera3 lies on top.
    ASSERT_EQ(root.numChildren(), 3u);
    EXPECT_EQ(root.childAt(0).get(), &d.camera());
    EXPECT_EQ(root.childAt(1).get(), &d.camera2());
    EXPECT_EQ(root.childAt(2).get(), &d.camera3());
    EXPECT_FALSE(PC::GOOGLE_HI.empty());
    EXPECT_TRUE(d.firstTime());

    if (c.ios) {
        // The menus at once, and the first menu entry writes the new record.
        EXPECT_EQ(d.splash(), nullptr);
        EXPECT_NE(d.mainMenu(), nullptr);
        EXPECT_EQ(saves(), 1u);
    } else {
        // The logo for 100 frames with the back key left to the system; nothing saved meanwhile.
        ASSERT_NE(d.splash(), nullptr);
        EXPECT_EQ(d.splash()->symbolName(), "splash_android");
        EXPECT_EQ(d.mainMenu(), nullptr);
        EXPECT_TRUE(backLeftToSystem());
        // Counting 99 frames and then 1 pins the boundary: after 99 the logo still stands and
        // nothing is written, and the hundredth frame removes it, opens the menus and makes the
        // first save.
        frames(99);
        EXPECT_NE(d.splash(), nullptr);
        EXPECT_EQ(saves(), 0u);
        frames(1);
        EXPECT_EQ(d.splash(), nullptr);
        EXPECT_NE(d.mainMenu(), nullptr);
        EXPECT_EQ(saves(), 1u);
    }
    EXPECT_TRUE(d.mainInFront());
}

INSTANTIATE_TEST_SUITE_P(Platforms, DocStartUp,
                         ::testing::Values(StartCase{"android", false}, StartCase{"ios", true}, StartCase{"none", true}),
                         [](const auto& info) { return std::string(info.param.platform); });

// The first save comes when the menus open at frame 100, so a run ended at frame 50 leaves nothing
// on disk. The second start uses the same data directory and must still see a first launch.
TEST_F(DocStartUp, AndroidRunEndedDuringTheSplashLeavesNoRecord) {
    start("android");
    frames(50);
    start("android");
    EXPECT_TRUE(doc->firstTime());
}

TEST_F(DocStartUp, KitStartsOnlyWhereItIsSupported) {
    start("none", Kit::Fake);
    EXPECT_THAT(fake->callNames(), ::testing::IsEmpty());
    start("ios", Kit::Fake);
    auto names = fake->callNames();
    // Gives the index of the first call with that name, or names.size() when there is none. The
    // assertion below therefore proves that the privacy call was made; if the push call were
    // missing, its index would be names.size() and the order check would fail.
    auto at = [&](const char* n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
    ASSERT_LT(at("ffiCheckPrivacyPolicy"), static_cast<long>(names.size())) << ::testing::PrintToString(names);
    EXPECT_LT(at("ffiDisableAutomaticRegisterForPushNotifications"), at("ffiCheckPrivacyPolicy"));
}

// ------------------------------------------------------------------ saved record

TEST_F(DocTest, FirstRunWritesTheWholeNewRecord) {
    start("ios", Kit::None, {}, "zh");
    const rt::json::Value info = savedInfo();
    // The list is positional: 0 holds the open positions, 1 the hints, 3 to 43 the scores, 44 to
    // 53 the keys, 54 to 63 the cats, 64 the language, 66 the open pack tiles and 67 the sign-in
    // flag. A new entry in the middle would shift the meaning of records already saved.
    ASSERT_EQ(info.size(), 69u);
    EXPECT_EQ(info.at(0), rt::json::Value(1));
    EXPECT_EQ(info.at(1), rt::json::Value(1000));
    EXPECT_EQ(info.at(2), rt::json::Value(false));
    // Covers 41 scores, 10 keys and 10 cats, 61 entries in all, which start at zero.
    for (size_t i = 3; i <= 63; ++i) EXPECT_EQ(info.at(i), rt::json::Value(0)) << i;
    // Language 14 follows from the system language "zh" passed to start(), as a first run has no
    // saved choice to use.
    EXPECT_EQ(info.at(64), rt::json::Value(14));
    EXPECT_EQ(info.at(65), rt::json::Value(false));
    EXPECT_EQ(info.at(66), rt::json::Value(1));
    EXPECT_EQ(info.at(67), rt::json::Value(true));
    EXPECT_EQ(info.at(68), rt::json::Value(0));
    rt::LocalStore store(dataDir);
    // 1 October: the first-run date flag is set.
    EXPECT_EQ(store.open("ZRV7_101")->data().get("vaucher").value(), rt::json::Value(true));
}

TEST_F(DocTest, SavedRecordComesBackWithReservedEntriesUnchanged) {
    // Entry 2, the two reserved entries and an entry past them are written back as read.
    std::string info = "[7, 55, \"kept\"";
    // The score with index n sits at entry n + 3. Entry 4 therefore comes back as HI_SCORES[1] =
    // 1200, and with 800 at entry 5 the sum is 2000.
    for (int i = 3; i <= 43; ++i) info += i == 4 ? ", 1200" : i == 5 ? ", 800" : ", 0";
    // Entries 44 to 53, the key slots: three ones give KEYS_SUMMA 3. The next loop fills the cat
    // slots 54 to 63 with two ones for CATS_SUMMA 2.
    for (int v : {1, 0, 1, 0, 0, 0, 0, 0, 0, 1}) info += ", " + std::to_string(v);
    for (int v : {1, 1, 0, 0, 0, 0, 0, 0, 0, 0}) info += ", " + std::to_string(v);
    info += ", 11, false, 3, false, 2, {\"x\": 1}, \"tail\", 99]";
    writeRecord("{\"info\": " + info + ", \"vaucher\": true}");

    start("ios");
    EXPECT_FALSE(doc->firstTime());
    EXPECT_EQ(PC::OPENED_LEVELS, 7);
    EXPECT_EQ(PC::HINTS_INT, 55);
    EXPECT_EQ(PC::HI_SCORES[1], 1200);
    EXPECT_EQ(PC::SUM_SCORES, 2000);
    EXPECT_EQ(PC::KEYS_SUMMA, 3);
    EXPECT_EQ(PC::CATS_SUMMA, 2);
    EXPECT_EQ(PC::LANGUAGE_GAME, 11);
    EXPECT_EQ(PC::PATCH_OPEN_LEVELS, 3);
    EXPECT_FALSE(PC::GOOGLE_START_GAME_POKAZ);
    EXPECT_TRUE(PC::_vaucher_Boo);

    // One value is changed before the save, so that entry 0 reading 8 proves the record was
    // written anew and the other entries were carried over, not merely left on disk.
    PC::OPENED_LEVELS = 8;
    doc->SOHRANENIE();
    const rt::json::Value saved = savedInfo();
    // 69 known entries plus the three extra ones given above. A save that wrote only what the game
    // knows would shorten the list to 69.
    ASSERT_EQ(saved.size(), 72u);
    EXPECT_EQ(saved.at(0), rt::json::Value(8));
    EXPECT_EQ(saved.at(2), rt::json::Value("kept"));
    EXPECT_EQ(saved.at(68), rt::json::Value(2));
    EXPECT_EQ(rt::json::write(saved.at(69)), "{\"x\":1}");
    EXPECT_EQ(saved.at(70), rt::json::Value("tail"));
    EXPECT_EQ(saved.at(71), rt::json::Value(99));
}

TEST_F(DocTest, DamagedEntriesReadAsDefaultsAndTheRestIsKept) {
    // Too short, a text for the open positions, a fraction for the hints, a key slot of 5.
    writeRecord(R"({"info": ["x", 2.5, false, 900, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                     0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 1]})");
    start("ios", Kit::None, {}, "de");
    // A damaged record is still a record: the launch does not count as the first one, and each
    // unreadable entry falls back by itself.
    EXPECT_FALSE(doc->firstTime());
    EXPECT_EQ(PC::OPENED_LEVELS, 1);
    EXPECT_EQ(PC::HINTS_INT, 1000);
    EXPECT_EQ(PC::HI_SCORES[0], 900);
    // A key slot holds 0 or 1, so the 5 at entry 44 reads as 0 while the 1 in the next slot
    // survives.
    EXPECT_EQ(PC::KEYS_ARRAY[0], 0);
    EXPECT_EQ(PC::KEYS_ARRAY[1], 1);
    EXPECT_EQ(PC::LANGUAGE_GAME, 3);  // missing: the system language
    EXPECT_EQ(PC::PATCH_OPEN_LEVELS, 1);
    EXPECT_TRUE(PC::GOOGLE_START_GAME_POKAZ);
    // The menu entry wrote it whole again, keeping what could be read.
    const rt::json::Value saved = savedInfo();
    // The list read had 46 entries, ending at the second key slot; the save fills it up to the
    // full 69.
    ASSERT_EQ(saved.size(), 69u);
    EXPECT_EQ(saved.at(3), rt::json::Value(900));
    EXPECT_EQ(saved.at(45), rt::json::Value(1));
}

// The open positions (1 to 33) and the open pack tiles (1 to 6) read from a damaged record: a
// count beyond its range is held at the nearest bound, which the next save keeps; one below it
// opens the first. A count of 0 would leave no position to play.
TEST_F(DocTest, ProgressCountsOutOfRangeAreHeldAtTheNearestBound) {
    struct Case {
        // The counts are kept as JSON text and not as numbers, so that a case can hold a value no
        // int32_t can carry, such as 1e400, or one of another type, such as a quoted "9".
        const char* opened;
        const char* pack;
        int32_t openedRead, packRead;
    };
    // The range is tested before wholeness: 40.5 lies above 33 and is held there, while 7.5 lies
    // inside the range, is no whole number and reads as 1. 1e400 overflows a double and still
    // counts as above the range. A text or a boolean is no count and also gives 1.
    const Case cases[] = {
        {"34", "9", 33, 6},  {"50", "7", 33, 6},    {"1e400", "1e400", 33, 6}, {"40.5", "6.5", 33, 6},
        {"0", "0", 1, 1},    {"-3", "-1", 1, 1},    {"33", "6", 33, 6},        {"1", "1", 1, 1},
        {"12", "4", 12, 4},  {"\"9\"", "true", 1, 1}, {"7.5", "2.5", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.opened) + " / " + c.pack);
        std::string info = std::string("[") + c.opened + ", 1000, false";
        // Zeros for entries 3 to 63; with the three before them and the five after them the list
        // has its full 69 entries, so only the two counts under test are out of the ordinary.
        for (int i = 3; i <= 63; ++i) info += ", 0";
        info += std::string(", 0, false, ") + c.pack + ", true, 0]";
        writeRecord("{\"info\": " + info + "}");
        start("ios");
        EXPECT_EQ(PC::OPENED_LEVELS, c.openedRead);
        EXPECT_EQ(PC::PATCH_OPEN_LEVELS, c.packRead);
        EXPECT_EQ(PC::PRESTART_TEST_IN_MAIN(), c.openedRead) << "the play button goes on where the record left off";
        const rt::json::Value saved = savedInfo();
        ASSERT_EQ(saved.size(), 69u);
        // The save made when the menus open has already replaced the record, so the corrected
        // count is on disk and not only in memory.
        EXPECT_EQ(saved.at(0), rt::json::Value(c.openedRead));
        EXPECT_EQ(saved.at(66), rt::json::Value(c.packRead));
    }
}

TEST_F(DocTest, InfoThatIsNoListIsLoggedAndTheDefaultsStand) {
    writeRecord(R"({"info": {"opened": 9}, "vaucher": "yes"})");
    start("ios");
    EXPECT_EQ(PC::OPENED_LEVELS, 1);
    // The object was replaced by a full list as soon as the menus opened, so the bad value does
    // not outlive this launch.
    EXPECT_EQ(savedInfo().size(), 69u);
    bool logged = false;
    for (const auto& l : runtime->log.lines()) logged = logged || l.find("\"info\" is not a list") != std::string::npos;
    EXPECT_TRUE(logged);
}

// ------------------------------------------------------------------ activation

TEST_F(DocTest, DeactivationPausesAndSilencesActivationKeepsTheSoundSetting) {
    start("ios");
    // Set before the pause, so that the return has something to respect: the global volume must
    // come back to 1 while the music channel's own volume stays 0.
    PC::SOUND = false;
    runtime->app.raiseDeactivate();
    frames(1);
    EXPECT_EQ(runtime->stage.frameRate(), 0);
    EXPECT_EQ(runtime->sound.globalTransform().volume, 0);
    const uint64_t frozen = runtime->stage.frame();
    runtime->stage.tick();  // what the driver does not do at rate 0; the clock is the rate
    runtime->app.raiseActivate();
    // Delivers the activation without advancing a frame, so the restored rate and volume come from
    // the handler itself and not from a later frame.
    runtime->stage.deliverPending();
    EXPECT_EQ(runtime->stage.frameRate(), 50);
    EXPECT_EQ(runtime->sound.globalTransform().volume, 1);
    // With no music channel there is nothing to check here, and the test passes on the global
    // volume alone.
    if (auto music = game::Zvuki::musicChannel()) {
        EXPECT_EQ(music->transform().volume, 0);
    }
    EXPECT_GE(runtime->stage.frame(), frozen);
}

// Start-up turns the runtime's default context menu and focus traversal off and asks for high
// quality; on Android the quality goes low while the app is inactive. The runtime starts from
// the opposite of each, so that every one of them is seen to be set.
TEST_F(DocTest, DisplaySettingsAtStartAndAcrossActivation) {
    struct Case {
        const char* platform;
        rt::RenderQuality inactive;
    };
    beforeStart = [](rt::Runtime& r) {
        r.stage.setQuality(rt::RenderQuality::Low);
        r.stage.setShowDefaultContextMenu(true);
        r.stage.setFocusTraversal(true);
    };
    for (Case c : {Case{"android", rt::RenderQuality::Low}, Case{"ios", rt::RenderQuality::High},
                   Case{"none", rt::RenderQuality::High}}) {
        SCOPED_TRACE(c.platform);
        start(c.platform);
        rt::Stage& stage = runtime->stage;
        EXPECT_EQ(stage.quality(), rt::RenderQuality::High);
        EXPECT_FALSE(stage.showDefaultContextMenu());
        EXPECT_FALSE(stage.focusTraversal());
        // Two rounds show that the quality drops and returns again after the first activation, so
        // the handlers must stay registered.
        for (int round = 0; round < 2; ++round) {
            runtime->app.raiseDeactivate();
            stage.deliverPending();
            EXPECT_EQ(stage.quality(), c.inactive);
            runtime->app.raiseActivate();
            stage.deliverPending();
            EXPECT_EQ(stage.quality(), rt::RenderQuality::High);
        }
        EXPECT_FALSE(stage.showDefaultContextMenu()) << "activation leaves the other settings alone";
        EXPECT_FALSE(stage.focusTraversal());
    }
    beforeStart = nullptr;
}

// The console's tree shows the settings on its root line.
TEST(DisplaySettings, TreeShowsThemOnItsRootLine) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's directories.
    const fs::path data = fs::temp_directory_path() / ("gnarl-settings-" + std::to_string(::getpid()));
    const fs::path script = data / "tree.gnarl";
    fs::create_directories(data);
    // The stream is a temporary, closed at the end of this statement, so the script is complete on
    // disk before the console opens it.
    std::ofstream(script) << "boot platform=android\nframes 2\ntree\ndeactivate\nframes 1\ntree\n";
    // The quotes keep a path with spaces in one piece for the shell. Error output joins standard
    // output, so a failed run shows its reason in the assertion's message.
    const std::string command = std::string("'") + GNARL_EXE + "' run '" + script.string() + "' --data '" +
                                data.string() + "' 2>&1";
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buf[4096];
        // The buffer has no terminating zero, so exactly the n bytes read are appended; a read of
        // 0 ends the loop.
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        // pclose waits for the program and returns its status, where 0 means a normal exit. If
        // popen failed, the output stays empty and the comparison with the two root lines fails
        // instead.
        EXPECT_EQ(::pclose(p), 0) << out;
    }
    std::vector<std::string> roots;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("root ", 0) == 0) roots.push_back(line);
    // One line per "tree" command in the script: the first before the deactivation with high
    // quality, the second after it with low. The other two settings must read the same in both.
    EXPECT_THAT(roots, ::testing::ElementsAre("root quality high context-menu off focus-traversal off @0,0",
                                              "root quality low context-menu off focus-traversal off @0,0"));
    std::error_code ec;
    // The error_code form does not throw, so a failed clean-up cannot fail the test.
    fs::remove_all(data, ec);
}

// ------------------------------------------------------------------ the level road

class DocLevels : public DocTest {
protected:
    // Plays through the 100 logo frames to reach the menus, then drops the calls recorded during
    // start-up. Tests that count tracked events thus begin at zero.
    void SetUp() override {
        start("android", Kit::Fake);
        frames(100);
        ASSERT_NE(doc->mainMenu(), nullptr);
        fake->clearCalls();
    }
    // Gives one text per tracking call, in call order, so front and back are the oldest and the
    // newest event.
    std::vector<std::string> tracked() const {
        std::vector<std::string> out;
        for (const auto& c : fake->callsOf("ffiTrackEvent")) out.push_back(rt::describe(c.args));
        return out;
    }
};

TEST_F(DocLevels, FactoryBuildsThePositionsLevelAndStartsTheClock) {
    playPosition(1);
    ASSERT_NE(doc->level(), nullptr);
    EXPECT_EQ(doc->level()->className(), "Level61");
    EXPECT_FALSE(doc->mainInFront());
    EXPECT_EQ(PC::ANDROID_BACK, BackKey::level);
    EXPECT_EQ(PC::MEZ_PEREHOD, 3);
    EXPECT_NE(doc->gameMenu(), nullptr);
    ASSERT_EQ(tracked().size(), 1u);
    EXPECT_NE(tracked()[0].find("levelStart"), std::string::npos) << tracked()[0];
    // The event's details are JSON inside a string argument, and the description shows their
    // quotes escaped. The search text therefore holds a backslash before each quote.
    EXPECT_NE(tracked()[0].find("{\\\"level\\\":\\\"1\\\"}"), std::string::npos) << tracked()[0];
    frames(30);
    // The clock counts frames, not seconds: 30 frames give 30.
    EXPECT_EQ(PC::LEVEL_TIME, 30);
    // A press anywhere on the level's scene counts; the clock is capped.
    rt::PointerEvent press(rt::pointer::DOWN, {1, 1}, {1, 1});
    doc->level()->scene()->dispatchEvent(press);
    doc->level()->scene()->dispatchEvent(press);
    EXPECT_EQ(PC::LEVEL_CLICKS, 2);
    // Starting at the cap saves running 6000 frames, which is 120 seconds at 50 frames a second.
    // One more frame must not raise it.
    PC::LEVEL_TIME = 6000;
    frames(1);
    EXPECT_EQ(PC::LEVEL_TIME, 6000);
}

TEST_F(DocLevels, WinScoresOpensTheNextPositionSavesAndTracks) {
    playPosition(1);
    frames(20);
    const size_t before = saves();
    report(*doc->level(), AllEvents::WIN);
    // The score has a part that varies between runs, passed as a fraction from 0 to just below 1,
    // so the test brackets it. The 20 is the frames played and the last 0 the clicks.
    EXPECT_GE(PC::LEVEL_SCORE, PC::levelScore(0, 20, 0));
    EXPECT_LE(PC::LEVEL_SCORE, PC::levelScore(0.999, 20, 0));
    EXPECT_EQ(PC::HI_SCORES[0], PC::LEVEL_SCORE);
    // Position 1 is the only one with a score, so the sum equals that score.
    EXPECT_EQ(PC::SUM_SCORES, PC::LEVEL_SCORE);
    EXPECT_EQ(PC::OPENED_LEVELS, 2);
    // Exactly one save for the whole win; the two checks below show that it already holds the new
    // score and the newly opened position.
    EXPECT_EQ(saves(), before + 1);
    EXPECT_EQ(savedInfo().at(3), rt::json::Value(PC::LEVEL_SCORE));
    EXPECT_EQ(savedInfo().at(0), rt::json::Value(2));
    ASSERT_NE(doc->promezMenu(), nullptr);
    EXPECT_TRUE(doc->promezMenu()->VIS());
    ASSERT_EQ(tracked().size(), 2u);
    EXPECT_NE(tracked()[1].find("levelComplete"), std::string::npos) << tracked()[1];
    // The clock stopped with the level.
    const int32_t time = PC::LEVEL_TIME;
    // Five more frames run while the result panel is up; a clock still counting would move on by
    // 5.
    frames(5);
    EXPECT_EQ(PC::LEVEL_TIME, time);
    EXPECT_EQ(PC::ANDROID_BACK, BackKey::level);
    // The document keeps one entry per level object built. Its result is optional, so an
    // unfinished play differs from a lost one.
    ASSERT_EQ(doc->plays().size(), 1u);
    EXPECT_EQ(doc->plays()[0].won, std::optional<bool>(true));
    EXPECT_EQ(doc->plays()[0].score, PC::LEVEL_SCORE);

    // A lower score later keeps the best.
    const int32_t best = PC::HI_SCORES[0];
    report(*doc->promezMenu(), AllEvents::RESTART_LEVEL);
    // The restart goes through the 15-frame closing fade, and only then is there a new level to
    // report a second win.
    frames(15);
    PC::LEVEL_TIME = 0;
    PC::LEVEL_CLICKS = 20;
    report(*doc->level(), AllEvents::WIN);
    EXPECT_EQ(PC::HI_SCORES[0], best);
}

TEST_F(DocLevels, LossSavesNothingAndTracksTheFailure) {
    PC::OPENED_LEVELS = 3;
    playPosition(3);
    const size_t before = saves();
    report(*doc->level(), AllEvents::LOOSE);
    // The count is taken after the level was built, so a save made by the loss itself would show
    // here.
    EXPECT_EQ(saves(), before);
    EXPECT_EQ(PC::OPENED_LEVELS, 3);
    EXPECT_EQ(PC::SUM_SCORES, 0);
    EXPECT_NE(tracked().back().find("levelFailed"), std::string::npos);
    EXPECT_NE(tracked().back().find("\\\"3\\\""), std::string::npos) << tracked().back();
    ASSERT_NE(doc->promezMenu(), nullptr);
    EXPECT_TRUE(doc->promezMenu()->VIS());
}

TEST_F(DocLevels, NextLevelRunsTheClosingFadeThenBuildsTheNextPosition) {
    playPosition(1);
    game::AllLevels* first = doc->level();
    report(*first, AllEvents::WIN);
    report(*doc->promezMenu(), AllEvents::NEXT_LEVEL);
    EXPECT_EQ(PC::ANDROID_BACK, BackKey::swallow);
    // The position moves on at the request, while the old level stays until the fade ends. For
    // those frames CURRENT_LEVEL and level() do not belong together.
    EXPECT_EQ(PC::CURRENT_LEVEL, 2);
    frames(14);
    // The fade lasts 15 frames: after 14 the first object is still in place, and the fifteenth
    // replaces it.
    EXPECT_EQ(doc->level(), first);
    frames(1);
    ASSERT_NE(doc->level(), nullptr);
    EXPECT_EQ(doc->level()->className(), "Level42");
    EXPECT_TRUE(first != doc->level());
    EXPECT_FALSE(doc->promezMenu()->VIS());
    EXPECT_EQ(PC::ANDROID_BACK, BackKey::level);
}

TEST_F(DocLevels, APositionWithoutALevelInThisBuildLeadsBackToTheMenus) {
    // Looks for the first of the 33 main-line positions whose level id has no registered level, or
    // gives 0 when there is none. The test then skips, having nothing to show.
    const int32_t missing = [] {
        for (int32_t p = 1; p <= 33; ++p)
            if (!game::LevelRegistry::find(*game::LevelRegistry::levelIdAt(p))) return p;
        return 0;
    }();
    if (missing == 0) GTEST_SKIP() << "every main-line level is built";
    PC::OPENED_LEVELS = missing;
    playPosition(missing);
    EXPECT_TRUE(doc->mainInFront());
    EXPECT_TRUE(doc->mainMenu()->IS_SELECT_MENU());
    bool logged = false;
    for (const auto& l : runtime->log.lines()) logged = logged || l.find("level factory: ") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(DocLevels, RestartBuildsANewObjectOfTheSamePosition) {
    playPosition(1);
    report(*doc->level(), AllEvents::LOOSE);
    report(*doc->promezMenu(), AllEvents::RESTART_LEVEL);
    frames(15);
    ASSERT_NE(doc->level(), nullptr);
    EXPECT_EQ(doc->level()->className(), "Level61");
    EXPECT_EQ(PC::CURRENT_LEVEL, 1);
    // Two entries for one position: a restart is a new play with a new object, not the old one
    // rewound.
    EXPECT_EQ(doc->plays().size(), 2u);
}

TEST_F(DocLevels, MenuFromTheOverlayOpensTheSelectScreenAndAWinDuringTheFadeIsNotHeard) {
    playPosition(1);
    report(*doc->gameMenu(), AllEvents::GO_TO_MENU);
    EXPECT_TRUE(PC::GOTOMAIN);
    // The win is reported while the fade to the menus is running. Were it heard, the open
    // positions would go from 1 to 2.
    report(*doc->level(), AllEvents::WIN);
    EXPECT_EQ(PC::OPENED_LEVELS, 1);
    const size_t before = saves();
    frames(15);
    EXPECT_FALSE(PC::GOTOMAIN);
    EXPECT_TRUE(doc->mainInFront());
    EXPECT_TRUE(doc->mainMenu()->IS_SELECT_MENU());
    // The level is destroyed but still held by the document, so level() can be asked here.
    EXPECT_TRUE(doc->level()->destroyed());
    // The count was taken after the unheard win, so this one save is the menus' own.
    EXPECT_EQ(saves(), before + 1);
}

TEST_F(DocLevels, RestartLevelFromALevelOtherThanLevel58IsNotHeard) {
    playPosition(1);
    report(*doc->level(), AllEvents::RESTART_LEVEL);
    EXPECT_EQ(PC::ANDROID_BACK, BackKey::level);
    // Longer than the 15-frame fade, so a restart wrongly begun would have destroyed the level by
    // now.
    frames(20);
    EXPECT_FALSE(doc->level()->destroyed());
}

TEST_F(DocLevels, LevelPackAndVideoRoomComeAndGo) {
    report(*doc->mainMenu(), AllEvents::GO_TO_LEVEL_PACK);
    ASSERT_NE(doc->levelPack(), nullptr);
    EXPECT_EQ(PC::ANDROID_BACK, BackKey::levelPack);
    EXPECT_EQ(PC::MEZ_PEREHOD, 2);
    report(*doc->levelPack(), AllEvents::GO_TO_GNARLCINEMA);
    EXPECT_EQ(doc->levelPack(), nullptr);
    ASSERT_NE(doc->cinema(), nullptr);
    EXPECT_EQ(PC::ANDROID_BACK, BackKey::cinema);
    EXPECT_EQ(PC::CURRENT_LEVEL, 1);
    // Left in hint mode, back to the pack it came from.
    report(*doc->cinema(), AllEvents::GO_TO_MENU);
    EXPECT_EQ(doc->cinema(), nullptr);
    ASSERT_NE(doc->levelPack(), nullptr);
    report(*doc->levelPack(), AllEvents::GO_TO_GNARLCINEMA);
    // With 1 the video room returns to the menus and not to the pack. Leaving sets it back to 0,
    // so the next visit starts in hint mode.
    PC::SOST_GNARLCINEMA = 1;
    report(*doc->cinema(), AllEvents::GO_TO_MENU);
    EXPECT_TRUE(doc->mainInFront());
    EXPECT_EQ(PC::SOST_GNARLCINEMA, 0);
}

TEST_F(DocLevels, SiblingTitlesOverlayAddsAndTakesBackOneHundred) {
    PC::ANDROID_BACK = BackKey::select;
    report(*doc->mainMenu(), AllEvents::GOTOCOMICS);
    ASSERT_NE(doc->universe(), nullptr);
    EXPECT_EQ(PC::ANDROID_BACK, 101);
    game::ZRV_Universe* open = doc->universe();
    // A second overlay would add another hundred and give 201, and closing one would then not
    // bring back the select code, 1.
    report(*doc->mainMenu(), AllEvents::GOTOCOMICS);  // one at a time
    EXPECT_EQ(doc->universe(), open);
    EXPECT_EQ(PC::ANDROID_BACK, 101);
    report(*doc->universe(), AllEvents::SMENA_GRAFIKI);
    EXPECT_EQ(doc->universe(), nullptr);
    EXPECT_EQ(PC::ANDROID_BACK, BackKey::select);
}

// ------------------------------------------------------------------ back key

TEST_F(DocLevels, BackKeyActsByTheCode) {
    // 0: the system's.
    PC::ANDROID_BACK = BackKey::system;
    EXPECT_TRUE(backLeftToSystem());
    // -1 and codes that name nothing: swallowed, nothing changes.
    for (int32_t code : {-1, 4, 11, 99}) {
        PC::ANDROID_BACK = code;
        EXPECT_FALSE(backLeftToSystem()) << code;
        EXPECT_EQ(PC::ANDROID_BACK, code);
    }
    // 2 and 3: the main face's panels close as their own buttons close them.
    frames(10);
    std::vector<rt::Clip*> faces;
    for (const auto& c : doc->camera().children())
        if (rt::Clip* clip = c->asClip(); clip && clip->symbolName() == "menu_main") faces.push_back(clip);
    // The buttons are pressed on this clip, so exactly one main face must be on the first camera.
    ASSERT_EQ(faces.size(), 1u);
    struct Panel { const char* button; int32_t code; };
    for (Panel p : {Panel{"lang", 2}, Panel{"credits", 3}}) {
        pressAt(*faces[0]->child(p.button));
        ASSERT_EQ(PC::ANDROID_BACK, p.code) << p.button;
        EXPECT_FALSE(backLeftToSystem());
        // Closing a panel returns the code to 0, so a second back press on the main face goes to
        // the system.
        EXPECT_EQ(PC::ANDROID_BACK, 0) << p.button;
        frames(20);
    }
    // 1: the select face goes back to the main face.
    doc->mainMenu()->destroy();
    doc->mainMenu()->SELECT_LEVEL_MENU(1);
    frames(10);
    ASSERT_EQ(PC::ANDROID_BACK, BackKey::select);
    EXPECT_FALSE(backLeftToSystem());
    // The code is -1 from the press on, so a second press during the change of faces is swallowed;
    // ten frames later the main face is there.
    EXPECT_EQ(PC::ANDROID_BACK, -1);
    frames(10);
    EXPECT_FALSE(doc->mainMenu()->IS_SELECT_MENU());
    // Above 100: the overlay goes at once and the code beneath comes back.
    PC::ANDROID_BACK = BackKey::select;
    report(*doc->mainMenu(), AllEvents::GOTOCOMICS);
    EXPECT_FALSE(backLeftToSystem());
    EXPECT_EQ(doc->universe(), nullptr);
    EXPECT_EQ(PC::ANDROID_BACK, BackKey::select);
    // 20 and 12: the level pack's and the video room's return.
    report(*doc->mainMenu(), AllEvents::GO_TO_LEVEL_PACK);
    EXPECT_FALSE(backLeftToSystem());
    EXPECT_EQ(PC::ANDROID_BACK, -1);
    // The pack still exists after its own back press, as its return is not immediate, so it can
    // send this request.
    report(*doc->levelPack(), AllEvents::GO_TO_GNARLCINEMA);
    EXPECT_FALSE(backLeftToSystem());
    EXPECT_EQ(PC::ANDROID_BACK, -1);
}

TEST_F(DocLevels, BackKeyInALevelLeavesForTheMenusWithTheClick) {
    PC::OPENED_LEVELS = 34;
    PC::KEYS_SUMMA = 10;
    playPosition(4);
    // Starting the level may have made sounds of its own; with the records cleared, a click found
    // below belongs to the back key.
    runtime->sound.clearRecords();
    EXPECT_FALSE(backLeftToSystem());
    EXPECT_TRUE(PC::GOTOMAIN);
    EXPECT_EQ(PC::ANDROID_BACK, BackKey::swallow);
    bool click = false;
    for (const auto& r : runtime->sound.records()) click = click || r.sound == "menu_click";
    EXPECT_TRUE(click);
    frames(15);
    EXPECT_TRUE(doc->mainInFront());
}

TEST_F(DocLevels, LeavingTheBonusPositionsForTheMenusGoesBackToPositionOne) {
    // Position 34 has no level in this build; the rule is the document's: ask through a panel.
    playPosition(1);
    report(*doc->level(), AllEvents::WIN);
    PC::CURRENT_LEVEL = 34;
    report(*doc->promezMenu(), AllEvents::GO_TO_MENU);
    // The reset comes with the request, before the fade has run, so no frames are needed here.
    EXPECT_EQ(PC::CURRENT_LEVEL, 1);
}

// ------------------------------------------------------------------ yes/no dialog

TEST_F(DocLevels, YesClearsTheProgressKeepsKeysAndSaves) {
    // The progress set here must differ from the cleared values 1, 1 and 0, or the checks after
    // the yes would pass without anything being cleared.
    PC::OPENED_LEVELS = 9;
    PC::PATCH_OPEN_LEVELS = 4;
    PC::HI_SCORES[2] = 5000;
    PC::REAL_CHANGE_SUM();
    PC::TAKE_KEY(2);
    report(*doc->mainMenu(), AllEvents::CLEAR);
    ASSERT_NE(doc->dialog(), nullptr);
    // The inner clip's frame selects the question: 6 asks about clearing the progress, 7 about a
    // new game after the end.
    EXPECT_EQ(doc->dialog()->clip("between_fly")->currentFrame(), 6);
    EXPECT_EQ(PC::ANDROID_BACK, BackKey::dialog);
    rt::Clip* first = doc->dialog();
    report(*doc->mainMenu(), AllEvents::CLEAR);  // a second one is refused
    EXPECT_EQ(doc->dialog(), first);

    const size_t before = saves();
    pressAt(*doc->dialog()->child("between_fly.but_yes2"));
    // The progress is cleared and saved at the press itself, while the dialog is still on screen.
    // Ending the run during its closing frames would not bring the progress back.
    EXPECT_EQ(PC::OPENED_LEVELS, 1);
    EXPECT_EQ(PC::PATCH_OPEN_LEVELS, 1);
    EXPECT_EQ(PC::SUM_SCORES, 0);
    // The key taken above survives: keys are not part of what the yes clears.
    EXPECT_EQ(PC::KEYS_SUMMA, 1);
    EXPECT_EQ(saves(), before + 1);
    EXPECT_EQ(PC::ANDROID_BACK, BackKey::swallow);
    // The dialog closes over ten frames, during which the back key is swallowed; it is still there
    // after nine and gone after the tenth.
    frames(9);
    EXPECT_NE(doc->dialog(), nullptr);
    frames(1);
    EXPECT_EQ(doc->dialog(), nullptr);
    EXPECT_EQ(PC::ANDROID_BACK, BackKey::select);
}

TEST_F(DocLevels, NoByTheBackKeyClosesTheDialogOverThePanel) {
    playPosition(1);
    report(*doc->level(), AllEvents::WIN);
    report(*doc->promezMenu(), AllEvents::START_NEW_AFTER_END);
    ASSERT_NE(doc->dialog(), nullptr);
    EXPECT_EQ(doc->dialog()->clip("between_fly")->currentFrame(), 7);
    EXPECT_FALSE(backLeftToSystem());
    EXPECT_EQ(PC::ANDROID_BACK, BackKey::swallow);
    // Frame 17 begins the closing part. Ten frames from there run through frame 26, so the clip
    // needs at least 26.
    EXPECT_EQ(doc->dialog()->currentFrame(), 17);
    frames(10);
    EXPECT_EQ(doc->dialog(), nullptr);
    EXPECT_EQ(PC::ANDROID_BACK, BackKey::level);
    // The win had opened position 2, and the no leaves it open.
    EXPECT_EQ(PC::OPENED_LEVELS, 2);
}

TEST_F(DocLevels, YesToANewGameClosesTheLevelAndStartsPositionOne) {
    PC::OPENED_LEVELS = 3;
    playPosition(2);
    report(*doc->level(), AllEvents::WIN);
    report(*doc->promezMenu(), AllEvents::START_NEW_AFTER_END);
    pressAt(*doc->dialog()->child("between_fly.but_yes2"));
    EXPECT_EQ(PC::OPENED_LEVELS, 1);
    frames(10);
    EXPECT_EQ(doc->dialog(), nullptr);
    EXPECT_EQ(PC::CURRENT_LEVEL, 1);
    EXPECT_EQ(PC::ANDROID_BACK, BackKey::swallow);
    // Two waits follow the yes, ten frames for the dialog and then fifteen for the closing fade,
    // so the new level stands 25 frames after the press.
    frames(15);
    ASSERT_NE(doc->level(), nullptr);
    EXPECT_EQ(doc->level()->className(), "Level61");
}

// ------------------------------------------------------------------ leaderboard routing

TEST_F(DocLevels, ScoreRequestsWithoutConsentMakeNoAdapter) {
    report(*doc->mainMenu(), AllEvents::VIEW_SCORE);
    report(*doc->mainMenu(), AllEvents::SUBMIT_SCORE);
    // No consent was given in this set-up, so both requests end without an adapter being made for
    // them.
    EXPECT_EQ(doc->allScores(), nullptr);
}

class DocScores : public DocTest {
protected:
    // Stops on the very frame that opens the menus. The sign-in poll runs from the next frame, and
    // the first test below counts the save it causes, so a further frame here would use that save
    // up.
    void SetUp() override {
        start("android", Kit::Desktop);
        frames(100);
        ASSERT_TRUE(game::AllReklama::STATUS_FOR_ALL_LIBRARIES);
        ASSERT_NE(doc->allScores(), nullptr);
    }
    // True while either animation handler is registered for this document, so a false result means
    // that both were removed.
    bool listening() const {
        return doc->allScores()->hasListener(AllEvents::START_FAIL_ANIMATION, doc.get(), "FAIL_ANIMATION") ||
               doc->allScores()->hasListener(AllEvents::START_SUCCESS_ANIMATION, doc.get(), "SUCCESS_ANIMATION");
    }
};

TEST_F(DocScores, FirstLaunchSignInEndsInASave) {
    // Consent came during the splash, so the adapter is there; the sign-in is asked for once
    // the main screen has opened (the poll runs from the next frame). Without a games service
    // the adapter ends the attempt within the request, and the record is saved with the sign-in
    // still wanted for a launch that has the service.
    EXPECT_TRUE(PC::GOOGLE_START_GAME_POKAZ);
    const size_t before = saves();
    // This single frame lets the poll ask for the sign-in, and the attempt ends within it, giving
    // the one extra save.
    frames(1);
    EXPECT_TRUE(PC::GOOGLE_START_GAME_POKAZ);
    EXPECT_EQ(saves(), before + 1);
    EXPECT_EQ(savedInfo().at(67), rt::json::Value(true));
}

TEST_F(DocScores, AnAnswerForAScreenInFrontEndsTheListening) {
    // The panel takes the answer.
    playPosition(1);
    report(*doc->level(), AllEvents::WIN);
    report(*doc->promezMenu(), AllEvents::SUBMIT_SCORE);
    // Set for a submitted score and clear for a view request, as the next test shows.
    EXPECT_TRUE(doc->allScores()->IS_SUBMIT);
    EXPECT_FALSE(listening());
}

TEST_F(DocScores, AnAnswerWithNoScoreScreenInFrontLeavesTheHandlers) {
    // The main face has no score buttons: the answer finds nobody and waits for the next one.
    ASSERT_FALSE(doc->mainMenu()->IS_SELECT_MENU());
    report(*doc->mainMenu(), AllEvents::VIEW_SCORE);
    EXPECT_FALSE(doc->allScores()->IS_SUBMIT);
    // The handlers stay registered because nobody in front took the answer.
    EXPECT_TRUE(listening());
}

}  // namespace
}  // namespace doctest

namespace doctest {
namespace {

// Needs no document: it checks the assets for the symbols, frames and child names the document
// looks up, so a renamed or shortened clip is caught here first.
TEST(DocCatalogue, HoldsWhatTheDocumentObjectAddresses) {
    rt::RuntimeOptions o;
    o.assets = fs::path(GNARL_SOURCE_DIR) / "assets";
    rt::Runtime r(o);
    const rt::SymbolDef* splash = r.catalogue.symbol("splash_android");
    ASSERT_NE(splash, nullptr);
    const rt::SymbolDef* nag = r.catalogue.symbol("nag_screen");
    ASSERT_NE(nag, nullptr);
    // Opening from frame 2, closing from frame 17 over 10 frames.
    EXPECT_GE(nag->frames, 26);
    rt::ClipPtr dialog = r.catalogue.make("nag_screen");
    rt::Clip* fly = dialog->clip("between_fly");
    ASSERT_NE(fly, nullptr);
    EXPECT_GE(fly->totalFrames(), 7);
    for (int32_t frame : {6, 7}) {
        // The children depend on the frame shown, so each question's frame is shown before its two
        // buttons are looked up.
        fly->showFrame(frame);
        EXPECT_NE(fly->child("but_yes2"), nullptr) << frame;
        EXPECT_NE(fly->child("but_no"), nullptr) << frame;
    }
    // The dialog covers the stage, so nothing beneath takes a press while it is open.
    EXPECT_GE(dialog->stageBounds().width, rt::Stage::kWidth);
    EXPECT_GE(dialog->stageBounds().height, rt::Stage::kHeight);
}

}  // namespace
}  // namespace doctest
