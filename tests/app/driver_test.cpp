// The scenario driver in-process: refused lines, failed expectations, pointer commands through
// hit testing, the expectations and boot.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

#include "app/cli.hpp"
#include "extensions/brindlex_desktop.hpp"
#include "extensions/brindlex_fake.hpp"
#include "game/PhisicConstants.hpp"
#include "game/game55_Final.hpp"
#include "tests/app/app_fixture.hpp"

namespace {

using apptest::DriverWorld;
using apptest::TempDir;
using app::Status;

// One scenario text and a fragment that the error output must contain. The tables of refused and
// unknown lines put a single command in `line`; the test of message wording puts a whole scenario
// there.
struct BadLine {
    const char* line;
    const char* says;
};

// GoogleTest finds this overload through the argument's namespace and shows the scenario line in
// its reports; without it a parameter would appear as raw bytes.
void PrintTo(const BadLine& b, std::ostream* os) { *os << '"' << b.line << '"'; }

// A test name from a scenario text: its letters and digits, then its index.
template <class T>
std::string nameFrom(const char* text, const testing::TestParamInfo<T>& info) {
    // GoogleTest accepts only letters, digits and underscores in a parameter name and wants each
    // name once. Other characters become underscores, and the index keeps texts apart that look
    // alike after that or after the cut at 40: "frames 0" at index 2 becomes "frames_0_2". The
    // cast matters because isalnum is undefined for negative char values.
    std::string out;
    for (const char* c = text; *c && out.size() < 40; ++c) out += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return out + "_" + std::to_string(info.index);
}

std::string lineName(const testing::TestParamInfo<BadLine>& info) { return nameFrom(info.param.line, info); }

// Lines refused before anything runs; each sits on line 3 (a comment and a blank line before it).
const BadLine kRefusedLines[] = {
    {"fly away", "unknown command 'fly'"},
    {"frames", "frames: expected a number of frames"},
    {"frames 0", "must be a positive whole number, got '0'"},
    {"frames -3", "must be a positive whole number, got '-3'"},
    {"frames 2.5", "must be a positive whole number, got '2.5'"},
    {"frames ten", "must be a positive whole number, got 'ten'"},
    {"frames 5 6", "unexpected '6'"},
    {"tap", "tap: expected a display object"},
    {"press @12", "a point @x,y, got '@12'"},
    {"level", "expected a play position"},
    {"level 42", "play position must be 1..41, got '42'"},
    {"drag lvl61.z_p1", "a place to drag to"},
    {"drag lvl61.z_p1 @1,1 frames x", "frame count must be a whole number"},
    {"wait", "wait: expected a trace pattern"},
    {"wait (unclosed", "a valid pattern"},
    {"wait event max 0", "frame limit must be a positive whole number"},
    {"back now", "back now: unexpected 'now'"},
    {"boot colour=red", "unknown boot option 'colour'"},
    {"boot platform=windows", "platform must be android, ios or none"},
    {"boot date=2026-02-30", "date must be YYYY-MM-DD"},
    {"boot screen=0x10", "screen must be WxH"},
    {"boot lang=en lang=de", "option lang given twice"},
    {"expect", "expect: expected frame, text, saved, state, trace or report"},
    {"expect colour lvl61 red", "unknown kind 'colour'"},
    {"expect frame lvl61.her", "frame must be a positive whole number"},
    {"expect frame lvl61.her 0", "frame must be a positive whole number, got '0'"},
    {"expect text lvl61.level unquoted", "expected a quoted text"},
    {"expect text lvl61.level \"open", "expected a closing quote"},
    {"expect saved ZRV7_101 info", "expected RECORD KEY JSON"},
    {"expect saved ZRV7_101 info {bad", "not JSON"},
    {"expect state SOUND", "expected FIELD VALUE"},
    {"expect state SOUND yes", "must be JSON"},
    {"expect trace", "expected a trace pattern"},
    {"expect report", "expected a report type"},
    {"expect report Win after 3", "expected 'at N'"},
};

class RefusedLine : public testing::TestWithParam<BadLine> {};

TEST_P(RefusedLine, NamesFileAndLineAndRunsNothing) {
    DriverWorld w;
    std::string text = std::string("# a scenario\n\n") + GetParam().line + "\nlevel 1\n";
    // "level 2" goes in front, so the refused line becomes the fourth: the level, the comment, the
    // blank line, then the bad command. Valid levels stand on both sides of it, so an empty list
    // of plays shows that not even the commands before the bad one were carried out.
    EXPECT_EQ(w.run("level 2\n" + text, "bad.gnarl"), Status::Refused);
    EXPECT_NE(w.err.str().find("bad.gnarl:4: "), std::string::npos) << w.err.str();
    EXPECT_NE(w.err.str().find(GetParam().says), std::string::npos) << w.err.str();
    // The whole file is refused before its first command runs.
    EXPECT_TRUE(w.driver->plays().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedLine, testing::ValuesIn(kRefusedLines), lineName);

// Lines refused when they run, because what they name is not there.
const BadLine kUnknownNames[] = {
    {"tap lvl99.z_arrow", "unknown symbol or object 'lvl99'"},
    {"tap lvl61.z_nothere", "lvl61 has no child 'z_nothere' (its children: bg, pupirki"},
    {"press lvl61.pupirki.pup1.deeper", "lvl61.pupirki.pup1 has no child 'deeper'"},
    {"drag lvl61.z_p1 to lvl61.nowhere", "lvl61 has no child 'nowhere'"},
    {"tap lvl42.z_unitaz", "no clip of symbol 'lvl42' is on the stage"},
    {"expect frame lvl61.missing 1", "lvl61 has no child 'missing'"},
    {"expect frame lvl61.bg 1", "lvl61.bg is not a clip"},
    {"expect text lvl61.her \"x\"", "lvl61.her is not a text field"},
    {"expect text root.nothing \"x\"", "root has no child 'nothing'"},
    {"expect state NO_SUCH_FIELD 1", "unknown game-state field 'NO_SUCH_FIELD'"},
    {"expect state KEYS_ARRAY[10] 0", "KEYS_ARRAY has 10 entries, index 10 is beyond them"},
    {"expect state SOUND[0] 0", "SOUND is not an array"},
    {"expect state level.colour 1", "unknown level field 'colour'"},
    {"expect saved ../up key 1", "'../up' is not a record name"},
    {"tree lvl61.nope", "lvl61 has no child 'nope'"},
};

class UnknownName : public testing::TestWithParam<BadLine> {};

TEST_P(UnknownName, IsRefusedAtItsLine) {
    DriverWorld w;
    EXPECT_EQ(w.run(std::string("level 1\n") + GetParam().line + "\nframes 1\n", "names.gnarl"), Status::Refused);
    EXPECT_NE(w.err.str().find("names.gnarl:2: " + std::string(GetParam().line) + ": " + GetParam().says),
              std::string::npos)
        << w.err.str();
}

INSTANTIATE_TEST_SUITE_P(Table, UnknownName, testing::ValuesIn(kUnknownNames), lineName);

TEST(Driver, CommandsThatNeedALevelAreRefusedWithoutOne) {
    for (const char* line : {"hint", "sound", "expect report Win", "expect state level.SOST 0"}) {
        DriverWorld w;
        EXPECT_EQ(w.run(std::string("boot\n") + line + "\n"), Status::Refused) << line;
        EXPECT_NE(w.err.str().find("test.gnarl:2: "), std::string::npos) << w.err.str();
    }
}

// A scenario whose commands are all valid but whose claim does not hold. `line` counts from 1 and
// names the command that fails, `says` is a part of its message.
struct FailedCase {
    const char* scenario;
    int line;
    const char* says;
};

void PrintTo(const FailedCase& f, std::ostream* os) { *os << '"' << f.scenario << '"'; }

// The frame numbers follow from how the levels run: a tap on the arrow wins at frame 155, so a
// claim of 150 must report 155 as seen. In the row that expects the tap after the sound, the tap's
// trace line stands before the sound's, and the search does not go back to it. A change in the
// timing of a level or in the order of its trace lines shows up here.
const FailedCase kFailures[] = {
    {"level 1\nframes 2\nexpect frame lvl61.her 3\n", 3, "expect frame lvl61.her 3: expected frame 3, saw frame 1"},
    {"level 1\nwait event Level61 Win max 10\n", 2, "no trace line matched /event Level61 Win/ within 10 frames"},
    {"level 1\nframes 5\nexpect report Win\n", 3, "expected report Win, saw no reports (level frame 5)"},
    {"level 1\ntap lvl61.z_arrow\nwait Win\nexpect report Win at 150\n", 4, "expected report Win at 150, saw Win at 155"},
    {"level 1\nexpect state CURRENT_LEVEL 2\n", 2, "expected CURRENT_LEVEL = 2, saw 1"},
    {"level 1\nexpect state level.SOST 4\n", 2, "expected level.SOST = 4, saw 0"},
    {"level 1\nexpect trace event .* Win\n", 2, "expected a trace line matching /event .* Win/"},
    {"expect saved ZRV7_101 info 1\n", 1, "expected record ZRV7_101 to be saved, saw no file"},
    // A fact matches once; expectations in a row follow the order of the facts.
    {"level 1\ntap lvl61.z_arrow\nexpect trace s61_gnarlout\nexpect trace s61_gnarlout\n", 4,
     "saw 0 lines since the last expectation"},
    {"level 1\ntap lvl61.z_arrow\nexpect trace s61_gnarlout\nexpect trace input tap\n", 4,
     "expected a trace line matching /input tap/"},
    // Other expectations move the mark to the end of the trace.
    {"level 1\ntap lvl61.z_arrow\nexpect state SOUND true\nexpect trace input tap\n", 4,
     "expected a trace line matching /input tap/"},
};

class FailedExpectation : public testing::TestWithParam<FailedCase> {};

TEST_P(FailedExpectation, NamesLineWhatWasExpectedAndWhatWasSeen) {
    DriverWorld w;
    // Failed is the status of a command that was understood but whose claim proved wrong; Refused,
    // in the tables above, is that of a line that cannot be read or names something that is not
    // there.
    EXPECT_EQ(w.run(GetParam().scenario, "f.gnarl"), Status::Failed);
    EXPECT_NE(w.err.str().find("f.gnarl:" + std::to_string(GetParam().line) + ": "), std::string::npos) << w.err.str();
    EXPECT_NE(w.err.str().find(GetParam().says), std::string::npos) << w.err.str();
}

// The names are taken from the message, because most of these scenarios open with the same line
// and would give names that tell little.
INSTANTIATE_TEST_SUITE_P(Table, FailedExpectation, testing::ValuesIn(kFailures),
                         [](const testing::TestParamInfo<FailedCase>& info) { return nameFrom(info.param.says, info); });

TEST(Driver, StopsAtTheFirstFailure) {
    DriverWorld w;
    EXPECT_EQ(w.run("level 1\nexpect frame lvl61.her 3\nlevel 2\n"), Status::Failed);
    ASSERT_EQ(w.driver->plays().size(), 1u);
    EXPECT_EQ(w.driver->plays()[0].position, 1);
}

TEST(Driver, PlaysLevelsAndSumsThemUp) {
    DriverWorld w;
    // Positions and level names are different numbers: position 1 is Level61, position 2 is
    // Level42 and position 3 is Level64. The levels are played in the order 1, 3, 2. The second
    // wait gives no limit of its own, so the default one has to reach the loss at frame 135.
    const char* scenario = R"(# two levels
level 1
tap lvl61.z_arrow
wait event Level61 Win max 200
expect report Win at 155
expect state CURRENT_LEVEL 1
level 3
tap lvl64.z_straus
wait event Level64 Loose
level 2
frames 3
)";
    ASSERT_EQ(w.run(scenario), Status::Ok) << w.err.str();
    const auto& plays = w.driver->plays();
    // Plays are kept in the order they were started, not by position, so plays[2] is position 2.
    // It got three frames and no report, which leaves its result empty and makes it the one
    // unfinished level in the total.
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].result.value_or(""), "Win");
    EXPECT_EQ(plays[0].frame, 155);
    EXPECT_EQ(plays[1].result.value_or(""), "Loose");
    EXPECT_EQ(plays[1].frame, 135);
    EXPECT_FALSE(plays[2].result);
    std::string s = w.driver->summary();
    EXPECT_NE(s.find("position 1 (Level61): Win at frame 155"), std::string::npos) << s;
    EXPECT_NE(s.find("position 3 (Level64): Loose at frame 135"), std::string::npos) << s;
    EXPECT_NE(s.find("position 2 (Level42): unfinished"), std::string::npos) << s;
    EXPECT_NE(s.find("Total: 1 won, 1 lost, 1 unfinished"), std::string::npos) << s;
}

