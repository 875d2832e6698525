/*
 * Replays a clip's frame-1 action by leaving that frame first.
 */
#include "game/screens/LocalisedClips.hpp"

#include "runtime/display.hpp"

namespace game {

void LocalisedText::relocalise(rt::Clip& clip) {
    clip.showFrame(NEUTRAL);
    clip.showFrame(1);
}

}  // namespace game
