// The main face of the menu object: entering, its three leaves, the language and credits
// panels, the sound button, the link panel and the back key.
#include <gtest/gtest.h>

#include <array>

#include "game/All_Constants.hpp"
#include "game/SSYLKI.hpp"
#include "game/Settings.hpp"
#include "tests/screens/main_fixture.hpp"

namespace screentest {
namespace {

using game::PhisicConstants;

// Drives a menu object with presses, back-key codes and stepped frames, then reads the statics,
// clip frames, click count and events that result. Building the face starts an entering fade, and
// the buttons in kLiveAfterFade go live when it ends on the tenth frame, so tests step that far
// before using them. A leaving button sets ANDROID_BACK to -1 and runs a covering fade; ten frames
// later the object sends an event or, for level select, swaps its own face. Panels set their own
// back-key code and put it back to 0 on closing.
const std::array<const char*, 15> kRelocalised{
    "title_mm", "title_mm2", "selectlevel", "credits", "newlevelpack.level_txt",
    "mgpanel.but_zrvs.morezrvc_txt", "mgpanel.but_zrv\u0441.morezrvc_txt", "startgame.loc_text",
    "startgame.loc_text2", "mgpanel.more_txt", "mgpanel.but_zrvdw.morezrvc_txt", "mgpanel.btn_free_txt",
    "mgpanel.but_zrvgr.morezrvc_txt", "credpanel.cred.privacypolicy", "credpanel.cred.termsofuse"};

const std::array<const char*, 11> kLiveAfterFade{
    "sound1", "startgame", "selectlevel", "credits", "newlevelpack", "mgpanel.but_zrvs",
    "mgpanel.but_zrv\u0441", "mgpanel.but_zrvdw", "mgpanel.but_zrvgr", "credpanel.cred.privacypolicy",
    "credpanel.cred.termsofuse"};

using MainScreenTest = MenuTest;

TEST_F(MainScreenTest, EntersUnderTheFadeWithOnlyTheLanguageButtonLive) {
    // These three start with values the build has to show or change: 4 becomes the face's frame,
    // while -1 and 2 must both be reset to 0.
    PhisicConstants::RAZRESHENIE_EKRANA = 4;
    PhisicConstants::ANDROID_BACK = -1;
    PhisicConstants::MEZ_PEREHOD = 2;
    buildMenu();
    EXPECT_TRUE(menu->VIS());
    EXPECT_FALSE(menu->IS_SELECT_MENU());
    EXPECT_EQ(mainFace().currentFrame(), 4);
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, 0);
    EXPECT_EQ(PhisicConstants::MEZ_PEREHOD, 0);
    EXPECT_EQ(clipAt(mainFace(), "startgame").currentFrame(), 1);
    EXPECT_EQ(clipAt(mainFace(), "lang").currentFrame(), 1);
    ASSERT_NE(menu->fadeClip(), nullptr);
    EXPECT_EQ(menu->fadeClip()->symbolName(), "fade_out");

    for (const char* path : kLiveAfterFade) EXPECT_FALSE(menu->isWired(at(mainFace(), path))) << path;
    // The result is true because the press lands on the clip, wired or not. Thirty frames are more
    // than a leaving fade needs, so the empty event list and the surviving face show that no way
    // out was started.
    EXPECT_TRUE(pressMain("startgame"));
    EXPECT_TRUE(pressMain("selectlevel"));
    world.frames(30);
    EXPECT_TRUE(world.events().empty());
    EXPECT_NE(menu->mainClip(), nullptr);

    // Built again: the buttons go live on the tenth frame.
    menu->destroy();
    // Starts a new face and a new entering fade on the same object, so the count of ten begins
    // again.
    menu->MAIN_SCREEN();
    world.frames(9);
    EXPECT_FALSE(menu->isWired(at(mainFace(), "startgame")));
    world.frames(1);
    EXPECT_EQ(menu->fadeClip(), nullptr);
    for (const char* path : kLiveAfterFade) EXPECT_TRUE(menu->isWired(at(mainFace(), path))) << path;
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, 0);
}