TEST(Driver, WaitFindsAFactAlreadyInTheTraceAndMovesOnFromIt) {
    DriverWorld w;
    // The press's sound is in the trace before the wait starts; the wait takes it without a frame.
    ASSERT_EQ(w.run("level 1\ntap lvl61.z_arrow\nwait sound play s61_gnarlout max 1\nexpect report Win at 0\n"),
              Status::Failed);
    // The last expectation is meant to fail, because its message tells the level's frame. Frame 0
    // shows that the wait used up none.
    EXPECT_NE(w.err.str().find("(level frame 0)"), std::string::npos) << w.err.str();
}

TEST(Driver, HintAndSoundButtonsReachTheLevel) {
    DriverWorld w;
    // The hint button sets the game's flag and also moves the level's hint clip to frame 2, so
    // both the state and the display are checked. The sound button switches SOUND, which starts as
    // true, to false.
    ASSERT_EQ(w.run("level 1\nhint\nexpect state HINTS_BOO true\nexpect frame lvl61.hint 2\nsound\nexpect state SOUND false\n"),
              Status::Ok)
        << w.err.str();
}

// A scene of our own for the pointer rules.
constexpr const char* kBoxCatalogue = R"({"symbols": {"box": {"children": [
  {"name": "bg", "shape": {"rect": [0, 0, 1024, 720]}},
  {"name": "button", "x": 100, "y": 100, "shape": {"rect": [0, 0, 100, 100]}},
  {"name": "cover", "x": 100, "y": 100, "shape": {"rect": [0, 0, 200, 200]}},
  {"name": "hiddenOne", "x": 500, "y": 100, "visible": false, "shape": {"rect": [0, 0, 50, 50]}},
  {"name": "piece", "x": 600, "y": 400, "shape": {"rect": [0, 0, 40, 40]}},
  {"name": "knob", "x": 700, "y": 100, "childrenPointer": false, "children": [
    {"name": "label", "shape": {"rect": [0, 0, 30, 30]}}]},
  {"name": "caption", "x": 10, "y": 10, "text": "hello \"you\"", "shape": {"rect": [0, 0, 30, 30]}}
]}}})";

