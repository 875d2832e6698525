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
    // Children that take presses without a z_ name (clips that are their own hotspots, panel
    // buttons); they follow the hotspot rules.
    std::vector<std::string> pressables{};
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
    const std::vector<std::string> lvl49Pressed = numbered("bank_inside.treasures.obj", 6);
    std::vector<std::string> lvl49 = {"bank_inside", "bank_inside.treasures", "bank_inside.z_vor", "bank_inside.hint"};
    lvl49.insert(lvl49.end(), lvl49Pressed.begin(), lvl49Pressed.end());
    std::vector<std::string> lvl60Pressed = numbered("n", 6);
    lvl60Pressed.push_back("pers");
    std::vector<std::string> lvl60 = {"n1.hint", "n2.hint", "n3.hint", "n4.hint", "pers.hint", "z_key", "gnarlkey"};
    lvl60.insert(lvl60.end(), lvl60Pressed.begin(), lvl60Pressed.end());
    std::vector<std::string> lvl62Pressed = numbered("bal", 5);
    lvl62Pressed.push_back("shar");
    std::vector<std::string> lvl62 = {"z_ruchka", "ballon", "shar.shar_m.smile", "shar.hint", "her", "hint"};
    lvl62.insert(lvl62.end(), lvl62Pressed.begin(), lvl62Pressed.end());
    std::vector<std::string> lvl58 = {"howmany", "currenttime", "betw_fake", "betw_fake.restart",
                                      "betw_fake.tr24_click", "betw_fake.tr24", "betw_fake.tr24.hint"};
    for (const auto& n : numbered("tr", 23)) lvl58.push_back(n);
    for (int k : {1, 4, 8, 11, 14, 17, 19, 20, 22}) lvl58.push_back("tr" + std::to_string(k) + ".hint");
    return {
        {"lvl61", lvl61},
        {"lvl42", {"z_ruchka", "z_unitaz", "action", "hint", "z_cat", "gnarlcat"}},
        {"lvl64", {"z_straus", "z_her", "z_leg", "straus", "straus.straushead", "her", "hint"}},
        {"lvl45", {"z_otboy", "z_hero", "hint", "z_key", "gnarlkey", "z_cat", "gnarlcat"}},
        // Scenes of play positions 14 to 21.
        {"lvl49", lvl49, lvl49Pressed},
        {"lvl60", lvl60, lvl60Pressed},
        {"lvl62", lvl62, lvl62Pressed},
        {"lvl66", {"z_korobka", "korobka", "z_her", "action", "hint", "z_key", "gnarlkey", "z_cat", "gnarlcat"}},
        {"lvl58", lvl58, {"betw_fake.restart", "betw_fake.tr24_click"}},
        {"lvl71", {"z_her", "vodolaz", "hint"}},
        {"lvl55", {"z_her", "hint", "z_key", "gnarlkey"}},
        {"lvl59", {"pers_all", "pers_all.z_pers", "pers_all.hint"}},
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
        // Hotspots (z_ anywhere, and the listed pressables) apart and pressable at their centre;
        // every other child but the background, and those holding a hotspot, takes no pointer.
        std::vector<std::pair<std::string, const rt::DisplayObject*>> hot;
        std::function<void(const rt::DisplayObject&, const std::string&)> collect =
            [&](const rt::DisplayObject& o, const std::string& path) {
                if (o.name().rfind("z_", 0) == 0) hot.emplace_back(path, &o);
                if (const rt::Container* k = const_cast<rt::DisplayObject&>(o).asContainer())
                    for (const rt::DisplayPtr& c : k->children()) collect(*c, path + "." + c->name());
            };
        for (const rt::DisplayPtr& c : scene->children()) collect(*c, c->name());
        for (const std::string& p : s.pressables) {
            ASSERT_NE(scene->child(p), nullptr) << p;
            hot.emplace_back(p, scene->child(p));
        }
        for (const auto& [path, obj] : hot) {
            const rt::Rect box = obj->stageBounds();
            rt::DisplayObject* hit = world.runtime().stage.hitTarget({box.x + box.width / 2, box.y + box.height / 2});
            const rt::Container* asContainer = const_cast<rt::DisplayObject*>(obj)->asContainer();
            EXPECT_TRUE(hit == obj || (asContainer && hit && asContainer->contains(hit)))
                << path << " is not pressable at its centre";
        }
        for (const rt::DisplayPtr& c : scene->children()) {
            if (c == bottom) continue;
            const bool holdsHotspot = std::any_of(hot.begin(), hot.end(), [&](const auto& h) {
                const rt::Container* k = c->asContainer();
                return h.second == c.get() || (k && k->contains(h.second));
            });
            if (!holdsHotspot) {
                EXPECT_FALSE(c->mouseEnabled()) << c->name() << " is a picture and takes the pointer";
            }
        }
        for (size_t i = 0; i < hot.size(); ++i)
            for (size_t j = i + 1; j < hot.size(); ++j) {
                const rt::Rect a = hot[i].second->stageBounds();
                const rt::Rect b = hot[j].second->stageBounds();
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
    {"lvl49", "bank_inside", 2, 55, 1},     // the win waits 130 frames; the loss starts at 56
    {"lvl49", "bank_inside", 56, 180, 120},
    {"lvl49", "bank_inside.treasures.obj1", 2, 30, 1},
    {"lvl60", "n1", 2, 25, 20},             // shown in the demonstration, 20 frames apart
    {"lvl60", "n5", 26, 80, 50},            // out of order: 1000 to 1050
    {"lvl60", "pers", 2, 130, 120},         // 2000 to 2120
    {"lvl62", "bal1", 2, 20, 1},
    {"lvl62", "shar", 2, 151, 150},         // filled over the hold: 600 to 750
    {"lvl62", "shar", 152, 365, 210},       // 1500 to 1710
    {"lvl66", "action", 2, 111, 1},         // the loss waits 170 frames; the win starts at 112
    {"lvl66", "action", 112, 310, 195},     // 1000 to 1195
    {"lvl58", "", 2, 30, 1},                // the fail panel comes and stays
    {"lvl58", "betw_fake.tr24", 2, 80, 70}, // 2070 to 2000
    {"lvl71", "", 2, 99, 1},                // the loss waits 100 frames; the hold starts at 100
    {"lvl71", "", 100, 370, 270},           // 115 to 385
    {"lvl71", "vodolaz", 2, 220, 210},      // 280 to 490
    {"lvl55", "", 2, 11, 10},               // each press: 10 frames to idle
    {"lvl55", "", 82, 91, 10},
    {"lvl55", "", 92, 171, 80},             // the tenth press to the win
    {"lvl59", "", 2, 301, 299},             // the level's own course to the frame after 300
    {"lvl59", "", 302, 350, 1},             // the loss waits 80 frames; 351 starts another
    {"lvl59", "", 351, 400, 1},
    {"lvl59", "", 401, 500, 90},            // 235 to 325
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
