// The scene symbols of the levels against what the level scripts address and wait on.
#include <gtest/gtest.h>

#include "game/levels/LevelRegistry.hpp"
#include "tests/support/level_harness.hpp"

namespace {

struct SceneCase {
    const char* symbol;
    std::vector<std::string> children;  // every child the script addresses
    // Children that are not hotspots by name but that the script arms (paths from the scene);
    // they and their ancestors take the pointer.
    std::vector<std::string> pressable{};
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
    std::vector<std::string> lvl72 = {"z_her", "lift", "lift.kabina", "lift.kabina.floor", "lift.kabina.z_provoda",
                                      "lift.kabina.hint", "lift.kabina.kn1.hint"};
    std::vector<std::string> lvl72Buttons;
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15}) lvl72Buttons.push_back("lift.kabina.kn" + std::to_string(n));
    lvl72.insert(lvl72.end(), lvl72Buttons.begin(), lvl72Buttons.end());
    std::vector<std::string> lvl74 = {"bomba", "lampa", "z_prov1", "z_prov2", "hint"};
    for (const auto& n : numbered("z_kn", 10)) lvl74.push_back(n);
    for (const auto& n : numbered("bomba.bt", 10)) {
        lvl74.push_back(n);
        lvl74.push_back(n + ".numb");
    }
    return {
        {"lvl61", lvl61},
        {"lvl42", {"z_ruchka", "z_unitaz", "action", "hint", "z_cat", "gnarlcat"}},
        {"lvl64", {"z_straus", "z_her", "z_leg", "straus", "straus.straushead", "her", "hint"}},
        {"lvl45", {"z_otboy", "z_hero", "hint", "z_key", "gnarlkey", "z_cat", "gnarlcat"}},
        {"lvl56",
         {"car", "car.car_m", "car.car_m.hint", "car.pult", "obstacle1", "obstacle2", "obstacle3",
          "obstacle3.golova", "obstacle3.golova.hint"},
         {"car.car_m", "car.pult", "obstacle3.golova"}},
        {"lvl73",
         {"her", "her.z_her", "her.hint", "gnarl", "gnarl.spit", "z_gnarl", "z_stenka", "hint", "z_key",
          "gnarlkey", "z_cat", "gnarlcat"}},
        {"lvl68",
         {"z_crab", "crab", "z_fisher", "fisher", "fisher.fisher_m", "fisher.fisher_m.her", "z_ezh", "ezh",
          "z_nasadka", "hint"},
         {"ezh"}},
        {"lvl72", lvl72, lvl72Buttons},
        {"lvl75",
         {"key1", "key2", "key3", "z_key1", "z_key2", "z_key3", "sunduki", "sunduki.key", "sunduki.key.key_m",
          "sunduki.z_sunduk", "sunduki.hint", "hint"}},
        {"lvl74", lvl74},
    };
}

// Paths of every descendant whose name begins with z_.
void collectHotspots(rt::DisplayObject& obj, const std::string& path, std::vector<std::string>& out) {
    if (obj.name().rfind("z_", 0) == 0) out.push_back(path);
    if (rt::Container* c = obj.asContainer())
        for (const rt::DisplayPtr& child : c->children())
            collectHotspots(*child, path.empty() ? child->name() : path + "." + child->name(), out);
}

std::vector<std::string> hotspotPaths(rt::Clip& scene) {
    std::vector<std::string> out;
    for (const rt::DisplayPtr& child : scene.children()) collectHotspots(*child, child->name(), out);
    return out;
}

