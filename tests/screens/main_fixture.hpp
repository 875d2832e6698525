// The menu object on a screen world, with the document's back-key routing for the menu screens.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/PhisicConstants.hpp"
#include "game/screens/LevelPack.hpp"
#include "game/screens/MainMenu.hpp"
#include "tests/support/screen_harness.hpp"

namespace screentest {

class MenuTest : public testing::Test {
protected:
    ~MenuTest() override {
        if (menu) menu->destroy();
        if (pack) pack->DESTROY();
    }

    game::MainMenu& buildMenu() {
        menu = std::make_unique<game::MainMenu>(world.layer());
        return *menu;
    }
    game::LevelPack& buildPack() {
        pack = std::make_unique<game::LevelPack>(world.layer());
        // The document publishes the pack's code right after building it.
        game::PhisicConstants::ANDROID_BACK = 20;
        return *pack;
    }

    // The Android back key as the document routes it for the menus: what it did.
    std::string back() {
        switch (game::PhisicConstants::ANDROID_BACK) {
        case 0: return "system";
        case 1: menu->clickRetMain(); return "clickRetMain";
        case 2: menu->clickEndLang(); return "clickEndLang";
        case 3: menu->clickCredits(); return "clickCredits";
        case 20: pack->clickRetMain(); return "packRetMain";
        default: return "swallowed";
        }
    }

    rt::Clip& mainFace() { return *menu->mainClip(); }
    rt::Clip& selectFace() { return *menu->selectClip(); }
    rt::Clip& page() { return *menu->tilePage(); }
    bool pressMain(std::string_view path) { return world.press(mainFace(), path); }
    bool pressSelect(std::string_view path) { return world.press(selectFace(), path); }

    ScreenWorld world;
    std::unique_ptr<game::MainMenu> menu;
    std::unique_ptr<game::LevelPack> pack;
};

}  // namespace screentest
