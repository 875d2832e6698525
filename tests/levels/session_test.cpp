// The level session's refusals: what cannot be pressed is named, never pressed blindly.
#include <gtest/gtest.h>

#include "game/PhisicConstants.hpp"
#include "tests/support/level_harness.hpp"

namespace {

TEST(LevelSession, RefusesPressesItCannotMakeWithTheReason) {
    leveltest::LevelWorld world;
    game::LevelSession& s = world.session();
    EXPECT_EQ(s.press("z_arrow"), "no level scene to press z_arrow on");
    ASSERT_EQ(world.startAtPosition(1), "");
    // The error names the scene's symbol, lvl61, and not the class Level61.
    EXPECT_EQ(s.press("z_nothing"), "lvl61 has no child z_nothing");
    // A picture under a hotspot: its centre lands on the hotspot above it.
    const std::optional<std::string> error = s.press("pupirki.pup1");
    // Guards the dereferences of the optional below.
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("lands on"), std::string::npos) << *error;
    EXPECT_NE(error->find("z_p1"), std::string::npos) << *error;
    // A refused press must leave the game untouched: no report, and the level's SOST counter still
    // at 0.
    EXPECT_TRUE(s.reports().empty());
    EXPECT_EQ(world.level()->counters().SOST, 0);
}

TEST(LevelSession, HintNeedsAClearLockAndAHintCount) {
    leveltest::LevelWorld world;
    ASSERT_EQ(world.startAtPosition(1), "");
    // HINTS_INT and HINTS_BOO are static and outlive the session, so the test sets the count
    // itself. With 0 hints the call is refused and must not set the lock either.
    game::PhisicConstants::HINTS_INT = 0;
    EXPECT_FALSE(world.session().hint());
    EXPECT_FALSE(game::PhisicConstants::HINTS_BOO);
    game::PhisicConstants::HINTS_INT = 1000;
    EXPECT_TRUE(world.session().hint());
    EXPECT_EQ(world.level()->scene()->clip("hint")->currentFrame(), 2);
}

TEST(LevelSession, AfterTheReportTheHintIsNoLongerForwarded) {
    leveltest::LevelWorld world;
    game::LevelSession& s = world.session();
    ASSERT_EQ(world.startAtPosition(3), "");
    game::PhisicConstants::HINTS_BOO = false;
    s.press("z_leg");
    // The win of lvl64 comes 195 frames after the leg press, so the report is in by the end of
    // this run.
    s.run(195);
    ASSERT_EQ(s.reports().size(), 1u);
    game::PhisicConstants::HINTS_BOO = false;  // as if the player had never asked
    EXPECT_TRUE(s.hint());                     // the overlay's button still sets the lock
    // Frame 1 shows that the request never reached the level, although hint() returned true.
    EXPECT_EQ(world.level()->scene()->clip("hint")->currentFrame(), 1);
}

TEST(LevelSession, ALaterBuildStartsAfresh) {
    leveltest::LevelWorld world;
    game::LevelSession& s = world.session();
    ASSERT_EQ(world.startAtPosition(1), "");
    s.press("z_arrow");
    s.run(20);
    ASSERT_EQ(world.startAtPosition(3), "");
    EXPECT_EQ(s.frame(), 0);
    EXPECT_EQ(world.level()->className(), "Level64");
    EXPECT_EQ(s.layer().numChildren(), 1u);
    // The arrow press leads to a win after 155 frames. With 20 already run, 200 more would bring
    // the first level's report if it were still being advanced.
    s.run(200);
    EXPECT_TRUE(s.reports().empty()) << "the first level is gone";
}

}  // namespace
