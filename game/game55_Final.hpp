// The document object: the root of the game and its only switchboard. Its constructor is the
// whole start-up; it reads and writes the saved record, builds every screen and the current
// level on its three layers, listens to their AllEvents, destroys what is left and builds what
// comes next; it runs the level clock and the tap counter, answers the Android back key, shows
// the yes/no dialog and routes the leaderboard adapter's answers.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display.hpp"
#include "runtime/json.hpp"
#include "runtime/sound.hpp"

namespace rt {
class Event;
class StoreRecord;
}  // namespace rt

namespace game {

class AllLevels;
class ALLScores;
class GnarlCinema;
class LevelPack;
class MainMenu;
class NadpisiNaUrovne;
class PromezMenu;
class ZRV_Universe;

class game55_Final {
public:
    static constexpr const char* RECORD = "ZRV7_101";
    static constexpr int32_t INFO_SIZE = 69;  // entries before the reserved ones
    static constexpr int32_t SPLASH_FRAMES = 100;

    // One level played in this run, for the summary of the scenario driver.
    struct Play {
        int32_t position = 0;
        std::string level;          // class name
        std::optional<bool> won;    // none while unfinished
        int32_t score = 0;          // LEVEL_SCORE of a win
    };

    // The start-up, on the current runtime.
    game55_Final();
    ~game55_Final();
    game55_Final(const game55_Final&) = delete;
    game55_Final& operator=(const game55_Final&) = delete;

    // Writes the game state into the record and flushes it.
    void SOHRANENIE();

    // What tests and the driver look at.
    rt::Container& camera() const { return *_camera; }
    rt::Container& camera2() const { return *_camera2; }
    rt::Container& camera3() const { return *_camera3; }
    bool iosBoo() const { return IOS_BOO; }
    bool firstTime() const { return FIRST_TIME; }
    MainMenu* mainMenu() const { return _MainMenu.get(); }
    AllLevels* level() const { return _LEVEL.get(); }
    NadpisiNaUrovne* gameMenu() const { return _gameMenu.get(); }
    PromezMenu* promezMenu() const { return _promezMenu.get(); }
    LevelPack* levelPack() const { return _LevelP.get(); }
    GnarlCinema* cinema() const { return _cinema.get(); }
    ZRV_Universe* universe() const { return _zrvUniverse.get(); }
    ALLScores* allScores() const { return _allScores.get(); }
    rt::Clip* dialog() const { return NAGA.get(); }
    rt::Clip* splash() const { return TARVO_LOGO.get(); }
    bool mainInFront() const { return _main_BOO_for_submit; }
    const std::vector<Play>& plays() const { return plays_; }

    // The class-level global volume that activation and deactivation apply.
    static rt::SoundTransform _MELTF;

private:
    // Start-up and the saved record.
    void loadRecord();
    void firstRunDefaults();
    void deactivateAll(rt::Event& e);
    void activateALL(rt::Event& e);
    void renderAcceptStatus();
    void renderZAPROS();
    void REG_IN_GOOGLE_STATS();
    void singOUT(rt::Event& e);
    void sohrVyhod(rt::Event& e);
    void SAVING(rt::Event& e);
    void LOGO_MORVIK();

    // Screen flow and level factory.
    void Menu();
    void DEL_MAIN();
    void START_LEVEL();
    void startPromez(bool win);
    void winLevel(rt::Event& e);
    void looseLevel(rt::Event& e);
    void ADD_PROMEZ_LISTENERS();
    void DEL_LEVEL_LISTENERS();
    void DEL_GAME_MENU_LISTENERS();
    void DEL_PROMEZ_LISTENERS();
    void gotoMenu(rt::Event& e);
    void nextInProm(rt::Event& e);
    void restInProm(rt::Event& e);
    void PEREHOD();
    void restartingAll(rt::Event& e);
    void OCHISTKA();
    void START_LEVEL_PACK_MENU();
    void DEL_LEVEL_PACK();
    void START_CINEMA();
    void fromCINEMAtoMain(rt::Event& e);
    void gotoUniverse(rt::Event& e);
    void START_UNIVERSE();
    void endUniverse(rt::Event& e);

    // Back key, yes/no dialog and leaderboard routing.
    void keydown(rt::Event& e);
    void OBNULENIE_SCREEN(int32_t frame);
    void clickYES(rt::Event& e);
    void clickNO(rt::Event& e);
    void renderNagaEnd();
    void DEL_NAGA();
    void ViewScore(rt::Event& e);
    void submitScore(rt::Event& e);
    void ADD_ALLSCORES_LISTENERS();
    void REMOVE_ALLSOCRES_LISTENERS();
    void SUCCESS_ANIMATION(rt::Event& e);
    void FAIL_ANIMATION(rt::Event& e);
    void scoreAnswer(int32_t frame);

    // The menus' music rule, for the main menu and the level pack alike: unless the menu music
    // is already selected, every sound stops and the menu music starts afresh.
    void menuMusic();
    // Drops an object that may be on the stack below us (destroyed from its own event).
    template <class T>
    void drop(std::unique_ptr<T>& object);
    void removeDialogButtons();

    std::shared_ptr<rt::Container> _camera;
    std::shared_ptr<rt::Container> _camera2;
    std::shared_ptr<rt::Container> _camera3;
    bool IOS_BOO = false;
    bool FIRST_TIME = false;
    bool KWEX_TEST = false;
    rt::ClipPtr TARVO_LOGO;
    int32_t TARVO_INT = SPLASH_FRAMES;
    rt::StoreRecord* polschetchik = nullptr;
    rt::json::Value _info = rt::json::Value::array();
    std::vector<rt::json::Value> reserved_;  // entries 69.. as read, written back unchanged
    std::vector<rt::json::Value> beyond_;    // any entries after the reserved ones, kept as read
    std::unique_ptr<ALLScores> _allScores;

    std::unique_ptr<MainMenu> _MainMenu;
    bool _main_BOO_for_submit = false;
    bool zaprosArmed_ = false;  // the first Menu has run
    std::unique_ptr<AllLevels> _LEVEL;
    std::unique_ptr<NadpisiNaUrovne> _gameMenu;
    std::unique_ptr<PromezMenu> _promezMenu;
    std::unique_ptr<LevelPack> _LevelP;
    std::unique_ptr<GnarlCinema> _cinema;
    std::unique_ptr<ZRV_Universe> _zrvUniverse;

    rt::ClipPtr NAGA;
    int32_t naga_int = 0;

    std::vector<Play> plays_;
};

}  // namespace game
