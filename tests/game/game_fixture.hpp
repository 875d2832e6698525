// A runtime with the game's catalogue and the shared game state at its launch values.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "game/Zvuki.hpp"
#include "runtime/runtime.hpp"

namespace gametest {

inline rt::RuntimeOptions withAssets() {
    rt::RuntimeOptions options;
    options.assets = std::filesystem::path(GNARL_SOURCE_DIR) / "assets";
    return options;
}

class GameTest : public ::testing::Test {
protected:
    // The state guard is made after the runtime and so goes first: no channel outlives its mixer.
    std::unique_ptr<rt::Runtime> runtime = std::make_unique<rt::Runtime>(withAssets());
    game::FreshGameState fresh;
};

}  // namespace gametest
