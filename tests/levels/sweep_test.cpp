// Sweeps over every level in the registry: seeded random walks of presses, releases, moves,
// hints and sound-button presses, ended by destroy at a random frame. Whatever the walk, a level
// reports at most once, dispatches nothing after destroy and leaves nothing behind; after its
// deciding press only the pickups act and the hint button does nothing; a pickup counts once,
// also while the outcome plays, and a slot taken earlier shows its taken look. For the levels
// whose deciding moment the level's own flag does not mark, walks from that moment as the level
// texts place it.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "game/PhisicConstants.hpp"
#include "game/levels/LevelRegistry.hpp"
#include "tests/support/level_harness.hpp"

namespace {

using game::PhisicConstants;

constexpr uint32_t kSeedsPerLevel = 24;
constexpr int32_t kLongestWalk = 1600;

struct SweepCase {
    int32_t id;
    uint32_t seed;
};

std::vector<SweepCase> cases() {
    std::vector<SweepCase> all;
    for (const game::LevelEntry& e : game::LevelRegistry::entries())
        for (uint32_t seed = 1; seed <= kSeedsPerLevel; ++seed) all.push_back({e.id, seed});
    return all;
}

// Everything a press could change, as text, so that a difference reads plainly.
std::string snapshot(leveltest::LevelWorld& w) {
    std::ostringstream out;
    game::AllLevels* level = w.level();
    const auto c = level->counters();
    out << "r1=" << c.r1 << " otchet=" << c.otchet << " SOST=" << c.SOST << " HINT=" << c.HINT
        << " HINTS_BOO=" << PhisicConstants::HINTS_BOO << " KEYS=" << PhisicConstants::KEYS_SUMMA
        << " CATS=" << PhisicConstants::CATS_SUMMA << " sounds=" << w.session().sounds().size()
        << " reports=" << w.session().reports().size() << " drag=" << (w.runtime().stage.dragTarget() != nullptr)
        << "\n";
    std::function<void(rt::DisplayObject&, const std::string&)> walk = [&](rt::DisplayObject& o, const std::string& p) {
        out << p << " x=" << o.x() << " y=" << o.y() << " visible=" << o.visible() << " hand=" << o.handCursor()
            << " listeners=" << o.listenerCount();
        if (rt::Clip* clip = o.asClip()) out << " frame=" << clip->currentFrame() << " playing=" << clip->isPlaying();
        out << "\n";
        if (rt::Container* k = o.asContainer())
            for (const rt::DisplayPtr& child : k->children()) walk(*child, p + "." + child->name());
    };
    if (level->scene()) walk(*level->scene(), "scene");
    return out.str();
}

class Sweep : public testing::TestWithParam<SweepCase> {};

TEST_P(Sweep, RandomWalkKeepsTheLevelContract) {
    const SweepCase& sc = GetParam();
    std::mt19937 rng(sc.seed * 7919u + static_cast<uint32_t>(sc.id));
    auto chance = [&](int percent) { return static_cast<int>(rng() % 100) < percent; };
    auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
    auto anyPoint = [&] {
        return rt::Point{static_cast<double>(rng() % 1024) + 0.5, static_cast<double>(rng() % 720) + 0.5};
    };

    leveltest::LevelWorld w;
    game::LevelSession& s = w.session();
    std::vector<int32_t> keys, cats;
    for (int32_t slot = 0; slot < PhisicConstants::SLOTS; ++slot) {
        if (chance(40)) keys.push_back(slot);
        if (chance(40)) cats.push_back(slot);
    }
    w.takenEarlier(keys, cats);
    ASSERT_EQ(w.startLevel(sc.id), "");
    game::AllLevels* level = w.level();
    SCOPED_TRACE(level->className() + " seed " + std::to_string(sc.seed));

    struct Pickup {
        const char* hotspot;
        const char* look;
        const char* report;
        int32_t* summa;
        bool free;
        bool freeAtStart;
        int32_t summaAtStart;
    };
    std::vector<Pickup> pickups;
    if (auto slot = level->keySlot())
        pickups.push_back({"z_key", "gnarlkey", "TakeKey", &PhisicConstants::KEYS_SUMMA,
                           PhisicConstants::KEYS_ARRAY[*slot] == 0,
                           PhisicConstants::KEYS_ARRAY[*slot] == 0, PhisicConstants::KEYS_SUMMA});
    if (auto slot = level->catSlot())
        pickups.push_back({"z_cat", "gnarlcat", "TakeCat", &PhisicConstants::CATS_SUMMA,
                           PhisicConstants::CATS_ARRAY[*slot] == 0,
                           PhisicConstants::CATS_ARRAY[*slot] == 0, PhisicConstants::CATS_SUMMA});
    for (const Pickup& p : pickups) {
        if (!p.free) {
            EXPECT_EQ(level->scene()->clip(p.look)->currentFrame(), 75) << p.look << " of a slot taken earlier";
        }
    }

    auto count = [&](const std::string& type) {
        return std::count_if(s.reports().begin(), s.reports().end(),
                             [&](const game::SessionReport& r) { return r.type == type; });
    };
    auto checkInvariants = [&] {
        EXPECT_LE(count("Win") + count("Loose"), 1) << "more than one outcome";
        for (const Pickup& p : pickups) {
            EXPECT_LE(count(p.report), p.freeAtStart ? 1 : 0) << p.report;
            EXPECT_EQ(*p.summa - p.summaAtStart, count(p.report)) << p.report << " and the tally";
        }
    };
    // A press on a pickup: it takes at once when free, and nothing happens otherwise.
    auto pressPickup = [&](Pickup& p) {
        const std::optional<rt::Point> at = s.centreOf(p.hotspot);
        ASSERT_TRUE(at);
        const auto before = count(p.report);
        const bool outcomePlays = level->decided() && !level->reported();
        s.pressAt(*at);
        if (p.free) {
            EXPECT_EQ(count(p.report), before + 1) << p.hotspot << (outcomePlays ? " while the outcome plays" : "");
            EXPECT_EQ(level->scene()->clip(p.look)->currentFrame(), 2);
            p.free = false;
        } else {
            EXPECT_EQ(count(p.report), before) << p.hotspot << " counted twice";
        }
    };

    const std::vector<std::string> hotspots = w.hotspots();
    const int32_t destroyAt = static_cast<int32_t>(rng() % kLongestWalk);
    while (s.frame() < destroyAt) {
        const bool decided = level->decided();
        auto freePickup = std::find_if(pickups.begin(), pickups.end(), [](const Pickup& p) { return p.free; });
        if (decided && !level->reported() && freePickup != pickups.end() && chance(20)) {
            pressPickup(*freePickup);
        } else if (!hotspots.empty() && chance(40)) {
            const std::string& h = hotspots[pick(hotspots.size())];
            auto p = std::find_if(pickups.begin(), pickups.end(), [&](const Pickup& k) { return h == k.hotspot; });
            if (p != pickups.end()) {
                pressPickup(*p);
            } else if (std::optional<rt::Point> at = s.centreOf(h)) {
                if (decided) {
                    const std::string before = snapshot(w);
                    s.pressAt(*at);
                    EXPECT_EQ(snapshot(w), before) << h << " acted after the deciding press";
                } else {
                    s.pressAt(*at);
                }
            }
        } else if (chance(15)) {
            s.pressAt(anyPoint());
        } else if (chance(15)) {
            s.releaseAt(anyPoint());
        } else if (chance(15)) {
            s.moveAt(anyPoint());
        } else if (chance(12)) {
            const bool granted = s.hint();
            if (decided) {
                EXPECT_FALSE(granted) << "a hint after the deciding press";
            }
        } else if (chance(5)) {
            s.soundButton();
        } else {
            s.run(std::min<int32_t>(1 + static_cast<int32_t>(rng() % 40), destroyAt - s.frame()));
        }
        checkInvariants();
        if (testing::Test::HasFailure()) return;
    }

    s.destroy();
    s.run(1);
    EXPECT_EQ(w.leftovers(), std::vector<std::string>{});

    // Nothing of the level counts any more.
    const size_t reports = s.reports().size();
    for (int i = 0; i < 60; ++i) {
        if (!hotspots.empty() && chance(50)) {
            s.pressAt(anyPoint());
        } else if (chance(30)) {
            s.hint();
        } else {
            s.run(1 + static_cast<int32_t>(rng() % 20));
        }
    }
    EXPECT_EQ(s.reports().size(), reports) << "dispatched after destroy";
    for (const game::SessionReport& r : s.reports()) EXPECT_FALSE(r.afterDestroy) << r.type;
    checkInvariants();
}

// After the deciding moment as the level texts place it, not as the level's own flag says, no
// press, release or move on the scene changes anything, frame after frame until the report.
// Position 20 decides at the tenth press on its hero, which stays armed for ten frames more;
// position 13 at the end of the chase (frame 396 with its monster at 100.7), at a catch (frame
// 360 with no push) or at the tenth push. Every slot is taken beforehand, so no pickup is armed.
struct DecidingMoment {
    const char* name;
    int32_t position;
    const char* hotspot;
    std::vector<int32_t> presses;  // frames of the presses on the hotspot that lead there
    int32_t decidedAt;
    const char* outcome;
};

void PrintTo(const DecidingMoment& m, std::ostream* os) { *os << m.name; }

class AfterTheDecidingMoment : public testing::TestWithParam<DecidingMoment> {};

TEST_P(AfterTheDecidingMoment, NothingOnTheSceneActs) {
    const DecidingMoment& m = GetParam();
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed * 104729u + static_cast<uint32_t>(m.position));
        auto chance = [&](int percent) { return static_cast<int>(rng() % 100) < percent; };
        auto anyPoint = [&] {
            return rt::Point{static_cast<double>(rng() % 1024) + 0.5, static_cast<double>(rng() % 720) + 0.5};
        };
        leveltest::LevelWorld w;
        std::vector<int32_t> all;
        for (int32_t slot = 0; slot < PhisicConstants::SLOTS; ++slot) all.push_back(slot);
        w.takenEarlier(all, all);
        ASSERT_EQ(w.startAtPosition(m.position), "");
        game::LevelSession& s = w.session();
        const std::vector<std::string> hotspots = w.hotspots();

