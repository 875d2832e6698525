/*
 * Checks how the dispatcher registers, orders and removes listeners, and what a dispatch does when
 * a listener changes the list or destroys the dispatcher. A listener is identified by event type,
 * owner address and handler name together. The tests write down which listeners ran and compare
 * the sequence.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/events.hpp"

namespace {

using rt::Event;
using rt::EventDispatcher;

struct Recorder {
    std::vector<std::string> seen;
    // The listener keeps a pointer to this Recorder, which therefore has to outlive any dispatch
    // that runs it.
    rt::Listener note(std::string what) {
        return [this, what](Event&) { seen.push_back(what); };
    }
};

TEST(Events, RunInRegistrationOrderAndIgnoreDuplicates) {
    EventDispatcher d;
    Recorder r;
    // Owners are mere addresses here; the values are never read.
    int a, b;
    d.addEventListener("go", &a, "h1", r.note("a.h1"));
    d.addEventListener("go", &b, "h1", r.note("b.h1"));
    d.addEventListener("go", &a, "h2", r.note("a.h2"));
    d.addEventListener("go", &a, "h1", r.note("a.h1 again"));  // same triple: nothing
    d.addEventListener("other", &a, "h1", r.note("other"));
    Event e("go");
    EXPECT_TRUE(d.dispatchEvent(e));
    EXPECT_EQ(r.seen, (std::vector<std::string>{"a.h1", "b.h1", "a.h2"}));
    // Three for "go" and one for "other"; the repeated triple added none and left the first
    // callback in place.
    EXPECT_EQ(d.listenerCount(), 4u);

    d.removeEventListener("go", &a, "h1");
    d.removeEventListener("go", &a, "nope");
    EXPECT_FALSE(d.hasListener("go", &a, "h1"));
    // Takes a's listeners of both types, "h2" and "other", and leaves b's.
    d.removeListenersOf(&a);
    EXPECT_EQ(d.listenerCount(), 1u);
    EXPECT_TRUE(d.hasEventListener("go"));
    EXPECT_FALSE(d.hasEventListener("other"));
}

TEST(Events, CancelTakesOnlyWhenCancelable) {
    EventDispatcher d;
    int o;
    d.addEventListener("x", &o, "h", [](Event& e) { e.preventDefault(); });
    // Not cancelable by default, so preventDefault() has no effect and the dispatch still returns
    // true.
    Event plain("x");
    EXPECT_TRUE(d.dispatchEvent(plain));
    Event cancelable("x", false, true);
    EXPECT_FALSE(d.dispatchEvent(cancelable));
    EXPECT_EQ(cancelable.target(), &d);
}

// What one listener does to the others while a dispatch runs.
TEST(Events, MutationDuringDispatch) {
    struct Case {
        const char* what;
        std::vector<std::string> first, second;  // listeners run by two dispatches in a row
    };
    // A removed listener that has not had its turn is skipped at once, while an added one waits
    // for the next dispatch. In "add-new" the second run adds N again, but that triple exists, so
    // N runs once. A listener that removes and adds itself goes behind B.
    const Case cases[] = {
        {"remove-later", {"A"}, {"A"}},
        {"add-new", {"A", "B"}, {"A", "B", "N"}},
        {"remove-self-readd", {"A", "B"}, {"B", "A"}},
        {"remove-all", {"A"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EventDispatcher d;
        std::vector<std::string> seen;
        int o;
        std::string what = c.what;
        std::function<void(Event&)> a = [&](Event&) {
            seen.push_back("A");
            if (what == "remove-later") d.removeEventListener("go", &o, "B");
            if (what == "add-new") d.addEventListener("go", &o, "N", [&](Event&) { seen.push_back("N"); });
            if (what == "remove-self-readd") {
                // The callback still uses its captures after this, so the dispatcher must keep a
                // running callback alive although it is no longer registered.
                d.removeEventListener("go", &o, "A");
                d.addEventListener("go", &o, "A", [&](Event&) { seen.push_back("A"); });
                what = "";
            }
            if (what == "remove-all") d.removeAllListeners();
        };
        d.addEventListener("go", &o, "A", a);
        d.addEventListener("go", &o, "B", [&](Event&) { seen.push_back("B"); });
        Event e("go");
        d.dispatchEvent(e);
        EXPECT_EQ(seen, c.first);
        seen.clear();
        d.dispatchEvent(e);
        EXPECT_EQ(seen, c.second);
    }
}

TEST(Events, ListenerMayDestroyTheDispatcher) {
    auto d = std::make_unique<EventDispatcher>();
    std::vector<std::string> seen;
    int o;
    d->addEventListener("go", &o, "kill", [&](Event&) {
        seen.push_back("kill");
        // Destroys the dispatcher inside its own dispatchEvent(), which may then neither touch its
        // members nor go on to "after".
        d.reset();
    });
    d->addEventListener("go", &o, "after", [&](Event&) { seen.push_back("after"); });
    Event e("go");
    d->dispatchEvent(e);  // `d` is gone when this returns
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(seen, std::vector<std::string>{"kill"});
}

}  // namespace
