/*
 * Drives single clips by hand, without a stage, and checks which frame they show, whether they
 * play and which frame actions run. The clips come from small symbol definitions built in memory;
 * named actions go through the process-wide registry, while others are set on the clip directly.
 * The rule behind many of the expectations is that actions run when a frame is entered, so asking
 * for the frame already shown runs nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/catalogue.hpp"
#include "runtime/display.hpp"

namespace {

using namespace rt;

// Builds a definition directly, so none of the catalogue's checks apply to it. Actions are keyed
// by frame number, counted from 1, and run in the order listed.
std::shared_ptr<const SymbolDef> symbol(int32_t frames, bool loops, std::map<int32_t, std::vector<std::string>> actions = {}) {
    auto s = std::make_shared<SymbolDef>();
    s->name = "test";
    s->frames = frames;
    s->loops = loops;
    s->actions = std::move(actions);
    return s;
}

TEST(Clip, ShowFramePlayFromAndTheFrameShown) {
    auto c = std::make_shared<Clip>(symbol(5, false));
    std::vector<int32_t> seen;
    // A recorder on every frame shows each one entered. Frames 1 and 2 must stay out of the list,
    // since showFrame(3) jumps without running what it passes over.
    for (int32_t f = 1; f <= 5; ++f) c->setFrameAction(f, [&seen](Clip& k) { seen.push_back(k.currentFrame()); });

    c->showFrame(3);
    EXPECT_EQ(c->currentFrame(), 3);
    EXPECT_FALSE(c->isPlaying());
    c->showFrame(3);  // the frame shown: nothing runs
    c->playFrom(3);   // nor here, but it plays on
    EXPECT_TRUE(c->isPlaying());
    c->advance();
    c->stop();
    // Stopped, the clip must not move here; otherwise 5 would be recorded before play is called
    // again.
    c->advance();
    c->play();
    c->advance();
    EXPECT_EQ(seen, (std::vector<int32_t>{3, 4, 5}));
    EXPECT_FALSE(c->isPlaying());  // halted on its last frame
}

// Where a playing clip stands after a number of steps.
TEST(Clip, StopActionsLastFrameAndLoop) {
    struct Case {
        const char* what;
        int32_t frames;
        bool loops;
        std::map<int32_t, std::vector<std::string>> actions;
        int32_t from, steps;
        int32_t frame;
        bool playing;
    };
    // The looping case steps through 2, 3, 4, 1, 2. With the stop on frame 6, four of the nine
    // steps lead there from 2 and the other five must do nothing. In the case after it, playFrom
    // enters frame 2 and runs its stop, which wins over the play just asked for.
    const Case cases[] = {
        {"runs on", 10, false, {}, 1, 4, 5, true},
        {"halts at its last frame", 4, false, {}, 1, 9, 4, false},
        {"loops to frame 1", 4, true, {}, 1, 5, 2, true},
        {"halts on a stop", 10, false, {{6, {"stop"}}}, 2, 9, 6, false},
        {"a stop on the frame played from", 10, false, {{2, {"stop"}}}, 2, 3, 2, false},
        {"one frame that loops stays", 1, true, {}, 1, 3, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto clip = std::make_shared<Clip>(symbol(c.frames, c.loops, c.actions));
        clip->playFrom(c.from);
        for (int i = 0; i < c.steps; ++i) clip->advance();
        EXPECT_EQ(clip->currentFrame(), c.frame);
        EXPECT_EQ(clip->isPlaying(), c.playing);
    }
}

TEST(Clip, AnActionThatMovesTheClipEndsTheFramesActions) {
    // The localised-text pattern: frame 1 moves the clip to the language's frame, then stops.
    int language = 11;
    FrameActions::define("test.lang", [&language](Clip& c) { c.showFrame(language + 1); });
    std::vector<std::string> after;
    FrameActions::define("test.note", [&after](Clip& c) { after.push_back(std::to_string(c.currentFrame())); });
    std::map<int32_t, std::vector<std::string>> actions{{1, {"test.lang", "stop", "test.note"}}};
    // Gives each language frame a stop of its own, because the stop of frame 1 is skipped once the
    // clip has been moved.
    for (int32_t f = 2; f <= 17; ++f) actions[f] = {"stop"};
    auto c = std::make_shared<Clip>(symbol(17, false, actions));
    // A new clip already shows frame 1, so playing from 1 at once would run no action. Going to 17
    // first makes frame 1 a frame to be entered.
    c->playFrom(17);
    c->playFrom(1);
    EXPECT_EQ(c->currentFrame(), 12);
    EXPECT_FALSE(c->isPlaying());
    EXPECT_TRUE(after.empty());

    language = 0;  // the frame shown already: the rest of frame 1 runs
    // Leaves frame 1 and comes back so that its actions run again. Now test.lang asks for frame 1
    // itself, which moves nothing, and the list goes on to test.note.
    c->showFrame(17);
    c->showFrame(1);
    EXPECT_EQ(c->currentFrame(), 1);
    EXPECT_EQ(after, std::vector<std::string>{"1"});
    // Both actions refer to local variables of this test and must not outlive it.
    FrameActions::undefine("test.lang");
    FrameActions::undefine("test.note");
}

TEST(Clip, HandActionAndUndefinedActions) {
    auto c = std::make_shared<Clip>(symbol(3, false, {{2, {"hand"}}, {3, {"test.nobody"}}}));
    c->showFrame(2);
    EXPECT_TRUE(c->handCursor());
    // The hand action also closes the children to the pointer, so the clip is hit as a whole.
    EXPECT_FALSE(c->mouseChildren());
    testing::internal::CaptureStderr();
    c->showFrame(3);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("frame action 'test.nobody' is not defined"), std::string::npos) << err;
    // One newline means one log line for one missing action.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    EXPECT_EQ(c->currentFrame(), 3);
    // The name stop is built in and cannot be taken over by a definition.
    EXPECT_THROW(FrameActions::define("stop", [](Clip&) {}), std::invalid_argument);
}

// Clamped and logged; a strict build aborts instead, with the same line.
TEST(Clip, FrameOutsideTheTimelineIsClampedAndLogged) {
    struct Case {
        int32_t asked, shown;
    };
    // Frame 0 is clamped to 1, which the new clip already shows, yet the message must still be
    // written.
    for (Case c : {Case{0, 1}, Case{-4, 1}, Case{6, 5}, Case{1000, 5}}) {
        auto clip = std::make_shared<Clip>(symbol(5, false));
        clip->setName("k");
#ifdef GNARL_STRICT_FRAMES
        // The abort happens in a child process, so the clip here has not moved and the checks
        // below would not fit. The pattern is a regular expression, hence the escaped dots.
        EXPECT_DEATH(clip->showFrame(c.asked), "clip k: frame " + std::to_string(c.asked) + " outside 1\\.\\.5");
        continue;
#endif
        testing::internal::CaptureStderr();
        clip->showFrame(c.asked);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(clip->currentFrame(), c.shown);
        EXPECT_NE(err.find("clip k: frame " + std::to_string(c.asked) + " outside 1..5"), std::string::npos) << err;
    }
}

}  // namespace
