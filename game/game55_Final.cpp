/*
 * Root controller of the game: it builds the display layers, restores the saved record and moves
 * the player between the menus, the level pack, the cinema, the levels and the result screen.
 * Screens report through events, and the listeners registered here take the old screen down and
 * start the next. A level is left through PEREHOD, which hands over to the level menu and waits
 * for its RESTART_LEVEL; restartingAll then cleans up and picks the destination. Progress lives in
 * the PhisicConstants statics, filled by loadRecord and written out by SOHRANENIE.
 * PC::ANDROID_BACK says which screen answers the back key, so a change of screen has to keep it
 * right.
 */
#include "game/game55_Final.hpp"

#include <cmath>
#include <limits>

#include "game/AllEvents.hpp"
#include "game/AllReklama.hpp"
#include "game/PhisicConstants.hpp"
#include "game/SSYLKI.hpp"
#include "game/SocialThings.hpp"
#include "game/Zvuki.hpp"
#include "game/levels/AllLevels.hpp"
#include "game/levels/LevelRegistry.hpp"
#include "game/screens/ALLScores.hpp"
#include "game/screens/FrameActions.hpp"
#include "game/screens/GnarlCinema.hpp"
#include "game/screens/LevelPack.hpp"
#include "game/screens/MainMenu.hpp"
#include "game/screens/NadpisiNaUrovne.hpp"
#include "game/screens/PromezMenu.hpp"
#include "game/screens/ZRV_Universe.hpp"
#include "runtime/runtime.hpp"

namespace game {

rt::SoundTransform game55_Final::_MELTF{};

namespace {

using PC = PhisicConstants;

// Counted in frames: at the 50 frames a second set at start-up, 6000 is 120 seconds, after which
// LEVEL_TIME stands still.
constexpr int32_t kLevelClockLimit = 6000;
// Compared with the id from LevelRegistry::levelIdAt, not with a play position.
constexpr int32_t kLevel58 = 18;
// Frames of the dialog's inner clip, one for each question. clickYES reads the frame back to learn
// which question was answered.
constexpr int32_t kDialogClear = 6;
constexpr int32_t kDialogNewGame = 7;

// Record layout.
constexpr int32_t kOpened = 0, kHints = 1, kReservedFlag = 2, kScores = 3, kKeys = 44, kCats = 54,
                  kLanguage = 64, kUnused = 65, kPack = 66, kSignIn = 67, kReservedCount = 68;

rt::Stage& stage() { return rt::current().stage; }

// The press a back action hands to a screen's press handler, as if its button had been pressed.
rt::PointerEvent backPress() { return rt::PointerEvent(rt::pointer::DOWN, {0, 0}, {0, 0}); }

// A screen's press handler run as the back action; handlers that take no event are called bare.
#define GNARL_PRESS(screen, handler)                                   \
    [](auto& s_) {                                                     \
        rt::PointerEvent press_ = backPress();                         \
        if constexpr (requires { s_.handler(press_); })                \
            s_.handler(press_);                                        \
        else                                                           \
            s_.handler();                                              \
    }(screen)

// An entry of a saved list as a whole number in [lo, hi]; anything else (missing, not a number,
// fractional, out of range) is none, and the entry's default is used.
std::optional<int32_t> wholeIn(const rt::json::Value& list, int32_t index, int64_t lo, int64_t hi) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return std::nullopt;
    const rt::json::Value v = list.at(static_cast<size_t>(index));
    if (!v.isNumber()) return std::nullopt;
    const double d = v.asNumber();
    // The range is tested on the double, before the cast, because converting a value that does not
    // fit int32_t is undefined. With bounds 0 and 15, 15 passes while 15.5 and 16 give none.
    if (!std::isfinite(d) || d != std::floor(d) || d < static_cast<double>(lo) || d > static_cast<double>(hi))
        return std::nullopt;
    return static_cast<int32_t>(d);
}

// A progress entry: as wholeIn, but a number beyond the range is held at its nearest bound, so
// that a damaged count gives back no more progress than it must and the next save keeps that.
std::optional<int32_t> heldIn(const rt::json::Value& list, int32_t index, int64_t lo, int64_t hi) {
    // With bounds 1 and 33, a saved 40 becomes 33 and -2 becomes 1. 7.5 lies inside the range but
    // is not whole, so it gives none and the caller's default applies.
    if (auto whole = wholeIn(list, index, lo, hi)) return whole;
    if (static_cast<size_t>(index) >= list.size() || !list.at(static_cast<size_t>(index)).isNumber()) return std::nullopt;
    const double d = list.at(static_cast<size_t>(index)).asNumber();
    if (d < static_cast<double>(lo)) return static_cast<int32_t>(lo);
    if (d > static_cast<double>(hi)) return static_cast<int32_t>(hi);
    return std::nullopt;
}

// Takes real booleans only: a number 0 or 1 in that place gives none.
std::optional<bool> flagAt(const rt::json::Value& list, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return std::nullopt;
    const rt::json::Value v = list.at(static_cast<size_t>(index));
    if (!v.isBool()) return std::nullopt;
    return v.asBool();
}

constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();

}  // namespace

// Hands the object to the stage instead of destroying it on the spot. Callers such as
// DEL_LEVEL_PACK run inside an event that this very object has dispatched, so its code is still on
// the call stack.
template <class T>
void game55_Final::drop(std::unique_ptr<T>& object) {
    if (object) stage().releaseLater(std::move(object));
}

// ---------------------------------------------------------------- start-up

