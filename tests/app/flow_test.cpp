// The menus and the flow played through the scenario driver, where the trace alone cannot show
// the fault: addresses opened (the trace masks their queries), a record moved aside, every
// localised clip of every screen, and the back key over the sibling-titles overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/PhisicConstants.hpp"
#include "game/Settings.hpp"
#include "game/game55_Final.hpp"
#include "tests/app/app_fixture.hpp"

namespace {

namespace fs = std::filesystem;
namespace settings = game::settings;
using apptest::DriverWorld;
using app::Status;

// Runs scenario lines on the world's driver; the game carries on between calls.
void play(DriverWorld& w, const std::string& lines) {
    ASSERT_EQ(w.run(lines), Status::Ok) << w.err.str();
}

const std::string kToSelect =
    "wait save ZRV7_101 max 110\n"
    "frames 10\n"
    "tap menu_main.selectlevel\n"
    "frames 21\n";

TEST(Flow, DeactivationStopsTheFrameItArrivesIn) {
    DriverWorld w;
    play(w, "boot platform=ios\nframes 10\ntap menu_main.startgame\nwait event MainMenu VyborUrovnia max 20\n"
            "frames 3\nexpect state LEVEL_TIME 3\n"
            "deactivate\nframes 1\nexpect state LEVEL_TIME 3\nframes 40\nexpect state LEVEL_TIME 3\n"
            "activate\nframes 1\nexpect state LEVEL_TIME 4\n");
    rt::Runtime& r = w.driver->runtime();
    play(w, "deactivate\nframes 1\n");
    EXPECT_EQ(r.stage.frameRate(), 0);
    EXPECT_EQ(r.sound.globalTransform().volume, 0);
    play(w, "activate\nframes 1\n");
    EXPECT_EQ(r.stage.frameRate(), 50);
    EXPECT_EQ(r.sound.globalTransform().volume, 1);
}

// The publisher's logo stands on Android only; elsewhere the menus open at once.
TEST(Flow, LogoOnlyOnAndroid) {
    for (const char* platform : {"android", "ios", "none"}) {
        DriverWorld w;
        play(w, std::string("boot platform=") + platform + "\n");
        const bool android = std::string(platform) == "android";
        ASSERT_NE(w.driver->game(), nullptr);
        EXPECT_EQ(w.driver->game()->splash() != nullptr, android) << platform;
        EXPECT_EQ(w.driver->game()->mainMenu() == nullptr, android) << platform;
    }
}

TEST(Flow, OverlayOpenedDuringTheSelectFadeIsClosedByTheBackKey) {
    DriverWorld w;
    // Pressed while the select screen still fades in (code -1): the code is 99, then the screen
    // writes its own code 1 under the overlay.
    play(w, "boot platform=android\nwait save ZRV7_101 max 110\nframes 10\ntap menu_main.selectlevel\nframes 12\n"
            "tap menu_selectlevel.zrvuests\nexpect state ANDROID_BACK 99\nframes 25\n");
    // The back key closes the overlay, not the screen beneath it.
    play(w, "back\nexpect state ANDROID_BACK 1\nframes 5\nexpect frame menu_selectlevel.sound2 1\n"
            "back\nframes 21\nexpect frame menu_main.startgame 1\nexpect state ANDROID_BACK 0\n");
    // Closed by its own button, the same.
    play(w, "tap menu_main.selectlevel\nframes 12\ntap menu_selectlevel.zrvuests\nframes 25\n"
            "tap zrv_universe.returnmain\nwait event ZRV_Universe SmenaGrafiki max 30\nexpect state ANDROID_BACK 1\n");
}

struct StoreCase {
    const char* button;
    settings::StoreLink link;
};

// The overlay's fifteen buttons and the titles they stand for.
const StoreCase kOverlayButtons[] = {
    {"but_zrvs", settings::storeBrisk},       {"but_zrvu", settings::storePimlow},
    {"but_zrvc", settings::storeElder},       {"but_zrvje", settings::storeJestreel},
    {"but_zrvpq1", settings::storePixquip},   {"but_zrvpq2", settings::storePixquip2},
    {"but_zrvbl", settings::storeBoxlark},    {"but_zrvwj", settings::storeWebjape},
    {"but_zrvgl1", settings::storeGloam},     {"but_zrvgl2", settings::storeGloam2},
    {"but_zrvdw", settings::storeDimwick},    {"but_zrvgr1", settings::storeGoofrun},
    {"but_zrvwm", settings::storeWestmark},   {"but_zrvcj", settings::storeCrownjest},
    {"but_zrvwm2", settings::storeWestmark2},
};

// The main screen's four links.
const StoreCase kMainButtons[] = {
    {"but_zrvs", settings::storeBrisk},
    {"but_zrv\u0441", settings::storeElder},
    {"but_zrvdw", settings::storeDimwick},
    {"but_zrvgr", settings::storeGoofrun},
};

class StoreLinks : public testing::TestWithParam<const char*> {};

TEST_P(StoreLinks, OpenEachTitleAtThePlatformsAddress) {
    const std::string platform = GetParam();
    const bool ios = platform == "ios";
    DriverWorld w;
    std::string lines = "boot platform=" + platform + " date=2026-10-01\n" +
                        (ios ? std::string("frames 10\n") : std::string("wait save ZRV7_101 max 110\nframes 10\n"));
    for (const StoreCase& c : kMainButtons) lines += std::string("tap menu_main.mgpanel.") + c.button + "\n";
    lines += "tap menu_main.selectlevel\nframes 21\ntap menu_selectlevel.zrvuests\nframes 20\n";
    for (const StoreCase& c : kOverlayButtons) lines += std::string("tap zrv_universe.zrv_all.") + c.button + "\n";
    play(w, lines);

    std::vector<std::string> expected;
    for (const StoreCase& c : kMainButtons) expected.emplace_back(ios ? c.link.ios : c.link.android);
    for (const StoreCase& c : kOverlayButtons) {
        const std::string_view a = ios ? c.link.ios : c.link.android;
        if (!a.empty()) expected.emplace_back(a);  // a title without a page opens nothing
    }
    EXPECT_EQ(w.driver->runtime().opener.opened(), expected);
}

INSTANTIATE_TEST_SUITE_P(Platforms, StoreLinks, testing::Values("android", "ios"));

TEST(Flow, UnreadableRecordIsMovedAsideAndTheGameStartsFresh) {
    DriverWorld w;
    const fs::path store = w.data.path() / "store";
    fs::create_directories(store);
    std::ofstream(store / "ZRV7_101.json", std::ios::binary) << "{\"info\": [33, 5, fal";
    play(w, "boot platform=ios\nexpect state OPENED_LEVELS 1\nexpect saved ZRV7_101 info[0] 1\n");
    std::vector<std::string> aside;
    for (const auto& e : fs::directory_iterator(store))
        if (e.path().filename().string().rfind("ZRV7_101.corrupt-", 0) == 0) aside.push_back(e.path().string());
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream in(aside[0], std::ios::binary);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "{\"info\": [33, 5, fal");
}

