/*
 * Builds the terms-of-use address by joining the site's base to a language's page path, reading
 * the current language anew on each request and using path 0 for an index out of range.
 */
#include "game/All_Constants.hpp"

#include "game/PhisicConstants.hpp"
#include "game/Settings.hpp"

namespace game {

std::string All_Constants::termsOfUse(int32_t language) {
    const auto& paths = settings::termsPaths;
    const std::string_view path =
        language >= 0 && static_cast<size_t>(language) < paths.size() ? paths[static_cast<size_t>(language)] : paths[0];
    return std::string(settings::termsBase) + std::string(path);
}

std::string All_Constants::RETURN_TERM_OF_USE() { return termsOfUse(PhisicConstants::LANGUAGE_GAME); }

}  // namespace game