game55_Final::game55_Final() {
    rt::Runtime& r = rt::current();
    polschetchik = r.store->open(RECORD);
    _MELTF = rt::SoundTransform{};

    // 1. Release identifiers.
    KWEX_TEST = false;
    PC::TEST_OR_FINAL(KWEX_TEST);
    // 2. Display settings, and the frame actions the catalogue's clips carry.
    r.stage.setShowDefaultContextMenu(false);
    r.stage.setFrameRate(50);
    r.stage.setQuality(rt::RenderQuality::High);
    r.stage.setFocusTraversal(false);
    registerFrameActions();
    // 3. Platform.
    IOS_BOO = r.device.platform.substr(0, 3) != "AND";
    // 4. Layers, bottom to top.
    _camera = std::make_shared<rt::Container>();
    // The main menu, level pack, cinema, levels and splash stand on _camera, the level menu and
    // result screen on _camera2, and the yes/no dialog and ZRV_Universe on _camera3, in front of
    // the other two layers.
    _camera->setName("screens");
    _camera2 = std::make_shared<rt::Container>();
    _camera2->setName("menus");
    _camera3 = std::make_shared<rt::Container>();
    _camera3->setName("overlays");
    r.stage.root().addChild(_camera);
    r.stage.root().addChild(_camera2);
    r.stage.root().addChild(_camera3);
    // 5. Aspect class.
    PC::CHANGE_DIMENSIONS_IN_GAME(r.device.screenWidth, r.device.screenHeight);
    // 6. The saved record.
    loadRecord();
    // 7. Activation and deactivation.
    r.app.addEventListener(rt::appnotice::DEACTIVATE, this, "deactivateAll", [this](rt::Event& e) { deactivateAll(e); });
    r.app.addEventListener(rt::appnotice::ACTIVATE, this, "activateALL", [this](rt::Event& e) { activateALL(e); });
    // 8. The shared platform flag.
    PC::IS_IOS = IOS_BOO;
    // 9. The kit.
    AllReklama::INITIALISATION();
    // 10. The date switch.
    SSYLKI::KOSTRY_RIABIN();
    // 11. The consent poll.
    r.stage.addFrameHandler(this, "renderAcceptStatus", [this] { renderAcceptStatus(); });
    // 12. The back key, on Android.
    if (!IOS_BOO)
        r.stage.root().addEventListener(rt::keyevent::KEY_DOWN, this, "keydown", [this](rt::Event& e) { keydown(e); });
    // 13. The logo splash, or the menus at once.
    if (!IOS_BOO)
        LOGO_MORVIK();
    else
        Menu();
    // 14. The root's projection.
    r.stage.perspective().fieldOfView = 88.207905;
    r.stage.perspective().projectionCenter = {512, 360};
}

game55_Final::~game55_Final() {
    // The runtime may already be gone when this object dies; the stage and the app are then out of
    // reach and there is nothing to unregister from.
    if (!rt::hasCurrent()) return;
    rt::Runtime& r = rt::current();
    r.stage.removeFrameHandlersOf(this);
    // The splash countdown is registered with the logo clip as its owner, so removing the handlers
    // of this object does not cover it.
    if (TARVO_LOGO) r.stage.removeFrameHandlersOf(TARVO_LOGO.get());
    r.app.removeListenersOf(this);
    r.stage.root().removeListenersOf(this);
    _camera->removeListenersOf(this);
    // Screens and the level go before the layers they stand on.
    if (_LEVEL && !_LEVEL->destroyed()) _LEVEL->destroy();
    _LEVEL.reset();
    _promezMenu.reset();
    _gameMenu.reset();
    _LevelP.reset();
    _cinema.reset();
    _zrvUniverse.reset();
    _MainMenu.reset();
    _allScores.reset();
    for (auto* layer : {_camera.get(), _camera2.get(), _camera3.get()})
        if (layer->parent()) layer->parent()->removeChild(layer);
}

void game55_Final::loadRecord() {
    rt::Log& log = rt::current().log;
    // A store that could not be opened is treated like a missing record and leads to the first-run
    // defaults.
    std::optional<rt::json::Value> info = polschetchik ? polschetchik->data().get("info") : std::nullopt;
    if (info && !info->isArray()) {
        // Nothing of it can be read; the defaults stand and the next save replaces it.
        log.line(std::string("saved record ") + RECORD + ": \"info\" is not a list; its values are ignored");
        info.reset();
        firstRunDefaults();
        // Has to follow firstRunDefaults, which sets the flag. A damaged record still shows that
        // the game ran before, so the first-run sign-in is not offered.
        FIRST_TIME = false;
    } else if (!info) {
        firstRunDefaults();
    } else {
        const rt::json::Value& list = *info;
        reserved_.clear();
        beyond_.clear();
        if (list.size() < static_cast<size_t>(INFO_SIZE))
            log.line(std::string("saved record ") + RECORD + ": \"info\" holds " + std::to_string(list.size()) +
                     " entries; the missing ones read as defaults");
        // Entry 2 is written back as read at every save.
        _info = rt::json::Value::array();
        // The first two values are placeholders that keep entry 2 at its index. SOHRANENIE takes
        // nothing but entry 2 from _info.
        _info.push(rt::json::Value(1));
        _info.push(rt::json::Value(1000));
        _info.push(list.size() > static_cast<size_t>(kReservedFlag) ? list.at(kReservedFlag) : rt::json::Value(false));
        if (auto lang = wholeIn(list, kLanguage, 0, 15))
            PC::LANGUAGE_GAME = *lang;
        else
            PC::LANG_PRESTART(rt::current().device.language);
        PC::GOOGLE_START_GAME_POKAZ = flagAt(list, kSignIn).value_or(true);
        // The entries behind the fixed part are split in two: the first n are reserved and the
        // rest go to beyond_. With n = 2 and five extra entries, two are reserved and three kept
        // beyond. With n = 5 and only three present, take is 3, and the next save writes 3 as the
        // count.
        if (auto n = wholeIn(list, kReservedCount, 1, kIntMax)) {
            const size_t available = list.size() > static_cast<size_t>(INFO_SIZE) ? list.size() - INFO_SIZE : 0;
            const size_t take = std::min<size_t>(static_cast<size_t>(*n), available);
            for (size_t i = 0; i < take; ++i) reserved_.push_back(list.at(INFO_SIZE + i));
        }
        // Saves write into the list as read, so entries past the reserved ones stay too.
        for (size_t i = INFO_SIZE + reserved_.size(); i < list.size(); ++i) beyond_.push_back(list.at(i));
        // Stored under its own key beside the list. When it is missing or not a boolean, the
        // present value stands.
        if (auto v = polschetchik->data().get("vaucher"); v && v->isBool()) PC::_vaucher_Boo = v->asBool();

        // The normalised entries the readers of the game state take.
        rt::json::Value norm = rt::json::Value::array();
        // Keeps the indexes of the saved list, so the PC loaders below can use the same offsets.
        // Opened levels and packs are held at their bounds, while a bad score, key or cat becomes
        // 0 and a bad hint count 1000: a saved 50 for opened levels reads as 33, a score of -4 as
        // 0. Entries left null were already read from the list itself.
        for (int32_t i = 0; i < INFO_SIZE; ++i) {
            if (i == kOpened) norm.push(rt::json::Value(heldIn(list, i, 1, 33).value_or(1)));
            else if (i == kHints) norm.push(rt::json::Value(wholeIn(list, i, 0, kIntMax).value_or(1000)));
            else if (i >= kScores && i < kKeys) norm.push(rt::json::Value(wholeIn(list, i, 0, kIntMax).value_or(0)));
            else if (i >= kKeys && i < kLanguage) norm.push(rt::json::Value(wholeIn(list, i, 0, 1).value_or(0)));
            else if (i == kPack) norm.push(rt::json::Value(heldIn(list, i, 1, 6).value_or(1)));
            else norm.push(rt::json::Value());
        }
        // The defaults above ensure that these entries are numbers, so they are converted without
        // another check.
        PC::OPENED_LEVELS = static_cast<int32_t>(norm.at(kOpened).asNumber());
        PC::HINTS_INT = static_cast<int32_t>(norm.at(kHints).asNumber());
        PC::CHANGE_ALL_LEVEL_SCORES(norm, kScores);
        PC::CHANGE_KEY_PRESTART(norm, kKeys);
        PC::CHANGE_CAT_PRESTART(norm, kCats);
        PC::PATCH_OPEN_LEVELS = static_cast<int32_t>(norm.at(kPack).asNumber());
    }
}