// A driver over the box scene, with the box put straight on the stage and no level or boot
// involved. The listeners need the runtime, so they are added in the constructor body, after the
// base has built the driver.
struct BoxWorld : DriverWorld {
    // Writes the catalogue and returns its folder in one step, because the base constructor builds
    // the driver from that folder and the file has to be there by then.
    static std::filesystem::path assets(const TempDir& dir) {
        dir.write("box.json", kBoxCatalogue);
        return dir.path();
    }
    BoxWorld() : DriverWorld(assets(folder)) {
        rt::Runtime& r = driver->runtime();
        box = r.catalogue.make("box");
        box->setName("box");
        r.stage.root().addChild(box);
        rt::DisplayObject* piece = box->child("piece");
        // The piece drags itself: a press on it starts the stage's drag and a release ends it. The
        // drag command therefore works here only if its press and its release both reach the
        // piece.
        piece->addEventListener(rt::pointer::DOWN, this, "drag", [&r, piece](rt::Event&) { r.stage.startDrag(piece); });
        piece->addEventListener(rt::pointer::UP, this, "drop", [&r](rt::Event&) { r.stage.stopDrag(); });
        // Each of these four adds its name to `downs` when it receives a press, so the text gives
        // both the receivers and their order.
        for (const char* name : {"bg", "button", "cover", "knob"})
            box->child(name)->addEventListener(rt::pointer::DOWN, this, "log",
                                               [this, name](rt::Event&) { downs += std::string(name) + " "; });
    }
    // Static because the base class is constructed before ordinary members: a plain member would
    // be used by assets() before it existed. All BoxWorld objects share the folder and write the
    // same text into it.
    inline static TempDir folder;
    rt::ClipPtr box;
    std::string downs;
};

