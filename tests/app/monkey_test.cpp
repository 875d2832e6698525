// A player who presses whatever is live, in any order, with the back key and the app leaving the
// front in between: nothing crashes, and the back key always leads back to the main screen.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/PhisicConstants.hpp"
#include "tests/app/app_fixture.hpp"

namespace {

using apptest::DriverWorld;

bool shown(const rt::DisplayObject& o) {
    for (const rt::DisplayObject* p = &o; p; p = p->parent())
        if (!p->visible()) return false;
    return true;
}

// Centres of what a player would press: buttons (hand cursor) and the levels' hotspots.
void pressables(rt::DisplayObject& o, std::vector<rt::Point>& out) {
    if (shown(o) && o.mouseEnabled() && (o.handCursor() || o.name().rfind("z_", 0) == 0)) {
        const rt::Rect b = o.stageBounds();
        if (!b.empty()) out.push_back({b.x + b.width / 2, b.y + b.height / 2});
    }
    if (rt::Container* k = o.asContainer())
        for (const auto& child : k->children()) pressables(*child, out);
}

std::string num(double d) { return std::to_string(static_cast<int64_t>(d)); }

class Monkey : public testing::TestWithParam<unsigned> {};

TEST_P(Monkey, NeverSticksAndTheBackKeyLeadsHome) {
    std::mt19937 random(GetParam());
    DriverWorld w;
    const char* privacy[] = {"accept", "refuse", "never"};
    ASSERT_EQ(w.run("boot platform=android date=2026-10-01 privacy=" + std::string(privacy[GetParam() % 3]) +
                    "\nwait save ZRV7_101 max 110\n"),
              app::Status::Ok)
        << w.err.str();
    for (int step = 0; step < 400; ++step) {
        const unsigned roll = random() % 100;
        std::string line;
        if (roll < 70) {
            std::vector<rt::Point> at;
            pressables(w.driver->runtime().stage.root(), at);
            if (at.empty()) continue;
            const rt::Point p = at[random() % at.size()];
            line = "tap @" + num(p.x) + "," + num(p.y);
        } else if (roll < 78) {
            line = "back";
        } else if (roll < 80) {
            line = "deactivate\nframes 3\nactivate";
        } else {
            line = "frames " + std::to_string(1 + random() % 40);
        }
        // A press that something covers fails the command, as it would do nothing for a player.
        w.run(line + "\n");
        ASSERT_EQ(w.err.str().find("error:"), std::string::npos) << line << "\n" << w.err.str();
    }
    std::string home;
    for (int i = 0; i < 40; ++i) home += "back\nframes 60\n";
    home += "expect state ANDROID_BACK 0\nexpect frame menu_main.sound1 " +
            std::string(game::PhisicConstants::SOUND ? "1" : "2") + "\n";
    EXPECT_EQ(w.run(home), app::Status::Ok) << w.err.str();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Range(1u, 9u));

}  // namespace