// One row for the play button. The button shows frame 1 while only one level is open and frame 2
// beyond that; with 17 opened, the press must set CURRENT_LEVEL to 17.
struct PlayCase {
    int32_t opened;
    int32_t startFrame;
    int32_t position;
};

class MainPlayTest : public MenuTest, public testing::WithParamInterface<PlayCase> {};

TEST_P(MainPlayTest, PlayButtonStartsTheHighestOpenMainLinePosition) {
    const PlayCase& c = GetParam();
    PhisicConstants::OPENED_LEVELS = c.opened;
    PhisicConstants::KEYS_SUMMA = 10;
    PhisicConstants::PATCH_OPEN_LEVELS = 6;
    buildMenu();
    EXPECT_EQ(clipAt(mainFace(), "startgame").currentFrame(), c.startFrame);
    world.frames(10);
    world.takeClicks();
    // Event stamps count frames from the last mark, so @10 below means ten frames after the press.
    world.mark();
    ASSERT_TRUE(pressMain("startgame"));
    EXPECT_EQ(PhisicConstants::CURRENT_LEVEL, c.position);
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, -1);
    EXPECT_EQ(world.takeClicks(), 1);
    EXPECT_EQ(menu->fadeClip()->symbolName(), "fade_in");
    // No case in back() matches -1, so the key does nothing while the fade covers the screen.
    EXPECT_EQ(back(), "swallowed");
    world.frames(20);
    EXPECT_EQ(world.events(), std::vector<std::string>{"VyborUrovnia@10"});
    // Covered until the document destroys it.
    EXPECT_NE(menu->fadeClip(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Opened, MainPlayTest,
                         testing::Values(PlayCase{1, 1, 1}, PlayCase{2, 2, 2}, PlayCase{17, 2, 17},
                                         PlayCase{33, 2, 33}));

TEST_F(MainScreenTest, LevelSelectButtonOpensPageOneWhateverThePosition) {
    // A position far from 1, so that opening page 1 is not just a matter of following it.
    PhisicConstants::CURRENT_LEVEL = 30;
    PhisicConstants::OPENED_LEVELS = 33;
    buildMenu();
    world.frames(10);
    world.mark();
    ASSERT_TRUE(pressMain("selectlevel"));
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, -1);
    EXPECT_EQ(world.takeClicks(), 1);
    // The face must stay for nine frames under the fade and go on the tenth, when the object
    // itself builds the select face.
    world.frames(9);
    EXPECT_NE(menu->mainClip(), nullptr);
    world.frames(1);
    EXPECT_EQ(menu->mainClip(), nullptr);
    ASSERT_TRUE(menu->IS_SELECT_MENU());
    EXPECT_EQ(menu->page(), 1);
    EXPECT_EQ(PhisicConstants::CURRENT_LEVEL, 30);
    EXPECT_EQ(PhisicConstants::MEZ_PEREHOD, 1);
    EXPECT_TRUE(world.events().empty()) << "the switch needs no document";
    // One face and one page on the layer, under a new entering fade.
    EXPECT_EQ(world.layer().numChildren(), 3u);
    EXPECT_EQ(menu->fadeClip()->symbolName(), "fade_out");
    // The select face has an entering fade as well; the back key stays blocked until that ends and
    // then gets code 1, which back() sends to clickRetMain.
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, -1);
    world.frames(10);
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, 1);
}

TEST_F(MainScreenTest, LevelPackButtonReportsAfterTheFade) {
    buildMenu();
    world.frames(10);
    world.mark();
    ASSERT_TRUE(pressMain("newlevelpack"));
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, -1);
    EXPECT_EQ(world.takeClicks(), 1);
    world.frames(15);
    EXPECT_EQ(world.events(), std::vector<std::string>{"GoToLevelPack@10"});
}

