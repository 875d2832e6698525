// The scene symbols of the levels against what the level scripts address and wait on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/levels/LevelRegistry.hpp"
#include "tests/support/level_harness.hpp"

namespace {

struct SceneCase {
    const char* symbol;
    std::vector<std::string> children;  // every child the script addresses
    // Children that take the pointer without a z_ name: a clip that is its own hotspot, or a
    // holder of hotspots (its own hotspots are checked with the others).
    std::vector<std::string> pressable = {};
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
        {"lvl41", {"z_dollar", "z_shapka", "z_musicant", "z_shapka2", "znak", "malchik", "babka", "hint", "z_key",
                   "gnarlkey"}},
        {"lvl48", {"z_numbers", "z_mines", "numbers", "pole", "hint", "z_cat", "gnarlcat"}},
        {"lvl52", {"z_red", "z_blue", "z_eyes", "morpheus", "hint", "z_cat", "gnarlcat"}},
        {"lvl50",
         {"tree_inside", "tree_inside.z_hero", "tree_inside.z_vetka", "tree_inside.z_hero2", "tree_inside.hint",
          "z_cat", "gnarlcat"},
         {"tree_inside"}},
        {"lvl63",
         {"z_hole1", "z_hole2", "z_hole3", "z_hole4", "z_arrow", "ventkanal", "tr1", "tr2", "tr3", "her",
          "supertrash", "hint", "z_key", "gnarlkey"},
         {"ventkanal"}},
        {"lvl67", {"z_gnarl", "z_clock", "z_bugay", "z_jaluzi", "gnarl", "gnarl2", "clock", "bugay", "jaluzi", "her",
                   "hint"}},
        {"lvl51", {"z_but", "z_stars", "hint"}},
        {"lvl44", {"z_swe1", "z_swe2", "z_swe3", "z_dverca", "sweet1", "sweet2", "sweet3", "shkaf", "hint", "z_key",
                   "gnarlkey"}},
        {"lvl54",
         {"monster", "car", "car.car_m", "car.car_m.z_car", "car.car_m.hint", "car.car_m.her", "flag"},
         {"car"}},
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
        auto isPressable = [&](const std::string& name) {
            return std::find(s.pressable.begin(), s.pressable.end(), name) != s.pressable.end();
        };
        for (const rt::DisplayPtr& c : scene->children()) {
            if (c->name().rfind("z_", 0) == 0) {
                hot.emplace_back(c->name(), c->stageBounds());
                EXPECT_TRUE(c->mouseEnabled()) << c->name();
            } else if (isPressable(c->name())) {
                EXPECT_TRUE(c->mouseEnabled()) << c->name();
                if (rt::Container* holder = c->asContainer(); holder && holder->mouseChildren()) {
                    // A holder: its hotspots count with the others; its pictures take no pointer.
                    std::function<void(rt::Container&, const std::string&)> walk = [&](rt::Container& k,
                                                                                       const std::string& at) {
                        for (const rt::DisplayPtr& g : k.children()) {
                            const std::string path = at + "." + g->name();
                            if (g->name().rfind("z_", 0) == 0) {
                                hot.emplace_back(path, g->stageBounds());
                                EXPECT_TRUE(g->mouseEnabled()) << path;
                            } else if (rt::Container* sub = g->asContainer();
                                       sub && sub->mouseEnabled() && sub->mouseChildren()) {
                                walk(*sub, path);  // a holder inside a holder
                            } else {
                                EXPECT_FALSE(g->mouseEnabled()) << path << " is a picture and takes the pointer";
                            }
                        }
                    };
                    walk(*holder, c->name());
                } else {
                    hot.emplace_back(c->name(), c->stageBounds());
                }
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
    {"lvl41", "", 4, 23, 20},               // the hat's flight: 100 to 120
    {"lvl41", "", 24, 80, 50},              // the win: 700 to 750
    {"lvl41", "znak", 2, 30, 1},
    {"lvl52", "", 2, 100, 99},              // the red pill waits 210 frames; the blue starts at 101
    {"lvl52", "", 101, 200, 100},           // the blue pill waits 210 frames; the eyes start at 201
    {"lvl52", "", 201, 233, 33},            // the eyes wait 70 frames; the end starts at 234
    {"lvl52", "", 234, 420, 180},           // 570 to 750
    {"lvl50", "tree_inside", 2, 130, 129},  // the loss waits 150 frames; the branch starts at 131
    {"lvl50", "tree_inside", 131, 150, 20},
    {"lvl50", "tree_inside", 151, 310, 150},  // 500 to 650
    {"lvl63", "", 2, 100, 99},              // the walk halts within the 150 frames before 650
    {"lvl63", "tr1", 2, 51, 50},            // a hole gag: 100 to 150
    {"lvl63", "her", 2, 40, 35},            // 115 to 150
    {"lvl63", "ventkanal", 2, 30, 25},      // 325 to 350
    {"lvl63", "supertrash", 2, 125, 120},   // 1050 to 1170
    {"lvl67", "", 2, 60, 59},
    {"lvl67", "gnarl", 2, 50, 30},          // the cool-down
    {"lvl67", "gnarl2", 2, 30, 10},         // 140 to 150
    {"lvl67", "bugay", 2, 18, 17},          // the gag waits 40 frames; the final starts at 19
    {"lvl67", "bugay", 19, 120, 100},       // 1000 to 1100
    {"lvl67", "jaluzi", 2, 11, 10},
    {"lvl67", "jaluzi", 12, 100, 85},       // 1500 to 1585
    {"lvl51", "", 2, 50, 49},               // the sequence; frame 51 is shown 50 frames after the press
    {"lvl51", "", 101, 199, 99},            // the loss waits 150 frames; the win starts at 200
    {"lvl51", "", 200, 290, 90},            // 1500 to 1590
    {"lvl44", "sweet1", 2, 20, 1},
    {"lvl44", "shkaf", 2, 10, 9},           // the little door opens; the win starts at 11
    {"lvl44", "shkaf", 11, 160, 150},       // 500 to 650
    {"lvl54", "car", 2, 11, 10},            // a push segment lasts the push look
    {"lvl54", "car", 82, 91, 10},
    {"lvl54", "car", 92, 101, 10},          // the tenth push
    {"lvl54", "car", 102, 231, 130},        // 1040 to 1170
    {"lvl54", "car.car_m", 3, 100, 95},     // the catch: 1075 to 1170
    {"lvl54", "car.car_m.her", 2, 80, 70},  // 2050 to 2120
    {"lvl54", "flag", 2, 150, 70},          // 1100 to 1170
    {"lvl54", "monster", 2, 125, 120},      // 2000 to 2120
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
