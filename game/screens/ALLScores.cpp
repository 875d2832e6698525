// Without a games service on this machine every request fails within the call.
#include "game/screens/ALLScores.hpp"

#include "game/AllEvents.hpp"
#include "game/PhisicConstants.hpp"
#include "game/Zvuki.hpp"

namespace game {

ALLScores::ALLScores() = default;
ALLScores::~ALLScores() = default;

void ALLScores::START_SCORES(bool) {}

void ALLScores::PREGAME_LOGIN() {
    PhisicConstants::GOOGLE_START_GAME_POKAZ = false;
    reportGameEvent(*this, "ALLScores", AllEvents::BEZ_PROMEZ);
}

void ALLScores::START_VIEW() {
    Zvuki::PLAY(1);
    IS_SUBMIT = false;
    reportGameEvent(*this, "ALLScores", AllEvents::START_FAIL_ANIMATION);
}

void ALLScores::START_SUBMIT() {
    Zvuki::PLAY(1);
    IS_SUBMIT = true;
    reportGameEvent(*this, "ALLScores", AllEvents::START_FAIL_ANIMATION);
}

}  // namespace game
