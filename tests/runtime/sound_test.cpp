/*
 * Tests the sound mixer against a frame counter that the tests set by hand, so time passes only
 * when a test says so. Playing gives a channel whose end follows from its start frame, the length
 * in the catalogue and the number of passes. What happened is checked through the mixer's records
 * and the copies its observer collects. The last test does without the fixture so that the mixer
 * can die before its channel.
 */
#include <gtest/gtest.h>

#include "runtime/catalogue.hpp"
#include "runtime/log.hpp"
#include "runtime/sound.hpp"

namespace rt {
namespace {

class SoundTest : public ::testing::Test {
protected:
    // The lambdas read frame at each call, so an assignment in a test takes effect at once. Member
    // order matters: the log needs the trace and the mixer needs the catalogue, so those are
    // declared first.
    SoundTest() : trace([this] { return frame; }), log(trace), mixer(catalogue, [this] { return frame; }) {
        // The numbers are lengths in frames: a click started at frame 20 still plays at 29 and is
        // over at 30.
        catalogue.loadText(R"({"sounds": {"click": 10, "music": 100, "blip": 1}})", "sounds.json");
        catalogue.finish();
        mixer.setLog(&log);
        mixer.setObserver([this](const SoundRecord& r) { observed.push_back(r); });
    }
    uint64_t frame = 0;
    Catalogue catalogue;
    Trace trace;
    Log log;
    SoundMixer mixer;
    std::vector<SoundRecord> observed;
};

TEST_F(SoundTest, OneShotEndsAfterItsLength) {
    frame = 20;
    ChannelPtr c = mixer.play("click");
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->looping());
    frame = 29;
    EXPECT_TRUE(c->playing());
    frame = 30;
    EXPECT_FALSE(c->playing());
    EXPECT_TRUE(mixer.activeChannels().empty());
    c->stop();  // ended: nothing to record
    c->setTransform({0.5});
    // Only the play is on record: a sound that runs out by itself adds nothing, and neither do the
    // late calls above.
    ASSERT_EQ(mixer.records().size(), 1u);
    EXPECT_EQ(mixer.records()[0].kind, SoundRecord::Kind::Play);
    EXPECT_EQ(mixer.records()[0].frame, 20u);
}

TEST_F(SoundTest, PlayCountIsTheNumberOfPassesAndLargeCountsLoop) {
    // A click lasts 10 frames, so one pass ends at frame 10 and two at 20. The music's 1000 passes
    // of 100 frames end at 100000, so 99999 is its last frame.
    ChannelPtr once = mixer.play("click", 1);
    ChannelPtr twice = mixer.play("click", 2);
    ChannelPtr music = mixer.play("music", 1000);
    EXPECT_FALSE(once->looping());
    EXPECT_TRUE(twice->looping());
    frame = 19;
    EXPECT_FALSE(once->playing());
    EXPECT_TRUE(twice->playing());
    frame = 20;
    EXPECT_FALSE(twice->playing());
    frame = 99999;
    EXPECT_TRUE(music->playing());
    EXPECT_TRUE(mixer.records()[2].looping);
    EXPECT_EQ(mixer.records()[2].loops, 1000);
    // With a length of 1 this ends INT32_MAX frames after its start at 99999, a sum that no longer
    // fits 32 bits. Moving on by 2^31 frames lands one past the end.
    ChannelPtr forever = mixer.play("blip", INT32_MAX);
    frame += uint64_t{1} << 31;
    EXPECT_FALSE(forever->playing());
}

TEST_F(SoundTest, TransformIsAppliedByCopy) {
    SoundTransform t{0.25};
    ChannelPtr c = mixer.play("music", 1000, t);
    t.volume = 1.0;
    EXPECT_DOUBLE_EQ(c->transform().volume, 0.25);
    c->setTransform(t);
    t.volume = 0.0;
    EXPECT_DOUBLE_EQ(c->transform().volume, 1.0);
    // One record for the play and one for setTransform(); changing t itself is neither heard nor
    // recorded.
    ASSERT_EQ(observed.size(), 2u);
    EXPECT_EQ(observed[1].kind, SoundRecord::Kind::Volume);
    EXPECT_DOUBLE_EQ(observed[1].volume, 1.0);
    EXPECT_EQ(observed[1].channel, c->id());
}

TEST_F(SoundTest, GlobalVolumeReachesOneShotSounds) {
    ChannelPtr shot = mixer.play("click");
    ChannelPtr music = mixer.play("music", 1000, {0.5});
    mixer.setGlobalTransform({0.0});
    EXPECT_DOUBLE_EQ(mixer.heardVolume(*shot), 0.0);
    EXPECT_DOUBLE_EQ(mixer.heardVolume(*music), 0.0);
    mixer.setGlobalTransform({0.5});
    EXPECT_DOUBLE_EQ(mixer.heardVolume(*shot), 0.5);
    // The heard volume is the channel's own times the global one: 0.5 * 0.5 = 0.25. The click was
    // started without a transform, at volume 1, so it gives 0.5.
    EXPECT_DOUBLE_EQ(mixer.heardVolume(*music), 0.25);
    EXPECT_DOUBLE_EQ(shot->transform().volume, 1.0);  // the channel's own volume is untouched
    EXPECT_EQ(observed.back().kind, SoundRecord::Kind::GlobalVolume);
    EXPECT_DOUBLE_EQ(observed.back().volume, 0.5);
}

TEST_F(SoundTest, UnknownNameGivesNoChannelAndOneLogLine) {
    // Callers get a null channel, not an exception, and have to check for it.
    EXPECT_EQ(mixer.play("no_such_sound"), nullptr);
    EXPECT_TRUE(mixer.records().empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("no_such_sound"), std::string::npos);
}

TEST_F(SoundTest, StopOneChannelAndStopAll) {
    ChannelPtr a = mixer.play("music", 1000);
    ChannelPtr b = mixer.play("music", 1000);
    ChannelPtr shot = mixer.play("click");
    frame = 3;
    a->stop();
    // The second stop finds the channel ended and adds no record, so the list below has a single
    // Stop.
    a->stop();
    EXPECT_FALSE(a->playing());
    EXPECT_TRUE(b->playing());
    // The click, 10 frames long, is still running at frame 3 beside b.
    EXPECT_EQ(mixer.activeChannels().size(), 2u);
    mixer.stopAll();
    EXPECT_FALSE(b->playing());
    EXPECT_FALSE(shot->playing());
    EXPECT_TRUE(mixer.activeChannels().empty());
    std::vector<SoundRecord::Kind> kinds;
    for (const auto& r : mixer.records()) kinds.push_back(r.kind);
    // stopAll() leaves one record however many channels it ends, here two.
    EXPECT_EQ(kinds, (std::vector<SoundRecord::Kind>{SoundRecord::Kind::Play, SoundRecord::Kind::Play,
                                                     SoundRecord::Kind::Play, SoundRecord::Kind::Stop,
                                                     SoundRecord::Kind::StopAll}));
    EXPECT_EQ(mixer.records()[3].frame, 3u);
    EXPECT_EQ(mixer.records()[3].channel, a->id());
}

TEST(SoundMixerLifetime, ChannelKeptAfterTheMixerIsGone) {
    Catalogue catalogue;
    catalogue.loadText(R"({"sounds": {"click": 10}})", "s.json");
    catalogue.finish();
    ChannelPtr c;
    {
        SoundMixer mixer(catalogue, [] { return uint64_t{0}; });
        c = mixer.play("click");
    }
    // The clock stands at 0, so the click would still be playing if its mixer lived. A channel can
    // outlast the mixer, and its methods must then do nothing instead of reaching for it.
    EXPECT_FALSE(c->playing());
    c->stop();
    c->setTransform({0.3});
}

}  // namespace
}  // namespace rt