TEST(DriverPointer, PressesOnlyWhatAPressThereReaches) {
    BoxWorld w;
    // The button covers 100 to 200 both ways, so the press aims at its centre, 150,150. The cover
    // comes later in the child list, lies on top and reaches from 100 to 300, so it would take the
    // press. The command fails instead of pressing the cover, and `downs` stays empty.
    EXPECT_EQ(w.run("press box.button\n"), Status::Failed);
    EXPECT_NE(w.err.str().find("test.gnarl:1: press box.button: box.button at @150,150 is covered by box.cover"),
              std::string::npos)
        << w.err.str();
    EXPECT_EQ(w.downs, "");

    EXPECT_EQ(w.run("press box.hiddenOne\n"), Status::Failed);
    EXPECT_NE(w.err.str().find("box.hiddenOne is hidden"), std::string::npos) << w.err.str();

    // A button that keeps its children from the pointer takes a press aimed at a child.
    EXPECT_EQ(w.run("tap box.knob.label\npress box.cover\npress @5,5\n"), Status::Ok) << w.err.str();
    EXPECT_EQ(w.downs, "knob cover bg ");
    // The trace names the label, as the command did, although the knob received the press. The
    // line was written in the run before, so the trace carries over from one run to the next.
    EXPECT_EQ(w.run("expect trace input tap box.knob.label @715,115\n"), Status::Ok) << w.err.str();
}

