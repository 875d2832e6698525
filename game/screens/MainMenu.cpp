/*
 * Shows one of two faces on the same layer: the main menu (table) or the level select (select).
 * Each face has a per-frame countdown that wires buttons at 0 and, after a leave, acts on the code
 * it reaches, either by swapping faces inside this object or by reporting an event. The level
 * select also keeps a page of tiles, with SNOS as the page number, and a second page while one
 * slides in. Both faces share the counter, SNOS and _ar, so the old face has to be destroyed
 * before the next is built.
 */
#include "game/screens/MainMenu.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "game/AllEvents.hpp"
#include "game/AllReklama.hpp"
#include "game/All_Constants.hpp"
#include "game/PhisicConstants.hpp"
#include "game/SSYLKI.hpp"
#include "game/screens/LocalisedClips.hpp"
#include "runtime/runtime.hpp"

namespace game {

namespace {
constexpr const char* kRenderMain = "renderMain";
constexpr const char* kRenderSelect = "renderSelect";
constexpr const char* kRenderSnos = "renderSnos";
constexpr int32_t kLanguages = 16;
constexpr int32_t kTiles = 11;
constexpr int32_t kPages = 3;
// The span must stay a whole multiple of the step, because renderSnos ends a slide on an exact
// match of x and would otherwise run past it.
constexpr double kSlideStep = 100;  // pixels a frame; ten frames from one page to the next
constexpr double kSlideSpan = 1000;

// The localised clips of the main face shown again after a change of language, in this order.
constexpr std::array<const char*, 15> kRelocalised{
    "title_mm",
    "title_mm2",
    "selectlevel",
    "credits",
    "newlevelpack.level_txt",
    "mgpanel.but_zrvs.morezrvc_txt",
    "mgpanel.but_zrv\u0441.morezrvc_txt",
    "startgame.loc_text",
    "startgame.loc_text2",
    "mgpanel.more_txt",
    "mgpanel.but_zrvdw.morezrvc_txt",
    "mgpanel.btn_free_txt",
    "mgpanel.but_zrvgr.morezrvc_txt",
    "credpanel.cred.privacypolicy",
    "credpanel.cred.termsofuse",
};

// The store links of the sibling-title panel.
struct Link {
    // A path below "mgpanel", which renderMain puts in front.
    const char* button;
    void (*open)();
};
constexpr std::array<Link, 4> kLinks{{
    {"but_zrvs", &SSYLKI::ZRV_BRISK},
    {"but_zrv\u0441", &SSYLKI::ZRV_ELDER},  // its last letter is the Cyrillic small es
    {"but_zrvdw", &SSYLKI::ZRV_Dimwick},
    {"but_zrvgr", &SSYLKI::ZRV_Goofrun},
}};
// The language button's and the table's frame; an index from a damaged record shows English, as
// the localised clips do.
int32_t languageFrame() {
    // Language 0 gives frame 1 and language 15 gives frame 16, while -1 or 16 falls back to frame
    // 1.
    const int32_t index = PhisicConstants::LANGUAGE_GAME;
    return index >= 0 && index < kLanguages ? index + 1 : 1;
}
}  // namespace

MainMenu::MainMenu(rt::Container& layer) : MenuScreen(layer, "MainMenu") { MAIN_SCREEN(); }

MainMenu::~MainMenu() { destroy(); }

// Main face -------------------------------------------------------------------------------------

void MainMenu::MAIN_SCREEN() {
    // One face at a time: a face still shown goes first, so none is left on the layer.
    if (table || select) destroy();
    table = addClip("menu_main");
    _VIS = true;
    rt::Clip& face = *table;
    publishBack(BackKey::system);
    clipAt(face, "startgame").showFrame(PhisicConstants::OPENED_LEVELS > 1 ? 2 : 1);
    SNOS = 0;
    refreshSound();
    // Most buttons are wired by renderMain when the countdown reaches 0; the language button below
    // is wired at once.
    beginEntering(kRenderMain, [this] { renderMain(); });
    rt::Clip& lang = clipAt(face, "lang");
    lang.showFrame(languageFrame());
    wire(lang, "clickLang", [this](rt::Event&) { openLang(); });
    PhisicConstants::MEZ_PEREHOD = 0;
    // Off iOS the panel keeps the frame it was made with.
    if (PhisicConstants::IS_IOS) clipAt(face, "mgpanel").showFrame(SSYLKI::QUIBBLETON_BOO ? 2 : 3);
}

void MainMenu::refreshSound() {
    showSound(clipAt(*table, "sound1"));
    if (!PhisicConstants::IS_IOS && PhisicConstants::_vaucher_Boo) textAt(*table, "sound2").setText("NewVaucherAdded");
}

// Counts down one step a frame; a case runs on the one frame when the counter equals it. Each
// leave case detaches this callback first, so the counter stops there.
void MainMenu::renderMain() {
    --otchet;
    switch (otchet) {
    case 0: {
        endEntering(kRenderMain);
        rt::Clip& face = *table;
        rt::Clip& sound = clipAt(face, "sound1");
        wire(sound, "clickSound", [this, &sound](rt::Event&) {
            flipSound(sound);
            refreshSound();
        });
        wire(child(face, "startgame"), "clickStart", [this](rt::Event&) {
            // Makes the back key do nothing while the leaving fade runs.
            publishBack(BackKey::swallow);
            REAL_START_NEW_GAME();
        });
        wire(child(face, "selectlevel"), "clickSelect", [this](rt::Event&) { leaveMain(SWITCH_FACE); });
        wire(child(face, "credits"), "clickCredits", [this](rt::Event& e) { clickCredits(e); });
        wire(child(face, "newlevelpack"), "clickLevelPack", [this](rt::Event&) {
            publishBack(BackKey::swallow);
            leaveMain(TO_LEVEL_PACK);
        });
        for (const Link& link : kLinks) {
            rt::Clip& button = clipAt(face, std::string("mgpanel.") + link.button);
            // A link leaves the menu as it is: no leave starts and the back key keeps its action.
            // The function pointer is copied into the handler, so the handler does not depend on
            // the loop variable.
            wire(button, "clickLink", [open = link.open, &button](rt::Event&) {
                open();
                playPress(button);
            });
        }
        wire(child(face, "credpanel.cred.privacypolicy"), "clickPrivacy",
             [](rt::Event&) { AllReklama::Privacy_Main_Menu_Function(); });
        rt::Clip& terms = clipAt(face, "credpanel.cred.termsofuse");
        wire(terms, "clickTerms", [this, &terms](rt::Event&) {
            clipAt(terms, "animgg").playFrom(2);
            rt::current().opener.open(All_Constants::RETURN_TERM_OF_USE());
        });
        break;
    }
    case START_LEVEL_FROM_MAIN:
        detach(kRenderMain);
        report(AllEvents::VYBOR_UROVNIA);
        break;
    case SWITCH_FACE:
        detach(kRenderMain);
        // The face has to go before the next one is built, since destroy() also resets SNOS, which
        // SELECT_LEVEL_MENU sets. Position 0 opens page 1.
        destroy();
        SELECT_LEVEL_MENU(0);
        break;
    case TO_LEVEL_PACK:
        detach(kRenderMain);
        report(AllEvents::GO_TO_LEVEL_PACK);
        break;
    default:
        break;
    }
}

void MainMenu::leaveMain(int32_t code) {
    // With the list empty, chooseLang and clickEndLang return at once, so a language panel left
    // open cannot publish the system back action in the middle of a leave.
    _lang_ar.clear();
    beginLeave(code, kRenderMain, [this] { renderMain(); });
}

void MainMenu::REAL_START_NEW_GAME() {
    // Ignores a start that comes when the main face is gone or already leaving.
    if (!table || leaving()) return;
    leaveMain(START_LEVEL_FROM_MAIN);
    // Set frames ahead of the VYBOR_UROVNIA report, which carries no level number itself.
    PhisicConstants::CURRENT_LEVEL = PhisicConstants::PRESTART_TEST_IN_MAIN();
}

void MainMenu::openLang() {
    // A filled _lang_ar doubles as the mark that the panel is open, so a second press does not
    // wire the buttons twice.
    if (!table || !_lang_ar.empty()) return;
    rt::Clip& face = *table;
    rt::Clip& panel = clipAt(face, "langpanel");
    panel.playFrom(2);
    click();
    rt::Clip& langTable = clipAt(panel, "lang_table");
    langTable.showFrame(languageFrame());
    publishBack(BackKey::languagePanel);
    for (int32_t i = 1; i <= kLanguages; ++i) {
        rt::DisplayObject& button = child(langTable, "lang" + std::to_string(i));
        wire(button, "clickLanguage", [this, &button](rt::Event&) { chooseLang(button); });
        // Buttons go in by language order, so an entry's index is its language number. The
        // pointers are weak: the list does not keep a button alive once the face is dropped.
        _lang_ar.push_back(button.weak_from_this());
    }
    wire(child(panel, "black"), "clickEndLang", [this](rt::Event& e) { clickEndLang(e); });
}

void MainMenu::chooseLang(rt::DisplayObject& button) {
    auto it = std::find_if(_lang_ar.begin(), _lang_ar.end(),
                           [&](const std::weak_ptr<rt::DisplayObject>& w) { return w.lock().get() == &button; });
    if (it == _lang_ar.end() || !table) return;
    // Button "lang5" sits at index 4, so language 4 is stored and languageFrame() returns 5.
    PhisicConstants::LANGUAGE_GAME = static_cast<int32_t>(it - _lang_ar.begin());
    rt::Clip& face = *table;
    clipAt(face, "langpanel.lang_table").showFrame(languageFrame());
    clipAt(face, "lang").showFrame(languageFrame());
    // Needs the new LANGUAGE_GAME in place, since each clip picks its frame from the current
    // language as it enters frame 1.
    relocaliseMain();
    report(AllEvents::SAVING_FUNCTION);
    // Checks the table again itself, which covers a listener that removed the face during the
    // save.
    clickEndLang();
}

void MainMenu::relocaliseMain() {
    for (const char* path : kRelocalised) LocalisedText::relocalise(clipAt(*table, path));
}

void MainMenu::clickEndLang(const rt::Event&) {
    // The back action of code 2 stands only while the panel is open.
    if (!table || _lang_ar.empty()) return;
    rt::Clip& panel = clipAt(*table, "langpanel");
    publishBack(BackKey::system);
    // Undone at each closing because openLang wires it afresh at each opening.
    unwire(child(panel, "black"), "clickEndLang");
    click();
    for (const auto& weak : _lang_ar) {
        if (auto button = weak.lock()) unwire(*button, "clickLanguage");
    }
    // Marks the panel as closed, so openLang works again.
    _lang_ar.clear();
    panel.playFrom(16);
}

// One toggle for the credits button, the panel's black area and the back action; credits_on
// decides which way it goes.
void MainMenu::clickCredits(const rt::Event&) {
    if (!table) return;
    rt::Clip& panel = clipAt(*table, "credpanel");
    if (!credits_on) {
        publishBack(BackKey::creditsPanel);
        panel.playFrom(2);
        // Wired only while the panel is open. The credits button uses the same handler name but is
        // another object, so the unwire below leaves it alone.
        wire(child(panel, "black"), "clickCredits", [this](rt::Event& e) { clickCredits(e); });
        textAt(panel, "cred.idpanel.userid").setText(AllReklama::RETURN_USERID());
        textAt(panel, "cred.idpanel.deviceid").setText(AllReklama::RETURN_DEVICEID());
    } else {
        panel.playFrom(16);
        unwire(child(panel, "black"), "clickCredits");
        publishBack(BackKey::system);
    }
    credits_on = !credits_on;
    click();
}

void MainMenu::destroyMain() {
    removeFade();
    detach(kRenderMain);
    unwireAll();
    // No back action stands between the faces. The main face publishes its own as it is built, the
    // level select only when its entering ends.
    publishBack(BackKey::swallow);
    _lang_ar.clear();
    // Dropped last, after the handlers on its children have been unwired.
    dropClip(table);
}

// Level-select face -------------------------------------------------------------------------------

int32_t MainMenu::pageOf(int32_t position) {
    // Eleven tiles a page: positions 1 to 11 are on page 1, 12 to 22 on page 2 and the rest on
    // page 3; 0 also gives page 1.
    if (position < 12) return 1;
    if (position < 23) return 2;
    return 3;
}

int32_t MainMenu::pageFrame(int32_t page) {
    // Each page owns 12 frames, for 0 to 11 open tiles. With 15 levels open, page 1 is clamped to
    // 11 and shows frame 12, page 2 has 4 open and shows 13 + 4 = 17, and page 3 is clamped to 0
    // and shows 25.
    const int32_t open = std::clamp(PhisicConstants::OPENED_LEVELS - (page - 1) * kTiles, 0, kTiles);
    return (page - 1) * 12 + 1 + open;
}

void MainMenu::SELECT_LEVEL_MENU(int32_t position) {
    if (table || select) destroy();
    select = addClip("menu_selectlevel");
    rt::Clip& face = *select;
    textAt(face, "totalscore").setText(std::to_string(PhisicConstants::SUM_SCORES));
    if (PhisicConstants::CURRENT_LEVEL == 0) PhisicConstants::CURRENT_LEVEL = 1;
    // Bonus tiles hand over a full play position, so no page offset is added as in chooseTile.
    setBonusTiles(face, [this](int32_t p) {
        PhisicConstants::CURRENT_LEVEL = p;
        leaveSelect(START_LEVEL);
    });
    setSoundButton(face);
    beginEntering(kRenderSelect, [this] { renderSelect(); });
    setScoreButtons(face);
    wire(child(face, "newlevelpack"), "clickLevelPack", [this](rt::Event&) { leaveSelect(TO_LEVEL_PACK); });
    wire(child(face, "gnarlcinema"), "clickCinema", [this](rt::Event&) { leaveSelect(TO_CINEMA); });
    wireComics(face);
    setCinemaLook(face);
    // Must come before the arrows and the page, which are both drawn from SNOS.
    SNOS = pageOf(position);
    setArrows();
    // Above the face and its entering fade: the tiles are not faded in.
    _levels = makePage();
    configure(*_levels);
    PhisicConstants::MEZ_PEREHOD = 1;
    _VIS = true;
}

// Frame 2 is the look of an arrow with no page beyond it, left on page 1 and right on page 3.
void MainMenu::setArrows() {
    rt::Clip& face = *select;
    clipAt(face, "nav_left").showFrame(SNOS == 1 ? 2 : 1);
    clipAt(face, "nav_right").showFrame(SNOS == kPages ? 2 : 1);
}

rt::ClipPtr MainMenu::makePage() {
    rt::ClipPtr page = addClip("levels1", false);
    page->setX(X_LEV);
    page->setY(Y_LEV);
    page->showFrame(pageFrame(SNOS));
    return page;
}

void MainMenu::configure(rt::Clip& page) {
    // _ar holds plain pointers into the page configured last, so it must be refilled or cleared
    // before that page is dropped.
    _ar.clear();
    for (int32_t k = 1; k <= kTiles; ++k) {
        rt::Clip& tile = clipAt(page, "lev" + std::to_string(k));
        // The hand cursor is also the record of which tiles are open, and chooseTile reads it. On
        // page 2 with 15 levels open, tiles 1 to 4 (levels 12 to 15) get it.
        tile.setHandCursor((SNOS - 1) * kTiles + k <= PhisicConstants::OPENED_LEVELS);
        _ar.push_back(&tile);
    }
    // The page's gate is closed: its locks stand shown and are not to be pressed.
    if (!PhisicConstants::VISUAL_GATE_IN_SELECT_MENU(SNOS)) {
        for (const char* lock : {"zamok1", "zamok2"}) {
            rt::Clip& clip = clipAt(page, lock);
            clip.showFrame(1);
            clip.setHandCursor(false);
        }
    }
}

void MainMenu::wireTiles() {
    for (size_t i = 0; i < _ar.size(); ++i) {
        rt::Clip& tile = *_ar[i];
        // The number counts within the page; chooseTile adds the page offset at the time of the
        // press.
        const int32_t number = static_cast<int32_t>(i) + 1;
        wire(tile, "clickLevel", [this, &tile, number](rt::Event&) { chooseTile(tile, number); });
    }
}

void MainMenu::unwireTiles() {
    for (rt::Clip* tile : _ar) unwire(*tile, "clickLevel");
}

void MainMenu::renderSelect() {
    --otchet;
    switch (otchet) {
    case 0: {
        endEntering(kRenderSelect);
        rt::Clip& face = *select;
        wire(child(face, "returnmain"), "clickRetMain", [this](rt::Event& e) { clickRetMain(e); });
        wire(child(face, "clear"), "clickClear", [this](rt::Event&) {
            report(AllEvents::CLEAR);
            click();
        });
        wire(child(face, "nav_left"), "clickLeft", [this](rt::Event&) {
            // The bounds here and in the right arrow keep SNOS within 1 to 3, as startSlide does
            // not check it.
            if (SNOS > 1) startSlide(1);
        });
        wire(child(face, "nav_right"), "clickRight", [this](rt::Event&) {
            if (SNOS < kPages) startSlide(-1);
        });
        // Stays attached for as long as the face is in use and idles until startSlide sets
        // perenos.
        attach(kRenderSnos, [this] { renderSnos(); });
        wireTiles();
        // The back key is given its action only now, so it cannot start a leave during the
        // entering fade.
        publishBack(BackKey::select);
        break;
    }
    case SWITCH_FACE:
        detach(kRenderSelect);
        destroy();
        MAIN_SCREEN();
        break;
    case START_LEVEL:
        detach(kRenderSelect);
        report(AllEvents::VYBOR_UROVNIA);
        break;
    case TO_LEVEL_PACK:
        detach(kRenderSelect);
        report(AllEvents::GO_TO_LEVEL_PACK);
        break;
    case TO_CINEMA:
        detach(kRenderSelect);
        report(AllEvents::GO_TO_GNARLCINEMA);
        break;
    default:
        break;
    }
}

void MainMenu::leaveSelect(int32_t code) {
    // A slide stops where it is; its pages stay under the covering fade until destroy.
    detach(kRenderSnos);
    beginLeave(code, kRenderSelect, [this] { renderSelect(); });
}

void MainMenu::chooseTile(rt::Clip& tile, int32_t number) {
    // Closed tiles have listeners too, so the press is turned away here.
    if (!tile.handCursor()) return;
    // Tile 4 on page 2 is level 4 + 11 = 15.
    PhisicConstants::CURRENT_LEVEL = number + (SNOS - 1) * kTiles;
    leaveSelect(START_LEVEL);
}

void MainMenu::clickRetMain(const rt::Event&) {
    if (!select || leaving()) return;
    leaveSelect(SWITCH_FACE);
}

void MainMenu::startSlide(int32_t direction) {
    // A press during a slide is dropped; a second one would replace the page that is moving in.
    if (perenos != 0 || !select) return;
    napr = direction;
    perenos = 1;
    // Has to run while _ar still lists the old page's tiles, because configure() below replaces
    // them with the new page's. No tile is wired again until the slide ends.
    unwireTiles();
    _levels2 = addClip("levels1", false);
    // Direction 1 moves the pages right and goes back one page, -1 goes forward. From page 2 with
    // -1, next is 3 and the new page starts 1000 pixels to the right of its resting place.
    const int32_t next = SNOS - napr;
    // Only an arrow that reaches its end changes now; setArrows resets both after the slide.
    if (next == 1) clipAt(*select, "nav_left").showFrame(2);
    if (next == kPages) clipAt(*select, "nav_right").showFrame(2);
    SNOS = next;
    click();
    _levels2->showFrame(pageFrame(SNOS));
    _levels2->setY(Y_LEV);
    _levels2->setX(X_LEV - kSlideSpan * napr);
    configure(*_levels2);
}

// Moves both pages by one step a frame. When the new page arrives, _levels is rebuilt from SNOS,
// which startSlide has already advanced, and the sliding copy is dropped.
void MainMenu::renderSnos() {
    if (perenos == 0) return;
    _levels->setX(_levels->x() + kSlideStep * napr);
    _levels2->setX(_levels2->x() + kSlideStep * napr);
    if (_levels2->x() != X_LEV) return;
    perenos = 0;
    dropClip(_levels);
    _levels = makePage();
    // Points _ar at the lasting page before _levels2, whose tiles it has listed during the slide,
    // is dropped.
    configure(*_levels);
    wireTiles();
    dropClip(_levels2);
    setArrows();
}

void MainMenu::CHANGE_SUBMIT(int32_t frame) {
    if (select) clipAt(*select, "submitscore").showFrame(frame);
}

void MainMenu::CHANGE_VIEW(int32_t frame) {
    if (select) clipAt(*select, "viewscore").showFrame(frame);
}

void MainMenu::REAL_CLEAR_DATA(int32_t opened) {
    // The count is stored even when the level select is not shown; the face reads it when next
    // built.
    PhisicConstants::OPENED_LEVELS = opened;
    if (!select || !_levels) return;
    _levels->showFrame(pageFrame(SNOS));
    // The tiles keep their listeners; only which of them are open changes.
    configure(*_levels);
    textAt(*select, "totalscore").setText(std::to_string(PhisicConstants::SUM_SCORES));
}

void MainMenu::destroySelect() {
    removeFade();
    detach(kRenderSelect);
    detach(kRenderSnos);
    unwireAll();
    publishBack(BackKey::swallow);
    dropClip(select);
    dropClip(_levels);
    dropClip(_levels2);
    // A slide cut short by leaving would otherwise keep the next face's arrows dead and have
    // renderSnos move a second page that no longer exists.
    perenos = 0;
    // Its pointers led into the pages just dropped.
    _ar.clear();
}

// Both faces ----------------------------------------------------------------------------------------

void MainMenu::destroy() {
    // Can be called with no face up: both branches are then skipped and only the shared state is
    // reset.
    if (table) destroyMain();
    if (select) destroySelect();
    tearDown();
    _VIS = false;
    SNOS = 0;
    // Without this, the first credits press on a new main face would run the closing branch.
    credits_on = false;
    _ar.clear();
}

}  // namespace game
