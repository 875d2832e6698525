// Game-wide state and rules: every value that more than one object of the game shares lives in
// the class-level fields here and is read and written directly. The class never saves anything;
// the document object copies the saved fields into the saved record and back.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/json.hpp"

namespace rt {
class Clip;
struct LocalDateTime;
}  // namespace rt

namespace game {

// Values of PhisicConstants::ANDROID_BACK: which screen is in front for the back key.
struct BackKey {
    static constexpr int32_t system = 0;          // main screen or logo splash: left to the system
    static constexpr int32_t swallow = -1;        // a transition: the key is swallowed
    static constexpr int32_t select = 1;          // the select screen
    static constexpr int32_t languagePanel = 2;   // the main screen's language panel
    static constexpr int32_t creditsPanel = 3;    // the main screen's credits panel
    static constexpr int32_t dialog = 5;          // the yes/no dialog
    static constexpr int32_t level = 10;          // a level or the screen between levels
    static constexpr int32_t cinema = 12;         // the video room
    static constexpr int32_t levelPack = 20;      // the level pack
    static constexpr int32_t universeOffset = 100;  // added while the sibling-titles overlay is open
};

class PhisicConstants {
public:
    PhisicConstants() = delete;

    static constexpr int32_t POSITIONS = 41;  // play positions 1..41
    static constexpr int32_t SLOTS = 10;      // key slots and cat slots

    static std::string GOOGLE_HI;
    static std::string APPLE_HI;
    static int32_t OPENED_LEVELS;
    static int32_t CURRENT_LEVEL;
    // Level id of each play position: position p plays entry p - 1.
    static constexpr std::array<int32_t, POSITIONS> LEVEL_ARRAY{
        21, 2, 24, 5, 1, 8, 12, 10, 23, 27, 11, 4, 14, 9, 20, 22, 26, 18, 31, 15, 19,
        17, 25, 13, 6, 29, 3, 7, 30, 16, 33, 28, 32, 35, 34, 36, 37, 38, 39, 40, 41};
    // Music number of each level id: level id i plays entry i - 1.
    static constexpr std::array<int32_t, POSITIONS> MUSIC_ARRAY{
        1, 2, 3, 1, 6, 3, 7, 2, 4, 4, 6, 6, 4, 2, 6, 1, 5, 3, 1, 5, 3,
        1, 2, 5, 1, 2, 3, 5, 2, 3, 1, 2, 6, 1, 2, 1, 2, 3, 4, 5, 6};
    static std::array<int32_t, POSITIONS> HI_SCORES;
    static int32_t LEVEL_TIME;
    static int32_t LEVEL_CLICKS;
    static int32_t LEVEL_SCORE;
    static int32_t SUM_SCORES;
    static bool FIRST_SCORE;
    static bool LEV47_S;
    static int32_t HINTS_INT;
    static bool HINTS_BOO;
    static int32_t HINTS_FOR_PROSMOTR;
    static bool SOUND;
    static bool GOTOMAIN;
    static constexpr int32_t FADES_TIME = 10;
    static bool APPLE_SUB_ALLOW;
    static std::array<int32_t, SLOTS> KEYS_ARRAY;
    static int32_t KEYS_SUMMA;
    static std::array<int32_t, SLOTS> CATS_ARRAY;
    static int32_t CATS_SUMMA;
    static int32_t PATCH_OPEN_LEVELS;

private:
    static const std::array<std::string, 16> LANG_ARR;

public:
    static int32_t LANGUAGE_GAME;
    static bool IS_IOS;
    static int32_t RAZRESHENIE_EKRANA;
    static int32_t ANDROID_BACK;
    static bool GOOGLE_START_GAME_POKAZ;
    static bool ZAPL_CINEMA;
    static int32_t MEZ_PEREHOD;
    static bool _vaucher_Boo;
    static int32_t SOST_GNARLCINEMA;

    // Leaderboard identifiers from the test set (true) or the release set (false).
    static void TEST_OR_FINAL(bool test);
    // The 41 best scores from record entries offset..offset+40, and their sum.
    static void CHANGE_ALL_LEVEL_SCORES(const rt::json::Value& record, int32_t offset);
    static void RESET_HI_SCORES();
    // LEVEL_SCORE for the level just won, from LEVEL_TIME, LEVEL_CLICKS and the runtime's random.
    static void CALCULATE_LEVEL_SCORE();
    // Keeps LEVEL_SCORE as the best of CURRENT_LEVEL when it beats it.
    static void CHANGE_SUM_AFTER_LEVEL();
    static void REAL_CHANGE_SUM();
    static void TAKE_KEY(int32_t slot);
    // Adds the 10 key slots of record entries offset..offset+9 to KEYS_ARRAY and KEYS_SUMMA.
    static void CHANGE_KEY_PRESTART(const rt::json::Value& record, int32_t offset);
    static void TAKE_CAT(int32_t slot);
    static void CHANGE_CAT_PRESTART(const rt::json::Value& record, int32_t offset);
    // The clip shows its language frame, LANGUAGE_GAME + 1, and stops.
    static void СHANGE_LANG(rt::Clip& clip);
    // On Android the clip shows frame 2 and stops; on iOS it keeps its frame.
    static void CHANGE_IF_ANDROID(rt::Clip& clip);
    static void LANG_PRESTART(std::string_view code);
    // The code of a LANGUAGE_GAME value (0..15), for what tools print.
    static const std::string& languageCode(int32_t language) { return LANG_ARR.at(static_cast<size_t>(language)); }
    // Sets _vaucher_Boo from the local date of the runtime's clock.
    static void SET_VOUCHER();
    static void CHANGE_DIMENSIONS_IN_GAME(double width, double height);
    static void goTOOOO(rt::Clip& clip, int32_t frame);
    static bool NEZALOCHENO();
    static int32_t PRESTART_TEST_IN_MAIN();
    static bool VISUAL_GATE_IN_SELECT_MENU(int32_t page);

    // The score of a won level from a random real in [0, 1), the frames played and the presses.
    static int32_t levelScore(double random, int32_t levelTime, int32_t levelClicks);
    // The date rule of SET_VOUCHER: a year above 2020, or September to December.
    static bool voucherDate(const rt::LocalDateTime& date);
    // The aspect class 1..5 of a screen, or 0 when a side is 0 (the class then stays).
    static int32_t aspectClass(double width, double height);
    // Whether play position 1..41 can be chosen now (main line, key bonus levels 34 and 35,
    // level pack 36..40, cat bonus level 41).
    static bool canChoose(int32_t position);

    // Puts every field back to its launch value.
    static void resetClassState();
};

}  // namespace game
