#include "app/state_fields.hpp"

#include <array>
#include <charconv>
#include <functional>
#include <map>

#include "game/AllReklama.hpp"
#include "game/PhisicConstants.hpp"
#include "game/SSYLKI.hpp"

namespace app {

namespace {

using PC = game::PhisicConstants;
using Getter = std::function<rt::json::Value()>;

template <size_t N>
rt::json::Value arrayOf(const std::array<int32_t, N>& a) {
    auto v = rt::json::Value::array();
    for (int32_t x : a) v.push(rt::json::Value(x));
    return v;
}

const std::map<std::string, Getter, std::less<>>& table() {
    static const std::map<std::string, Getter, std::less<>> t = {
        {"GOOGLE_HI", [] { return rt::json::Value(PC::GOOGLE_HI); }},
        {"APPLE_HI", [] { return rt::json::Value(PC::APPLE_HI); }},
        {"OPENED_LEVELS", [] { return rt::json::Value(PC::OPENED_LEVELS); }},
        {"CURRENT_LEVEL", [] { return rt::json::Value(PC::CURRENT_LEVEL); }},
        {"LEVEL_ARRAY", [] { return arrayOf(PC::LEVEL_ARRAY); }},
        {"MUSIC_ARRAY", [] { return arrayOf(PC::MUSIC_ARRAY); }},
        {"HI_SCORES", [] { return arrayOf(PC::HI_SCORES); }},
        {"LEVEL_TIME", [] { return rt::json::Value(PC::LEVEL_TIME); }},
        {"LEVEL_CLICKS", [] { return rt::json::Value(PC::LEVEL_CLICKS); }},
        {"LEVEL_SCORE", [] { return rt::json::Value(PC::LEVEL_SCORE); }},
        {"SUM_SCORES", [] { return rt::json::Value(PC::SUM_SCORES); }},
        {"FIRST_SCORE", [] { return rt::json::Value(PC::FIRST_SCORE); }},
        {"LEV47_S", [] { return rt::json::Value(PC::LEV47_S); }},
        {"HINTS_INT", [] { return rt::json::Value(PC::HINTS_INT); }},
        {"HINTS_BOO", [] { return rt::json::Value(PC::HINTS_BOO); }},
        {"HINTS_FOR_PROSMOTR", [] { return rt::json::Value(PC::HINTS_FOR_PROSMOTR); }},
        {"SOUND", [] { return rt::json::Value(PC::SOUND); }},
        {"GOTOMAIN", [] { return rt::json::Value(PC::GOTOMAIN); }},
        {"FADES_TIME", [] { return rt::json::Value(PC::FADES_TIME); }},
        {"APPLE_SUB_ALLOW", [] { return rt::json::Value(PC::APPLE_SUB_ALLOW); }},
        {"KEYS_ARRAY", [] { return arrayOf(PC::KEYS_ARRAY); }},
        {"KEYS_SUMMA", [] { return rt::json::Value(PC::KEYS_SUMMA); }},
        {"CATS_ARRAY", [] { return arrayOf(PC::CATS_ARRAY); }},
        {"CATS_SUMMA", [] { return rt::json::Value(PC::CATS_SUMMA); }},
        {"PATCH_OPEN_LEVELS", [] { return rt::json::Value(PC::PATCH_OPEN_LEVELS); }},
        {"LANGUAGE_GAME", [] { return rt::json::Value(PC::LANGUAGE_GAME); }},
        {"IS_IOS", [] { return rt::json::Value(PC::IS_IOS); }},
        {"RAZRESHENIE_EKRANA", [] { return rt::json::Value(PC::RAZRESHENIE_EKRANA); }},
        {"ANDROID_BACK", [] { return rt::json::Value(PC::ANDROID_BACK); }},
        {"GOOGLE_START_GAME_POKAZ", [] { return rt::json::Value(PC::GOOGLE_START_GAME_POKAZ); }},
        {"ZAPL_CINEMA", [] { return rt::json::Value(PC::ZAPL_CINEMA); }},
        {"MEZ_PEREHOD", [] { return rt::json::Value(PC::MEZ_PEREHOD); }},
        {"_vaucher_Boo", [] { return rt::json::Value(PC::_vaucher_Boo); }},
        {"SOST_GNARLCINEMA", [] { return rt::json::Value(PC::SOST_GNARLCINEMA); }},
        // The kit adapter's flags.
        {"STATUS_FOR_ALL_LIBRARIES", [] { return rt::json::Value(game::AllReklama::STATUS_FOR_ALL_LIBRARIES); }},
        {"VIDEO_AV", [] { return rt::json::Value(game::AllReklama::VIDEO_AV); }},
        {"QUIBBLETON_BOO", [] { return rt::json::Value(game::SSYLKI::QUIBBLETON_BOO); }},
    };
    return t;
}

}  // namespace

std::optional<rt::json::Value> stateField(std::string_view name, std::string& error) {
    std::string_view field = name;
    std::optional<size_t> index;
    if (size_t open = name.find('['); open != std::string_view::npos) {
        if (name.back() != ']') {
            error = "malformed index in '" + std::string(name) + "'";
            return std::nullopt;
        }
        std::string_view digits = name.substr(open + 1, name.size() - open - 2);
        size_t i = 0;
        auto res = std::from_chars(digits.data(), digits.data() + digits.size(), i);
        if (digits.empty() || res.ec != std::errc() || res.ptr != digits.data() + digits.size()) {
            error = "malformed index in '" + std::string(name) + "'";
            return std::nullopt;
        }
        field = name.substr(0, open);
        index = i;
    }
    auto it = table().find(field);
    if (it == table().end()) {
        std::string known;
        for (const auto& [n, _] : table()) known += (known.empty() ? "" : ", ") + n;
        error = "unknown game-state field '" + std::string(field) + "' (known: " + known + ", and level.SOST, level.HINT, level.otchet, level.r1, level.decided, level.reported)";
        return std::nullopt;
    }
    rt::json::Value v = it->second();
    if (!index) return v;
    if (!v.isArray()) {
        error = std::string(field) + " is not an array";
        return std::nullopt;
    }
    if (*index >= v.size()) {
        error = std::string(field) + " has " + std::to_string(v.size()) + " entries, index " + std::to_string(*index) +
                " is beyond them";
        return std::nullopt;
    }
    return v.at(*index);
}


}  // namespace app