        for (int32_t at : m.presses) {
            s.run(at - static_cast<int32_t>(s.frame()));
            const std::optional<rt::Point> centre = s.centreOf(m.hotspot);
            ASSERT_TRUE(centre) << m.hotspot;
            s.pressAt(*centre);
        }
        s.run(m.decidedAt - static_cast<int32_t>(s.frame()));
        ASSERT_TRUE(s.reports().empty());
        int32_t checked = 0;
        while (s.reports().empty() && s.frame() < kLongestWalk) {
            const std::string before = snapshot(w);
            if (chance(60)) {
                if (std::optional<rt::Point> at = s.centreOf(hotspots[rng() % hotspots.size()])) s.pressAt(*at);
            } else if (chance(40)) {
                s.pressAt(anyPoint());
            } else if (chance(50)) {
                s.releaseAt(anyPoint());
            } else {
                s.moveAt(anyPoint());
            }
            EXPECT_EQ(snapshot(w), before) << "acted at frame " << s.frame() << ", after the deciding moment";
            if (testing::Test::HasFailure()) return;
            ++checked;
            s.run(1);
        }
        EXPECT_GT(checked, 9);
        ASSERT_EQ(s.reports().size(), 1u);
        EXPECT_EQ(s.reports()[0].type, m.outcome);
    }
}

std::vector<int32_t> everyTenFrom0() {
    std::vector<int32_t> frames;
    for (int32_t f = 0; f <= 90; f += 10) frames.push_back(f);
    return frames;
}

const DecidingMoment kMoments[] = {
    {"Position20TenthPress", 20, "z_her", everyTenFrom0(), 90, "Win"},
    {"Position13EndOfTheChase", 13, "car.car_m.z_car", {359, 369, 379, 389}, 396, "Win"},
    {"Position13Catch", 13, "car.car_m.z_car", {}, 360, "Loose"},
    {"Position13TenthPush", 13, "car.car_m.z_car", everyTenFrom0(), 90, "Loose"},
};

INSTANTIATE_TEST_SUITE_P(Levels, AfterTheDecidingMoment, testing::ValuesIn(kMoments),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(AllLevels, Sweep, testing::ValuesIn(cases()), [](const auto& info) {
    return game::LevelRegistry::className(info.param.id) + "_seed" + std::to_string(info.param.seed);
});

}  // namespace
