// The scene symbols of the levels against what the level scripts address and wait on.
#include <gtest/gtest.h>

#include "game/levels/LevelRegistry.hpp"
#include "tests/support/level_harness.hpp"

namespace {

struct SceneCase {
    const char* symbol;
    std::vector<std::string> children;  // every child the script addresses
};

std::vector<std::string> numbered(const std::string& prefix, int n) {
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

std::vector<SceneCase> scenes() {
    std::vector<std::string> lvl61 = {"pupirki", "z_arrow", "her", "gnarl", "gnarl.head", "hint"};
    for (const auto& n : numbered("z_p", 12)) lvl61.push_back(n);
    for (const auto& n : numbered("pupirki.pup", 12)) lvl61.push_back(n);
    std::vector<std::string> lvl45y = {"count1", "count2", "hint"};
    for (const char* prefix : {"z_homa", "homa", "molot"})
        for (const auto& n : numbered(prefix, 6)) lvl45y.push_back(n);
    return {
        {"lvl61", lvl61},
        {"lvl42", {"z_ruchka", "z_unitaz", "action", "hint", "z_cat", "gnarlcat"}},
        {"lvl64", {"z_straus", "z_her", "z_leg", "straus", "straus.straushead", "her", "hint"}},
        {"lvl45", {"z_otboy", "z_hero", "hint", "z_key", "gnarlkey", "z_cat", "gnarlcat"}},
        {"lvl43y", {"z_gnarl", "z_her", "z_13", "z_ruletka", "gnarl", "her", "zaval", "explosion", "ruletka", "hint"}},
        {"lvl44y", {"z_her", "z_kom1", "z_kom2", "z_kom3", "kom1", "kom2", "kom3", "megakomar", "hint", "z_cat",
                    "gnarlcat"}},
        {"lvl45y", lvl45y},
        {"lvl46y", {"z_kok", "kok1", "kok2", "kok3", "kid1", "kid2", "kid3", "z_kid1", "z_kid2", "z_kid3", "z_mujik",
                    "water", "water.water_m", "water.water_m.splash", "her", "hint"}},
        {"lvl47y", {"z_her", "z_gnarl", "z_ventil1", "z_ventil2", "her", "gnarl", "ventil1", "ventil2",
                    "ventil2.lampa", "hint", "z_cat", "gnarlcat"}},
        {"lvl48y", {"z_her", "z_gnarl", "z_pizza", "her", "gnarl", "hint"}},
    };
}

class SceneTest : public testing::Test {
protected:
    rt::ClipPtr make(const std::string& symbol) { return world.runtime().catalogue.make(symbol); }
    leveltest::LevelWorld world;
};

TEST_F(SceneTest, EveryRegisteredLevelHasItsSceneListedHere) {
    const auto list = scenes();
    for (const game::LevelEntry& e : game::LevelRegistry::entries()) {
        EXPECT_TRUE(std::any_of(list.begin(), list.end(), [&](const SceneCase& s) { return s.symbol == e.symbol; }))
            << e.symbol;
    }
}

TEST_F(SceneTest, HasEveryAddressedChild) {
    for (const SceneCase& s : scenes()) {
        rt::ClipPtr scene = make(s.symbol);
        for (const std::string& path : s.children) EXPECT_NE(scene->child(path), nullptr) << s.symbol << " " << path;
        for (const char* look : {"gnarlkey", "gnarlcat"}) {
            if (rt::Clip* c = scene->clip(look)) {
                EXPECT_GE(c->totalFrames(), 75) << s.symbol << " " << look;
            }
        }
    }
}

TEST_F(SceneTest, PressesCountEverywhereAndHotspotsDoNotOverlap) {
    for (const SceneCase& s : scenes()) {
        SCOPED_TRACE(s.symbol);
        rt::ClipPtr scene = make(s.symbol);
        world.session().layer().addChild(scene);
        // A full-stage background under everything.
        ASSERT_GT(scene->numChildren(), 0u);
        const rt::DisplayPtr bottom = scene->childAt(0);
        EXPECT_TRUE(bottom->mouseEnabled());
        const rt::Rect bg = bottom->stageBounds();
        EXPECT_TRUE(bg.x <= 0 && bg.y <= 0 && bg.x + bg.width >= 1024 && bg.y + bg.height >= 720)
            << "the bottom child covers the stage";
        for (double x = 0.5; x < 1024; x += 31)
            for (double y = 0.5; y < 720; y += 29) {
                rt::DisplayObject* hit = world.runtime().stage.hitTarget({x, y});
                EXPECT_TRUE(hit && scene->contains(hit)) << "a press at " << x << ", " << y << " lands on nothing";
            }
        // Hotspots apart; every other child but the background takes no pointer.
        std::vector<std::pair<std::string, rt::Rect>> hot;
        for (const rt::DisplayPtr& c : scene->children()) {
            if (c->name().rfind("z_", 0) == 0) {
                hot.emplace_back(c->name(), c->stageBounds());
                EXPECT_TRUE(c->mouseEnabled()) << c->name();
            } else if (c != bottom) {
                EXPECT_FALSE(c->mouseEnabled()) << c->name() << " is a picture and takes the pointer";
            }
        }
        for (size_t i = 0; i < hot.size(); ++i)
            for (size_t j = i + 1; j < hot.size(); ++j) {
                const rt::Rect& a = hot[i].second;
                const rt::Rect& b = hot[j].second;
                const bool overlap = a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
                EXPECT_FALSE(overlap) << hot[i].first << " and " << hot[j].first << " overlap";
            }
        world.session().layer().removeChild(scene.get());
    }
}

// A clip that the script plays from `from` halts at `haltsAt`, the frame before the next frame
// the script plays from (or its last frame), and so lasts at least `waits` frames.
struct Animation {
    const char* symbol;
    const char* path;  // "" for the scene clip itself
    int32_t from;
    int32_t haltsAt;
    int32_t waits;
};

const Animation kAnimations[] = {
    {"lvl61", "", 2, 160, 155},             // the arrow press to the win
    {"lvl61", "her", 3, 150, 145},          // 510 to 655
    {"lvl61", "gnarl.head", 2, 95, 90},     // 565 to 655
    {"lvl61", "pupirki.pup1", 2, 20, 1},
    {"lvl42", "action", 2, 79, 75},         // the handle: 100 to 175
    {"lvl42", "action", 80, 140, 61},       // the win waits 110 frames; the loss starts at 141
    {"lvl42", "action", 141, 245, 100},     // the loss: 500 to 600
    {"lvl64", "straus", 19, 215, 195},      // the leg press to the win
    {"lvl64", "straus", 2, 18, 17},         // the loss waits 100 frames; the win starts at 19
    {"lvl64", "her", 4, 165, 160},          // 1035 to 1195
    {"lvl64", "straus.straushead", 2, 105, 100},  // 1095 to 1195
    {"lvl45", "", 2, 21, 20},               // the loss waits 50 frames; the hang-up starts at 22
    {"lvl45", "", 22, 35, 10},              // the hang-up: 100 to 110
    {"lvl45", "", 36, 160, 120},            // the win: 500 to 620
    {"lvl43y", "", 2, 14, 13},              // the run opens: 512 to 524
    {"lvl43y", "ruletka", 2, 280, 270},     // the wheel to the loss
    {"lvl43y", "gnarl", 3, 25, 23},         // the start of the game; holds until 528
    {"lvl43y", "zaval", 2, 9, 6},           // a piece per accepted press, 6 frames apart at least
    {"lvl43y", "zaval", 90, 99, 6},
    {"lvl43y", "zaval", 100, 120, 10},
    {"lvl43y", "explosion", 2, 150, 145},   // 1008 to the win at 1153
    {"lvl44y", "", 2, 50, 49},              // the intro: 100 to 150
    {"lvl44y", "", 51, 170, 110},           // the winning press to the win
    {"lvl44y", "kom1", 2, 80, 70},          // the third squash to the loss
    {"lvl44y", "megakomar", 2, 160, 150},   // 1050 to 1200
    {"lvl45y", "homa1", 2, 35, 34},         // up 200 to 235
    {"lvl45y", "homa1", 36, 45, 10},        // down; the next pop is 110 frames later at least
    {"lvl45y", "homa1", 47, 56, 10},        // down after a hit
    {"lvl45y", "homa2", 57, 76, 1},         // waits for its press
    {"lvl45y", "homa2", 78, 88, 11},        // 2050 to the look at 2100
    {"lvl45y", "molot1", 2, 25, 24},
    {"lvl45y", "count1", 2, 10, 9},
    {"lvl45y", "count1", 11, 20, 10},
    {"lvl45y", "count2", 21, 30, 10},
    {"lvl46y", "", 2, 15, 14},              // the man's jump; holds until frame 16 is shown
    {"lvl46y", "kok3", 2, 20, 14},          // the kid comes 14 frames after the press
    {"lvl46y", "water", 2, 50, 49},
    {"lvl46y", "water", 51, 100, 50},
    {"lvl46y", "water", 101, 150, 50},
    {"lvl46y", "water.water_m.splash", 2, 120, 110},  // 2013 to the loss at 2123
    {"lvl46y", "her", 5, 110, 100},         // 3023 to the win at 3123
    {"lvl47y", "", 2, 100, 90},             // 550 to the loss at 640
    {"lvl47y", "ventil1", 2, 11, 1},        // a turn; the next may come one frame later
    {"lvl47y", "ventil1", 13, 34, 22},      // the safe opens at 1100; holds until the win
    {"lvl47y", "ventil1", 35, 180, 140},    // the losing turn to the loss
    {"lvl47y", "ventil2", 2, 11, 1},
    {"lvl48y", "", 2, 16, 15},              // the hold, or the first slice
    {"lvl48y", "", 17, 31, 15},
    {"lvl48y", "", 92, 109, 18},            // the seventh slice; holds until the loss
    {"lvl48y", "", 110, 410, 295},          // 515 to the win at 810
};

TEST_F(SceneTest, AnimationsStopBeforeTheNextStartAndLastTheWait) {
    for (const Animation& a : kAnimations) {
        SCOPED_TRACE(std::string(a.symbol) + " " + a.path + " from " + std::to_string(a.from));
        rt::ClipPtr scene = make(a.symbol);
        rt::Clip* c = *a.path ? scene->clip(a.path) : scene.get();
        ASSERT_NE(c, nullptr);
        c->playFrom(a.from);
        for (int guard = 0; c->isPlaying() && guard < 10000; ++guard) c->advance();
        EXPECT_EQ(c->currentFrame(), a.haltsAt);
        EXPECT_GE(a.haltsAt - a.from + 1, a.waits);
    }
}

}  // namespace
