// A runtime with the game's catalogue and the shared game state at its launch values.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "game/ClassState.hpp"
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
    GameTest() { game::resetAllClassState(); }
    ~GameTest() override { game::resetAllClassState(); }

    std::unique_ptr<rt::Runtime> runtime = std::make_unique<rt::Runtime>(withAssets());
};

}  // namespace gametest