bool hasHotspotInside(rt::DisplayObject& obj) {
    std::vector<std::string> inner;
    collectHotspots(obj, "", inner);
    return !inner.empty();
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
        // Hotspots apart; every other child but the background takes no pointer, unless the script
        // arms something in it.
        auto holdsPressable = [&](rt::DisplayObject& c) {
            if (hasHotspotInside(c)) return true;
            rt::Container* box = c.asContainer();
            return std::any_of(s.pressable.begin(), s.pressable.end(), [&](const std::string& p) {
                const rt::DisplayObject* obj = scene->child(p);
                return obj == &c || (box && box->contains(obj));
            });
        };
        for (const rt::DisplayPtr& c : scene->children()) {
            if (c->name().rfind("z_", 0) == 0) {
                EXPECT_TRUE(c->mouseEnabled()) << c->name();
            } else if (c != bottom && !holdsPressable(*c)) {
                EXPECT_FALSE(c->mouseEnabled()) << c->name() << " is a picture and takes the pointer";
            }
        }
        std::vector<std::pair<std::string, rt::Rect>> hot;
        for (const std::string& path : hotspotPaths(*scene)) hot.emplace_back(path, scene->child(path)->stageBounds());
        for (const std::string& path : s.pressable) hot.emplace_back(path, scene->child(path)->stageBounds());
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
    {"lvl56", "car", 2, 6, 1},              // the lane changes
    {"lvl56", "car", 7, 11, 1},
    {"lvl56", "car.car_m", 2, 7, 1},
    {"lvl56", "car.car_m", 8, 15, 1},
    {"lvl56", "car.car_m", 16, 25, 10},     // the crash waits 50 frames; time-up starts at 26
    {"lvl56", "car.car_m", 26, 38, 13},     // time-up waits 50 frames; the win look is 39
    {"lvl56", "car.pult", 2, 8, 1},
    {"lvl56", "car.pult", 9, 20, 1},
    {"lvl56", "obstacle1", 2, 100, 90},     // 200 to the lane test at 290
    {"lvl56", "obstacle2", 2, 100, 90},     // 400 to 490
    {"lvl56", "obstacle3", 2, 90, 85},      // 600 to the end of time at 685
    {"lvl56", "obstacle3.golova", 2, 112, 110},  // the head press to the win
    {"lvl73", "", 2, 11, 10},               // the knocks, ten frames each
    {"lvl73", "", 92, 101, 10},
    {"lvl73", "gnarl.spit", 1, 80, 80},     // the sleep, restarted every 80 frames
    {"lvl68", "fisher.fisher_m", 2, 50, 49},     // the cast, a 50-frame step; the loss starts at 51
    {"lvl68", "fisher.fisher_m", 51, 192, 142},  // the loss waits 150 frames; the box look is 193
    {"lvl68", "fisher.fisher_m", 194, 393, 200}, // the bait press to the win
    {"lvl68", "ezh", 2, 12, 11},            // its step waits 20 frames; the laugh starts at 13
    {"lvl68", "ezh", 13, 34, 22},
    {"lvl68", "crab", 2, 30, 1},
    {"lvl72", "lift", 2, 91, 90},           // a ride (50 frames), the ride to 13 (2070 to 2160)
    {"lvl72", "lift.kabina", 3, 10, 8},     // the wires are live 70 frames later; the shock starts at 11
    {"lvl72", "lift.kabina", 11, 90, 80},   // the shock waits 160 frames; the end look is 91
    {"lvl75", "", 2, 15, 1},                // a turn opens
    {"lvl75", "", 16, 26, 10},              // the tries: the chest changes 10 frames later
    {"lvl75", "", 27, 37, 10},
    {"lvl75", "", 38, 48, 10},
    {"lvl75", "sunduki", 4, 21, 18},        // the change waits 20 frames; the next turn's lock is 22
    {"lvl75", "sunduki", 24, 41, 18},
    {"lvl75", "sunduki", 44, 61, 18},
    {"lvl75", "sunduki", 64, 81, 18},
    {"lvl75", "sunduki", 84, 100, 17},      // the win waits 25 frames for 101
    {"lvl74", "", 2, 50, 49},               // wire 1: 74 frames to its end look, frame 50
    {"lvl74", "", 51, 101, 51},             // wire 2: the same to frame 101
    {"lvl74", "", 102, 116, 15},            // the win waits 110 frames; the blast look is 117
    {"lvl74", "bomba.bt1", 2, 10, 1},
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