// Every language: the panel opens and closes with clicks and back-key codes, the chosen index
// is taken, the language button, the table and the 15 clips show its frame, and a save is asked.
TEST_F(MainScreenTest, LanguagePanelRelocalisesInEveryLanguage) {
    PhisicConstants::LANGUAGE_GAME = 11;
    buildMenu();
    for (const char* path : kRelocalised) EXPECT_EQ(clipAt(mainFace(), path).currentFrame(), 12) << path;
    world.frames(10);
    for (int32_t index = 0; index < 16; ++index) {
        SCOPED_TRACE(index);
        // One menu serves all passes, so this is the choice of the pass before: 11 at first, then
        // index - 1. In pass 5 the table opens on frame 5 and must end on 6.
        const int32_t before = PhisicConstants::LANGUAGE_GAME;
        world.takeClicks();
        world.clearEvents();
        ASSERT_TRUE(pressMain("lang"));
        EXPECT_EQ(PhisicConstants::ANDROID_BACK, 2);
        EXPECT_TRUE(menu->languagePanelOpen());
        EXPECT_EQ(clipAt(mainFace(), "langpanel.lang_table").currentFrame(), before + 1);
        world.frames(14);  // the panel has opened
        // Buttons are numbered from 1 and languages from 0, so lang6 picks index 5.
        ASSERT_TRUE(pressMain("langpanel.lang_table.lang" + std::to_string(index + 1)));
        EXPECT_EQ(PhisicConstants::LANGUAGE_GAME, index);
        EXPECT_EQ(clipAt(mainFace(), "lang").currentFrame(), index + 1);
        EXPECT_EQ(clipAt(mainFace(), "langpanel.lang_table").currentFrame(), index + 1);
        for (const char* path : kRelocalised) EXPECT_EQ(clipAt(mainFace(), path).currentFrame(), index + 1) << path;
        EXPECT_EQ(world.events().size(), 1u);
        // Searching backwards from position 0 is a prefix test; the stamp after @ is left out
        // because the frame count runs on from pass to pass.
        EXPECT_EQ(world.events().at(0).rfind("SavingFunction@", 0), 0u);
        EXPECT_EQ(PhisicConstants::ANDROID_BACK, 0);
        EXPECT_FALSE(menu->languagePanelOpen());
        // Closing counts as done at once for the flag and the back key, while the clip goes to
        // frame 16 and needs further frames until it is hidden.
        EXPECT_EQ(clipAt(mainFace(), "langpanel").currentFrame(), 16);
        EXPECT_EQ(world.takeClicks(), 2) << "opening and closing click";
        world.frames(20);  // closed and hidden again
        EXPECT_FALSE(clipAt(mainFace(), "langpanel").visible());
        for (int32_t i = 1; i <= 16; ++i)
            EXPECT_FALSE(menu->isWired(at(mainFace(), "langpanel.lang_table.lang" + std::to_string(i))));
    }
}

TEST_F(MainScreenTest, LanguageChosenDuringTheEnteringFadeAndTheSameLanguageAgain) {
    PhisicConstants::LANGUAGE_GAME = 3;
    buildMenu();
    world.frames(2);
    ASSERT_TRUE(pressMain("lang"));
    world.frames(2);
    ASSERT_TRUE(pressMain("langpanel.lang_table.lang4"));
    EXPECT_EQ(PhisicConstants::LANGUAGE_GAME, 3);
    EXPECT_EQ(clipAt(mainFace(), "title_mm").currentFrame(), 4);
    EXPECT_EQ(world.events().size(), 1u) << "the same language still asks for a save";
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, 0);
    // 2 + 2 + 6 frames make the ten of the entering fade: opening the panel and choosing must
    // neither stop nor restart it.
    world.frames(6);
    // The entering fade ended as usual.
    EXPECT_EQ(menu->fadeClip(), nullptr);
    EXPECT_TRUE(menu->isWired(at(mainFace(), "startgame")));
}

TEST_F(MainScreenTest, BackdropAndBackKeyCloseTheLanguagePanel) {
    buildMenu();
    world.frames(10);
    EXPECT_EQ(back(), "system");
    ASSERT_TRUE(pressMain("lang"));
    world.frames(14);
    // A press beside the buttons lands on the backdrop.
    EXPECT_TRUE(world.stage().pointerDown({5, 5}) == &at(mainFace(), "langpanel.black"));
    EXPECT_FALSE(menu->languagePanelOpen());
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, 0);
    world.frames(20);
    ASSERT_TRUE(pressMain("lang"));
    // Works only if opening set code 2, since back() chooses its call by that code.
    EXPECT_EQ(back(), "clickEndLang");
    EXPECT_FALSE(menu->languagePanelOpen());
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, 0);
    EXPECT_EQ(PhisicConstants::LANGUAGE_GAME, 0);
    EXPECT_TRUE(world.events().empty()) << "closing without a choice saves nothing";
    // Closed, the panel lets presses through to the face.
    world.frames(20);
    EXPECT_TRUE(pressMain("startgame"));
    EXPECT_EQ(PhisicConstants::CURRENT_LEVEL, 1);
}