// Changes memory only; the record on disk is replaced at the next SOHRANENIE, which Menu calls as
// it opens.
void game55_Final::firstRunDefaults() {
    FIRST_TIME = true;
    _info = rt::json::Value::array();
    _info.push(rt::json::Value(1));
    _info.push(rt::json::Value(1000));
    _info.push(rt::json::Value(false));
    reserved_.clear();
    beyond_.clear();
    PC::SET_VOUCHER();
    PC::LANG_PRESTART(rt::current().device.language);
    PC::OPENED_LEVELS = 1;
    PC::HINTS_INT = 1000;
    PC::HI_SCORES.fill(0);
    PC::REAL_CHANGE_SUM();
    PC::KEYS_ARRAY.fill(0);
    PC::CATS_ARRAY.fill(0);
    // The totals are stored apart from the arrays, so both have to be cleared together.
    PC::KEYS_SUMMA = 0;
    PC::CATS_SUMMA = 0;
    PC::PATCH_OPEN_LEVELS = 1;
}

// Rebuilds the whole list on each save. An entry is known by its position alone, so the pushes
// must keep the order of the record layout constants, and a new value cannot go in the middle
// without shifting all that follows.
void game55_Final::SOHRANENIE() {
    if (!polschetchik) return;
    rt::json::Value list = rt::json::Value::array();
    list.push(rt::json::Value(PC::OPENED_LEVELS));
    list.push(rt::json::Value(PC::HINTS_INT));
    list.push(_info.size() > static_cast<size_t>(kReservedFlag) ? _info.at(kReservedFlag) : rt::json::Value(false));
    // The array sizes are part of the format: scores fill 3 to 43, keys 44 to 53 and cats 54 to
    // 63, that is 41, 10 and 10 entries. Another size would move the language away from index 64.
    for (int32_t s : PC::HI_SCORES) list.push(rt::json::Value(s));
    for (int32_t k : PC::KEYS_ARRAY) list.push(rt::json::Value(k));
    for (int32_t c : PC::CATS_ARRAY) list.push(rt::json::Value(c));
    list.push(rt::json::Value(PC::LANGUAGE_GAME));
    // Fills the unused index 65, so that the pack count lands on 66.
    list.push(rt::json::Value(false));
    list.push(rt::json::Value(PC::PATCH_OPEN_LEVELS));
    list.push(rt::json::Value(PC::GOOGLE_START_GAME_POKAZ));
    // The count comes from what is really held, so it agrees with the entries pushed after it even
    // if the loaded count was too high.
    list.push(rt::json::Value(static_cast<int64_t>(reserved_.size())));
    for (const rt::json::Value& v : reserved_) list.push(v);
    for (const rt::json::Value& v : beyond_) list.push(v);
    _info = list;
    polschetchik->data().set("info", _info);
    polschetchik->data().set("vaucher", rt::json::Value(PC::_vaucher_Boo));
    polschetchik->flush();
}

void game55_Final::SAVING(rt::Event&) { SOHRANENIE(); }

// activateALL undoes these steps one by one, so a setting changed here needs its counterpart
// there. The global transform silences the whole mixer, one-shots included, while STOP_M mutes the
// three long-lived channels.
void game55_Final::deactivateAll(rt::Event&) {
    rt::Runtime& r = rt::current();
    r.stage.setFrameRate(0);
    _MELTF.volume = 0;
    r.sound.setGlobalTransform(_MELTF);
    Zvuki::STOP_M();
    if (!IOS_BOO) r.stage.setQuality(rt::RenderQuality::Low);
}

void game55_Final::activateALL(rt::Event&) {
    rt::Runtime& r = rt::current();
    r.stage.setFrameRate(50);
    _MELTF.volume = 1;
    r.sound.setGlobalTransform(_MELTF);
    // Recomputes the channel volumes from the player's setting, so music stays silent after a
    // return to the game if sound was switched off.
    Zvuki::CHANGE_SOUND();
    if (!IOS_BOO) r.stage.setQuality(rt::RenderQuality::High);
}

