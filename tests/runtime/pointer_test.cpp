/*
 * Drives a Stage with pointer and key input and checks which object receives it. Most tests share
 * one scene: a point is resolved to the topmost object willing to take it, the event starts there
 * and bubbles to the root, and a press is remembered until the release decides whether it was a
 * click. Dragging builds on the same input, with moves repositioning the dragged object. The key
 * test uses its own stage to check when a key is left to the system.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/stage.hpp"

namespace {

using namespace rt;

Shape rect(double x, double y, double w, double h) { return {Shape::Kind::Rectangle, {x, y, w, h}, {}}; }

// The parent and the returned pointer share ownership, so an object the test removes from the tree
// stays alive. Later additions lie above earlier ones.
template <class T = Clip>
std::shared_ptr<T> add(Container& parent, const char* name, Shape shape = {}, double x = 0, double y = 0) {
    auto o = std::make_shared<T>();
    o->setName(name);
    o->setShape(std::move(shape));
    o->setX(x);
    o->setY(y);
    parent.addChild(o);
    return o;
}

// A scene as the levels have it: a full-stage background, a button clip with an arrow child,
// two hotspots, and a fade laid over one of them.
struct Scene : testing::Test {
    // Members initialise from top to bottom, so every parent must be declared before its children.
    // The same order sets the stacking: bg at the bottom, fade over the button and both hotspots.
    Stage stage;
    std::shared_ptr<Clip> scene = add(stage.root(), "scene");
    std::shared_ptr<DisplayObject> bg = add<DisplayObject>(*scene, "bg", rect(0, 0, 1024, 720));
    std::shared_ptr<Clip> button = add(*scene, "button", rect(0, 0, 100, 50), 100, 100);
    std::shared_ptr<DisplayObject> arrow = add<DisplayObject>(*button, "arrow", rect(0, 0, 20, 20), 10, 10);
    std::shared_ptr<DisplayObject> zA = add<DisplayObject>(*scene, "z_a", rect(0, 0, 50, 50), 500, 100);
    std::shared_ptr<DisplayObject> zB = add<DisplayObject>(*scene, "z_b", {Shape::Kind::Ellipse, {0, 0, 50, 50}, {}}, 600, 100);
    std::shared_ptr<Clip> fade = add(*scene, "fade");
    std::shared_ptr<DisplayObject> cover = add<DisplayObject>(*fade, "cover", rect(0, 0, 1024, 720));
    std::shared_ptr<Clip> empty = add(*scene, "empty");  // no shape anywhere
};

TEST_F(Scene, RoutesToTheTopmostObjectThatTakesThePointer) {
    fade->setMouseEnabled(false);
    fade->setMouseChildren(false);
    button->setMouseChildren(false);
    struct Case {
        const char* what;
        Point p;
        DisplayObject* target;
    };
    // The arrow spans 110 to 130 on the stage, so (115, 115) is inside it. The ellipse has its
    // centre at (625, 125) and radius 25; (601, 101) is 24 away on both axes, and 24² + 24² = 1152
    // exceeds 25² = 625, so it misses.
    const Case cases[] = {
        {"hotspot", {510, 110}, zA.get()},
        {"button's child pressed: the button takes it", {115, 115}, button.get()},
        {"button's own shape", {190, 140}, button.get()},
        {"ellipse corner falls to the background", {601, 101}, bg.get()},
        {"off the stage", {2000, 10}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(stage.hitTarget(c.p), c.target);
        EXPECT_EQ(stage.pointerDown(c.p), c.target);
    }

    button->setMouseChildren(true);
    EXPECT_EQ(stage.hitTarget({115, 115}), arrow.get());
    zA->setVisible(false);
    EXPECT_EQ(stage.hitTarget({510, 110}), bg.get());
    // mouseChildren is still false, so the hit on cover is credited to fade.
    fade->setMouseEnabled(true);  // a fade that takes the pointer covers everything
    EXPECT_EQ(stage.hitTarget({510, 110}), fade.get());
    fade->setVisible(false);
    zA->setMouseEnabled(false);
    EXPECT_EQ(stage.hitTarget({510, 110}), bg.get());
}

TEST_F(Scene, EventsBubbleFromTheTargetToTheRoot) {
    fade->setVisible(false);
    std::vector<std::string> log;
    auto note = [&](DisplayObject& o, const char* type) {
        // type is captured by value because note has returned by the time the listener runs.
        o.addEventListener(type, this, "note", [&log, &o, type](Event& e) {
            auto& pe = static_cast<PointerEvent&>(e);
            log.push_back(std::string(type) + "@" + o.name() + " target=" +
                          static_cast<DisplayObject*>(e.target())->name() + " local=" +
                          std::to_string(static_cast<int>(pe.localPoint.x)));
        });
    };
    note(*arrow, pointer::DOWN);
    note(*button, pointer::DOWN);
    note(stage.root(), pointer::DOWN);
    note(*button, pointer::CLICK);
    note(*scene, pointer::UP);
    // Local x is 115 - 100 (button) - 10 (arrow) = 5. It stays in the target's coordinates even
    // where the listener sits on the button or the root.
    stage.click({115, 112});
    EXPECT_EQ(log, (std::vector<std::string>{
                       "mouseDown@arrow target=arrow local=5",
                       "mouseDown@button target=arrow local=5",
                       "mouseDown@root target=arrow local=5",
                       "mouseUp@scene target=arrow local=5",
                       "click@button target=arrow local=5",
                   }));

    log.clear();
    button->addEventListener(pointer::DOWN, this, "stop", [](Event& e) { e.stopPropagation(); });
    stage.pointerDown({115, 112});
    EXPECT_EQ(log.size(), 2u);  // arrow and button; not the root
}

// A click is a press and a release on one object, however far apart in time.
TEST_F(Scene, ClickNeedsPressAndReleaseOnTheSameObject) {
    fade->setMouseEnabled(false);
    fade->setMouseChildren(false);
    int clicks = 0;
    zA->addEventListener(pointer::CLICK, this, "count", [&](Event&) { ++clicks; });
    // (610, 120) lies inside the ellipse of zB, so the mixed rows press or release on another live
    // object, not on empty space.
    const struct {
        const char* what;
        Point down;
        Point up;
        int clicks;
    } cases[] = {
        {"press and release on it", {510, 110}, {520, 120}, 1},
        {"released elsewhere", {510, 110}, {610, 120}, 0},
        {"pressed elsewhere, released on it", {610, 120}, {510, 110}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clicks = 0;
        stage.pointerDown(c.down);
        stage.pointerMove(c.up);
        stage.pointerUp(c.up);
        EXPECT_EQ(clicks, c.clicks);
    }
    // A release without a press before it clicks nothing.
    clicks = 0;
    stage.pointerUp({510, 110});
    EXPECT_EQ(clicks, 0);
}

TEST_F(Scene, DragKeepsTheOffsetUntilStoppedOrRemoved) {
    fade->setVisible(false);
    zA->addEventListener(pointer::DOWN, this, "grab", [&](Event&) { stage.startDrag(zA.get()); });
    // The press is 10 right of and 20 below the origin of zA at (500, 100); moving to (530, 170)
    // therefore puts it at (520, 150).
    stage.pointerDown({510, 120});
    EXPECT_EQ(stage.dragTarget(), zA.get());
    stage.pointerMove({530, 170});
    EXPECT_DOUBLE_EQ(zA->x(), 520);
    EXPECT_DOUBLE_EQ(zA->y(), 150);
    stage.stopDrag();
    stage.pointerMove({0, 0});
    EXPECT_DOUBLE_EQ(zA->x(), 520);

    // Inside a scaled parent the offset is kept in the parent's coordinates.
    scene->setScaleX(2);
    // Passing true drops the offset and puts the origin under the pointer: 300 / 2 = 150. An
    // offset kept from the last move, at (0, 0), would give 250.
    stage.startDrag(button.get(), true);
    stage.pointerMove({300, 300});
    EXPECT_DOUBLE_EQ(button->x(), 150);
    scene->removeChild(button.get());
    EXPECT_EQ(stage.dragTarget(), nullptr);

    // Removing an ancestor ends the drag too.
    stage.startDrag(arrow.get());
    // The drag begins while the button is detached. Putting it under holder makes the removal
    // happen two levels above the dragged arrow.
    EXPECT_EQ(stage.dragTarget(), arrow.get());
    auto holder = add(*scene, "holder");
    holder->addChild(button);
    scene->removeChild(holder.get());
    EXPECT_EQ(stage.dragTarget(), nullptr);
}

TEST(Keys, BackKeyDefaultCanBeSuppressed) {
    Stage stage;
    std::vector<std::string> seen;
    int code = 0;  // what the game would publish: 0 leaves the key to the system
    // The address of code serves as the owner. Because code is captured by reference, changing it
    // to 10 below alters what the same listener does.
    stage.root().addEventListener(keyevent::KEY_DOWN, &code, "back", [&](Event& e) {
        auto& k = static_cast<KeyEvent&>(e);
        seen.push_back(std::to_string(k.keyCode));
        if (k.keyCode == key::BACK && code != 0) e.preventDefault();
    });
    EXPECT_TRUE(stage.keyPress(key::BACK));
    code = 10;
    EXPECT_FALSE(stage.keyPress(key::BACK));
    EXPECT_TRUE(stage.keyPress(key::MENU));
    // Of the three presses just the first counts: the second was prevented, and the third was not
    // the back key.
    EXPECT_EQ(stage.systemBackActions(), 1u);
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
