// The level-select face of the menu object: entering, tile pages and choosability, the page
// slide, bonus tiles, score buttons, clear, the leaves and the back key.
#include <gtest/gtest.h>

#include "tests/screens/main_fixture.hpp"

namespace screentest {
namespace {

using game::PhisicConstants;

// Shows the select face on its own and reads its tiles. A position is the number of a level across
// pages, a tile number counts 1 to 11 within a page, and so position = (page - 1) * 11 + tile:
// tile 3 of page 2 is position 14.
class SelectTest : public MenuTest {
protected:
    // Set the PhisicConstants a test depends on before calling this, because the face is drawn
    // from them here. The frame mark is set after the face is up, so an event ending in "@10" came
    // ten frames after the showing unless the test marks again. Events and clicks collected so far
    // are dropped.
    game::MainMenu& showSelect(int32_t position) {
        buildMenu();
        menu->destroy();
        PhisicConstants::ANDROID_BACK = -1;  // as the screen left behind published
        menu->SELECT_LEVEL_MENU(position);
        world.mark();
        world.clearEvents();
        world.takeClicks();
        return *menu;
    }
    // Open tiles of the page in place, by number.
    std::vector<int32_t> openTiles() {
        // The hand cursor stands for an open tile, whether or not the tile is wired yet: during
        // the entering fade it is already set while presses still do nothing.
        std::vector<int32_t> open;
        for (int32_t k = 1; k <= 11; ++k)
            if (clipAt(page(), "lev" + std::to_string(k)).handCursor()) open.push_back(k);
        return open;
    }
    // True does not mean that the menu reacted. A press on a closed or not yet live tile also
    // returns true, so tests look at events, clicks or the fade as well.
    bool pressTile(int32_t k) { return world.press(page(), "lev" + std::to_string(k)); }
};

// Both ends are included: range(1, 11) is a full page of eleven tiles. It is empty when from is
// greater than to.
std::vector<int32_t> range(int32_t from, int32_t to) {
    std::vector<int32_t> v;
    for (int32_t i = from; i <= to; ++i) v.push_back(i);
    return v;
}

TEST_F(SelectTest, EntersWithItsLiveAtOnceControls) {
    PhisicConstants::RAZRESHENIE_EKRANA = 5;
    PhisicConstants::SUM_SCORES = 12345;
    // Ten keys and ten cats open all three bonus tiles. A closed one is not wired and would fail
    // the list of live controls below.
    PhisicConstants::KEYS_SUMMA = 10;
    PhisicConstants::CATS_SUMMA = 10;
    showSelect(0);
    EXPECT_TRUE(menu->IS_SELECT_MENU());
    EXPECT_TRUE(menu->VIS());
    // The face's frame follows RAZRESHENIE_EKRANA, while the page's frame depends on the page and
    // the opened levels alone.
    EXPECT_EQ(selectFace().currentFrame(), 5);
    EXPECT_EQ(page().currentFrame(), 2) << "the page shows no aspect frame";
    EXPECT_EQ(page().x(), 110);
    EXPECT_EQ(page().y(), 88);
    EXPECT_EQ(textAt(selectFace(), "totalscore"), "12345");
    EXPECT_EQ(PhisicConstants::CURRENT_LEVEL, 1);
    EXPECT_EQ(PhisicConstants::MEZ_PEREHOD, 1);
    EXPECT_EQ(clipAt(selectFace(), "submitscore").currentFrame(), 1);
    EXPECT_EQ(clipAt(selectFace(), "viewscore").currentFrame(), 1);
    // The page lies above the face and its entering fade.
    EXPECT_EQ(world.layer().childIndex(menu->tilePage()), 2u);
    EXPECT_EQ(world.layer().childIndex(menu->fadeClip()), 1u);

    // These react from the first frame of the entering fade. The next list and the page's tiles
    // become live only when the fade ends at frame 10.
    for (const char* live : {"sound2", "level_ex1", "level_ex2", "level_ex3", "submitscore", "viewscore",
                             "newlevelpack", "gnarlcinema", "zrvuests"})
        EXPECT_TRUE(menu->isWired(at(selectFace(), live))) << live;
    for (const char* later : {"returnmain", "clear", "nav_left", "nav_right"})
        EXPECT_FALSE(menu->isWired(at(selectFace(), later))) << later;
    EXPECT_FALSE(menu->isWired(at(page(), "lev1")));

    EXPECT_EQ(back(), "swallowed") << "the code stays -1 during the entering fade";
    // One frame short of the fade's end. The code is still -1 and the tile press is lost; the
    // single frame after it removes the fade, publishes code 1 and wires the rest.
    world.frames(9);
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, -1);
    EXPECT_TRUE(pressTile(1));
    EXPECT_TRUE(world.events().empty());
    world.frames(1);
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, 1);
    EXPECT_EQ(menu->fadeClip(), nullptr);
    for (const char* later : {"returnmain", "clear", "nav_left", "nav_right"})
        EXPECT_TRUE(menu->isWired(at(selectFace(), later))) << later;
    EXPECT_TRUE(menu->isWired(at(page(), "lev11")));
}

