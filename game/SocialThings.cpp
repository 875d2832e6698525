/*
 * Rating comes down to one store page opened on Android, with no state kept and no answer awaited.
 */
#include "game/SocialThings.hpp"

#include "game/PhisicConstants.hpp"
#include "game/Settings.hpp"
#include "runtime/runtime.hpp"

namespace game {

void SocialThings::init() {}

void SocialThings::MAKE_RAITING() {
    if (PhisicConstants::IS_IOS) return;
    rt::current().opener.open(settings::ratingAndroid);
}

bool SocialThings::RET_DID_RATING() { return false; }

}  // namespace game
