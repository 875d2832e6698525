/*
 * Builds clips from JSON catalogues and checks the result from both sides: what a good catalogue
 * yields and how a faulty one is refused. The fixture tests load the good folder, make clips from
 * it and, where pointer or timeline matter, hang them on a stage and tick it. The error tests feed
 * text or folders to catalogues of their own and compare the file, symbol and fault carried by the
 * exception. Frame actions live in a registry shared by the whole process, so tests that define
 * one must remove it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "runtime/catalogue.hpp"
#include "runtime/stage.hpp"

namespace {

using namespace rt;
namespace fs = std::filesystem;

const fs::path kData = GNARL_TEST_DATA;

// The frame action reads language when it runs, not when it is defined, so a test may change the
// field before making a clip.
struct Loaded : testing::Test {
    Catalogue cat;
    int language = 11;
    void SetUp() override {
        // Loading comes before the action is defined, so these tests also rely on a catalogue
        // accepting action names nobody has registered yet.
        cat.loadDirectory(kData / "catalogue");
        // Frames count from 1 and languages from 0, hence the plus one: language 11 shows frame
        // 12.
        FrameActions::define("test.lang", [this](Clip& c) { c.showFrame(language + 1); });
    }
    // The action holds a pointer to this fixture and the registry outlives it. Left defined, it
    // would read a destroyed object as soon as a later test made a clip that runs it.
    void TearDown() override { FrameActions::undefine("test.lang"); }
};

// The lists come back sorted by name, whichever file an entry stands in. Symbols of children
// defined in place, such as hero.head, are not listed.
TEST_F(Loaded, ListsSymbolsAndSoundsOfAllFiles) {
    EXPECT_EQ(cat.symbolNames(), (std::vector<std::string>{"bubble", "button", "fade", "hero", "hint", "lang_text", "scene"}));
    EXPECT_EQ(cat.soundNames(), (std::vector<std::string>{"click", "menu_music", "pop"}));
    EXPECT_EQ(cat.sound("menu_music")->frames, 3000);
    EXPECT_FALSE(cat.hasSound("nope"));
    // The hero lies in a subfolder, so this also shows that loading descends into folders and
    // remembers the path of each symbol.
    EXPECT_EQ(cat.symbol("hero")->file, (kData / "catalogue/ui/widgets.json").string());
    EXPECT_THROW(cat.make("nope"), UnknownAsset);
}

TEST_F(Loaded, MakesClipsWithTheirChildrenShapesTextsAndFlags) {
    ClipPtr scene = cat.make("scene");
    EXPECT_EQ(scene->symbolName(), "scene");
    EXPECT_EQ(scene->totalFrames(), 20);
    EXPECT_EQ(scene->currentFrame(), 1);
    EXPECT_FALSE(scene->isPlaying());
    // An assertion that ends the test, because childAt(10) below needs all eleven children.
    ASSERT_EQ(scene->numChildren(), 11u);
    EXPECT_EQ(scene->childAt(0)->name(), "bg");
    EXPECT_EQ(scene->childAt(10)->name(), "caption");

    DisplayObject* arrow = scene->child("z_arrow");
    EXPECT_EQ(arrow->asClip(), nullptr);  // a plain hotspot
    EXPECT_EQ(arrow->shape().kind, Shape::Kind::Ellipse);
    EXPECT_TRUE(arrow->handCursor());
    EXPECT_DOUBLE_EQ(arrow->x(), 800);
    EXPECT_EQ(scene->child("z_tri")->shape().points.size(), 3u);
    EXPECT_EQ(scene->text("level")->text(), "1");

    Clip* her = scene->clip("her");
    EXPECT_TRUE(her->isPlaying());  // the symbol plays itself
    EXPECT_EQ(her->clip("head")->symbolName(), "hero.head");
    EXPECT_TRUE(her->clip("head")->loops());
    Clip* late = scene->clip("her_late");
    EXPECT_EQ(late->currentFrame(), 3);
    EXPECT_FALSE(late->isPlaying());  // shown at its frame

    // A child defined in place gets a symbol name made of its owner's and its own, while one that
    // refers to a library symbol keeps the library name, as pup1 does with bubble.
    EXPECT_EQ(scene->clip("pupirki")->symbolName(), "scene.pupirki");
    EXPECT_EQ(scene->clip("pupirki.pup1")->symbolName(), "bubble");
    EXPECT_FALSE(scene->child("pupirki.pup2")->visible());
    Clip* button = scene->clip("button");
    EXPECT_TRUE(button->handCursor());        // its "hand" action
    EXPECT_FALSE(button->mouseChildren());
    EXPECT_FALSE(scene->clip("panel")->mouseChildren());
    EXPECT_TRUE(scene->clip("her")->mouseChildren());
    EXPECT_FALSE(scene->child("hint")->mouseEnabled());
    EXPECT_EQ(scene->clip("caption")->currentFrame(), 12);  // its frame-1 action ran
}

TEST_F(Loaded, ClipsTakeThePointerAsTheirFlagsSay) {
    Stage stage;
    ClipPtr scene = cat.make("scene");
    stage.root().addChild(scene);
    // Added last, the fade lies above the scene. If it took the pointer, no point below would
    // reach the scene's children.
    stage.root().addChild(cat.make("fade"));  // a covering fade takes no pointer
    struct Case {
        Point p;
        const char* target;
    };
    // Button and panel have mouseChildren off, so a hit inside them must give the clip itself and
    // not the part under the pointer. The last point meets nothing above the background.
    for (Case c : {Case{{840, 340}, "z_arrow"}, Case{{115, 115}, "button"}, Case{{20, 20}, "z_tri"},
                   Case{{620, 520}, "panel"}, Case{{420, 220}, "her"}, Case{{5, 700}, "bg"}}) {
        SCOPED_TRACE(c.target);
        DisplayObject* t = stage.hitTarget(c.p);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->name(), c.target);
    }
}

TEST_F(Loaded, TimelinesOfMadeClips) {
    Stage stage;
    ClipPtr scene = cat.make("scene");
    stage.root().addChild(scene);
    for (int i = 0; i < 10; ++i) stage.tick();
    EXPECT_EQ(scene->clip("her")->currentFrame(), 5);  // halted at its last frame
    EXPECT_EQ(scene->clip("her.head")->currentFrame(), 3);  // loops: 2 3 4 1 2 3 4 1 2 3
    Clip* pup = scene->clip("pupirki.pup1");
    // Ten ticks from frame 2 would lead to frame 12 if nothing halted the clip; it must rest at 6.
    // The x set by hand serves the end of the test, where it shows whether the scene's timeline
    // has placed the child anew.
    pup->playFrom(2);
    pup->setX(33);
    for (int i = 0; i < 10; ++i) stage.tick();
    EXPECT_EQ(pup->currentFrame(), 6);
    // The scene has 20 frames and gets ticks enough to reach the last one, so standing at 10 can
    // only come from the stop.
    scene->playFrom(2);
    for (int i = 0; i < 20; ++i) stage.tick();
    EXPECT_EQ(scene->currentFrame(), 10);  // its stop
    // Named children persist across the parent's frames as they were.
    EXPECT_EQ(scene->clip("pupirki.pup1"), pup);
    EXPECT_EQ(pup->currentFrame(), 6);
    EXPECT_DOUBLE_EQ(pup->x(), 33);
}

TEST_F(Loaded, UndefinedActionIsAcceptedAtLoadAndLoggedWhenRun) {
    // Takes away what SetUp defined. TearDown then undefines the name a second time, so undefining
    // an absent name has to stay harmless.
    FrameActions::undefine("test.lang");
    // Capturing starts before make, since the action of frame 1 runs while the clip is being made.
    testing::internal::CaptureStderr();
    ClipPtr caption = cat.make("lang_text");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(caption->currentFrame(), 1);
    EXPECT_FALSE(caption->isPlaying());
    EXPECT_NE(err.find("frame action 'test.lang' is not defined"), std::string::npos) << err;
}

// A file that cannot be opened gives an empty text, not an error.
std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each file under bad_catalogues breaks one rule; loaded over the good catalogue it is refused
// with the file, the symbol and the fault.
TEST(CatalogueErrors, EachFaultIsRefusedWithFileSymbolAndFault) {
    // The symbol is empty where the fault belongs to no symbol, as with a syntax error. The fault
    // is only a part of the message, so a case can stop before a path that differs between
    // machines.
    struct Case {
        const char* file;
        const char* symbol;
        const char* fault;
    };
    // The hero and hint named here are symbols of the good catalogue, so their cases depend on it
    // being loaded first.
    const Case cases[] = {
        {"syntax.json", "", "JSON syntax error at line 1, column 37"},
        {"unknown_symbol.json", "bad_ref", "child 'x' refers to unknown symbol 'no_such'"},
        {"duplicate_child.json", "twins", "duplicate child name 'x'"},
        {"action_frame.json", "short", "action on frame 5, but the symbol has 3 frames"},
        {"negative_size.json", "thin", "negative size in shape rect"},
        {"zero_frames.json", "none", "frames must be a whole number from 1"},
        {"cycle.json", "ring_a", "cycle of symbols: ring_a -> ring_b -> ring_a"},
        {"duplicate_symbol.json", "hero", "defined twice (also in "},
        {"unknown_key.json", "typo", "unknown key 'framez'"},
        {"duplicate_key.json", "same", "duplicate key 'symbols.same'"},
        {"child_frame.json", "far", "child 'h' shown at frame 9, but 'hint' has 3 frames"},
    };
    // Adds 1 for each .json file directly in the folder. The count must equal the number of cases,
    // so a new bad file needs its case in the same change.
    size_t files = 0;
    for (const auto& e : fs::directory_iterator(kData / "bad_catalogues")) files += e.path().extension() == ".json";
    EXPECT_EQ(files, std::size(cases)) << "a bad catalogue without a case";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A new catalogue for each case, so that nothing a refused file left behind can cause the
        // next refusal.
        Catalogue cat;
        cat.loadDirectory(kData / "catalogue");
        fs::path file = kData / "bad_catalogues" / c.file;
        // Both calls stand in the try because a fault may show while the text is loaded or only
        // when finish looks at the symbols together; the test does not fix which.
        try {
            cat.loadText(readFile(file), file.string());
            cat.finish();
            ADD_FAILURE() << "accepted";
        } catch (const CatalogueError& e) {
            EXPECT_EQ(e.file, file.string());
            EXPECT_EQ(e.symbol, c.symbol);
            EXPECT_NE(e.fault.find(c.fault), std::string::npos) << e.fault;
            EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
        }
    }
}

// Counts the object itself and everything below it: a clip holding one text gives 2.
size_t objectsIn(DisplayObject& o) {
    size_t n = 1;
    if (Container* c = o.asContainer())
        for (const auto& child : c->children()) n += objectsIn(*child);
    return n;
}

// The limits hold exactly at their values: what making a symbol would create is counted as the
// factory then makes it, through library and inline children alike.
TEST(CatalogueErrors, LimitsHoldAtTheirBoundaries) {
    // Gives n shapes with distinct names, as duplicate child names are refused. For n = 2 the
    // names are s0 and s1, with a comma before the second.
    auto shapes = [](uint64_t n) {
        std::string c;
        for (uint64_t i = 0; i < n; ++i)
            c += std::string(i ? "," : "") + R"({"name": "s)" + std::to_string(i) + R"(", "shape": {"rect": [0, 0, 1, 1]}})";
        return c;
    };
    // n levels: a library chain, or one symbol with inline children inside each other.
    auto chain = [](uint32_t n) {
        // For n = 2 this gives c1 with a child x made from c2, and c2 with an empty child list,
        // which ends the chain.
        std::string s;
        for (uint32_t i = 1; i <= n; ++i)
            s += std::string(i > 1 ? "," : "") + "\"c" + std::to_string(i) + "\": {\"children\": [" +
                 (i < n ? R"({"name": "x", "symbol": "c)" + std::to_string(i + 1) + "\"}" : "") + "]}";
        return s;
    };
    auto nested = [](uint32_t n) {
        // For n = 2 this gives n1 with one child x defined in place. The second loop closes one
        // brace and bracket per inner level, and the final brace closes n1. The name x can repeat
        // because each x has another parent.
        std::string s = R"("n1": {"frames": 1)";
        for (uint32_t i = 2; i <= n; ++i) s += R"(, "children": [{"name": "x", "frames": 1)";
        for (uint32_t i = 2; i <= n; ++i) s += "}]";
        return s + "}";
    };
    // A clip child made from a symbol of 2 objects, and 4093 shapes: 1 + 2 + 4093 = 4096.
    const std::string two = R"("two": {"children": [{"name": "t", "text": ""}]})";
    struct Case {
        std::string symbols;
        const char* symbol;
        const char* fault;  // empty: accepted
    };
    // Cases come in pairs, one exactly at a limit and one just past it: with 4094 shapes the sum
    // is 1 + 2 + 4094 = 4097. The expected messages spell out 4096 and 32, so changing a limit
    // means changing them too.
    const Case cases[] = {
        {two + R"(, "big": {"children": [{"name": "k", "symbol": "two"},)" + shapes(Catalogue::kMaxObjects - 3) + "]}",
         "big", ""},
        {two + R"(, "big": {"children": [{"name": "k", "symbol": "two"},)" + shapes(Catalogue::kMaxObjects - 2) + "]}",
         "big", "making it would create more than 4096 display objects"},
        {chain(Catalogue::kMaxDepth), "c1", ""},
        {chain(Catalogue::kMaxDepth + 1), "c1", "clips nested more than 32 levels deep"},
        {nested(Catalogue::kMaxDepth), "n1", ""},
        {nested(Catalogue::kMaxDepth + 1), "n1", "clips nested more than 32 levels deep"},
    };
    for (const Case& c : cases) {
        // Cut short because the texts with thousands of shapes would flood the trace.
        SCOPED_TRACE(c.symbols.substr(0, 80));
        Catalogue cat;
        try {
            cat.loadText("{\"symbols\": {" + c.symbols + "}}", "limits.json");
            cat.finish();
            // Reached only when nothing was thrown, so it fails for a case that expects a fault.
            EXPECT_STREQ(c.fault, "") << "accepted";
            if (std::string(c.symbol) == "big") EXPECT_EQ(objectsIn(*cat.make(c.symbol)), Catalogue::kMaxObjects);
            else EXPECT_NO_THROW(cat.make(c.symbol));
        } catch (const CatalogueError& e) {
            // A case that should be accepted but is refused lands here too and fails against its
            // empty fault.
            EXPECT_EQ(e.symbol, c.symbol);
            EXPECT_EQ(e.fault, c.fault);
        }
    }
}

TEST(CatalogueErrors, FilesOverTheSizeLimitAreRefusedBeforeTheyAreRead) {
    Catalogue cat;
    // Two characters of JSON plus the padding make exactly the limit, and trailing spaces keep the
    // text valid. One more space then gives 1048577 bytes, so size is the only thing that changes.
    std::string text = "{}" + std::string(Catalogue::kMaxFileBytes - 2, ' ');
    EXPECT_NO_THROW(cat.loadText(text, "full.json"));
    text += ' ';
    try {
        cat.loadText(text, "over.json");
        ADD_FAILURE() << "accepted";
    } catch (const CatalogueError& e) {
        EXPECT_EQ(e.file, "over.json");
        EXPECT_EQ(e.fault, "the file has 1048577 bytes, more than the limit of 1048576");
    }
}

// The count of 7 is that of the good catalogue's symbols, so not even the sound symbols of a
// refused folder may stay. A folder that does not exist is refused with the same exception type.
TEST(CatalogueErrors, RefusedFolderLeavesTheCatalogueAsItWas) {
    Catalogue cat;
    cat.loadDirectory(kData / "catalogue");
    EXPECT_THROW(cat.loadDirectory(kData / "bad_catalogues"), CatalogueError);
    EXPECT_EQ(cat.symbolNames().size(), 7u);
    EXPECT_NO_THROW(cat.make("scene"));
    EXPECT_THROW(cat.loadDirectory(kData / "no_such_folder"), CatalogueError);
}

}  // namespace
