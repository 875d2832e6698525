/*
 * Exercises the display tree: lookup by name and dotted path, moves between parents, coordinate
 * conversion, bounds and hit tests. The tests build small trees through named(), whose returned
 * pointer keeps an object alive whatever happens to its parent. Expected coordinates come from
 * applying an object's own transform first and its parent's after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "runtime/display.hpp"

namespace {

using namespace rt;

Shape rect(double x, double y, double w, double h) { return {Shape::Kind::Rectangle, {x, y, w, h}, {}}; }

// Without a parent the object is the root of its own tree. With one it goes on top, so siblings
// are stacked in the order of the calls.
template <class T = Clip>
std::shared_ptr<T> named(const char* name, Container* parent = nullptr) {
    auto o = std::make_shared<T>();
    o->setName(name);
    if (parent) parent->addChild(o);
    return o;
}

TEST(Display, ChildrenByNameAndDottedPath) {
    auto top = named("top");
    auto gnarl = named("gnarl", top.get());
    auto head = named("head", gnarl.get());
    auto label = named<TextField>("label", gnarl.get());
    label->setText("12");
    auto plain = named<DisplayObject>("z_hot", top.get());

    EXPECT_EQ(top->child("gnarl.head"), head.get());
    EXPECT_EQ(top->clip("gnarl.head"), head.get());
    EXPECT_EQ(top->text("gnarl.label")->text(), "12");
    EXPECT_EQ(top->clip("gnarl.label"), nullptr);  // not a clip
    EXPECT_EQ(top->text("gnarl.head"), nullptr);
    EXPECT_EQ(top->child("z_hot.deeper"), nullptr);  // a leaf has no children
    EXPECT_EQ(top->child("gnarl.nope"), nullptr);
    EXPECT_EQ(top->child(""), nullptr);
    gnarl->addChild(std::make_shared<Clip>());  // unnamed: never found by an empty name
    EXPECT_EQ(top->child("gnarl."), nullptr);
    EXPECT_EQ(top->child(".gnarl"), nullptr);
    EXPECT_EQ(head->path(), "top.gnarl.head");
}

TEST(Display, AddOnTopMoveAndRefuseCycles) {
    auto a = named("a"), b = named("b");
    auto x = named("x", a.get()), y = named("y", a.get());
    // The order goes from x, y to y, x, which puts x at index 1.
    a->addChild(x);  // already a child: moves on top
    EXPECT_EQ(a->childAt(1), x);
    b->addChild(x);  // moves to the other parent
    EXPECT_EQ(a->numChildren(), 1u);
    EXPECT_EQ(x->parent(), b.get());
    // a holds just y here; x comes back from b to index 0 and pushes y to 1.
    a->addChildAt(x, 0);
    EXPECT_EQ(a->childIndex(x.get()), 0u);
    EXPECT_EQ(a->childIndex(y.get()), 1u);

    EXPECT_THROW(a->addChild(a), std::invalid_argument);
    // No cycle yet: b has been empty since x went back to a.
    b->addChild(a);
    EXPECT_THROW(a->addChild(b), std::invalid_argument);  // b holds a
    // a has two children, so 3 lies beyond even the place after the last one.
    EXPECT_THROW(a->addChildAt(named("z"), 3), std::out_of_range);
    // x is a grandchild of b, through a, so contains() has to look past the direct children.
    EXPECT_TRUE(b->contains(x.get()));

    a->removeChild(y.get());
    a->removeChild(y.get());  // not a child any more: nothing
    EXPECT_EQ(y->parent(), nullptr);
    EXPECT_FALSE(a->contains(y.get()));
}

TEST(Display, ParentGoneLeavesNoDanglingParent) {
    auto kept = named("kept");
    {
        // holder has the one reference to the parent, which dies with this block while the child
        // lives on.
        auto holder = named("holder");
        holder->addChild(kept);
    }
    EXPECT_EQ(kept->parent(), nullptr);
}

TEST(Display, CoordinatesBoundsAndHitTests) {
    auto top = named("top");
    top->setX(100);
    top->setY(50);
    top->setScaleX(2);
    top->setScaleY(2);
    auto ball = named("ball", top.get());
    ball->setX(10);
    ball->setShape({Shape::Kind::Ellipse, {0, 0, 20, 20}, {}});

    // The ball's x turns (10, 10) into (20, 10), top's scale makes that (40, 20), and top's
    // position gives (140, 70).
    Point g = ball->localToGlobal({10, 10});
    EXPECT_DOUBLE_EQ(g.x, 100 + 2 * (10 + 10));
    EXPECT_DOUBLE_EQ(g.y, 50 + 2 * 10);
    Point back = ball->globalToLocal(g);
    EXPECT_DOUBLE_EQ(back.x, 10);
    EXPECT_DOUBLE_EQ(back.y, 10);

    // The ball spans x 10 to 30 inside top; doubled and moved by 100 that is 120 to 160.
    Rect b = top->stageBounds();
    EXPECT_DOUBLE_EQ(b.x, 120);
    EXPECT_DOUBLE_EQ(b.width, 40);

    struct Case {
        Point p;
        bool box, shape;
    };
    // The second point is (0.5, 0.5) in the ball, about 13.4 from its centre (10, 10) and so
    // beyond the radius of 10.
    const Case cases[] = {
        {{140, 70}, true, true},    // centre
        {{121, 51}, true, false},   // inside the box, outside the ellipse
        {{119, 70}, false, false},  // left of it
        {{160, 70}, false, false},  // right edge is outside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(ball->hitTestPoint(c.p, false), c.box);
        EXPECT_EQ(ball->hitTestPoint(c.p, true), c.shape);
        EXPECT_EQ(top->hitTestPoint(c.p, true), c.shape);  // a container counts its children
    }

    // A hidden child counts for neither bounds nor hits: the centre that hit above now misses.
    ball->setVisible(false);
    EXPECT_TRUE(top->stageBounds().empty());
    EXPECT_FALSE(top->hitTestPoint({140, 70}, true));
}

TEST(Display, PolygonAndRotation) {
    auto tri = named<DisplayObject>("tri");
    // The slanted side is x + y = 100, so (10, 10) is inside and (80, 80) is not.
    tri->setShape({Shape::Kind::Polygon, {}, {{0, 0}, {100, 0}, {0, 100}}});
    EXPECT_TRUE(tri->hitTestPoint({10, 10}, true));
    EXPECT_FALSE(tri->hitTestPoint({80, 80}, true));
    EXPECT_TRUE(tri->hitTestPoint({80, 80}, false));  // its box

    auto bar = named<DisplayObject>("bar");
    bar->setShape(rect(0, 0, 100, 10));
    // The turn takes (x, y) to (-y, x), so (-5, 50) comes from (50, 5) in the bar, while (50, 5)
    // comes from (5, -50), outside it.
    bar->setRotation(90);  // now runs down from the origin, to the left of x 0
    EXPECT_TRUE(bar->hitTestPoint({-5, 50}, true));
    EXPECT_FALSE(bar->hitTestPoint({50, 5}, true));
    Rect b = bar->stageBounds();
    EXPECT_NEAR(b.x, -10, 1e-9);
    EXPECT_NEAR(b.height, 100, 1e-9);
}

}  // namespace