size_t linesWith(DriverWorld& w, const std::string& part) {
    size_t n = 0;
    for (const auto& l : w.driver->runtime().trace.lines()) n += l.find(part) != std::string::npos;
    return n;
}

// Android: the first launch asks for the games-service sign-in once the menus are open; a launch
// on a saved record does not. On platform none the kit is never called.
TEST(Flow, FirstLaunchSignInOnlyOnceAndNoKitOnNone) {
    DriverWorld w;
    play(w, "boot platform=android\nwait save ZRV7_101 max 110\nframes 20\n");
    EXPECT_EQ(linesWith(w, "event ALLScores BezPromez"), 1u);
    play(w, "boot platform=android\nwait save ZRV7_101 max 110\nframes 200\n");
    EXPECT_EQ(linesWith(w, "BezPromez"), 0u);
    EXPECT_EQ(linesWith(w, " save ZRV7_101"), 1u);
    play(w, "boot platform=none\nframes 10\ntap menu_main.credits\nframes 15\n"
            "tap menu_main.credpanel.cred.privacypolicy\ntap @20,700\nframes 15\ntap menu_main.startgame\n"
            "wait event MainMenu VyborUrovnia max 20\ntap lvl61.z_arrow\nwait event Level61 Win max 200\n");
    EXPECT_EQ(linesWith(w, "native "), 0u);
    EXPECT_EQ(linesWith(w, "status "), 0u);
}

// `hint` and `sound` reach the overlay of a level that the game built from its menus.
TEST(Flow, HintAndSoundInALevelStartedFromTheMenus) {
    DriverWorld w;
    play(w, "boot platform=ios\nframes 10\ntap menu_main.startgame\nwait event MainMenu VyborUrovnia max 20\n"
            "hint\nexpect trace input hint\nexpect trace input tap menu_game.hint\nexpect trace event NadpisiNaUrovne StartHint\n"
            "expect state HINTS_BOO true\nexpect frame lvl61.hint 2\n"
            "hint\nexpect trace input hint refused\n"
            "sound\nexpect state SOUND false\nexpect frame menu_game.sound 2\nsound\nexpect state SOUND true\n");
    // Between levels the overlay's sound button stays beside the panel.
    play(w, "tap lvl61.z_arrow\nwait event Level61 Win max 200\nsound\nexpect state SOUND false\n");
}