TEST(DriverPointer, DragsAnObjectOverFramesToAPointOrAnObject) {
    BoxWorld w;
    // The piece moves by as much as the pointer does. From its centre at 620,420 to 700,500 is 80
    // each way, which takes its origin from 600,400 to 680,480.
    ASSERT_EQ(w.run("drag box.piece @700,500 frames 4\n"), Status::Ok) << w.err.str();
    rt::DisplayObject* piece = w.box->child("piece");
    // Grabbed at its centre (620,420): the offset is kept.
    EXPECT_DOUBLE_EQ(piece->x(), 680);
    EXPECT_DOUBLE_EQ(piece->y(), 480);
    // The drag took the four frames it was given, and the empty drag target shows that the release
    // arrived and the piece's listener ended the drag.
    EXPECT_EQ(w.driver->runtime().stage.frame(), 4u);
    EXPECT_EQ(w.driver->runtime().stage.dragTarget(), nullptr);

    // From the piece's centre (700,500) to the centre of the knob's label (715,115).
    ASSERT_EQ(w.run("drag box.piece to box.knob frames 0\n"), Status::Ok) << w.err.str();
    // The pointer goes 15 to the right and 385 up: 680+15 is 695 and 480-385 is 95. With 0 frames
    // the whole move happens at once, so the frame count stays at 4.
    EXPECT_DOUBLE_EQ(piece->x(), 695);
    EXPECT_DOUBLE_EQ(piece->y(), 95);
    EXPECT_EQ(w.driver->runtime().stage.frame(), 4u);
}

TEST(DriverPointer, ExpectsTextsAndFramesByPathFromTheRoot) {
    BoxWorld w;
    // The scenario text escapes the inner quotes with backslashes, and the failure message further
    // down writes them in the same way. A path may start at the root or at the name of a clip on
    // the stage.
    EXPECT_EQ(w.run("expect text box.caption \"hello \\\"you\\\"\"\nexpect frame root.box 1\n"), Status::Ok) << w.err.str();
    EXPECT_EQ(w.run("expect text box.caption \"bye\"\n"), Status::Failed);
    EXPECT_NE(w.err.str().find("expected text \"bye\", saw \"hello \\\"you\\\"\""), std::string::npos) << w.err.str();
}

TEST(Driver, ExpectsSavedRecordsFromTheirFile) {
    DriverWorld w;
    rt::StoreRecord* rec = w.driver->runtime().store->open("ZRV7_101");
    // The value is set in memory only. The expectation reads the record's file, so it fails until
    // flush has written it and passes directly afterwards.
    rec->data().set("vaucher", true);
    EXPECT_EQ(w.run("expect saved ZRV7_101 vaucher true\n"), Status::Failed) << "not flushed yet";
    ASSERT_TRUE(rec->flush());
    EXPECT_EQ(w.run("expect saved ZRV7_101 vaucher true\n"), Status::Ok) << w.err.str();
    EXPECT_EQ(w.run("expect saved ZRV7_101 vaucher false\n"), Status::Failed);
    EXPECT_NE(w.err.str().find("expected vaucher = false, saw true"), std::string::npos) << w.err.str();
    // A key absent from an existing file has its own message, "saw no key"; a record without a
    // file gives "saw no file", as in the table of failures.
    EXPECT_EQ(w.run("expect saved ZRV7_101 info [1]\n"), Status::Failed);
    EXPECT_NE(w.err.str().find("saw no key info"), std::string::npos) << w.err.str();
}

TEST(Driver, ExpectsGameStateFieldsWholeOrByEntry) {
    DriverWorld w;
    // The game state is static, so the test can write it directly and the driver reads the same
    // array. Index 3 is the fourth entry, which is where the whole-array form shows the 1.
    game::PhisicConstants::KEYS_ARRAY[3] = 1;
    EXPECT_EQ(w.run("expect state KEYS_ARRAY[3] 1\nexpect state KEYS_ARRAY [0,0,0,1,0,0,0,0,0,0]\n"
                    "expect state SOUND true\nexpect state GOOGLE_HI \"\"\n"),
              Status::Ok)
        << w.err.str();
}

TEST(Driver, BootSetsDeviceFactsAndRestartsTheApp) {
    DriverWorld w;
    // Static state would outlive a restart by itself. The 4 is planted so that the 0 below proves
    // that boot resets it.
    game::PhisicConstants::KEYS_SUMMA = 4;
    ASSERT_EQ(w.run("level 1\nboot platform=android lang=de screen=800x600 date=2027-01-02 seed=5\n"), Status::Ok)
        << w.err.str();
    // The runtime is asked for after the boot, and again after the next one below, because a boot
    // restarts the app.
    rt::Runtime& r = w.driver->runtime();
    EXPECT_EQ(r.device.manufacturer, "Android");
    EXPECT_EQ(r.device.language, "de");
    EXPECT_EQ(r.device.screenWidth, 800);
    EXPECT_EQ(r.device.screenHeight, 600);
    EXPECT_EQ(r.clock.now().year, 2027);
    EXPECT_EQ(game::PhisicConstants::KEYS_SUMMA, 0);
    ASSERT_EQ(r.stage.root().numChildren(), 3u);
    EXPECT_EQ(r.stage.root().childAt(0)->name(), "screens");
    EXPECT_EQ(r.stage.root().childAt(2)->name(), "overlays");
    // The level of the earlier run is gone with it; the summary keeps it.
    EXPECT_EQ(w.run("tap lvl61.z_arrow\n"), Status::Refused);
    // The refused tap adds no play, and the level played before the first boot still counts.
    EXPECT_EQ(w.driver->plays().size(), 1u);
    // Boot options hold for that boot only.
    ASSERT_EQ(w.run("boot\n"), Status::Ok);
    EXPECT_EQ(w.driver->runtime().device.language, "en");
}

