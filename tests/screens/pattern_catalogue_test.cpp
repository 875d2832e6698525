// The screen symbols of the catalogue against what the screens address: every child, its kind
// and frames, the fades, and that each button a screen wires is what a press at its centre
// reaches.
#include <gtest/gtest.h>

#include "game/PhisicConstants.hpp"
#include "tests/screens/main_fixture.hpp"

namespace screentest {
namespace {

// Compares the catalogue's symbols with the child paths and frame counts the screens rely on, then
// checks the fades and the reach of the wired buttons. symbols() builds the expected tree as plain
// data, and the first test makes a clip of each symbol and looks up its paths one by one. The last
// test builds real screens instead and walks their display trees, asking the stage what a press on
// each shown, wired object would hit. A child renamed or resized in the catalogue therefore fails
// here with its path in the trace.
struct Addressed {
    const char* path;
    // A positive number is the exact frame count of a clip. With -1 the child only has to exist,
    // whatever its kind.
    int32_t frames;  // 0: a text field
};

struct ScreenSymbol {
    const char* symbol;
    std::vector<Addressed> children;
};

std::vector<Addressed> numbered(const std::string& prefix, int32_t n, int32_t frames) {
    static std::vector<std::string> keep;  // the paths outlive the cases
    std::vector<Addressed> out;
    for (int32_t i = 1; i <= n; ++i) {
        keep.push_back(prefix + std::to_string(i));
    }
    // Picks just the names added by this call. After 16 language names, a call for 11 more leaves
    // 27 in keep and starts at index 16.
    for (size_t i = keep.size() - static_cast<size_t>(n); i < keep.size(); ++i) out.push_back({keep[i].c_str(), frames});
    return out;
}

std::vector<ScreenSymbol> symbols() {
    std::vector<Addressed> mainFace = {
        {"startgame", 2}, {"startgame.loc_text", 17}, {"startgame.loc_text2", 17}, {"selectlevel", 17},
        {"credits", 17}, {"newlevelpack", 1}, {"newlevelpack.level_txt", 17}, {"sound1", 2}, {"sound2", 0},
        {"title_mm", 17}, {"title_mm2", 17}, {"lang", 16}, {"langpanel", 30}, {"langpanel.black", -1},
        {"langpanel.lang_table", 16}, {"credpanel", 30}, {"credpanel.black", -1},
        {"credpanel.cred.idpanel.userid", 0}, {"credpanel.cred.idpanel.deviceid", 0},
        {"credpanel.cred.privacypolicy", 17}, {"credpanel.cred.termsofuse", 17},
        {"credpanel.cred.termsofuse.animgg", 10}, {"mgpanel", 3}, {"mgpanel.more_txt", 17},
        {"mgpanel.btn_free_txt", 17}};
    // The second name ends in the Cyrillic letter U+0441, which looks like a Latin c. Typed with
    // the Latin letter it would be a different name and the lookup would fail.
    for (const char* b : {"mgpanel.but_zrvs", "mgpanel.but_zrv\u0441", "mgpanel.but_zrvdw", "mgpanel.but_zrvgr"})
        mainFace.push_back({b, 10});
    for (const char* t : {"mgpanel.but_zrvs.morezrvc_txt", "mgpanel.but_zrv\u0441.morezrvc_txt",
                          "mgpanel.but_zrvdw.morezrvc_txt", "mgpanel.but_zrvgr.morezrvc_txt"})
        mainFace.push_back({t, 17});
    for (const Addressed& a : numbered("langpanel.lang_table.lang", 16, 1)) mainFace.push_back(a);

    // Children that both the level-select face and the pack face carry. Each face below copies
    // this list and adds its own, so a change here is checked against both symbols.
    std::vector<Addressed> shared = {
        {"level_ex1", 2}, {"level_ex1.medals", 0}, {"level_ex2", 3}, {"level_ex2.medals", 0}, {"level_ex3", 2},
        {"level_ex3.medals", 0}, {"sound2", 2}, {"submitscore", 4}, {"viewscore", 4}, {"totalscore", 0},
        {"gnarlcinema", 2}, {"zrvuests", 10}, {"returnmain", 1}};
    std::vector<Addressed> selectFace = shared;
    for (const Addressed& a : std::vector<Addressed>{{"newlevelpack", 1}, {"clear", 1}, {"nav_left", 2}, {"nav_right", 2}})
        selectFace.push_back(a);
    std::vector<Addressed> packFace = shared;
    for (const char* t : {"lvl36", "lvl37", "lvl38", "lvl39", "lvl40"}) packFace.push_back({t, 2});

    std::vector<Addressed> pageChildren = numbered("lev", 11, 1);
    for (const char* lock : {"zamok1", "zamok2"}) pageChildren.push_back({lock, 1});

    return {{"menu_main", mainFace},
            {"menu_selectlevel", selectFace},
            {"menu_selectlevel_lp", packFace},
            {"levels1", pageChildren}};
}

using CatalogueTest = MenuTest;

TEST_F(CatalogueTest, ScreenSymbolsHaveEveryAddressedChild) {
    for (const ScreenSymbol& s : symbols()) {
        SCOPED_TRACE(s.symbol);
        rt::ClipPtr clip = world.runtime().catalogue.make(s.symbol);
        // The level page is the one symbol here whose frames do not stand for aspect classes, so
        // it has a count of its own.
        if (std::string(s.symbol) == "levels1") {
            EXPECT_EQ(clip->totalFrames(), 36);
        } else {
            EXPECT_EQ(clip->totalFrames(), 5) << "one frame per aspect class";
        }
        for (const Addressed& a : s.children) {
            SCOPED_TRACE(a.path);
            // A dotted path descends through nested clips, so a missing parent fails the lookup as
            // well as a missing child.
            rt::DisplayObject* obj = clip->child(a.path);
            // Must be an ASSERT, since the lines below dereference obj. It ends the whole test, so
            // later symbols go unchecked until this child is found.
            ASSERT_NE(obj, nullptr);
            if (a.frames == 0) {
                EXPECT_NE(obj->asTextField(), nullptr);
            } else if (a.frames > 0) {
                ASSERT_NE(obj->asClip(), nullptr);
                EXPECT_EQ(obj->asClip()->totalFrames(), a.frames);
            }
        }
    }
}

// A new clip stands on frame 1, so nine frames bring it to 10 and five more must not move it. The
// point 512, 360 is the centre of the 1024 by 720 area the fade has to cover, and a null hit there
// means presses go through to the buttons below.
TEST_F(CatalogueTest, FadesCoverInTenFramesAndTakeNoPointer) {
    for (const char* fade : {"fade_in", "fade_out"}) {
        SCOPED_TRACE(fade);
        const rt::SymbolDef* def = world.runtime().catalogue.symbol(fade);
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->frames, game::PhisicConstants::FADES_TIME);
        EXPECT_TRUE(def->plays);
        EXPECT_FALSE(def->loops);
        EXPECT_FALSE(def->pointer);
        rt::ClipPtr clip = world.runtime().catalogue.make(fade);
        world.topLayer().addChild(clip);
        EXPECT_TRUE(clip->stageBounds().width >= 1024 && clip->stageBounds().height >= 720);
        EXPECT_EQ(world.stage().hitTarget({512, 360}), nullptr);
        world.frames(9);
        EXPECT_EQ(clip->currentFrame(), 10);
        world.frames(5);
        EXPECT_EQ(clip->currentFrame(), 10) << "it holds its last frame";
        // Taken off again so that the second fade is tested on an empty layer.
        world.topLayer().removeChild(clip.get());
    }
}

// Every button a face wires, on the face as the screen shows it, is what a press at its
// centre reaches: nothing lies over it and no two overlap.
TEST_F(CatalogueTest, WiredButtonsAreReachable) {
    // Ten keys and ten cats satisfy all three bonus tiles, and the opened levels let the page's
    // tiles be wired. With lower values the counts below would fall.
    game::PhisicConstants::KEYS_SUMMA = 10;
    game::PhisicConstants::CATS_SUMMA = 10;
    game::PhisicConstants::OPENED_LEVELS = 33;
    // Returns how many wired objects are shown under root. The callers compare it with a fixed
    // number, because a walk that found no buttons would otherwise pass without testing anything.
    auto check = [&](game::Screen& screen, rt::Clip& root) {
        size_t wired = 0;
        // A std::function, because the lambda calls itself by name for the children.
        std::function<void(rt::DisplayObject&)> walk = [&](rt::DisplayObject& obj) {
            bool shown = true;
            // Visibility is asked of every ancestor, since a visible button inside a hidden panel
            // is not on the screen.
            for (const rt::DisplayObject* o = &obj; o; o = o->parent()) shown = shown && o->visible();
            // A closed panel's buttons stay wired but take no press until it opens.
            if (screen.isWired(obj) && shown) {
                ++wired;
                rt::DisplayObject* hit = world.wouldHit(obj);
                const rt::Container* c = obj.asContainer();
                // A hit on a part inside the button counts as reaching it.
                EXPECT_TRUE(hit == &obj || (c && c->contains(hit))) << obj.path() << " is covered by "
                                                                     << (hit ? hit->path() : "nothing");
            }
            if (rt::Container* c = obj.asContainer())
                for (const rt::DisplayPtr& child : c->children()) walk(*child);
        };
        walk(root);
        return wired;
    };
    buildMenu();
    // Lets the entering fade end first, as some buttons are wired only then.
    world.frames(10);
    EXPECT_EQ(check(*menu, mainFace()), 10u);
    ASSERT_TRUE(pressMain("credits"));
    world.frames(14);
    EXPECT_EQ(check(*menu, clipAt(mainFace(), "credpanel.cred")), 2u) << "the two buttons of the open panel";
    menu->SELECT_LEVEL_MENU(1);
    world.frames(10);
    EXPECT_EQ(check(*menu, selectFace()), 13u);
    EXPECT_EQ(check(*menu, page()), 11u);
    // Removed before the pack is built, as wouldHit() asks the stage and a leftover menu clip
    // could be what it finds.
    menu->destroy();
    buildPack();
    world.frames(10);
    // Five pack tiles, three bonus tiles, sound, two score buttons, return, cinema and comics make
    // 14.
    EXPECT_EQ(check(*pack, *pack->clip()), 14u);
}

}  // namespace
}  // namespace screentest
