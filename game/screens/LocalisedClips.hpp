// The clip classes that carry frame actions of their own: localised texts (17 frames, the
// language's frame picked on entering frame 1, frame 17 neutral), buttons pressed as one piece,
// the score-service icon and the bonus tiles. Their behaviour lives in the catalogue's frame
// actions; the names and frame counts here are what the screens rely on.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace rt {
class Clip;
}

namespace game {

// A localised text clip: frame k + 1 shows language k, frame 17 is neutral.
struct LocalisedText {
    static constexpr int32_t FRAMES = 17;
    static constexpr int32_t NEUTRAL = 17;
    // Shows the current language again: to the neutral frame, then to frame 1, whose action
    // moves the clip to its language frame (going straight to frame 1 would run nothing when the
    // clip stands there already).
    static void relocalise(rt::Clip& clip);
};

// One clip class of the library: its symbol and frame count.
struct ClipClass {
    std::string_view symbol;
    int32_t frames;
};

inline constexpr ClipClass b_privacypolicy_1048{"b_privacypolicy_1048", LocalisedText::FRAMES};
inline constexpr ClipClass btn_free_txt_1040{"btn_free_txt_1040", LocalisedText::FRAMES};
inline constexpr ClipClass game_lvl_txt2_994{"game_lvl_txt2_994", LocalisedText::FRAMES};
inline constexpr ClipClass btn_main_restart_594{"btn_main_restart_594", 1};
inline constexpr ClipClass press_but_green_575{"press_but_green_575", 1};
// Frame 1 Game Center (iOS), frame 2 the Android games service.
inline constexpr ClipClass btn_main_scores_icon_23{"btn_main_scores_icon_23", 2};
inline constexpr ClipClass level_ex1_1080{"level_ex1_1080", 2};
inline constexpr ClipClass level_ex2_1072{"level_ex2_1072", 3};
inline constexpr ClipClass level_ex3_1085{"level_ex3_1085", 2};

// The three localised text classes.
inline constexpr std::array<ClipClass, 3> localisedTextClasses{b_privacypolicy_1048, btn_free_txt_1040,
                                                               game_lvl_txt2_994};

}  // namespace game
