/*
 * Checks the order in which a stage works: a tick moves the clips' timelines, running their frame
 * actions, and then calls the frame handlers, while posted deliveries run separately in
 * deliverPending(). Callbacks append to a log, so a test can compare the whole sequence. Some
 * callbacks change the clips, handlers or deliveries in the middle of a pass, and the expected
 * logs show when such a change takes effect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/catalogue.hpp"
#include "runtime/stage.hpp"

namespace {

using namespace rt;

// Adds a looping clip of three frames that logs its name and frame number on each frame it enters.
// The actions keep a reference to log and the bare name pointer, so both must outlive the clip.
std::shared_ptr<Clip> playing(const char* name, std::vector<std::string>& log, Container* parent) {
    auto s = std::make_shared<SymbolDef>();
    s->name = name;
    s->frames = 3;
    s->loops = true;
    auto c = std::make_shared<Clip>(s);
    c->setName(name);
    for (int32_t f = 1; f <= 3; ++f) c->setFrameAction(f, [&log, name](Clip& k) {
        log.push_back(std::string(name) + std::to_string(k.currentFrame()));
    });
    // Starting and adding the clip does not run the action of frame 1: the first entry comes from
    // the next tick, with frame 2.
    c->play();
    parent->addChild(c);
    return c;
}

TEST(Stage, Basics) {
    Stage stage;
    EXPECT_EQ(Stage::kWidth, 1024);
    EXPECT_EQ(Stage::kHeight, 720);
    EXPECT_EQ(stage.frameRate(), 50);
    stage.setFrameRate(0);
    EXPECT_EQ(stage.frameRate(), 0);
    stage.perspective().fieldOfView = 88.207905;
    EXPECT_DOUBLE_EQ(stage.perspective().fieldOfView, 88.207905);
    EXPECT_EQ(Stage::current(), &stage);
    EXPECT_TRUE(stage.root().onStage());
    stage.tick();
    stage.tick();
    EXPECT_EQ(stage.frame(), 2u);
}

TEST(Stage, TimelinesMoveDepthFirstBottomToTopBeforeHandlers) {
    Stage stage;
    std::vector<std::string> log;
    auto a = playing("a", log, &stage.root());
    playing("a1", log, a.get());
    playing("a2", log, a.get());
    playing("b", log, &stage.root());
    auto stopped = playing("s", log, &stage.root());
    stopped->stop();
    // Only the address is used, to identify who registered the handler; the value is never read.
    int owner;
    stage.addFrameHandler(&owner, "h", [&] { log.push_back("handler"); });
    stage.tick();
    // Entries are a name followed by a frame, so a12 is clip a1 on frame 2. A parent moves before
    // its children, siblings go in the order they were added, and the stopped clip logs nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "a12", "a22", "b2", "handler"}));

    // A clip that a frame action adds waits for the next tick; one removed before its turn is skipped.
    log.clear();
    a->setFrameAction(3, [&](Clip& k) {
        log.push_back("a3");
        (void)k;
        stage.root().removeChild(stage.root().child("b"));
        playing("c", log, &stage.root());
    });
    stage.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a3", "a13", "a23", "handler"}));
    log.clear();
    stage.tick();
    // The three-frame clips wrap from 3 to 1, while c, added during the last tick, makes its first
    // move to 2.
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a11", "a21", "c2", "handler"}));
}

TEST(Stage, FrameHandlersInRegistrationOrderUnderMutation) {
    Stage stage;
    std::vector<std::string> log;
    int x, y;
    stage.addFrameHandler(&x, "first", [&] {
        log.push_back("first");
        stage.removeFrameHandler(&y, "third");        // before its turn: skipped
        stage.addFrameHandler(&y, "added", [&] { log.push_back("added"); });  // next tick
        stage.removeFrameHandler(&x, "first");        // itself
    });
    stage.addFrameHandler(&x, "second", [&] { log.push_back("second"); });
    // The same owner and name are already registered, so this one is dropped and the earlier
    // function stays; hence the count of 3.
    stage.addFrameHandler(&x, "second", [&] { log.push_back("duplicate"); });
    stage.addFrameHandler(&y, "third", [&] { log.push_back("third"); });
    EXPECT_EQ(stage.frameHandlerCount(), 3u);
    stage.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    stage.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"second", "added"}));
    EXPECT_TRUE(stage.hasFrameHandler(&y, "added"));
    // By now x owns only "second", and the handler y added during the first tick is the one left.
    stage.removeFrameHandlersOf(&x);
    EXPECT_EQ(stage.frameHandlerCount(), 1u);
}

TEST(Stage, DeliveriesInArrivalOrderAlsoAtFrameRateZero) {
    Stage stage;
    stage.setFrameRate(0);
    std::vector<int> log;
    stage.post([&] {
        log.push_back(1);
        stage.post([&] { log.push_back(3); });  // waits for the next round
    });
    stage.post([&] { log.push_back(2); });
    // A round runs just what was waiting when it began and returns that number, so a callback that
    // posts again cannot keep the round going for ever.
    EXPECT_EQ(stage.deliverPending(), 2u);
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    EXPECT_EQ(stage.pendingDeliveries(), 1u);
    EXPECT_EQ(stage.deliverPending(), 1u);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
}

}  // namespace
