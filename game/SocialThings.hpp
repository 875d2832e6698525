// Rating: opens this game's Android store page; the game never learns whether the player rated.
#pragma once

namespace game {

class SocialThings {
public:
    SocialThings() = delete;

    // Called once consent is given; nothing depends on it.
    static void init();
    // On Android opens this game's store page; on iOS nothing.
    static void MAKE_RAITING();
    // Always false.
    static bool RET_DID_RATING();
};

}  // namespace game