TEST_F(SelectTest, ScoreButtonsRefusedWhileNotAllowed) {
    // Disallowed scores put both buttons on frame 4, but that is only a look: a press is still
    // reported and moves the button to its busy frame 2.
    PhisicConstants::APPLE_SUB_ALLOW = false;
    showSelect(0);
    EXPECT_EQ(clipAt(selectFace(), "submitscore").currentFrame(), 4);
    EXPECT_EQ(clipAt(selectFace(), "viewscore").currentFrame(), 4);
    ASSERT_TRUE(pressSelect("viewscore"));
    EXPECT_EQ(clipAt(selectFace(), "viewscore").currentFrame(), 2);
    EXPECT_EQ(world.events(), std::vector<std::string>{"ViewScore@0"});
}

// What one opened count and one position should show. The frame is that of the tile page, and the
// open list holds tile numbers within that page, not positions.
struct PageCase {
    int32_t opened;
    int32_t position;
    int32_t page;
    int32_t frame;
    std::vector<int32_t> open;
};

// GoogleTest finds this by overload and prints it for a failing parameter in place of the raw
// bytes.
void PrintTo(const PageCase& c, std::ostream* os) { *os << "opened " << c.opened << " position " << c.position; }

class SelectPageTest : public SelectTest, public testing::WithParamInterface<PageCase> {};

// Positions up to 11 give page 1, 12 to 22 page 2, and those from 23 on page 3, the bonus
// positions 34, 35 and 41 included. The page's frame is (page - 1) * 12 + 1 + its open tiles. With
// 25 opened, page 3 has 25 - 22 = 3 open tiles and shows frame 24 + 1 + 3 = 28.
TEST_P(SelectPageTest, PageFrameAndOpenTiles) {
    const PageCase& c = GetParam();
    PhisicConstants::OPENED_LEVELS = c.opened;
    showSelect(c.position);
    EXPECT_EQ(menu->page(), c.page);
    EXPECT_EQ(page().currentFrame(), c.frame);
    EXPECT_EQ(openTiles(), c.open);
    // Frame 2 marks an arrow with no page beyond it.
    EXPECT_EQ(clipAt(selectFace(), "nav_left").currentFrame(), c.page == 1 ? 2 : 1);
    EXPECT_EQ(clipAt(selectFace(), "nav_right").currentFrame(), c.page == 3 ? 2 : 1);
}

// The cases sit on the page edges: 11 opened fills page 1 and leaves page 2 empty at frame 13, and
// 12 opened adds one tile there, frame 14.
INSTANTIATE_TEST_SUITE_P(
    Pages, SelectPageTest,
    testing::Values(PageCase{1, 1, 1, 2, {1}}, PageCase{1, 12, 2, 13, {}}, PageCase{1, 23, 3, 25, {}},
                    PageCase{11, 11, 1, 12, range(1, 11)}, PageCase{11, 12, 2, 13, {}},
                    PageCase{12, 12, 2, 14, {1}}, PageCase{33, 1, 1, 12, range(1, 11)},
                    PageCase{33, 22, 2, 24, range(1, 11)}, PageCase{33, 33, 3, 36, range(1, 11)},
                    PageCase{5, 0, 1, 6, range(1, 5)}, PageCase{25, 34, 3, 28, {1, 2, 3}},
                    PageCase{25, 35, 3, 28, {1, 2, 3}}, PageCase{25, 36, 3, 28, {1, 2, 3}},
                    PageCase{25, 41, 3, 28, {1, 2, 3}}));

