// The level registry: positions to level ids and classes, and refusals for what is not built.
#include <gtest/gtest.h>

#include "game/levels/LevelRegistry.hpp"
#include "tests/support/level_harness.hpp"

namespace {

using game::LevelRegistry;

// The samples sit at the ends of two runs of ids: 1 and 35 give Level41 and Level75 (id + 40), 36
// and 41 give Level143 and Level148 (id + 107). An id on either side of 1..41 gives an empty
// string, not an error.
TEST(LevelRegistry, NamesTheClassOfEveryLevelId) {
    EXPECT_EQ(LevelRegistry::className(1), "Level41");
    EXPECT_EQ(LevelRegistry::className(21), "Level61");
    EXPECT_EQ(LevelRegistry::className(35), "Level75");
    EXPECT_EQ(LevelRegistry::className(36), "Level143");
    EXPECT_EQ(LevelRegistry::className(41), "Level148");
    EXPECT_EQ(LevelRegistry::className(0), "");
    EXPECT_EQ(LevelRegistry::className(42), "");
}

// A position is not a level id: position 1 holds id 21, while 18 and 41 happen to map to
// themselves. Out of range yields nullopt, so callers must test before dereferencing.
TEST(LevelRegistry, MapsPositionsThroughTheLevelOrder) {
    EXPECT_EQ(LevelRegistry::levelIdAt(1), 21);
    EXPECT_EQ(LevelRegistry::levelIdAt(18), 18);
    EXPECT_EQ(LevelRegistry::levelIdAt(41), 41);
    EXPECT_EQ(LevelRegistry::levelIdAt(0), std::nullopt);
    EXPECT_EQ(LevelRegistry::levelIdAt(42), std::nullopt);
    // The round trip also proves that no two positions share an id, since positionOf could return
    // only one of them.
    for (int32_t p = 1; p <= 41; ++p) EXPECT_EQ(LevelRegistry::positionOf(*LevelRegistry::levelIdAt(p)), p);
}

TEST(LevelRegistry, EveryEntryIsNamedAsItsIdAndHasItsScene) {
    leveltest::LevelWorld world;
    for (const game::LevelEntry& e : LevelRegistry::entries()) {
        EXPECT_EQ(e.className, LevelRegistry::className(e.id));
        EXPECT_TRUE(world.runtime().catalogue.hasSymbol(e.symbol)) << e.symbol;
    }
}

struct Build {
    int32_t position;
    const char* className;
    const char* symbol;
};

class BuildsAtPosition : public testing::TestWithParam<Build> {};

TEST_P(BuildsAtPosition, PutsTheSceneOnTopOfTheLayer) {
    leveltest::LevelWorld world;
    auto other = std::make_shared<rt::Container>();
    // With a child already in the layer, index 1 can only be the level's scene if it was added
    // above index 0.
    world.session().layer().addChild(other);
    game::MadeLevel made = LevelRegistry::makeAtPosition(GetParam().position, world.session().layer());
    // Stops here on a refusal, because made.level is dereferenced below.
    ASSERT_TRUE(made) << made.error;
    EXPECT_EQ(made.level->className(), GetParam().className);
    EXPECT_EQ(made.level->scene()->symbolName(), GetParam().symbol);
    EXPECT_EQ(world.session().layer().childAt(1).get(), made.level->scene());
    // Destroying the level must take its own scene off the layer and leave the earlier child,
    // hence the count of 1.
    made.level->destroy();
    EXPECT_EQ(world.session().layer().numChildren(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Positions1To4, BuildsAtPosition,
                         testing::Values(Build{1, "Level61", "lvl61"}, Build{2, "Level42", "lvl42"},
                                         Build{3, "Level64", "lvl64"}, Build{4, "Level45", "lvl45"}));

TEST(LevelRegistry, RefusesWhatIsNotBuiltWithAClearError) {
    leveltest::LevelWorld world;
    rt::Container& layer = world.session().layer();
    struct Refusal {
        int32_t position;
        const char* error;
    };
    const Refusal refusals[] = {
        {0, "play position 0 is outside 1..41"},
        {42, "play position 42 is outside 1..41"},
        {-3, "play position -3 is outside 1..41"},
    };
    for (const Refusal& r : refusals) {
        game::MadeLevel made = LevelRegistry::makeAtPosition(r.position, layer);
        EXPECT_FALSE(made);
        EXPECT_EQ(made.error, r.error);
    }
    // A position inside the order whose level is not built yet.
    for (int32_t p = 1; p <= 41; ++p) {
        const int32_t id = *LevelRegistry::levelIdAt(p);
        // Built levels are skipped, so the loop checks nothing once find succeeds for the id at
        // every position.
        if (LevelRegistry::find(id)) continue;
        game::MadeLevel made = LevelRegistry::makeAtPosition(p, layer);
        EXPECT_FALSE(made);
        // The message carries both numbers and the class name, which className supplies even for
        // an id that has no entry.
        EXPECT_EQ(made.error, "play position " + std::to_string(p) + ": level id " + std::to_string(id) + " (" +
                                  LevelRegistry::className(id) + ") is not built yet");
    }
    // make takes an id instead of a position, so its range error speaks of a level id.
    EXPECT_EQ(LevelRegistry::make(0, layer).error, "level id 0 is outside 1..41");
    // The refusals above were all given this same layer, so a single scene left behind by one of
    // them would show here.
    EXPECT_EQ(layer.numChildren(), 0u);
    // The session refuses the first position whose level is not built yet, and builds nothing.
    for (int32_t p = 1; p <= 41; ++p) {
        const int32_t id = *LevelRegistry::levelIdAt(p);
        if (LevelRegistry::find(id)) continue;
        EXPECT_EQ(world.session().startAtPosition(p), "play position " + std::to_string(p) + ": level id " +
                                                          std::to_string(id) + " (" + LevelRegistry::className(id) +
                                                          ") is not built yet");
        EXPECT_EQ(world.session().level(), nullptr);
        // One refusal through the session is enough; the loop only looks for the first unbuilt
        // position.
        break;
    }
}

}  // namespace