// Runs each frame until the flag is set, then removes itself so that the work is done once.
// _allScores is null until that moment, which is why its users test it.
void game55_Final::renderAcceptStatus() {
    if (!AllReklama::STATUS_FOR_ALL_LIBRARIES) return;
    stage().removeFrameHandler(this, "renderAcceptStatus");
    SocialThings::init();
    _allScores = std::make_unique<ALLScores>();
    _allScores->START_SCORES(IOS_BOO);
    _allScores->addEventListener(AllEvents::SIGN_OUT_GOOGLE_STATS, this, "singOUT", [this](rt::Event& e) { singOUT(e); });
}

void game55_Final::renderZAPROS() {
    if (!AllReklama::STATUS_FOR_ALL_LIBRARIES) return;
    // This poll does not come back, and REG_IN_GOOGLE_STATS gives up without _allScores.
    // renderAcceptStatus waits for the same flag and creates that object, so its handler has to be
    // added first, as the constructor does.
    stage().removeFrameHandler(this, "renderZAPROS");
    REG_IN_GOOGLE_STATS();
}

void game55_Final::REG_IN_GOOGLE_STATS() {
    if (!_allScores || !PC::GOOGLE_START_GAME_POKAZ) return;
    _allScores->addEventListener(AllEvents::BEZ_PROMEZ, this, "sohrVyhod", [this](rt::Event& e) { sohrVyhod(e); });
    _allScores->PREGAME_LOGIN();
}

void game55_Final::singOUT(rt::Event&) { SOHRANENIE(); }

void game55_Final::sohrVyhod(rt::Event&) {
    // The listener serves a single login and is added again by the next REG_IN_GOOGLE_STATS.
    if (_allScores) _allScores->removeEventListener(AllEvents::BEZ_PROMEZ, this, "sohrVyhod");
    SOHRANENIE();
}

void game55_Final::LOGO_MORVIK() {
    TARVO_LOGO = rt::current().catalogue.make("splash_android");
    _camera->addChild(TARVO_LOGO);
    TARVO_INT = SPLASH_FRAMES;
    rt::Clip* logo = TARVO_LOGO.get();
    stage().addFrameHandler(logo, "renderLogo", [this, logo] {
        // The decrement comes before the test, so a start value of 3 gives 2, 1, 0 and opens the
        // menu on the third frame.
        if (--TARVO_INT > 0) return;
        // The clip is the key under which the handler is registered, so the handler goes before
        // the clip is released.
        stage().removeFrameHandler(logo, "renderLogo");
        _camera->removeChild(logo);
        TARVO_LOGO.reset();
        Menu();
    });
}

// ---------------------------------------------------------------- screen flow

void game55_Final::menuMusic() {
    // Number 0 is the menu track, which runs on when the player moves from one menu to another.
    // From anywhere else stopAll also ends ambience and one-shots, and STOP_MUSIC makes Zvuki drop
    // its music channel before the new selection.
    if (Zvuki::RETURN_NOMER() == 0) return;
    rt::current().sound.stopAll();
    Zvuki::STOP_MUSIC();
    Zvuki::MAIN_MENU_MUSIC();
}

// The menu object is made once and kept. DEL_MAIN calls destroy() on it but leaves the pointer
// set, so later visits rebuild a screen on the same object: the main screen for CURRENT_LEVEL 0,
// otherwise the level selection at that position. The listeners are added on every visit because
// DEL_MAIN removes them.
void game55_Final::Menu() {
    menuMusic();
    // Relies on loadRecord having run; before that, this save would write unloaded values over the
    // player's record.
    SOHRANENIE();
    if (!_MainMenu) {
        _MainMenu = std::make_unique<MainMenu>(*_camera);
        if (!IOS_BOO && FIRST_TIME && !zaprosArmed_)
            stage().addFrameHandler(this, "renderZAPROS", [this] { renderZAPROS(); });
        zaprosArmed_ = true;
    } else if (PC::CURRENT_LEVEL == 0) {
        _MainMenu->MAIN_SCREEN();
    } else {
        _MainMenu->SELECT_LEVEL_MENU(PC::CURRENT_LEVEL);
    }
    MainMenu& m = *_MainMenu;
    m.addEventListener(AllEvents::VYBOR_UROVNIA, this, "VyborUrovnia", [this](rt::Event&) {
        DEL_MAIN();
        START_LEVEL();
    });
    m.addEventListener(AllEvents::GO_TO_LEVEL_PACK, this, "fromMainToLevelPack", [this](rt::Event&) {
        DEL_MAIN();
        START_LEVEL_PACK_MENU();
    });
    m.addEventListener(AllEvents::GO_TO_GNARLCINEMA, this, "fromMainToCinema", [this](rt::Event&) {
        DEL_MAIN();
        START_CINEMA();
    });
    m.addEventListener(AllEvents::CLEAR, this, "ClearData", [this](rt::Event&) { OBNULENIE_SCREEN(kDialogClear); });
    m.addEventListener(AllEvents::SUBMIT_SCORE, this, "submitScore", [this](rt::Event& e) { submitScore(e); });
    m.addEventListener(AllEvents::VIEW_SCORE, this, "ViewScore", [this](rt::Event& e) { ViewScore(e); });
    m.addEventListener(AllEvents::SAVING_FUNCTION, this, "SAVING", [this](rt::Event& e) { SAVING(e); });
    m.addEventListener(AllEvents::GOTOCOMICS, this, "gotoUniverse", [this](rt::Event& e) { gotoUniverse(e); });
    // _MainMenu stays non-null after DEL_MAIN, so this flag is what tells the score functions that
    // the main menu is in use.
    _main_BOO_for_submit = true;
}

void game55_Final::DEL_MAIN() {
    if (_MainMenu) {
        _MainMenu->removeListenersOf(this);
        _MainMenu->destroy();
    }
    _main_BOO_for_submit = false;
}

