// The menu object: one object, kept for the whole run, with two faces that it switches between
// by itself: the main screen (play, level select, level pack, sound, credits with the player's
// ids, privacy settings, terms of use, 16 languages, store links to sibling titles) and the
// level-select screen (33 main-line positions on three sliding pages of 11 tiles, the bonus
// tiles, total score and leaderboard buttons, clear progress, level pack, video room and the
// sibling-titles overlay).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/screens/MenuScreen.hpp"

namespace game {

class MainMenu : public MenuScreen {
public:
    // Action codes of the counter.
    static constexpr int32_t START_LEVEL_FROM_MAIN = 200;  // main face: "VyborUrovnia"
    static constexpr int32_t SWITCH_FACE = 400;            // to the other face
    static constexpr int32_t START_LEVEL = 800;            // level-select face: "VyborUrovnia"
    static constexpr int32_t TO_LEVEL_PACK = 1000;         // "GoToLevelPack"
    static constexpr int32_t TO_CINEMA = 3000;             // level-select face: "GoToGnarlCinema"

    // The tile page's place on the layer.
    static constexpr double X_LEV = 110;
    static constexpr double Y_LEV = 88;

    // Keeps the layer and shows the main face.
    explicit MainMenu(rt::Container& layer);
    ~MainMenu() override;

    // Main face.
    void MAIN_SCREEN();
    // The play button's leave: the highest open main-line position, at most 33.
    void REAL_START_NEW_GAME();
    // Closes the language panel; the back action of code 2.
    void clickEndLang(const rt::Event& press = syntheticPress());
    // Opens or closes the credits panel; the back action of code 3.
    void clickCredits(const rt::Event& press = syntheticPress());

    // Level-select face on the page of the position (below 12 page 1, below 23 page 2, else 3).
    void SELECT_LEVEL_MENU(int32_t position);
    // From the level-select face back to the main face; the back action of code 1.
    void clickRetMain(const rt::Event& press = syntheticPress());
    bool IS_SELECT_MENU() const { return select != nullptr; }
    void CHANGE_SUBMIT(int32_t frame);
    void CHANGE_VIEW(int32_t frame);
    // After a confirmed clear: OPENED_LEVELS = opened, the page in place and the total redrawn.
    void REAL_CLEAR_DATA(int32_t opened);

    // Removes whichever face is shown; the object stays and can show either face again.
    void destroy();
    bool VIS() const { return _VIS; }

    // What tests and the trace read.
    rt::Clip* mainClip() const { return table.get(); }
    rt::Clip* selectClip() const { return select.get(); }
    rt::Clip* tilePage() const { return _levels.get(); }
    rt::Clip* incomingPage() const { return _levels2.get(); }
    int32_t page() const { return SNOS; }
    bool sliding() const { return perenos != 0; }
    bool creditsOpen() const { return credits_on; }
    bool languagePanelOpen() const { return !_lang_ar.empty(); }

private:
    // Main face.
    void renderMain();
    void leaveMain(int32_t code);
    void refreshSound();
    void openLang();
    void chooseLang(rt::DisplayObject& button);
    void relocaliseMain();
    void destroyMain();

    // Level-select face.
    void renderSelect();
    void renderSnos();
    void leaveSelect(int32_t code);
    void chooseTile(rt::Clip& tile, int32_t number);
    void wireTiles();
    void unwireTiles();
    void startSlide(int32_t direction);
    void setArrows();
    rt::ClipPtr makePage();
    void configure(rt::Clip& page);
    void destroySelect();

    static int32_t pageOf(int32_t position);
    static int32_t pageFrame(int32_t page);

    rt::ClipPtr table;
    rt::ClipPtr select;
    int32_t SNOS = 0;
    bool credits_on = false;
    std::vector<std::weak_ptr<rt::DisplayObject>> _lang_ar;
    bool _VIS = false;

    rt::ClipPtr _levels;
    rt::ClipPtr _levels2;
    int32_t perenos = 0;
    int32_t napr = 0;
    std::vector<rt::Clip*> _ar;
};

}  // namespace game
