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
    return {
        {"lvl61", lvl61},
        {"lvl42", {"z_ruchka", "z_unitaz", "action", "hint", "z_cat", "gnarlcat"}},
        {"lvl64", {"z_straus", "z_her", "z_leg", "straus", "straus.straushead", "her", "hint"}},
        {"lvl45", {"z_otboy", "z_hero", "hint", "z_key", "gnarlkey", "z_cat", "gnarlcat"}},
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