void game55_Final::START_LEVEL() {
    PC::HINTS_BOO = false;
    PC::ANDROID_BACK = BackKey::level;
    PC::MEZ_PEREHOD = 3;
    // The last level object is kept until this one is made.
    drop(_LEVEL);
    MadeLevel made = LevelRegistry::makeAtPosition(PC::CURRENT_LEVEL, *_camera);
    // The failure leaves before any listener, clock or level menu is set up, so there is nothing
    // to undo.
    if (!made) {
        // A position without a level (not built into this game): back to the menus.
        rt::current().log.line("level factory: " + made.error);
        Menu();
        return;
    }
    _LEVEL = std::move(made.level);
    const int32_t id = *LevelRegistry::levelIdAt(PC::CURRENT_LEVEL);
    // The result stays empty until startPromez fills it in, so a level left through the menu keeps
    // an entry without one.
    plays_.push_back({PC::CURRENT_LEVEL, _LEVEL->className(), std::nullopt, 0});
    AllLevels& level = *_LEVEL;
    // This level can ask for its own restart; the request takes the same path as the restart
    // button of the result screen.
    if (id == kLevel58)
        level.addEventListener(AllEvents::RESTART_LEVEL, this, "restInProm", [this](rt::Event& e) { restInProm(e); });
    stage().addFrameHandler(this, "renderTime", [] {
        if (PC::LEVEL_TIME < kLevelClockLimit) ++PC::LEVEL_TIME;
    });
    // Listening on _camera counts presses on the level's layer; the level menu stands on _camera2.
    _camera->addEventListener(rt::pointer::DOWN, this, "clickerCount", [](rt::Event&) { ++PC::LEVEL_CLICKS; });
    PC::LEVEL_TIME = 0;
    PC::LEVEL_CLICKS = 0;
    level.addEventListener(AllEvents::WIN, this, "winLevel", [this](rt::Event& e) { winLevel(e); });
    level.addEventListener(AllEvents::LOOSE, this, "looseLevel", [this](rt::Event& e) { looseLevel(e); });
    level.addEventListener(AllEvents::TAKE_KEY, this, "takeKey", [this](rt::Event&) {
        if (_gameMenu) _gameMenu->CHANGE_KEYS_SUMMA();
    });
    level.addEventListener(AllEvents::TAKE_CAT, this, "takeCat", [this](rt::Event&) {
        if (_gameMenu) _gameMenu->CHANGE_CAT_SUMMA();
    });
    // The level menu is reused between levels: OCHISTKA destroys its contents and this call
    // restores them.
    if (!_gameMenu)
        _gameMenu = std::make_unique<NadpisiNaUrovne>(*_camera2);
    else
        _gameMenu->VOSSTANOVLENIE_MENU();
    _gameMenu->addEventListener(AllEvents::GO_TO_MENU, this, "gotoMenu", [this](rt::Event& e) { gotoMenu(e); });
    _gameMenu->addEventListener(AllEvents::START_HINT, this, "startHint", [this](rt::Event&) {
        if (_LEVEL) _LEVEL->START_HINT();
    });
    AllReklama::LEVEL_START(std::to_string(PC::CURRENT_LEVEL));
    Zvuki::GAME_MUSIC();
}

// Common end of a won or lost level. The listeners go first, so a second WIN or LOOSE cannot enter
// again, and the clock and click counter stand still before the score is calculated.
void game55_Final::startPromez(bool win) {
    DEL_LEVEL_LISTENERS();
    DEL_GAME_MENU_LISTENERS();
    _gameMenu->SMENA_KADRA(5 + PC::RAZRESHENIE_EKRANA);
    _gameMenu->CHANGE_KEYS_SUMMA();
    _gameMenu->CHANGE_CAT_SUMMA();
    if (win) {
        PC::CALCULATE_LEVEL_SCORE();
        PC::CHANGE_SUM_AFTER_LEVEL();
    }
    if (!plays_.empty()) {
        // The last entry is the play that START_LEVEL added for this level. The score is copied
        // after CALCULATE_LEVEL_SCORE has run; a loss records 0.
        plays_.back().won = win;
        plays_.back().score = win ? PC::LEVEL_SCORE : 0;
    }
    if (!_promezMenu)
        _promezMenu = std::make_unique<PromezMenu>(*_camera2, win);
    else
        _promezMenu->vosstanovleniePROMEZ(win);
    if (win) _promezMenu->LEVEL_SCORE();
    ADD_PROMEZ_LISTENERS();
}

void game55_Final::winLevel(rt::Event&) {
    startPromez(true);
    AllReklama::LEVEL_COMPLETE(std::to_string(PC::CURRENT_LEVEL));
    const int32_t p = PC::CURRENT_LEVEL;
    // A win at 7 with 7 levels open opens the eighth, while replaying 3 then changes nothing.
    // Position 33 opens no further level. In the pack, positions 36 to 40 open 2 to 6, which
    // matches the range 1 to 6 that loadRecord accepts.
    if (PC::OPENED_LEVELS < p + 1 && p < 33)
        PC::OPENED_LEVELS = p + 1;
    else if (p >= 36 && p <= 40 && PC::PATCH_OPEN_LEVELS < p - 34)
        PC::PATCH_OPEN_LEVELS = p - 34;
    // Saved once the counts are raised, so the newly opened level is kept even if the app is
    // closed on the result screen.
    SOHRANENIE();
}

// Opens nothing and does not save; whatever else changed during the level waits for the next
// SOHRANENIE.
void game55_Final::looseLevel(rt::Event&) {
    startPromez(false);
    AllReklama::LEVEL_FAILED(std::to_string(PC::CURRENT_LEVEL));
}

void game55_Final::ADD_PROMEZ_LISTENERS() {
    PromezMenu& p = *_promezMenu;
    // Next, restart and menu all end in PEREHOD. They differ in what they do to CURRENT_LEVEL and
    // GOTOMAIN beforehand.
    p.addEventListener(AllEvents::NEXT_LEVEL, this, "nextInProm", [this](rt::Event& e) { nextInProm(e); });
    p.addEventListener(AllEvents::RESTART_LEVEL, this, "restInProm", [this](rt::Event& e) { restInProm(e); });
    p.addEventListener(AllEvents::GO_TO_MENU, this, "gotoMenu", [this](rt::Event& e) { gotoMenu(e); });
    p.addEventListener(AllEvents::START_NEW_AFTER_END, this, "newAfterPromez",
                       [this](rt::Event&) { OBNULENIE_SCREEN(kDialogNewGame); });
    p.addEventListener(AllEvents::SUBMIT_SCORE, this, "submitScore", [this](rt::Event& e) { submitScore(e); });
    p.addEventListener(AllEvents::GOTOCOMICS, this, "gotoUniverse", [this](rt::Event& e) { gotoUniverse(e); });
}