TEST(Driver, BootStartsTheGameWhoseLevelsCountWithTheirScores) {
    DriverWorld w;
    // The first level is reached through the menu and the second is started with the level
    // command; both must end up in the driver's list. Winning position 1 opens the next level,
    // hence OPENED_LEVELS 2.
    const char* scenario = R"(boot platform=ios
expect trace save ZRV7_101
frames 10
tap menu_main.startgame
wait event MainMenu VyborUrovnia max 20
tap lvl61.z_arrow
wait event Level61 Win max 200
expect state OPENED_LEVELS 2
level 3
tap lvl64.z_straus
wait event Level64 Loose
)";
    ASSERT_EQ(w.run(scenario), Status::Ok) << w.err.str();
    ASSERT_NE(w.driver->game(), nullptr);
    const auto& plays = w.driver->plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].result.value_or(""), "Win");
    ASSERT_TRUE(plays[0].score);
    // Position 1 keeps its best score at index 0. In a booted game the summary gives a win with
    // its score in place of the frame; the loss has no score and keeps its frame, so the total
    // equals the score of the one win.
    EXPECT_EQ(*plays[0].score, game::PhisicConstants::HI_SCORES[0]);
    EXPECT_EQ(plays[1].result.value_or(""), "Loose");
    std::string s = w.driver->summary();
    EXPECT_NE(s.find("position 1 (Level61): Win, score " + std::to_string(*plays[0].score)), std::string::npos) << s;
    EXPECT_NE(s.find("position 3 (Level64): Loose at frame 135"), std::string::npos) << s;
    EXPECT_NE(s.find("Total: 1 won, 1 lost, 0 unfinished, score " + std::to_string(*plays[0].score)), std::string::npos)
        << s;
    // A new boot starts the game afresh; the summary keeps what was played.
    ASSERT_EQ(w.run("boot platform=ios\n"), Status::Ok) << w.err.str();
    // Two lists are compared: the driver's covers all boots and still holds both plays, the game's
    // own belongs to the new game and is empty.
    EXPECT_EQ(w.driver->plays().size(), 2u);
    EXPECT_EQ(w.driver->game()->plays().size(), 0u);
}

// The level expectations read the level `level P` plays, or else the one the game built from its
// menus, counted in its frames since the build.
TEST(Driver, LevelExpectationsReachTheLevelTheGameBuilt) {
    DriverWorld w;
    const char* scenario = R"(boot platform=ios
expect report Win
)";
    // After the boot the game shows its menus but has built no level yet, so there is nothing
    // whose reports could be read.
    EXPECT_EQ(w.run(scenario), Status::Refused);
    EXPECT_NE(w.err.str().find("no level has been played (use level P first, or start one from the menus)"),
              std::string::npos)
        << w.err.str();
    // This run has no boot and goes on in the app of the run before. The level's frames count from
    // its building: 5 frames of waiting and the 155 of the win give 160. Another 300 give the 460
    // in the message below, and the report can still be found that late.
    const char* fromMenus = R"(frames 10
tap menu_main.startgame
wait event MainMenu VyborUrovnia max 20
frames 5
expect state level.decided false
tap lvl61.z_arrow
wait event Level61 Win max 300
expect report Win at 160
expect state level.decided true
frames 300
expect report Win
)";
    ASSERT_EQ(w.run(fromMenus), Status::Ok) << w.err.str();
    EXPECT_EQ(w.run("expect report Loose\n", "f.gnarl"), Status::Failed);
    EXPECT_NE(w.err.str().find("expected report Loose, saw Win at 160 (level frame 460)"), std::string::npos)
        << w.err.str();
}