TEST_F(SelectTest, OpenTileStartsItsPositionClosedTileDoesNothing) {
    // Page 2 starts at position 12, so with 14 opened its tile 3 is the last open one and tile 4,
    // position 15, is closed.
    PhisicConstants::OPENED_LEVELS = 14;
    showSelect(13);
    world.frames(10);
    // Marked after the entering fade, so the "@10" below counts from the press.
    world.mark();
    world.takeClicks();
    EXPECT_TRUE(pressTile(4));
    EXPECT_TRUE(world.events().empty());
    EXPECT_EQ(world.takeClicks(), 0);
    EXPECT_EQ(menu->fadeClip(), nullptr);
    ASSERT_TRUE(pressTile(3));
    EXPECT_EQ(PhisicConstants::CURRENT_LEVEL, 14);
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, -1);
    EXPECT_EQ(world.takeClicks(), 1);
    EXPECT_EQ(menu->fadeClip()->symbolName(), "fade_in");
    EXPECT_EQ(world.layer().childIndex(menu->fadeClip()), 2u) << "the covering fade lies over the page";
    // Once a tile is chosen the face is leaving: a second open tile must not replace the chosen
    // level, and the back key is swallowed.
    EXPECT_TRUE(pressTile(2));
    EXPECT_EQ(back(), "swallowed");
    // Two frames more than the covering fade takes, so a second event would show up in the list.
    world.frames(12);
    EXPECT_EQ(world.events(), std::vector<std::string>{"VyborUrovnia@10"});
    EXPECT_EQ(PhisicConstants::CURRENT_LEVEL, 14);
}

// The gate of every page is closed: each page the face sets up shows its two locks on frame 1
// without the hand cursor, whatever they showed before.
TEST_F(SelectTest, EveryPageSetUpShowsItsLocksClosed) {
    // Takes the clip as an argument because the incoming page of a slide has to be checked before
    // it becomes page().
    auto expectClosed = [](rt::Clip& tiles, const char* when) {
        for (const char* lock : {"zamok1", "zamok2"}) {
            SCOPED_TRACE(std::string(when) + ": " + lock);
            rt::Clip& clip = clipAt(tiles, lock);
            EXPECT_EQ(clip.currentFrame(), 1);
            EXPECT_FALSE(clip.handCursor());
        }
    };
    // Puts the locks in a state that the face itself should not leave, so the check after the
    // clear proves that the redraw resets them.
    auto unsettle = [](rt::Clip& tiles) {
        for (const char* lock : {"zamok1", "zamok2"}) clipAt(tiles, lock).setHandCursor(true);
    };
    PhisicConstants::OPENED_LEVELS = 33;
    // One position for each page. The loop ends on page 3, which gives nav_left a page to go to.
    for (int32_t position : {0, 12, 23}) {
        showSelect(position);
        expectClosed(page(), ("shown on page " + std::to_string(menu->page())).c_str());
    }
    // The arrows are wired only when the entering fade is over.
    world.frames(10);
    ASSERT_TRUE(pressSelect("nav_left"));
    ASSERT_NE(menu->incomingPage(), nullptr);
    expectClosed(*menu->incomingPage(), "incoming page");
    world.frames(10);
    expectClosed(page(), "page reached");
    unsettle(page());
    menu->REAL_CLEAR_DATA(1);
    expectClosed(page(), "after a clear");
}

