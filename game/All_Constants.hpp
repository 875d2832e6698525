// The terms-of-use address in the player's language.
#pragma once

#include <cstdint>
#include <string>

namespace game {

class All_Constants {
public:
    All_Constants() = delete;

    // The page of LANGUAGE_GAME as it is now; the default page for an index outside 0..15.
    static std::string RETURN_TERM_OF_USE();
    static std::string termsOfUse(int32_t language);
};

}  // namespace game