TEST_F(MainScreenTest, CreditsPanelShowsTheSameIdsEachTime) {
    buildMenu();
    world.frames(10);
    world.takeClicks();
    ASSERT_TRUE(pressMain("credits"));
    EXPECT_TRUE(menu->creditsOpen());
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, 3);
    EXPECT_EQ(world.takeClicks(), 1);
    const std::string user = textAt(mainFace(), "credpanel.cred.idpanel.userid");
    const std::string device = textAt(mainFace(), "credpanel.cred.idpanel.deviceid");
    EXPECT_EQ(user.size(), 19u);
    EXPECT_EQ(device.size(), 19u);
    world.frames(14);
    EXPECT_EQ(back(), "clickCredits");
    EXPECT_FALSE(menu->creditsOpen());
    EXPECT_EQ(PhisicConstants::ANDROID_BACK, 0);
    EXPECT_EQ(world.takeClicks(), 1);
    world.frames(20);
    textAt(mainFace(), "credpanel.cred.idpanel.userid");
    ASSERT_TRUE(pressMain("credits"));
    world.frames(14);
    EXPECT_EQ(textAt(mainFace(), "credpanel.cred.idpanel.userid"), user);
    EXPECT_EQ(textAt(mainFace(), "credpanel.cred.idpanel.deviceid"), device);
    // The backdrop closes it too.
    EXPECT_TRUE(world.stage().pointerDown({5, 5}) == &at(mainFace(), "credpanel.black"));
    EXPECT_FALSE(menu->creditsOpen());
    // The backdrop has to restore code 0 just as the key did, or this would call clickCredits
    // again.
    EXPECT_EQ(back(), "system");
}

TEST_F(MainScreenTest, TermsAndPrivacyButtonsMakeNoClick) {
    PhisicConstants::LANGUAGE_GAME = 2;
    buildMenu();
    world.frames(10);
    ASSERT_TRUE(pressMain("credits"));
    world.frames(14);
    world.takeClicks();
    ASSERT_TRUE(pressMain("credpanel.cred.termsofuse"));
    EXPECT_EQ(world.runtime().opener.opened().back(), game::All_Constants::RETURN_TERM_OF_USE());
    EXPECT_TRUE(clipAt(mainFace(), "credpanel.cred.termsofuse.animgg").isPlaying());
    ASSERT_TRUE(pressMain("credpanel.cred.privacypolicy"));
    // Read once after both presses, so zero covers them together; the single opened address
    // likewise belongs to the terms button.
    EXPECT_EQ(world.takeClicks(), 0);
    EXPECT_EQ(world.runtime().opener.opened().size(), 1u) << "no kit: the privacy button does nothing";
}

// Pairs a button's name inside mgpanel with the link entry whose ios or android member it must
// open.
struct LinkCase {
    const char* button;
    game::settings::StoreLink link;
};

TEST_F(MainScreenTest, StoreLinksOpenTheTitleForThePlatform) {
    for (bool ios : {false, true}) {
        PhisicConstants::IS_IOS = ios;
        // A new menu is constructed before the pointer drops the old one, so the old face has to
        // leave the layer first. On the first pass there is no menu yet.
        if (menu) menu->destroy();
        buildMenu();
        world.frames(10);
        world.takeClicks();
        for (const LinkCase& c : {LinkCase{"but_zrvs", game::settings::storeBrisk},
                                  LinkCase{"but_zrv\u0441", game::settings::storeElder},
                                  LinkCase{"but_zrvdw", game::settings::storeDimwick},
                                  LinkCase{"but_zrvgr", game::settings::storeGoofrun}}) {
            SCOPED_TRACE(c.button);
            ASSERT_TRUE(pressMain(std::string("mgpanel.") + c.button));
            EXPECT_EQ(world.runtime().opener.opened().back(), ios ? c.link.ios : c.link.android);
            rt::Clip& button = clipAt(mainFace(), std::string("mgpanel.") + c.button);
            EXPECT_EQ(button.currentFrame(), 2);
            EXPECT_TRUE(button.isPlaying());
        }
        EXPECT_EQ(world.takeClicks(), 0);
    }
}