// Both pages move 100 to the side in each frame, 1000 over the ten frames. The resting x is 110,
// so a page coming from the right starts at 1110 and one from the left at -890.
TEST_F(SelectTest, PageSlideTakesTenFramesAndTheNewPageReacts) {
    PhisicConstants::OPENED_LEVELS = 33;
    showSelect(1);
    world.frames(10);
    world.takeClicks();
    EXPECT_TRUE(pressSelect("nav_left"));
    EXPECT_FALSE(menu->sliding()) << "no page before page 1";

    ASSERT_TRUE(pressSelect("nav_right"));
    EXPECT_TRUE(menu->sliding());
    // page() names the target as soon as the slide starts, while tilePage() is still the outgoing
    // clip and the arrows keep their old frames until the end.
    EXPECT_EQ(menu->page(), 2);
    EXPECT_EQ(world.takeClicks(), 1);
    ASSERT_NE(menu->incomingPage(), nullptr);
    EXPECT_EQ(menu->incomingPage()->x(), 1110);
    EXPECT_EQ(menu->incomingPage()->currentFrame(), 24);
    EXPECT_EQ(clipAt(selectFace(), "nav_left").currentFrame(), 2) << "arrows change when the slide ends";

    // Held so that the press below surely lands on the clip that is moving away.
    rt::Clip* outgoing = menu->tilePage();
    world.frames(1);
    EXPECT_EQ(outgoing->x(), 10);
    EXPECT_EQ(menu->incomingPage()->x(), 1010);
    // Neither page's tiles react; another arrow does nothing.
    EXPECT_TRUE(world.press(*outgoing, "lev5"));
    EXPECT_TRUE(pressSelect("nav_right"));
    EXPECT_EQ(menu->page(), 2);
    EXPECT_TRUE(world.events().empty());
    EXPECT_EQ(world.takeClicks(), 0);

    // With the frame already run this makes nine; the tenth ends the slide, drops the outgoing
    // clip and leaves the new page at the resting x.
    world.frames(8);
    EXPECT_TRUE(menu->sliding());
    world.frames(1);
    EXPECT_FALSE(menu->sliding());
    EXPECT_EQ(menu->incomingPage(), nullptr);
    EXPECT_EQ(page().x(), 110);
    EXPECT_EQ(page().currentFrame(), 24);
    EXPECT_EQ(world.layer().numChildren(), 2u) << "the face and one page";
    EXPECT_EQ(clipAt(selectFace(), "nav_left").currentFrame(), 1);
    EXPECT_EQ(clipAt(selectFace(), "nav_right").currentFrame(), 1);

    ASSERT_TRUE(pressSelect("nav_right"));
    world.frames(10);
    EXPECT_EQ(menu->page(), 3);
    EXPECT_EQ(clipAt(selectFace(), "nav_right").currentFrame(), 2);
    EXPECT_TRUE(pressSelect("nav_right"));
    EXPECT_FALSE(menu->sliding()) << "no page after page 3";

    ASSERT_TRUE(pressSelect("nav_left"));
    EXPECT_EQ(menu->incomingPage()->x(), -890);
    world.frames(10);
    EXPECT_EQ(menu->page(), 2);
    world.mark();
    // Tile 11 of page 2 is position 11 + 11 = 22, which shows that the tiles follow the page
    // reached by sliding back.
    ASSERT_TRUE(pressTile(11));
    world.frames(10);
    EXPECT_EQ(PhisicConstants::CURRENT_LEVEL, 22);
    EXPECT_EQ(world.events(), std::vector<std::string>{"VyborUrovnia@10"});
}

// The frames and tallies expected for a sum of keys and cats. Frame 2 is an open tile; a closed
// one shows frame 1, except level_ex2, which shows 3.
struct BonusCase {
    int32_t keys;
    int32_t cats;
    int32_t ex1, ex2, ex3;           // frames
    const char *t1, *t2, *t3;        // tallies shown on closed tiles ("" when open)
};

void PrintTo(const BonusCase& c, std::ostream* os) { *os << "keys " << c.keys << " cats " << c.cats; }

class SelectBonusTest : public SelectTest, public testing::WithParamInterface<BonusCase> {};

