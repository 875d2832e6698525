// Objects that destroy or forget themselves, or the dispatcher, from inside their own handlers.
// Run under the sanitizer build, a use after free here fails the test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/catalogue.hpp"
#include "runtime/stage.hpp"

namespace {

using namespace rt;

Shape rect(double x, double y, double w, double h) { return {Shape::Kind::Rectangle, {x, y, w, h}, {}}; }

// A level-like object: owns a scene clip with a hotspot, a per-frame handler and listeners.
struct Level : EventDispatcher {
    Stage& stage;
    std::shared_ptr<Clip> scene = std::make_shared<Clip>();
    std::vector<std::string>& log;
    int counter = 0;

    // Both registrations pass this as owner and capture it raw, so they must be gone before the
    // level is freed; removeListenersOf(this) and removeFrameHandlersOf(this) find them by that
    // owner.
    Level(Stage& s, std::vector<std::string>& l) : stage(s), log(l) {
        auto hot = std::make_shared<DisplayObject>();
        hot->setName("z_hot");
        hot->setShape(rect(0, 0, 100, 100));
        scene->addChild(hot);
        stage.root().addChild(scene);
        hot->addEventListener(pointer::DOWN, this, "press", [this](Event&) { press(); });
        stage.addFrameHandler(this, "render1", [this] { render1(); });
    }
    ~Level() override { log.push_back("level gone"); }

    void press() {
        log.push_back("press");
        // Fetched before the dispatch because the Win listener runs cleanUp, which leaves scene
        // null; looking the hotspot up afterwards would dereference a null pointer.
        DisplayObject* hot = scene->child("z_hot");
        dispatchEvent(*std::make_unique<Event>("Win"));
        hot->removeListenersOf(this);  // still usable: the scene is released later
        log.push_back("after report");
    }
    // The first tick only raises counter to 1; the second unregisters the handler while it runs,
    // then reports. When dispatchEvent returns, the document has already given the level away, yet
    // log is still reached through this, so the release has to wait until the handler is done.
    void render1() {
        if (++counter == 2) {
            stage.removeFrameHandler(this, "render1");
            dispatchEvent(*std::make_unique<Event>("Loose"));
            log.push_back("after loss");
        }
    }
    // The hotspot lookup and removeChild both need scene, so the reset comes last, and a second
    // call would dereference null. After render1 has unregistered itself, removeFrameHandlersOf
    // finds nothing of this level left and must accept that.
    void cleanUp() {
        stage.removeFrameHandlersOf(this);
        scene->child("z_hot")->removeListenersOf(this);
        stage.root().removeChild(scene.get());
        scene.reset();
    }
};

// The document: destroys the level from inside the level's own report.
struct Document {
    Stage& stage;
    std::unique_ptr<Level> level;
    std::vector<std::string>& log;
    void build() {
        level = std::make_unique<Level>(stage, log);
        for (const char* type : {"Win", "Loose"})
            level->addEventListener(type, this, "onReport", [this, type](Event&) {
                log.push_back(type);
                level->cleanUp();
                // The running lambda is stored in the level it gives up. Resetting level here
                // would free both the lambda and the object whose press or render1 is still on the
                // stack, so ownership moves to the stage. From here on level is null.
                stage.releaseLater(std::move(level));
            });
    }
};

TEST(Lifetime, LevelDestroyedFromItsOwnPressHandler) {
    Stage stage;
    std::vector<std::string> log;
    Document doc{stage, nullptr, log};
    doc.build();
    // Weak, so the test does not keep the hotspot alive itself and expired() shows whether the
    // scene was freed.
    std::weak_ptr<DisplayObject> hot = doc.level->scene->childAt(0);
    stage.pointerDown({50, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"press", "Win", "after report", "level gone"}));
    EXPECT_EQ(doc.level, nullptr);
    EXPECT_TRUE(hot.expired());  // the scene and its hotspot went with the release
    EXPECT_EQ(stage.root().numChildren(), 0u);
    EXPECT_EQ(stage.frameHandlerCount(), 0u);
    EXPECT_EQ(stage.pendingReleases(), 0u);
}

TEST(Lifetime, LevelDestroyedFromItsOwnFrameHandler) {
    Stage stage;
    std::vector<std::string> log;
    Document doc{stage, nullptr, log};
    doc.build();
    stage.tick();
    stage.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"Loose", "after loss", "level gone"}));
    stage.tick();
}

TEST(Lifetime, RemovedObjectsLiveUntilTheDispatchEnds) {
    Stage stage;
    std::weak_ptr<DisplayObject> watched;
    {
        auto button = std::make_shared<Clip>();
        button->setShape(rect(0, 0, 10, 10));
        stage.root().addChild(button);
        watched = button;
    }
    bool aliveInside = false;
    // The temporary from lock() dies with this statement, leaving the tree as the sole owner; a
    // named shared_ptr would keep the button alive and defeat the test.
    DisplayObject* b = watched.lock().get();
    b->addEventListener(pointer::DOWN, nullptr, "self", [&](Event& e) {
        auto* self = static_cast<DisplayObject*>(e.currentTarget());
        stage.root().removeChild(self);  // the tree held the last reference
        aliveInside = !watched.expired();
        self->setX(5);  // still safe to touch
    });
    stage.pointerDown({1, 1});
    EXPECT_TRUE(aliveInside);
    EXPECT_TRUE(watched.expired());
}

TEST(Lifetime, FrameActionRemovesItsClipDuringTheTick) {
    Stage stage;
    std::weak_ptr<Clip> watched;
    {
        auto s = std::make_shared<SymbolDef>();
        s->frames = 3;
        auto clip = std::make_shared<Clip>(s);
        auto inner = std::make_shared<Clip>(s);
        inner->play();
        clip->addChild(inner);
        // The action receives its clip as an argument and captures just the stage. Capturing the
        // shared_ptr would make the clip own itself, and watched would never expire.
        clip->setFrameAction(2, [&stage](Clip& k) { stage.root().removeChild(&k); });
        clip->play();
        stage.root().addChild(clip);
        watched = clip;
    }
    stage.tick();
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(stage.root().numChildren(), 0u);
}

TEST(Lifetime, DispatcherDestroyedByAListenerWhileBubbling) {
    Stage stage;
    auto parent = std::make_shared<Clip>();
    auto child = std::make_shared<Clip>();
    child->setShape(rect(0, 0, 10, 10));
    parent->addChild(child);
    stage.root().addChild(parent);
    int heard = 0;
    // Capturing by reference adds no owners, so these three lines drop the tree's and the test's
    // references to the object that is dispatching. The root belongs to stage and can still hear
    // the event.
    child->addEventListener(pointer::DOWN, nullptr, "drop", [&](Event&) {
        stage.root().removeChildren();
        parent.reset();
        child.reset();
    });
    stage.root().addEventListener(pointer::DOWN, nullptr, "root", [&](Event&) { ++heard; });
    stage.pointerDown({1, 1});
    EXPECT_EQ(heard, 1);  // the path was fixed when the dispatch began
}

}  // namespace
