// The class-level state of the game and of the kit's two facades, taken back to process start.
#pragma once

namespace game {

// Puts every class-level field of the game (PhisicConstants, Zvuki, AllReklama, SSYLKI and the
// document object's mixer setting) and of both kit facades back to its launch value, as a fresh
// start of the app finds them. The executable calls it at every boot; a test calls it where it
// starts the app afresh. Safe in any order with the runtimes: a facade never reaches a runtime
// that has gone, since the runtime ends the contexts made on it.
void resetAllClassState();

}  // namespace game