// level_ex1 opens at 10 keys, level_ex2 at 5 keys and level_ex3 at 10 cats. With 9 keys and 10
// cats the first stays closed at "9/10" and the other two are open. canChoose must agree with the
// face on the position behind each tile.
TEST_P(SelectBonusTest, BonusTilesFromKeysAndCats) {
    const BonusCase& c = GetParam();
    PhisicConstants::KEYS_SUMMA = c.keys;
    PhisicConstants::CATS_SUMMA = c.cats;
    showSelect(0);
    const struct {
        const char* tile;
        int32_t frame;
        const char* tally;
        int32_t position;
    } tiles[] = {{"level_ex1", c.ex1, c.t1, 34}, {"level_ex2", c.ex2, c.t2, 35}, {"level_ex3", c.ex3, c.t3, 41}};
    for (const auto& t : tiles) {
        SCOPED_TRACE(t.tile);
        rt::Clip& tile = clipAt(selectFace(), t.tile);
        EXPECT_EQ(tile.currentFrame(), t.frame);
        const bool open = t.frame == 2;
        EXPECT_EQ(menu->isWired(tile), open);
        // The tally is compared on closed tiles only; the table's empty strings just fill the
        // column for open ones.
        if (!open) {
            EXPECT_EQ(textAt(tile, "medals"), t.tally);
        }
        EXPECT_EQ(game::PhisicConstants::canChoose(t.position), open);
    }
    // The first open one, pressed during the entering fade, starts its position 10 frames later.
    for (const auto& t : tiles) {
        // One press is enough to leave the face, so the test presses the first open tile and
        // returns from inside the loop.
        if (t.frame != 2) continue;
        ASSERT_TRUE(pressSelect(t.tile));
        EXPECT_EQ(PhisicConstants::CURRENT_LEVEL, t.position);
        EXPECT_EQ(menu->fadeClip()->symbolName(), "fade_in");
        // Far past the end of the entering fade that the press cut short. Had that fade still
        // finished, the later controls would be wired and the back code would be 1.
        world.frames(30);
        EXPECT_EQ(world.events(), std::vector<std::string>{"VyborUrovnia@10"});
        EXPECT_FALSE(menu->isWired(at(selectFace(), "returnmain"))) << "never went live";
        EXPECT_EQ(PhisicConstants::ANDROID_BACK, -1);
        return;
    }
    // None open: presses on them do nothing.
    for (const auto& t : tiles) EXPECT_TRUE(pressSelect(t.tile));
    world.frames(20);
    EXPECT_TRUE(world.events().empty());
}

// The sums lie on both sides of each limit: 4 and 5 keys, 9 and 10 keys, 9 and 10 cats.
INSTANTIATE_TEST_SUITE_P(Tallies, SelectBonusTest,
                         testing::Values(BonusCase{0, 0, 1, 3, 1, "0/10", "0/5", "0/10"},
                                         BonusCase{4, 9, 1, 3, 1, "4/10", "4/5", "9/10"},
                                         BonusCase{5, 0, 1, 2, 1, "5/10", "", "0/10"},
                                         BonusCase{9, 10, 1, 2, 2, "9/10", "", ""},
                                         BonusCase{10, 3, 2, 2, 1, "", "", "3/10"},
                                         BonusCase{10, 10, 2, 2, 2, "", "", ""}));

// Frame 2 means a request is waiting, and while either button shows it, presses on both are
// ignored. CHANGE_SUBMIT and CHANGE_VIEW bring the answer's frame and free the pair. No frame is
// run here, so all events carry "@0", which also shows that the buttons work during the entering
// fade.
TEST_F(SelectTest, ScoreButtonsGuardAndAnswers) {
    showSelect(0);
    rt::Clip& submit = clipAt(selectFace(), "submitscore");
    rt::Clip& view = clipAt(selectFace(), "viewscore");
    ASSERT_TRUE(pressSelect("submitscore"));
    EXPECT_EQ(submit.currentFrame(), 2);
    ASSERT_TRUE(pressSelect("viewscore"));
    ASSERT_TRUE(pressSelect("submitscore"));
    EXPECT_EQ(view.currentFrame(), 1) << "ignored while the other is busy";
    EXPECT_EQ(world.events(), std::vector<std::string>{"SubmitScore@0"});
    menu->CHANGE_SUBMIT(3);
    EXPECT_EQ(submit.currentFrame(), 3);
    ASSERT_TRUE(pressSelect("viewscore"));
    EXPECT_EQ(view.currentFrame(), 2);
    menu->CHANGE_VIEW(1);
    ASSERT_TRUE(pressSelect("submitscore"));
    EXPECT_EQ(submit.currentFrame(), 2) << "a press at frame 3 asks again";
    EXPECT_EQ(world.events(), (std::vector<std::string>{"SubmitScore@0", "ViewScore@0", "SubmitScore@0"}));
    EXPECT_EQ(world.takeClicks(), 0);
    // An answer can come after the face has gone. Both calls must then be harmless and must not
    // bring the select face back.
    menu->destroy();
    menu->CHANGE_SUBMIT(1);
    menu->CHANGE_VIEW(3);
    EXPECT_FALSE(menu->IS_SELECT_MENU());
}