TEST_F(MainScreenTest, LinkPanelAndVoucherByPlatform) {
    // Android keeps panel frame 1 either way; iOS takes 2 with the QUIBBLETON_BOO flag and 3
    // without. The voucher text appears in the Android row with the voucher set and stays empty on
    // iOS even when it is set.
    struct Case {
        bool ios;
        bool quibbleton;
        bool voucher;
        int32_t panelFrame;
        const char* sound2;
    };
    for (const Case& c : {Case{false, false, false, 1, ""}, Case{false, true, true, 1, "NewVaucherAdded"},
                          Case{true, true, true, 2, ""}, Case{true, false, false, 3, ""}}) {
        SCOPED_TRACE(std::to_string(c.ios) + std::to_string(c.quibbleton) + std::to_string(c.voucher));
        PhisicConstants::IS_IOS = c.ios;
        game::SSYLKI::QUIBBLETON_BOO = c.quibbleton;
        PhisicConstants::_vaucher_Boo = c.voucher;
        if (menu) menu->destroy();
        buildMenu();
        EXPECT_EQ(clipAt(mainFace(), "mgpanel").currentFrame(), c.panelFrame);
        EXPECT_EQ(textAt(mainFace(), "sound2"), c.sound2);
    }
}

TEST_F(MainScreenTest, SoundButtonFlipsAndKeepsTheVoucherText) {
    PhisicConstants::_vaucher_Boo = true;
    buildMenu();
    world.frames(10);
    world.takeClicks();
    ASSERT_TRUE(pressMain("sound1"));
    EXPECT_FALSE(PhisicConstants::SOUND);
    EXPECT_EQ(clipAt(mainFace(), "sound1").currentFrame(), 2);
    EXPECT_EQ(textAt(mainFace(), "sound2"), "NewVaucherAdded");
    ASSERT_TRUE(pressMain("sound1"));
    EXPECT_TRUE(PhisicConstants::SOUND);
    EXPECT_EQ(clipAt(mainFace(), "sound1").currentFrame(), 1);
    EXPECT_EQ(world.takeClicks(), 0);
    // The setting holds for the next face.
    ASSERT_TRUE(pressMain("sound1"));
    // After the third press the sound is off, and the face is swapped by a direct call instead of
    // a button. On the select face sound2 names the button clip, while on the main face it is the
    // voucher text field.
    menu->SELECT_LEVEL_MENU(1);
    EXPECT_EQ(clipAt(selectFace(), "sound2").currentFrame(), 2);
}

TEST_F(MainScreenTest, DestroyDuringTheCoveringFadeLeavesNothing) {
    buildMenu();
    world.frames(10);
    ASSERT_TRUE(pressMain("credits"));
    world.frames(20);
    EXPECT_EQ(back(), "clickCredits");
    world.frames(20);
    ASSERT_TRUE(pressMain("lang"));
    EXPECT_EQ(back(), "clickEndLang");
    world.frames(20);
    ASSERT_TRUE(pressMain("newlevelpack"));
    // Four of the fade's ten frames: destroy comes before the event is due.
    world.frames(4);
    world.noteLayers();
    menu->destroy();
    EXPECT_FALSE(menu->VIS());
    EXPECT_FALSE(menu->creditsOpen());
    world.frames(1);
    EXPECT_EQ(world.leftovers(), std::vector<std::string>{});
    world.clearEvents();
    // More than the frames the fade had left; a handler that survived destroy would send its event
    // here.
    world.frames(20);
    EXPECT_TRUE(world.events().empty());
    // The object shows a face again.
    menu->MAIN_SCREEN();
    EXPECT_TRUE(menu->VIS());
    EXPECT_EQ(world.layer().numChildren(), 2u);
}

}  // namespace
}  // namespace screentest
