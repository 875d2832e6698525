// The game's named frame actions, used by the catalogue's symbols: "localise" shows a localised
// clip's language frame (PhisicConstants::СHANGE_LANG), "androidLook" the Android frame of a
// platform clip (PhisicConstants::CHANGE_IF_ANDROID); "conceal" and "reveal" hide and show a
// panel on the frames where its artwork shows nothing (hidden, it takes no pointer either).
// Defined once at start-up, before the first clip that carries them is made.
#pragma once

namespace game {

inline constexpr const char* LOCALISE_ACTION = "localise";
inline constexpr const char* ANDROID_LOOK_ACTION = "androidLook";
inline constexpr const char* CONCEAL_ACTION = "conceal";
inline constexpr const char* REVEAL_ACTION = "reveal";

// Defines the game's frame actions with the runtime; calling it again changes nothing.
void registerFrameActions();

}  // namespace game