TEST_F(SelectTest, ClearReportsThenClicksAndTheClearedPageStays) {
    PhisicConstants::OPENED_LEVELS = 33;
    PhisicConstants::SUM_SCORES = 5000;
    PhisicConstants::CURRENT_LEVEL = 30;
    showSelect(30);
    world.frames(10);
    // A reference to the live record, so its size grows with the press; the count before it
    // singles out the one new sound.
    const auto& sounds = world.runtime().sound.records();
    const size_t before = sounds.size();
    ASSERT_TRUE(pressSelect("clear"));
    EXPECT_EQ(world.events(), std::vector<std::string>{"Clear@10"});
    ASSERT_EQ(sounds.size(), before + 1);
    EXPECT_EQ(sounds.back().sound, "menu_click");
    // The document's yes: progress reset, then the redraw.
    PhisicConstants::SUM_SCORES = 0;
    menu->REAL_CLEAR_DATA(1);
    EXPECT_EQ(PhisicConstants::OPENED_LEVELS, 1);
    EXPECT_EQ(menu->page(), 3);
    // Page 3 with no open tile: 24 + 1 + 0. The page and CURRENT_LEVEL stay although level 30 is
    // no longer open.
    EXPECT_EQ(page().currentFrame(), 25);
    EXPECT_EQ(openTiles(), std::vector<int32_t>{});
    EXPECT_EQ(textAt(selectFace(), "totalscore"), "0");
    EXPECT_EQ(PhisicConstants::CURRENT_LEVEL, 30);
    world.clearEvents();
    EXPECT_TRUE(pressTile(1));
    world.frames(12);
    EXPECT_TRUE(world.events().empty()) << "no tile open";
    ASSERT_TRUE(pressSelect("nav_left"));
    // A slide has to finish before the next arrow press, which would otherwise be ignored.
    world.frames(10);
    ASSERT_TRUE(pressSelect("nav_left"));
    world.frames(10);
    EXPECT_EQ(openTiles(), std::vector<int32_t>{1});
}

// Unlike the leaving buttons this one starts no covering fade: the event comes in the frame of the
// press, the back code stays 1 and the other controls remain wired.
TEST_F(SelectTest, OverlayButtonReportsAndStaysLive) {
    showSelect(0);
    world.frames(10);
    ASSERT_TRUE(pressSelect("zrvuests"));
    EXPECT_EQ(world.events(), std::vector<std::string>{"GoToComics@10"});
    EXPECT_TRUE(clipAt(selectFace(), "zrvuests").isPlaying());
    EXPECT_EQ(world.takeClicks(), 1);
    EXPECT_TRUE(menu->isWired(at(selectFace(), "returnmain")));
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, 1);
}

struct LeaveCase {
    const char* button;
    const char* event;  // empty: the main face follows
};