void game55_Final::DEL_LEVEL_LISTENERS() {
    if (_LEVEL) _LEVEL->removeListenersOf(this);
}

void game55_Final::DEL_GAME_MENU_LISTENERS() {
    if (_gameMenu) _gameMenu->removeListenersOf(this);
    // The clock and the click counter hang on the stage and on _camera, not on the level menu, so
    // they are removed by name.
    stage().removeFrameHandler(this, "renderTime");
    _camera->removeEventListener(rt::pointer::DOWN, this, "clickerCount");
}

void game55_Final::DEL_PROMEZ_LISTENERS() {
    if (_promezMenu) _promezMenu->removeListenersOf(this);
}

void game55_Final::gotoMenu(rt::Event&) {
    const int32_t p = PC::CURRENT_LEVEL;
    // These positions lie outside both the main run, 1 to 33, and the pack, 36 to 40, so the level
    // selection opens at 1 instead.
    if (p == 34 || p == 35 || p == 41) PC::CURRENT_LEVEL = 1;
    PC::GOTOMAIN = true;
    PEREHOD();
}

void game55_Final::nextInProm(rt::Event&) {
    const int32_t p = PC::CURRENT_LEVEL;
    // Positions 33 and 40 end their runs: CURRENT_LEVEL stays, and the same level starts again.
    if (p < 33 || (p > 35 && p < 40)) PC::CURRENT_LEVEL = p + 1;
    PEREHOD();
}

void game55_Final::restInProm(rt::Event&) { PEREHOD(); }

// Removes every route by which a second press could start another transition and swallows the back
// key meanwhile. The RESTART_LEVEL listener has to be added after DEL_GAME_MENU_LISTENERS, which
// would remove it again.
void game55_Final::PEREHOD() {
    DEL_LEVEL_LISTENERS();
    DEL_GAME_MENU_LISTENERS();
    DEL_PROMEZ_LISTENERS();
    PC::ANDROID_BACK = BackKey::swallow;
    if (!_gameMenu) return;
    _gameMenu->ZATEM_IN_PROMEZ();
    _gameMenu->addEventListener(AllEvents::RESTART_LEVEL, this, "restartingAll", [this](rt::Event& e) { restartingAll(e); });
}

void game55_Final::restartingAll(rt::Event&) {
    OCHISTKA();
    if (PC::GOTOMAIN) {
        // Cleared at once, otherwise the next restart or next-level request would also end in a
        // menu.
        PC::GOTOMAIN = false;
        if (PC::CURRENT_LEVEL >= 36 && PC::CURRENT_LEVEL <= 40)
            START_LEVEL_PACK_MENU();
        else
            Menu();
    } else {
        START_LEVEL();
    }
}

// Takes the screens down but keeps the objects: the level until START_LEVEL drops it, the result
// screen and level menu for reuse. The tests on VIS() and destroyed() keep an object from being
// destroyed twice.
void game55_Final::OCHISTKA() {
    DEL_PROMEZ_LISTENERS();
    if (_promezMenu && _promezMenu->VIS()) _promezMenu->destroy();
    DEL_LEVEL_LISTENERS();
    if (_LEVEL && !_LEVEL->destroyed()) _LEVEL->destroy();
    DEL_GAME_MENU_LISTENERS();
    if (_gameMenu) _gameMenu->destroy();
}

void game55_Final::START_LEVEL_PACK_MENU() {
    menuMusic();
    drop(_LevelP);
    // Unlike the main menu, the pack is made anew on each visit and dropped on leaving, so the
    // score functions can take a non-null _LevelP to mean that the pack is showing.
    _LevelP = std::make_unique<LevelPack>(*_camera);
    LevelPack& lp = *_LevelP;
    lp.addEventListener(AllEvents::GO_TO_MENU, this, "fromLPToMenu", [this](rt::Event&) {
        DEL_LEVEL_PACK();
        Menu();
    });
    lp.addEventListener(AllEvents::VYBOR_UROVNIA, this, "fromLPToLevel", [this](rt::Event&) {
        DEL_LEVEL_PACK();
        START_LEVEL();
    });
    lp.addEventListener(AllEvents::GO_TO_GNARLCINEMA, this, "fromLPToCinema", [this](rt::Event&) {
        DEL_LEVEL_PACK();
        START_CINEMA();
    });
    lp.addEventListener(AllEvents::SUBMIT_SCORE, this, "submitScore", [this](rt::Event& e) { submitScore(e); });
    lp.addEventListener(AllEvents::VIEW_SCORE, this, "ViewScore", [this](rt::Event& e) { ViewScore(e); });
    lp.addEventListener(AllEvents::GOTOCOMICS, this, "gotoUniverse", [this](rt::Event& e) { gotoUniverse(e); });
    PC::ANDROID_BACK = BackKey::levelPack;
    PC::MEZ_PEREHOD = 2;
}

void game55_Final::DEL_LEVEL_PACK() {
    if (!_LevelP) return;
    _LevelP->removeListenersOf(this);
    _LevelP->DESTROY();
    drop(_LevelP);
}

