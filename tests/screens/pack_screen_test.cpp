// The level-pack screen: pack tiles, bonus tiles, live-at-once controls, leaves, back key.
#include <gtest/gtest.h>

#include "tests/screens/main_fixture.hpp"

namespace screentest {
namespace {

using game::PhisicConstants;

using PackTest = MenuTest;

// Drives the level-pack screen through its own clip and checks what it wires, which fade lies over
// it and which events it reports. The tests share one rhythm: an entering fade runs ten frames and
// then makes the later controls live, while a leave puts a covering fade up and reports its action
// ten frames after the press. Inputs and results pass through the PhisicConstants statics, so
// progress, keys and cats are set before buildPack(). packTileOpen() reads a tile's state off the
// clip, where frame 2 means open.
bool packTileOpen(game::LevelPack& p, int32_t position) {
    return p.clip()->clip("lvl" + std::to_string(position))->currentFrame() == 2;
}

TEST_F(PackTest, BuiltWithItsLiveAtOnceControls) {
    // Set before the build because the screen shows them as soon as it is made: 2 becomes the
    // frame of the face and 777 the text of totalscore.
    PhisicConstants::RAZRESHENIE_EKRANA = 2;
    PhisicConstants::SUM_SCORES = 777;
    PhisicConstants::HINTS_INT = 1000;
    buildPack();
    rt::Clip& face = *pack->clip();
    EXPECT_EQ(face.symbolName(), "menu_selectlevel_lp");
    EXPECT_EQ(face.currentFrame(), 2);
    EXPECT_EQ(textAt(face, "totalscore"), "777");
    EXPECT_EQ(clipAt(face, "submitscore").currentFrame(), 1);
    EXPECT_EQ(clipAt(face, "viewscore").currentFrame(), 1);
    EXPECT_EQ(clipAt(face, "gnarlcinema").currentFrame(), 2);
    EXPECT_EQ(pack->fadeClip()->symbolName(), "fade_out");
    for (const char* live : {"sound2", "submitscore", "viewscore", "lvl36", "lvl37", "lvl38", "lvl39", "lvl40"})
        EXPECT_TRUE(pack->isWired(at(face, live))) << live;
    for (const char* later : {"returnmain", "gnarlcinema", "zrvuests", "level_ex1", "level_ex2", "level_ex3"})
        EXPECT_FALSE(pack->isWired(at(face, later))) << later;
    // Nine frames leave the entering fade one short of its end; the tenth removes the clip and
    // wires the later controls.
    world.frames(9);
    EXPECT_FALSE(pack->isWired(at(face, "returnmain")));
    world.frames(1);
    EXPECT_EQ(pack->fadeClip(), nullptr);
    // The bonus tiles are missing from this list because they depend on the keys and cats, not on
    // the end of the fade.
    for (const char* later : {"returnmain", "gnarlcinema", "zrvuests"}) EXPECT_TRUE(pack->isWired(at(face, later)));
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, 20) << "the screen publishes no code of its own";
}

TEST_F(PackTest, PackTilesOpenByProgress) {
    // Position 36 is the first tile, so progress 2 opens 36 and 37. Progress 6 is one more than
    // there are tiles and must behave like 5.
    for (int32_t progress : {1, 2, 4, 5, 6}) {
        SCOPED_TRACE(progress);
        PhisicConstants::PATCH_OPEN_LEVELS = progress;
        buildPack();
        for (int32_t p = 36; p <= 40; ++p) {
            EXPECT_EQ(packTileOpen(*pack, p), p - 35 <= progress) << p;
            EXPECT_EQ(packTileOpen(*pack, p), PhisicConstants::canChoose(p)) << p;
        }
        // Each closed tile does nothing; the highest open one starts.
        world.clearEvents();
        // With progress 2 this presses 40, 39 and 38. A press on a closed tile still lands, so it
        // returns true; the unchanged fade_out shows that no leave began. From progress 5 on there
        // is nothing to press.
        for (int32_t p = 40; p > 35 + std::min(progress, 5); --p) EXPECT_TRUE(world.press(*pack->clip(), "lvl" + std::to_string(p)));
        EXPECT_EQ(pack->fadeClip()->symbolName(), "fade_out");
        const int32_t highest = 35 + std::min(progress, 5);
        world.mark();
        ASSERT_TRUE(world.press(*pack->clip(), "lvl" + std::to_string(highest)));
        EXPECT_EQ(PhisicConstants::CURRENT_LEVEL, highest);
        // One frame more than the action needs, so a second report on the next frame would show up
        // in the list.
        world.frames(11);
        EXPECT_EQ(world.events(), std::vector<std::string>{"VyborUrovnia@10"});
        pack->DESTROY();
    }
}

TEST_F(PackTest, TilePressedDuringTheEnteringFade) {
    buildPack();
    world.frames(3);
    world.mark();
    // Empties the click count, so the 1 read after the press belongs to the press alone.
    world.takeClicks();
    ASSERT_TRUE(world.press(*pack->clip(), "lvl36"));
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, -1);
    EXPECT_EQ(world.takeClicks(), 1);
    EXPECT_EQ(pack->fadeClip()->symbolName(), "fade_in");
    EXPECT_EQ(world.layer().numChildren(), 2u) << "the entering fade went at the press";
    world.frames(30);
    // The ten frames count from the press, not from the build: the three frames already spent
    // entering are not credited.
    EXPECT_EQ(world.events(), std::vector<std::string>{"VyborUrovnia@10"});
    for (const char* never : {"returnmain", "gnarlcinema", "zrvuests"}) EXPECT_FALSE(pack->isWired(at(*pack->clip(), never)));
}

