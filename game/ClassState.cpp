#include "game/ClassState.hpp"

#include "game/AllReklama.hpp"
#include "game/PhisicConstants.hpp"
#include "game/SSYLKI.hpp"
#include "game/Zvuki.hpp"
#include "game/game55_Final.hpp"
#include "sdk/nativeextensions/gpg/BrindlexGPG.hpp"
#include "sdk/nativeextensions/sdk/Brindlex.hpp"

namespace game {

void resetAllClassState() {
    // The facades first: their listeners (AllReklama's among them) go with them.
    sdk::Brindlex::resetClassState();
    sdk::gpg::BrindlexGPG::resetClassState();
    PhisicConstants::resetClassState();
    Zvuki::resetClassState();
    AllReklama::resetClassState();
    SSYLKI::resetClassState();
    game55_Final::_MELTF = rt::SoundTransform{};
}

}  // namespace game