void game55_Final::START_CINEMA() {
    drop(_cinema);
    _cinema = std::make_unique<GnarlCinema>(*_camera);
    GnarlCinema& c = *_cinema;
    c.addEventListener(AllEvents::GO_TO_MENU, this, "fromCINEMAtoMain", [this](rt::Event& e) { fromCINEMAtoMain(e); });
    c.addEventListener(AllEvents::START_VIDEO_ADDS, this, "Start_Video_In_Cinema", [](rt::Event&) {
        AllReklama::SHOW_VIDEO_APP();
        // Back is swallowed from the moment the video is asked for, so the key cannot close the
        // cinema beneath it.
        PC::ANDROID_BACK = BackKey::swallow;
    });
    c.addEventListener(AllEvents::SAVING_FUNCTION, this, "SAVING", [this](rt::Event& e) { SAVING(e); });
    PC::ANDROID_BACK = BackKey::cinema;
    // Menu shows the main screen for 0; with 1 the return from the cinema leads to the level
    // selection.
    if (PC::CURRENT_LEVEL == 0) PC::CURRENT_LEVEL = 1;
}

void game55_Final::fromCINEMAtoMain(rt::Event&) {
    if (_cinema) {
        _cinema->removeListenersOf(this);
        _cinema->DESTROY();
        drop(_cinema);
    }
    // START_LEVEL_PACK_MENU sets MEZ_PEREHOD to 2, so a cinema opened from the pack goes back
    // there as long as SOST_GNARLCINEMA is 0.
    if (PC::SOST_GNARLCINEMA != 0 || PC::MEZ_PEREHOD < 2)
        Menu();
    else
        START_LEVEL_PACK_MENU();
    PC::SOST_GNARLCINEMA = 0;
}

void game55_Final::gotoUniverse(rt::Event&) {
    // The main menu, level pack and result screen can all ask for the overlay. A second start
    // while one is open would add the back key offset twice.
    if (!_zrvUniverse) START_UNIVERSE();
}

void game55_Final::START_UNIVERSE() {
    _zrvUniverse = std::make_unique<ZRV_Universe>(*_camera3);
    _zrvUniverse->addEventListener(AllEvents::SMENA_GRAFIKI, this, "endUniverse", [this](rt::Event& e) { endUniverse(e); });
    // Adding an offset, instead of writing a code of its own, keeps the code of the screen beneath
    // inside the value, and endUniverse gets it back by subtraction.
    PC::ANDROID_BACK += BackKey::universeOffset;
}

void game55_Final::endUniverse(rt::Event&) {
    if (!_zrvUniverse) return;
    _zrvUniverse->removeListenersOf(this);
    _zrvUniverse->DESTROY();
    drop(_zrvUniverse);
    // Only a code that still carries the offset loses it: a screen beneath whose entering fade
    // ended under the overlay has written its own code meanwhile, and that one stands.
    if (PC::ANDROID_BACK >= BackKey::universeOffset + BackKey::swallow) PC::ANDROID_BACK -= BackKey::universeOffset;
}

// ---------------------------------------------------------------- back key

void game55_Final::keydown(rt::Event& e) {
    auto* key = dynamic_cast<rt::KeyEvent*>(&e);
    if (!key || key->keyCode != rt::key::BACK) return;
    const int32_t code = PC::ANDROID_BACK;
    // Returning before preventDefault leaves the key to the platform.
    if (code == BackKey::system) return;
    e.preventDefault();
    e.stopPropagation();
    // The overlay in front takes the key whatever the code: opened during the entering fade of
    // the screen beneath, it found -1 there, and that screen has since written its own code.
    if (code > BackKey::universeOffset || _zrvUniverse) {
        AllEvents closing(AllEvents::SMENA_GRAFIKI);
        endUniverse(closing);
        return;
    }
    switch (code) {
        case BackKey::select:
            // The key runs the same handler as the button on the screen, so both leave it in the
            // same way. If the screen does not exist, the key is consumed without effect.
            if (_MainMenu) GNARL_PRESS(*_MainMenu, clickRetMain);
            break;
        case BackKey::languagePanel:
            if (_MainMenu) GNARL_PRESS(*_MainMenu, clickEndLang);
            break;
        case BackKey::creditsPanel:
            if (_MainMenu) GNARL_PRESS(*_MainMenu, clickCredits);
            break;
        case BackKey::dialog: {
            rt::PointerEvent press = backPress();
            if (NAGA) clickNO(press);
            break;
        }
        case BackKey::level: {
            AllEvents leaving(AllEvents::GO_TO_MENU);
            gotoMenu(leaving);
            // Neither gotoMenu nor PEREHOD plays the click itself, so it is added here. DEL_NAGA
            // also sets this code for a visible result screen, so the key leaves that screen by
            // the same path.
            Zvuki::PLAY(1);
            break;
        }
        case BackKey::cinema:
            if (_cinema) GNARL_PRESS(*_cinema, clickMAIN);
            break;
        case BackKey::levelPack:
            if (_LevelP) GNARL_PRESS(*_LevelP, clickRetMain);
            break;
        default:
            break;  // a transition: swallowed
    }
}

// ---------------------------------------------------------------- yes/no dialog

void game55_Final::OBNULENIE_SCREEN(int32_t frame) {
    // One dialog at a time: a second request while one is open, its closing frames included, is
    // ignored.
    if (NAGA) return;
    NAGA = rt::current().catalogue.make("nag_screen");
    _camera3->addChild(NAGA);
    NAGA->playFrom(2);
    rt::Clip* fly = NAGA->clip("between_fly");
    fly->showFrame(frame);
    fly->child("but_yes2")->addEventListener(rt::pointer::DOWN, this, "clickYES", [this](rt::Event& e) { clickYES(e); });
    fly->child("but_no")->addEventListener(rt::pointer::DOWN, this, "clickNO", [this](rt::Event& e) { clickNO(e); });
    Zvuki::PLAY(1);
    PC::ANDROID_BACK = BackKey::dialog;
}

// Called as soon as an answer is given, so that another press during the closing frames is not
// taken as a second answer.
void game55_Final::removeDialogButtons() {
    if (!NAGA) return;
    rt::Clip* fly = NAGA->clip("between_fly");
    fly->child("but_yes2")->removeListenersOf(this);
    fly->child("but_no")->removeListenersOf(this);
}

void game55_Final::clickNO(rt::Event&) {
    if (!NAGA) return;
    removeDialogButtons();
    NAGA->playFrom(17);
    naga_int = 0;
    Zvuki::PLAY(1);
    stage().addFrameHandler(this, "renderNagaEnd", [this] { renderNagaEnd(); });
    PC::ANDROID_BACK = BackKey::swallow;
}