TEST(Driver, MessagesNameObjectsAsACommandTakesThem) {
    const BadLine cases[] = {
        // The hint clip keeps the pointer off itself: what lies under it is not the reason.
        {"level 1\ntap lvl61.hint\n", "tap lvl61.hint: lvl61.hint takes no pointer at @160,80 (nor does anything in it)"},
        {"boot\nlevel 1\ntap menu_main.startgame\n", "is covered by lvl61.bg"},
        // Two clips of one symbol: each named by a path from the root that names it again.
        {"boot platform=ios\nframes 10\ntap menu_main.startgame\nwait event MainMenu VyborUrovnia max 20\nlevel 1\n"
         "tap lvl61.z_arrow\n",
         "'lvl61' names 2 clips on the stage; give a path from the root instead (root.screens.lvl61, "
         "root.levels.lvl61)"},
    };
    for (const auto& c : cases) {
        DriverWorld w;
        // Any status but Ok will do here, since what matters is the wording of the message.
        EXPECT_NE(w.run(c.line), Status::Ok) << c.line;
        EXPECT_NE(w.err.str().find(c.says), std::string::npos) << c.line << "\n" << w.err.str();
    }
    // The forms those messages give are accepted back.
    DriverWorld w;
    // A path from the root picks one of the two clips. The level under "levels" is tapped and won,
    // while the one the menus built under "screens" stays at frame 1, so the tap reached the right
    // one.
    EXPECT_EQ(w.run("boot platform=ios\nframes 10\ntap menu_main.startgame\nwait event MainMenu VyborUrovnia max 20\n"
                    "level 1\ntap root.levels.lvl61.z_arrow\nwait event Level61 Win max 200\nexpect frame "
                    "root.screens.lvl61 1\n"),
              Status::Ok)
        << w.err.str();
}

// A saved language wins over the system's; the boot line after the start-up says which was taken.
TEST(Driver, BootSaysWhichLanguageTheGameTook) {
    DriverWorld w;
    // This boot has to come first: the game saves "fr", and the boots after it find that in the
    // data folder, which outlives them. The "$" makes sure that no remark about a saved language
    // follows.
    ASSERT_EQ(w.run("boot lang=fr\nexpect trace boot language fr$\n"), Status::Ok) << w.err.str();
    // The device is told "de" and the trace line of the options says so, yet the game takes the
    // saved "fr"; the second line names both.
    ASSERT_EQ(w.run("boot lang=de screen=800x600 seed=7\nexpect trace boot .* lang=de screen=800x600 seed=7 \n"
                    "expect trace boot language fr \\(the saved one; lang=de gives de\\)$\n"),
              Status::Ok)
        << w.err.str();
    EXPECT_EQ(w.driver->runtime().device.screenWidth, 800);
    // Options hold for their boot only.
    ASSERT_EQ(w.run("boot\nexpect trace boot platform=none lang=en screen=1024x720 seed=clock\n"), Status::Ok)
        << w.err.str();
}

// The profile of a context made now from the kit's stand-in, or nothing when there is none.
std::optional<ext::BrindlexProfile> kitProfile(rt::Runtime& r) {
    // A context is made anew on each call, so the answer reflects the latest boot. The cast gives
    // null for a missing context as well as for one of another type, and the returned profile is a
    // copy that outlives the context.
    rt::ContextPtr ctx = r.extensions.createContext(ext::BRINDLEX_EXTENSION_ID, "");
    auto* desktop = dynamic_cast<ext::BrindlexDesktop*>(ctx.get());
    if (!desktop) return std::nullopt;
    return desktop->profile();
}