// Each leaving button sets the back code to -1 and clicks at once, then acts when the ten-frame
// fade has covered the face. The two event buttons only report and leave the select face standing,
// whereas returnmain makes the menu switch to its main face by itself, with back code 0.
TEST_F(SelectTest, LeavesAfterTheCoveringFade) {
    for (const LeaveCase& c : {LeaveCase{"newlevelpack", "GoToLevelPack"}, LeaveCase{"gnarlcinema", "GoToGnarlCinema"},
                               LeaveCase{"returnmain", ""}}) {
        SCOPED_TRACE(c.button);
        showSelect(0);
        world.frames(10);
        world.mark();
        world.clearEvents();
        ASSERT_TRUE(pressSelect(c.button));
        EXPECT_EQ(PhisicConstants::ANDROID_BACK, -1);
        EXPECT_EQ(world.takeClicks(), 1);
        world.frames(10);
        if (*c.event) {
            EXPECT_EQ(world.events(), std::vector<std::string>{std::string(c.event) + "@10"});
            EXPECT_TRUE(menu->IS_SELECT_MENU());
        } else {
            EXPECT_TRUE(world.events().empty());
            EXPECT_FALSE(menu->IS_SELECT_MENU());
            ASSERT_NE(menu->mainClip(), nullptr);
            EXPECT_EQ(PhisicConstants::ANDROID_BACK, 0);
            EXPECT_EQ(world.layer().numChildren(), 2u) << "the main face under its entering fade";
        }
        menu->destroy();
    }
}

// The first press acts like returnmain. The second falls into the covering fade, where the code is
// -1, and is swallowed. On the main face the key is left to the system.
TEST_F(SelectTest, BackKeyLeadsToTheMainFace) {
    showSelect(5);
    world.frames(10);
    EXPECT_EQ(back(), "clickRetMain");
    EXPECT_EQ(back(), "swallowed");
    world.frames(10);
    EXPECT_NE(menu->mainClip(), nullptr);
    EXPECT_EQ(back(), "system");
}

TEST_F(SelectTest, CinemaButtonShowsUnlimitedHints) {
    // 1000 and 999 lie on either side of the limit: only a count above 999 selects frame 2.
    for (int32_t hints : {1000, 999, 3}) {
        PhisicConstants::HINTS_INT = hints;
        showSelect(0);
        EXPECT_EQ(clipAt(selectFace(), "gnarlcinema").currentFrame(), hints > 999 ? 2 : 1);
        menu->destroy();
    }
}

TEST_F(SelectTest, LeaveDuringASlideAndDestroyLeaveNothing) {
    PhisicConstants::OPENED_LEVELS = 33;
    showSelect(1);
    world.frames(10);
    ASSERT_TRUE(pressSelect("nav_right"));
    world.frames(3);
    // Taken three frames into the slide. Leaving must stop the slide, so the x has to be unchanged
    // while the covering fade runs.
    const double incomingX = menu->incomingPage()->x();
    ASSERT_TRUE(pressSelect("gnarlcinema"));
    world.frames(3);
    EXPECT_EQ(menu->incomingPage()->x(), incomingX) << "the slide stops where it is";
    world.frames(7);
    // Counted from the showing: 10 frames of entering fade, 3 of slide and 10 of covering fade
    // make 23.
    EXPECT_EQ(world.events(), std::vector<std::string>{"GoToGnarlCinema@23"});
    // The layers are noted while the face still stands, so that leftovers() can be asked after the
    // destroy and one more frame.
    world.noteLayers();
    menu->destroy();
    world.frames(1);
    EXPECT_EQ(world.leftovers(), std::vector<std::string>{});
    EXPECT_FALSE(menu->sliding());
    EXPECT_FALSE(menu->VIS());

    // Destroyed mid-slide without a leave; the next showing starts with no slide.
    menu->SELECT_LEVEL_MENU(1);
    world.frames(10);
    ASSERT_TRUE(pressSelect("nav_right"));
    world.frames(4);
    world.noteLayers();
    menu->destroy();
    world.frames(1);
    EXPECT_EQ(world.leftovers(), std::vector<std::string>{});
    menu->SELECT_LEVEL_MENU(1);
    EXPECT_FALSE(menu->sliding());
    EXPECT_EQ(menu->page(), 1);
    // The face, its entering fade and a single page; a page left from the broken slide would make
    // it four.
    EXPECT_EQ(world.layer().numChildren(), 3u);
}

}  // namespace
}  // namespace screentest