// Paths of the localised clips on the stage that do not show the language's frame.
void offLanguage(const rt::Catalogue& cat, rt::DisplayObject& o, const std::string& path, int32_t frame,
                 std::vector<std::string>& out) {
    if (rt::Clip* c = o.asClip()) {
        if (const rt::SymbolDef* s = cat.symbol(c->symbolName())) {
            auto it = s->actions.find(1);
            const bool localised =
                it != s->actions.end() && std::find(it->second.begin(), it->second.end(), "localise") != it->second.end();
            if (localised && c->currentFrame() != frame)
                out.push_back(path + " shows " + std::to_string(c->currentFrame()));
        }
    }
    if (rt::Container* k = o.asContainer())
        for (const auto& child : k->children())
            offLanguage(cat, *child, path + "." + (child->name().empty() ? std::string("<unnamed>") : child->name()),
                        frame, out);
}


std::vector<std::string> offLanguage(DriverWorld& w) {
    std::vector<std::string> out;
    rt::Runtime& r = w.driver->runtime();
    offLanguage(r.catalogue, r.stage.root(), "root", game::PhisicConstants::LANGUAGE_GAME + 1, out);
    return out;
}

// System language codes in the order of the language index.
const char* const kCodes[16] = {"en", "nl", "fr", "de", "es", "pt", "it", "sv",
                                "id", "pl", "tr", "ru", "ja", "ko", "zh-CN", "zh-TW"};

class Language : public testing::TestWithParam<int32_t> {};

// Every screen built in a language shows each of its localised clips on that language's frame.
TEST_P(Language, EveryScreenShowsItsLocalisedClipsInIt) {
    const int32_t index = GetParam();
    const std::string code = kCodes[static_cast<size_t>(index)];
    DriverWorld w;
    auto at = [&](const char* where, const std::string& lines) {
        play(w, lines);
        EXPECT_EQ(offLanguage(w), std::vector<std::string>{}) << code << ", " << where;
    };
    at("main", "boot platform=android date=2026-10-01 lang=" + code + "\nexpect state LANGUAGE_GAME " +
                   std::to_string(index) + "\nwait save ZRV7_101 max 110\nframes 10\n");
    at("select", "tap menu_main.selectlevel\nframes 21\n");
    at("overlay", "tap menu_selectlevel.zrvuests\nframes 20\n");
    at("pack", "back\ntap menu_selectlevel.newlevelpack\nframes 21\n");
    at("video room", "tap menu_selectlevel_lp.gnarlcinema\nframes 21\n");
    at("level", "tap gnarlcinema.returnmain\nframes 21\ntap menu_selectlevel_lp.returnmain\nframes 21\n"
                "tap levels1.lev1\nwait event MainMenu VyborUrovnia max 20\n");
    at("between levels", "tap lvl61.z_arrow\nwait event Level61 Win max 200\n");
    at("run complete", "");
}

// A language chosen on the main screen: the face's clips change at once, and the next launch
// builds every screen in it.
TEST_P(Language, ChosenOnTheMainScreenAndRestored) {
    const int32_t index = GetParam();
    const std::string n = std::to_string(index + 1);
    DriverWorld w;
    play(w, "boot platform=ios lang=" + std::string(index == 0 ? "de" : "en") + "\nframes 10\ntap menu_main.lang\nframes 13\n" +
                "tap menu_main.langpanel.lang_table.lang" + n + "\nexpect saved ZRV7_101 info[64] " +
                std::to_string(index) + "\nexpect frame menu_main.title_mm " + n + "\nexpect frame menu_main.lang " + n +
                "\nframes 15\ntap menu_main.selectlevel\nframes 21\n");
    EXPECT_EQ(offLanguage(w), std::vector<std::string>{}) << "select";
    play(w, "boot platform=ios lang=fr\nexpect state LANGUAGE_GAME " + std::to_string(index) + "\n");
    EXPECT_EQ(offLanguage(w), std::vector<std::string>{}) << "main after the restart";
}

INSTANTIATE_TEST_SUITE_P(All16, Language, testing::Range(0, 16));

}  // namespace