void game55_Final::clickYES(rt::Event&) {
    if (!NAGA) return;
    // Levels, scores and opened packs go back to the start and are saved at once, before the
    // dialog has closed. Hints, keys and cats are not reset here.
    PC::OPENED_LEVELS = 1;
    PC::RESET_HI_SCORES();
    PC::PATCH_OPEN_LEVELS = 1;
    SOHRANENIE();
    removeDialogButtons();
    PC::ANDROID_BACK = BackKey::swallow;
    if (NAGA->clip("between_fly")->currentFrame() == kDialogClear) {
        if (_MainMenu && _MainMenu->IS_SELECT_MENU()) _MainMenu->REAL_CLEAR_DATA(1);
        naga_int = 0;
        Zvuki::PLAY(1);
    } else {
        // Starting at 100 selects the second ending in renderNagaEnd, which also starts a new
        // game.
        naga_int = 100;
    }
    stage().addFrameHandler(this, "renderNagaEnd", [this] { renderNagaEnd(); });
}

// One counter serves two endings, both ten frames long, 0.2 seconds at 50 frames a second. From 0
// it reaches 10 and just closes the dialog; from 100 it reaches 110, never passing 10, and
// restarts from position 1.
void game55_Final::renderNagaEnd() {
    ++naga_int;
    if (naga_int == 10) {
        DEL_NAGA();
    } else if (naga_int == 110) {
        DEL_NAGA();
        // DEL_NAGA has just given the back key to the screen beneath, so it is taken away again
        // before the restart begins.
        PC::ANDROID_BACK = BackKey::swallow;
        PC::CURRENT_LEVEL = 1;
        AllEvents restart(AllEvents::RESTART_LEVEL);
        restInProm(restart);
        Zvuki::PLAY(1);
    }
}

void game55_Final::DEL_NAGA() {
    if (NAGA) {
        _camera3->removeChild(NAGA.get());
        NAGA.reset();
    }
    stage().removeFrameHandler(this, "renderNagaEnd");
    // Gives the key back to the screen under the dialog: the result screen, which shares the level
    // code, or else the level selection.
    PC::ANDROID_BACK = (_promezMenu && _promezMenu->VIS()) ? BackKey::level : BackKey::select;
}

// ---------------------------------------------------------------- leaderboard routing

void game55_Final::ViewScore(rt::Event&) {
    // Without the score service no answer will come, so the failure frame, 3, is shown at once on
    // the screen in use. The result screen has no branch here because it sends SUBMIT_SCORE and is
    // not listened to for VIEW_SCORE.
    if (AllReklama::STATUS_FOR_ALL_LIBRARIES && _allScores) {
        ADD_ALLSCORES_LISTENERS();
        _allScores->START_VIEW();
    } else if (_LevelP) {
        _LevelP->CHANGE_VIEW(3);
    } else if (_main_BOO_for_submit && _MainMenu && _MainMenu->IS_SELECT_MENU()) {
        _MainMenu->CHANGE_VIEW(3);
    }
}

void game55_Final::submitScore(rt::Event&) {
    if (AllReklama::STATUS_FOR_ALL_LIBRARIES && _allScores) {
        ADD_ALLSCORES_LISTENERS();
        // The answer arrives later as an event and reaches the screen through scoreAnswer.
        _allScores->START_SUBMIT();
    } else if (_promezMenu && _promezMenu->VIS()) {
        _promezMenu->SUBMIT_ERROR();
    } else if (_LevelP) {
        _LevelP->CHANGE_SUBMIT(3);
    } else if (_main_BOO_for_submit && _MainMenu && _MainMenu->IS_SELECT_MENU()) {
        _MainMenu->CHANGE_SUBMIT(3);
    }
}

void game55_Final::ADD_ALLSCORES_LISTENERS() {
    _allScores->addEventListener(AllEvents::START_FAIL_ANIMATION, this, "FAIL_ANIMATION",
                                 [this](rt::Event& e) { FAIL_ANIMATION(e); });
    _allScores->addEventListener(AllEvents::START_SUCCESS_ANIMATION, this, "SUCCESS_ANIMATION",
                                 [this](rt::Event& e) { SUCCESS_ANIMATION(e); });
}

void game55_Final::REMOVE_ALLSOCRES_LISTENERS() {
    if (!_allScores) return;
    _allScores->removeEventListener(AllEvents::START_FAIL_ANIMATION, this, "FAIL_ANIMATION");
    _allScores->removeEventListener(AllEvents::START_SUCCESS_ANIMATION, this, "SUCCESS_ANIMATION");
}

void game55_Final::SUCCESS_ANIMATION(rt::Event&) { scoreAnswer(1); }
void game55_Final::FAIL_ANIMATION(rt::Event&) { scoreAnswer(3); }

// The frame is 1 for success and 3 for failure. It goes to the screen showing now, which need not
// be the one that asked, and IS_SUBMIT tells whether the request was a submit or a view. The
// listeners are removed on delivery and added again by the next request.
void game55_Final::scoreAnswer(int32_t frame) {
    if (_promezMenu && _promezMenu->VIS()) {
        if (frame == 1)
            _promezMenu->SUBMIT_SUCCESS();
        else
            _promezMenu->SUBMIT_ERROR();
        REMOVE_ALLSOCRES_LISTENERS();
    } else if (_LevelP) {
        REMOVE_ALLSOCRES_LISTENERS();
        if (_allScores->IS_SUBMIT)
            _LevelP->CHANGE_SUBMIT(frame);
        else
            _LevelP->CHANGE_VIEW(frame);
    } else if (_main_BOO_for_submit && _MainMenu && _MainMenu->IS_SELECT_MENU()) {
        REMOVE_ALLSOCRES_LISTENERS();
        if (_allScores->IS_SUBMIT)
            _MainMenu->CHANGE_SUBMIT(frame);
        else
            _MainMenu->CHANGE_VIEW(frame);
    }
}

}  // namespace game