TEST_F(PackTest, BonusTilesStartTheirPositions) {
    struct Case {
        int32_t keys, cats;
        const char* tile;
        int32_t position;
    };
    // Each row gives just the amount its tile asks for. Five keys open level_ex2 while level_ex1
    // still wants ten, and level_ex3 counts cats instead of keys.
    for (const Case& c : {Case{10, 0, "level_ex1", 34}, Case{5, 0, "level_ex2", 35}, Case{0, 10, "level_ex3", 41}}) {
        SCOPED_TRACE(c.tile);
        PhisicConstants::KEYS_SUMMA = c.keys;
        PhisicConstants::CATS_SUMMA = c.cats;
        buildPack();
        world.clearEvents();
        world.mark();
        EXPECT_TRUE(pack->isWired(at(*pack->clip(), c.tile)));
        ASSERT_TRUE(world.press(*pack->clip(), c.tile));
        EXPECT_EQ(PhisicConstants::CURRENT_LEVEL, c.position);
        world.frames(10);
        EXPECT_EQ(world.events(), std::vector<std::string>{"VyborUrovnia@10"});
        pack->DESTROY();
    }
    // One key short of level_ex2, which then stands on its third frame, and three cats short of
    // level_ex3.
    PhisicConstants::KEYS_SUMMA = 4;
    PhisicConstants::CATS_SUMMA = 7;
    buildPack();
    EXPECT_EQ(textAt(*pack->clip(), "level_ex1.medals"), "4/10");
    EXPECT_EQ(textAt(*pack->clip(), "level_ex2.medals"), "4/5");
    EXPECT_EQ(clipAt(*pack->clip(), "level_ex2").currentFrame(), 3);
    EXPECT_EQ(textAt(*pack->clip(), "level_ex3.medals"), "7/10");
}

TEST_F(PackTest, ReturnAndBackKeyLeaveForTheMenus) {
    for (bool viaBack : {false, true}) {
        SCOPED_TRACE(viaBack);
        // Starts from 0 so that the 1 written by the leave can be told from a value that was there
        // before.
        PhisicConstants::CURRENT_LEVEL = 0;
        buildPack();
        // The button is wired only when the entering fade ends, so this path waits; the back key
        // is tried at once.
        if (!viaBack) world.frames(10);
        world.mark();
        world.clearEvents();
        if (viaBack) {
            EXPECT_EQ(back(), "packRetMain") << "code 20 stands during the entering fade";
        } else {
            ASSERT_TRUE(world.press(*pack->clip(), "returnmain"));
        }
        EXPECT_EQ(PhisicConstants::CURRENT_LEVEL, 1) << "the menus reopen on page 1";
        EXPECT_EQ(PhisicConstants::ANDROID_BACK, -1);
        EXPECT_EQ(back(), "swallowed");
        world.frames(10);
        EXPECT_EQ(world.events(), std::vector<std::string>{"GoTomenu@10"});
        pack->DESTROY();
    }
    // A position that is already set survives the leave: 37 stays 37, where the 0 in the loop
    // became 1.
    PhisicConstants::CURRENT_LEVEL = 37;
    buildPack();
    pack->clickRetMain();
    EXPECT_EQ(PhisicConstants::CURRENT_LEVEL, 37);
}

TEST_F(PackTest, CinemaComicsAndScoreButtons) {
    buildPack();
    rt::Clip& face = *pack->clip();
    ASSERT_TRUE(world.press(face, "submitscore"));
    ASSERT_TRUE(world.press(face, "viewscore"));
    EXPECT_EQ(clipAt(face, "viewscore").currentFrame(), 1);
    // Ends the submission. The view press before it was ignored, which is why three presses give
    // two events and viewscore stayed on frame 1.
    pack->CHANGE_SUBMIT(1);
    ASSERT_TRUE(world.press(face, "viewscore"));
    pack->CHANGE_VIEW(3);
    EXPECT_EQ(clipAt(face, "viewscore").currentFrame(), 3);
    EXPECT_EQ(world.events(), (std::vector<std::string>{"SubmitScore@0", "ViewScore@0"}));
    EXPECT_EQ(world.takeClicks(), 0);
    world.frames(10);
    world.clearEvents();
    ASSERT_TRUE(world.press(face, "zrvuests"));
    // Here @10 is the moment of the press itself, since ten frames had run and no new mark was
    // set. The comics open without a leave, so returnmain stays wired.
    EXPECT_EQ(world.events(), std::vector<std::string>{"GoToComics@10"});
    EXPECT_EQ(world.takeClicks(), 1);
    EXPECT_TRUE(pack->isWired(at(face, "returnmain")));
    // With a fresh mark, the @10 below means ten frames of covering fade, because the cinema does
    // leave the screen.
    world.mark();
    world.clearEvents();
    ASSERT_TRUE(world.press(face, "gnarlcinema"));
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, -1);
    world.frames(10);
    EXPECT_EQ(world.events(), std::vector<std::string>{"GoToGnarlCinema@10"});
}

TEST_F(PackTest, DestroyDuringTheCoveringFadeLeavesNothing) {
    buildPack();
    world.frames(10);
    ASSERT_TRUE(world.press(*pack->clip(), "returnmain"));
    world.frames(5);
    world.noteLayers();
    pack->DESTROY();
    world.frames(1);
    EXPECT_EQ(world.leftovers(), std::vector<std::string>{});
    EXPECT_EQ(pack->clip(), nullptr);
    // Late calls on a destroyed screen must be harmless, as a score answer can arrive after the
    // clip has gone.
    pack->CHANGE_SUBMIT(3);
    pack->clickRetMain();
    world.clearEvents();
    // Longer than the five frames the covering fade still had to run, so a leave that survived
    // DESTROY() would report here.
    world.frames(20);
    EXPECT_TRUE(world.events().empty());
}

}  // namespace
}  // namespace screentest