TEST(Driver, BootGivesTheKitStandInItsProfile) {
    DriverWorld w;
    auto before = kitProfile(w.driver->runtime());
    ASSERT_TRUE(before) << "the stand-in is there before any boot";
    EXPECT_EQ(before->privacyPolicy, ext::BrindlexProfile::PrivacyAnswer::Accept);

    // The file and the boot options overlap on purpose. userId is in both and the option wins,
    // deviceId is only in the file and is kept, and the video setting comes from the option alone.
    w.data.write("kit/profile.json", R"({"privacyPolicy": "never", "userId": "from-file", "deviceId": "d1"})");
    std::string folder = (w.data.path() / "kit").string();
    ASSERT_EQ(w.run("boot profile=" + folder + " userId=from-boot video=no\n"), Status::Ok) << w.err.str();
    auto kit = kitProfile(w.driver->runtime());
    ASSERT_TRUE(kit);
    EXPECT_EQ(kit->privacyPolicy, ext::BrindlexProfile::PrivacyAnswer::Never);
    EXPECT_EQ(kit->userId.value_or(""), "from-boot");
    EXPECT_EQ(kit->deviceId.value_or(""), "d1");
    EXPECT_FALSE(kit->rewardedVideo);
    EXPECT_EQ(w.run("expect trace boot .* kit privacy=never video=no\n"), Status::Ok) << w.err.str();

    // With no profile folder named, the privacy option works by itself and replaces the answer
    // "never" of the boot before.
    ASSERT_EQ(w.run("boot privacy=refuse\n"), Status::Ok) << w.err.str();
    EXPECT_EQ(kitProfile(w.driver->runtime()).value().privacyPolicy, ext::BrindlexProfile::PrivacyAnswer::Refuse);

    // Text that is not JSON refuses the boot line, and the message names the file at fault.
    w.data.write("bad/profile.json", "{not json");
    EXPECT_EQ(w.run("boot profile=" + (w.data.path() / "bad").string() + "\n"), Status::Refused);
    EXPECT_NE(w.err.str().find("the kit profile is refused: "), std::string::npos) << w.err.str();
    EXPECT_NE(w.err.str().find("profile.json"), std::string::npos) << w.err.str();
    // A refused games part is read before the running app goes, too: it stays as it was.
    game::game55_Final* running = w.driver->game();
    w.data.write("badgames/profile.json", R"({"games": {"signIn": "maybe"}})");
    EXPECT_EQ(w.run("boot profile=" + (w.data.path() / "badgames").string() + "\n"), Status::Refused);
    EXPECT_NE(w.err.str().find("the kit profile is refused: "), std::string::npos) << w.err.str();
    EXPECT_EQ(w.driver->game(), running);
    // Nothing has written a folder "none", so this is the case of a missing folder, which has its
    // own message instead of the one for a refused profile.
    EXPECT_EQ(w.run("boot profile=" + (w.data.path() / "none").string() + "\n"), Status::Refused);
    EXPECT_NE(w.err.str().find("the profile folder " + (w.data.path() / "none").string() + " does not exist"),
              std::string::npos)
        << w.err.str();
    EXPECT_EQ(w.driver->game(), running);
}

TEST(Driver, BootKeepsTheDataFolderSoSavesOutliveARestart) {
    DriverWorld w;
    rt::StoreRecord* rec = w.driver->runtime().store->open("notes");
    rec->data().set("n", 2);
    // The record has to be in its file before the boot, because the expectation after it reads the
    // file and not this object.
    ASSERT_TRUE(rec->flush());
    EXPECT_EQ(w.run("boot\nexpect saved notes n 2\n"), Status::Ok) << w.err.str();
}

TEST(Driver, DeactivationNoticesArriveAtTheNextFrame) {
    DriverWorld w;
    int notices = 0;
    w.driver->runtime().app.addEventListener(rt::appnotice::DEACTIVATE, &notices, "n", [&](rt::Event&) { ++notices; });
    // The command only lines up the notice: the counter is still 0 when the run is over, and the
    // next "frames" command delivers it.
    ASSERT_EQ(w.run("deactivate\n"), Status::Ok);
    EXPECT_EQ(notices, 0);
    // At frame rate 0 no frame passes, but the notice is still delivered.
    w.driver->runtime().stage.setFrameRate(0);
    ASSERT_EQ(w.run("frames 1\n"), Status::Ok);
    EXPECT_EQ(notices, 1);
    // Frame 0 confirms that the notice came without a frame having passed.
    EXPECT_EQ(w.driver->runtime().stage.frame(), 0u);
}

TEST(Driver, BackKeyReachesTheStage) {
    DriverWorld w;
    // Nothing on the stage claims the key here, so it is left to the system, which both the trace
    // line and the counter show.
    ASSERT_EQ(w.run("back\nexpect trace input back left to the system\n"), Status::Ok) << w.err.str();
    EXPECT_EQ(w.driver->runtime().stage.systemBackActions(), 1u);
}

TEST(Console, AnswersHelpRunsCommandsAndGoesOnAfterAFault) {
    TempDir data;
    std::istringstream in("help\nlevel 1\nfly\ntap lvl61.z_arrow\nquit\nlevel 2\n");
    std::ostringstream out, err;
    std::string dataDir = (data.path() / "store").string();
    const char* argv[] = {"gnarl", "console", "--data", dataDir.c_str()};
    // The refused line is remembered in the exit status.
    EXPECT_EQ(app::gnarlMain(4, argv, in, out, err), 2) << err.str();
    EXPECT_NE(out.str().find("gnarl> help\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("expect frame PATH N"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("0 level 1 Level61"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("input tap lvl61.z_arrow"), std::string::npos) << out.str();
    EXPECT_NE(err.str().find("console:3: fly: unknown command 'fly'"), std::string::npos) << err.str();
    // quit ends the console: the second level never starts.
    EXPECT_EQ(out.str().find("Level42"), std::string::npos) << out.str();
}

}  // namespace
