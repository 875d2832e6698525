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
    // Pressable children that are not hotspots by name (names or paths from the scene).
    std::vector<std::string> buttons{};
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
    std::vector<std::string> lvl45y = {"count1", "count2", "hint"};
    for (const char* prefix : {"z_homa", "homa", "molot"})
        for (const auto& n : numbered(prefix, 6)) lvl45y.push_back(n);
    std::vector<std::string> lvl49 = {"bank_inside", "bank_inside.treasures", "bank_inside.z_vor", "bank_inside.hint"};
    for (const auto& n : numbered("bank_inside.treasures.obj", 6)) lvl49.push_back(n);
    std::vector<std::string> lvl60 = {"n1.hint", "n2.hint", "n3.hint", "n4.hint", "pers", "pers.hint", "z_key", "gnarlkey"};
    for (const auto& n : numbered("n", 6)) lvl60.push_back(n);
    std::vector<std::string> lvl62 = {"z_ruchka", "ballon", "shar", "shar.shar_m.smile", "shar.hint", "her", "hint"};
    for (const auto& n : numbered("bal", 5)) lvl62.push_back(n);
    std::vector<std::string> lvl58 = {"howmany", "currenttime", "betw_fake", "betw_fake.restart",
                                      "betw_fake.tr24_click", "betw_fake.tr24", "betw_fake.tr24.hint"};
    for (const auto& n : numbered("tr", 23)) lvl58.push_back(n);
    for (int k : {1, 4, 8, 11, 14, 17, 19, 20, 22}) lvl58.push_back("tr" + std::to_string(k) + ".hint");
    std::vector<std::string> lvl62Buttons = numbered("bal", 5);
    lvl62Buttons.push_back("shar");
    std::vector<std::string> lvl60Buttons = numbered("n", 6);
    lvl60Buttons.push_back("pers");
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
          "z_cat", "gnarlcat"}},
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
         {"monster", "car", "car.car_m", "car.car_m.z_car", "car.car_m.hint", "car.car_m.her", "flag"}},
        {"lvl57",
         {"howmany", "button_green", "button_green.hint", "button_red", "gnarl", "z_key", "gnarlkey", "z_cat",
          "gnarlcat"},
         {"button_green", "button_red"}},
        {"lvl65", {"z_ticket", "z_gnarl", "z_horse", "her", "her.ticket", "gnarl", "number13", "numberall", "hint"}},
        {"lvl53",
         {"toreo", "toreo.telo", "toreo.shpaga", "toreo.shpaga.z_shpaga", "toreo.golova", "byk2", "z_body", "z_byk",
          "z_zipper", "hint"}},
        {"lvl46", {"frogs_inside", "frogs_inside.z_kva", "frogs_inside.z_gnarl", "frogs_inside.hint"}},
        {"lvl69", {"z_check", "z_scan", "z_schredder", "gnarl_smile", "her", "schredder", "hint", "z_key", "gnarlkey"}},
        {"lvl43",
         {"z_b1", "z_b2", "z_b3", "z_b4", "z_b5", "z_b6", "num_buttons", "nadpis", "z_redbutton", "z_shlagbaum",
          "shlagbaum", "z_car", "hint"}},
        {"lvl47", {"z_hero", "kolonka", "hint"}},
        {"lvl70", {"z_gnarl", "z_banka", "banka1", "banka2", "fish_all", "z_fish", "hint"}},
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
        {"lvl43y", {"z_gnarl", "z_her", "z_13", "z_ruletka", "gnarl", "her", "zaval", "explosion", "ruletka", "hint"}},
        {"lvl44y", {"z_her", "z_kom1", "z_kom2", "z_kom3", "kom1", "kom2", "kom3", "megakomar", "hint", "z_cat",
                    "gnarlcat"}},
        {"lvl45y", lvl45y},
        {"lvl46y", {"z_kok", "kok1", "kok2", "kok3", "kid1", "kid2", "kid3", "z_kid1", "z_kid2", "z_kid3", "z_mujik",
                    "water", "water.water_m", "water.water_m.splash", "her", "hint"}},
        {"lvl47y", {"z_her", "z_gnarl", "z_ventil1", "z_ventil2", "her", "gnarl", "ventil1", "ventil2",
                    "ventil2.lampa", "hint", "z_cat", "gnarlcat"}},
        {"lvl48y", {"z_her", "z_gnarl", "z_pizza", "her", "gnarl", "hint"}},
        {"lvl49", lvl49, numbered("obj", 6)},
        {"lvl60", lvl60, lvl60Buttons},
        {"lvl62", lvl62, lvl62Buttons},
        {"lvl66", {"z_korobka", "korobka", "z_her", "action", "hint", "z_key", "gnarlkey", "z_cat", "gnarlcat"}},
        // The field of lvl58 takes no pointer: its presses are tested against bounding boxes.
        {"lvl58", lvl58, {"restart", "tr24_click"}},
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
        // Hotspots apart, at any depth; every other child but the background takes no pointer,
        // unless it only holds hotspots (no shape of its own, children open to the pointer).
        std::vector<std::pair<std::string, rt::Rect>> hot;
        auto isHotspot = [&](const rt::DisplayObject& o, const std::string& path) {
            return o.name().rfind("z_", 0) == 0 ||
                   std::find(s.buttons.begin(), s.buttons.end(), o.name()) != s.buttons.end() ||
                   std::find(s.buttons.begin(), s.buttons.end(), path) != s.buttons.end();
        };
        std::function<void(rt::DisplayObject&, const std::string&)> check = [&](rt::DisplayObject& c,
                                                                             const std::string& path) {
            if (isHotspot(c, path)) {
                hot.emplace_back(path, c.stageBounds());
                EXPECT_TRUE(c.mouseEnabled()) << path;
                return;
            }
            if (!c.mouseEnabled()) return;
            rt::Container* holder = c.asContainer();
            EXPECT_TRUE(holder && holder->mouseChildren() && c.shape().kind == rt::Shape::Kind::None)
                << path << " is a picture and takes the pointer";
            if (holder)
                for (const rt::DisplayPtr& k : holder->children()) check(*k, path + "." + k->name());
        };
        for (const rt::DisplayPtr& c : scene->children())
            if (c != bottom) check(*c, c->name());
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
    {"lvl57", "gnarl", 2, 75, 70},          // the loss: 115 to 185
    {"lvl65", "", 3, 150, 148},             // the loss waits 150 frames; the win starts at 151
    {"lvl65", "", 151, 300, 150},           // the win: 1000 to 1150
    {"lvl65", "gnarl", 2, 11, 10},          // 125, until it plays from 12 at 205
    {"lvl65", "gnarl", 12, 100, 75},        // 205 to 280
    {"lvl65", "number13", 2, 185, 180},     // the loss in state 0: 100 to 280
    {"lvl65", "numberall", 2, 185, 180},
    {"lvl65", "her.ticket", 2, 40, 1},
    {"lvl53", "", 2, 110, 100},             // the loss: 100 to 200
    {"lvl53", "byk2", 2, 180, 175},         // the win: 500 to 675
    {"lvl46", "frogs_inside", 2, 18, 15},   // a croak, then idle again
    {"lvl46", "frogs_inside", 19, 35, 15},
    {"lvl46", "frogs_inside", 36, 48, 13},  // the loss waits 60 frames; the win starts at 49
    {"lvl46", "frogs_inside", 49, 170, 120},  // the win: 500 to 620
    {"lvl69", "", 2, 36, 35},               // the cheque: waits on 36 from otchet 200
    {"lvl69", "", 37, 61, 25},              // the loss waits 188 frames; the scan starts at 62
    {"lvl69", "", 62, 134, 73},             // the scan waits 85 frames; the money starts at 135
    {"lvl69", "", 135, 260, 125},           // 1085 to 1210
    {"lvl69", "gnarl_smile", 2, 70, 65},    // 2123 to 2188
    {"lvl69", "schredder", 2, 170, 165},    // 2023 to 2188
    {"lvl43", "", 2, 34, 33},               // the loss waits 100 frames; the win starts at 35
    {"lvl43", "", 35, 130, 90},             // the win: 500 to 590
    {"lvl43", "num_buttons", 2, 9, 8},
    {"lvl43", "num_buttons", 10, 18, 9},
    {"lvl43", "num_buttons", 19, 27, 9},
    {"lvl43", "num_buttons", 28, 36, 9},
    {"lvl43", "num_buttons", 37, 45, 9},
    {"lvl43", "num_buttons", 46, 55, 9},
    {"lvl43", "shlagbaum", 2, 40, 1},
    {"lvl47", "kolonka", 2, 24, 23},        // a boom, replayed 25 frames later
    {"lvl70", "", 3, 89, 87},               // the loss waits 182 frames; the win starts at 90
    {"lvl70", "", 90, 190, 90},             // the win: 2010 to 2100
    {"lvl70", "banka1", 2, 100, 97},        // the tap: 500 to 597
    {"lvl70", "banka2", 2, 140, 137},       // 1000 to 1137
    {"lvl70", "fish_all", 2, 68, 60},       // 537 to 597, 1037 to 1097
    {"lvl70", "fish_all", 69, 80, 12},      // holds until the fish is pressed; the win starts at 81
    {"lvl70", "fish_all", 81, 185, 100},    // 2000 to 2100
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
