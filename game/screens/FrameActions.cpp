/*
 * Binds each action name to a lambda that captures nothing and acts on the clip handed to it.
 */
#include "game/screens/FrameActions.hpp"

#include "game/PhisicConstants.hpp"
#include "runtime/display.hpp"

namespace game {

void registerFrameActions() {
    // The first letter of СHANGE_LANG is Cyrillic, so an all-Latin spelling will not compile.
    rt::FrameActions::define(LOCALISE_ACTION, [](rt::Clip& clip) { PhisicConstants::СHANGE_LANG(clip); });
    rt::FrameActions::define(ANDROID_LOOK_ACTION, [](rt::Clip& clip) { PhisicConstants::CHANGE_IF_ANDROID(clip); });
    rt::FrameActions::define(CONCEAL_ACTION, [](rt::Clip& clip) { clip.setVisible(false); });
    rt::FrameActions::define(REVEAL_ACTION, [](rt::Clip& clip) { clip.setVisible(true); });
}

}  // namespace game
