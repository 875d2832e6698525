/*
 * Holds the game's shared state in static fields, with the rules that derive scores, unlocks,
 * language and screen class. Saved values enter through the record readers, which turn damaged
 * entries into bounded ints. After a win, CALCULATE_LEVEL_SCORE must run before
 * CHANGE_SUM_AFTER_LEVEL, which compares its result with the stored best and rebuilds the total.
 * Key and cat tallies, together with the opened-level counts, decide what canChoose allows.
 */
#include "game/PhisicConstants.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/Settings.hpp"
#include "runtime/device.hpp"
#include "runtime/display.hpp"
#include "runtime/runtime.hpp"

namespace game {

namespace {

// A record entry as a 32-bit int: numbers are truncated and held to the int range, anything
// else (a missing entry, a text, NaN) reads as 0, so a damaged record cannot upset the sums.
int32_t entryInt(const rt::json::Value& record, int64_t index) {
    // Tested before the cast to size_t, which would turn -1 into a huge index.
    if (index < 0) return 0;
    const rt::json::Value v = record.at(static_cast<size_t>(index));
    if (!v.isNumber()) return 0;
    const double d = v.asNumber();
    if (std::isnan(d)) return 0;
    // The range checks come before the cast because converting an out-of-range double to int32_t
    // is undefined; 3e9 therefore reads as 2147483647.
    if (d >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (d <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(d);
}

int32_t saturate(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Adds the 10 slots of the record to a slot array and its tally.
void readSlots(std::array<int32_t, PhisicConstants::SLOTS>& slots, int32_t& tally,
               const rt::json::Value& record, int32_t offset) {
    // Summing starts from the present tally while the slots are overwritten, so the tally equals
    // the slot sum only when it was 0 before the load.
    int64_t sum = tally;
    for (int32_t i = 0; i < PhisicConstants::SLOTS; ++i) {
        slots[i] = entryInt(record, int64_t{offset} + i);
        sum += slots[i];
    }
    tally = saturate(sum);
}

void takeSlot(std::array<int32_t, PhisicConstants::SLOTS>& slots, int32_t& tally, int32_t slot) {
    // Callers pass slots 0..9; anything else would write outside the array.
    if (slot < 0 || slot >= PhisicConstants::SLOTS) return;
    slots[slot] = 1;
    tally = saturate(int64_t{tally} + 1);
}

}  // namespace

std::string PhisicConstants::GOOGLE_HI;
std::string PhisicConstants::APPLE_HI;
int32_t PhisicConstants::OPENED_LEVELS = 1;
int32_t PhisicConstants::CURRENT_LEVEL = 0;
std::array<int32_t, PhisicConstants::POSITIONS> PhisicConstants::HI_SCORES{};
int32_t PhisicConstants::LEVEL_TIME = 0;
int32_t PhisicConstants::LEVEL_CLICKS = 0;
int32_t PhisicConstants::LEVEL_SCORE = 0;
int32_t PhisicConstants::SUM_SCORES = 0;
bool PhisicConstants::FIRST_SCORE = true;
bool PhisicConstants::LEV47_S = false;
int32_t PhisicConstants::HINTS_INT = 1000;
bool PhisicConstants::HINTS_BOO = false;
int32_t PhisicConstants::HINTS_FOR_PROSMOTR = 1;
bool PhisicConstants::SOUND = true;
bool PhisicConstants::GOTOMAIN = false;
bool PhisicConstants::APPLE_SUB_ALLOW = true;
std::array<int32_t, PhisicConstants::SLOTS> PhisicConstants::KEYS_ARRAY{};
int32_t PhisicConstants::KEYS_SUMMA = 0;
std::array<int32_t, PhisicConstants::SLOTS> PhisicConstants::CATS_ARRAY{};
int32_t PhisicConstants::CATS_SUMMA = 0;
int32_t PhisicConstants::PATCH_OPEN_LEVELS = 1;
// The position in this list is the LANGUAGE_GAME value, and settings::termsPaths uses the same
// order, so the two lists must change together.
const std::array<std::string, 16> PhisicConstants::LANG_ARR{
    "en", "nl", "fr", "de", "es", "pt", "it", "sv", "id", "pl", "tr", "ru", "ja", "ko", "zh-CN", "zh-TW"};
int32_t PhisicConstants::LANGUAGE_GAME = 0;
bool PhisicConstants::IS_IOS = false;
int32_t PhisicConstants::RAZRESHENIE_EKRANA = 1;
int32_t PhisicConstants::ANDROID_BACK = 0;
bool PhisicConstants::GOOGLE_START_GAME_POKAZ = true;
bool PhisicConstants::ZAPL_CINEMA = false;
int32_t PhisicConstants::MEZ_PEREHOD = 0;
bool PhisicConstants::_vaucher_Boo = false;
int32_t PhisicConstants::SOST_GNARLCINEMA = 0;

void PhisicConstants::TEST_OR_FINAL(bool test) {
    const settings::LeaderboardIds& ids = test ? settings::testLeaderboards : settings::releaseLeaderboards;
    GOOGLE_HI = std::string(ids.google);
    APPLE_HI = std::string(ids.apple);
}

void PhisicConstants::CHANGE_ALL_LEVEL_SCORES(const rt::json::Value& record, int32_t offset) {
    for (int32_t i = 0; i < POSITIONS; ++i) HI_SCORES[i] = entryInt(record, int64_t{offset} + i);
    REAL_CHANGE_SUM();
}

void PhisicConstants::RESET_HI_SCORES() {
    HI_SCORES.fill(0);
    SUM_SCORES = 0;
}

// Adds a random base of 900 to 999, up to 6000 for speed and up to 3000 for few presses, so
// results lie between 900 and 9999. With random 0.5, time 1500 and 4 presses it gives 950 + 4500 +
// 2200 = 7650.
int32_t PhisicConstants::levelScore(double random, int32_t levelTime, int32_t levelClicks) {
    // The random source never gives 1; the cap keeps the base at 999 even if one did.
    double hundredths = std::isnan(random) ? 0.0 : std::floor(100.0 * random);
    hundredths = std::clamp(hundredths, 0.0, 99.0);
    const int32_t base = 900 + static_cast<int32_t>(hundredths);
    const int32_t timeBonus = levelTime <= 0 ? 6000 : (levelTime >= 6000 ? 0 : 6000 - levelTime);
    // 15 presses or more leave nothing; worked out without multiplying a large count.
    const int32_t tapBonus = levelClicks <= 0 ? 3000 : (levelClicks >= 15 ? 0 : 3000 - 200 * levelClicks);
    return base + timeBonus + tapBonus;
}

void PhisicConstants::CALCULATE_LEVEL_SCORE() {
    LEVEL_SCORE = levelScore(rt::current().random.next(), LEVEL_TIME, LEVEL_CLICKS);
}

// Positions count from 1, so position 1 uses entry 0, and the launch value 0 is ignored. An equal
// or lower score changes neither the best nor the sum.
void PhisicConstants::CHANGE_SUM_AFTER_LEVEL() {
    if (CURRENT_LEVEL < 1 || CURRENT_LEVEL > POSITIONS) return;
    int32_t& best = HI_SCORES[CURRENT_LEVEL - 1];
    if (LEVEL_SCORE > best) {
        best = LEVEL_SCORE;
        REAL_CHANGE_SUM();
    }
}

// Rebuilds the total from the whole score array instead of adding a difference, so repeated calls
// give the same result. The 64-bit sum cannot overflow with 41 ints.
void PhisicConstants::REAL_CHANGE_SUM() {
    int64_t sum = 0;
    for (int32_t s : HI_SCORES) sum += s;
    SUM_SCORES = saturate(sum);
}

void PhisicConstants::TAKE_KEY(int32_t slot) { takeSlot(KEYS_ARRAY, KEYS_SUMMA, slot); }

void PhisicConstants::CHANGE_KEY_PRESTART(const rt::json::Value& record, int32_t offset) {
    readSlots(KEYS_ARRAY, KEYS_SUMMA, record, offset);
}

void PhisicConstants::TAKE_CAT(int32_t slot) { takeSlot(CATS_ARRAY, CATS_SUMMA, slot); }

void PhisicConstants::CHANGE_CAT_PRESTART(const rt::json::Value& record, int32_t offset) {
    readSlots(CATS_ARRAY, CATS_SUMMA, record, offset);
}

void PhisicConstants::СHANGE_LANG(rt::Clip& clip) {
    // An index from a damaged record shows English rather than a frame the clip lacks.
    const int32_t index = (LANGUAGE_GAME >= 0 && LANGUAGE_GAME < 16) ? LANGUAGE_GAME : 0;
    clip.showFrame(index + 1);
}

void PhisicConstants::CHANGE_IF_ANDROID(rt::Clip& clip) {
    if (!IS_IOS) clip.showFrame(2);
}

// The match is exact and case-sensitive: "de" gives 3, while "DE" finds no entry and falls back to
// 0, English.
void PhisicConstants::LANG_PRESTART(std::string_view code) {
    for (size_t i = 0; i < LANG_ARR.size(); ++i) {
        if (LANG_ARR[i] == code) {
            LANGUAGE_GAME = static_cast<int32_t>(i);
            return;
        }
    }
    // A bare "zh" has no entry of its own and takes index 14, "zh-CN".
    LANGUAGE_GAME = code == "zh" ? 14 : 0;
}

bool PhisicConstants::voucherDate(const rt::LocalDateTime& date) {
    return date.year > 2020 || date.month >= 9;
}

void PhisicConstants::SET_VOUCHER() {
    if (voucherDate(rt::current().clock.now())) _vaucher_Boo = true;
}

int32_t PhisicConstants::aspectClass(double width, double height) {
    // The negated comparisons also reject NaN, which a plain "width <= 0" test would let through.
    if (!(width > 0.0) || !(height > 0.0) || !std::isfinite(width) || !std::isfinite(height)) return 0;
    // Dividing the longer side by the shorter makes orientation irrelevant: 1920 x 1080 and 1080 x
    // 1920 both give 177, class 5. Flooring leaves whole numbers, so no ratio falls between 158
    // and 159.
    const double r = width > height ? std::floor(100.0 * width / height) : std::floor(100.0 * height / width);
    if (r >= 148 && r <= 158) return 2;
    if (r >= 159 && r <= 164) return 3;
    if (r >= 165 && r <= 174) return 4;
    if (r >= 175 && r <= 217) return 5;
    // Ratios below 148, such as 133 for 1024 x 768, and those above 217 share class 1.
    return 1;
}

void PhisicConstants::CHANGE_DIMENSIONS_IN_GAME(double width, double height) {
    const int32_t cls = aspectClass(width, height);
    if (cls != 0) RAZRESHENIE_EKRANA = cls;
}

void PhisicConstants::goTOOOO(rt::Clip& clip, int32_t frame) { clip.playFrom(frame); }

bool PhisicConstants::NEZALOCHENO() { return true; }

// Positions above 33 open by other rules in canChoose, so the count is capped at the end of the
// main line: 40 gives 33.
int32_t PhisicConstants::PRESTART_TEST_IN_MAIN() { return std::min(OPENED_LEVELS, 33); }

bool PhisicConstants::VISUAL_GATE_IN_SELECT_MENU(int32_t /*page*/) { return false; }

// With the launch values only positions 1 and 36 can be chosen. Position 38 needs
// PATCH_OPEN_LEVELS to be at least 3, since 38 - 35 = 3. A position outside 1..41 is refused.
bool PhisicConstants::canChoose(int32_t position) {
    if (position >= 1 && position <= 33) return position <= OPENED_LEVELS;
    if (position == 34) return KEYS_SUMMA >= 10;
    if (position == 35) return KEYS_SUMMA >= 5;
    if (position >= 36 && position <= 40) return position - 35 <= PATCH_OPEN_LEVELS;
    if (position == 41) return CATS_SUMMA >= 10;
    return false;
}

// Repeats the initialisers near the top of the file, so a new field or a changed launch value has
// to be entered in both places.
void PhisicConstants::resetClassState() {
    GOOGLE_HI.clear();
    APPLE_HI.clear();
    OPENED_LEVELS = 1;
    CURRENT_LEVEL = 0;
    HI_SCORES.fill(0);
    LEVEL_TIME = 0;
    LEVEL_CLICKS = 0;
    LEVEL_SCORE = 0;
    SUM_SCORES = 0;
    FIRST_SCORE = true;
    LEV47_S = false;
    HINTS_INT = 1000;
    HINTS_BOO = false;
    HINTS_FOR_PROSMOTR = 1;
    SOUND = true;
    GOTOMAIN = false;
    APPLE_SUB_ALLOW = true;
    KEYS_ARRAY.fill(0);
    KEYS_SUMMA = 0;
    CATS_ARRAY.fill(0);
    CATS_SUMMA = 0;
    PATCH_OPEN_LEVELS = 1;
    LANGUAGE_GAME = 0;
    IS_IOS = false;
    RAZRESHENIE_EKRANA = 1;
    ANDROID_BACK = 0;
    GOOGLE_START_GAME_POKAZ = true;
    ZAPL_CINEMA = false;
    MEZ_PEREHOD = 0;
    _vaucher_Boo = false;
    SOST_GNARLCINEMA = 0;
}

}  // namespace game
