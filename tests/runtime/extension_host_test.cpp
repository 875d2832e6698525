#include <gtest/gtest.h>

#include "runtime/runtime.hpp"
#include "tests/support/recording_context.hpp"

namespace rt {
namespace {

using testsupport::RecordingContext;
using testsupport::RecordingExtension;

constexpr const char* kId = "io.example.ext";

// The optional payload keeps "no payload" apart from an empty one, and the defaulted comparison
// lets whole vectors of deliveries be compared.
struct Delivered {
    std::string code;
    std::optional<std::string> payload;
    bool operator==(const Delivered&) const = default;
};

class ExtensionHostTest : public ::testing::Test {
protected:
    ExtensionHostTest() : ext(rt.extensions, kId) {}
    // Must not be called while the extension refuses: createContext() then gives null and the cast
    // result is used unchecked. A test that sets its own handler replaces the one set here.
    std::shared_ptr<RecordingContext> make() {
        ContextPtr c = rt.extensions.createContext(kId, "");
        auto rc = std::dynamic_pointer_cast<RecordingContext>(c);
        rc->setStatusHandler([this](const std::string& code, const std::optional<std::string>& payload) {
            delivered.push_back({code, payload});
        });
        return rc;
    }
    // Declared before ext, whose constructor takes rt.extensions; ext is also destroyed first.
    Runtime rt;
    RecordingExtension ext;
    std::vector<Delivered> delivered;
};

TEST_F(ExtensionHostTest, ContextsOnlyForPresentExtensions) {
    EXPECT_EQ(rt.extensions.createContext("io.example.missing", ""), nullptr);
    EXPECT_TRUE(rt.extensions.has(kId));
    // The extension stays registered but declines to make a context, which the caller sees as the
    // same null as for an unknown id.
    ext.setRefuse(true);
    EXPECT_EQ(rt.extensions.createContext(kId, ""), nullptr);
    ext.setRefuse(false);
    ContextPtr c = rt.extensions.createContext(kId, "kind");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->id(), kId);
    EXPECT_EQ(c->contextType(), "kind");
    EXPECT_EQ(ext.context(), c);
}

TEST_F(ExtensionHostTest, CallsAreRecordedAnsweredAndTraced) {
    ext.script().answer("ffiName", std::string("Ann")).answerOnce("ffiCount", 3).answerWith(
        "ffiEcho", [](const ExtArgs& a) { return a.empty() ? ExtValue{} : a[0]; });
    auto c = make();
    // Two steps bring the frame to 2, the number that the recorded call and the trace lines below
    // carry.
    rt.step();
    rt.step();
    EXPECT_EQ(c->call("ffiName"), ExtValue(std::string("Ann")));
    // One argument of each kind, to show its form in the trace: the quote is escaped and monostate
    // is written as none.
    EXPECT_EQ(c->call("ffiCount", {std::string("a\"b"), int32_t{7}, 1.5, true, std::monostate{}}), ExtValue(3));
    EXPECT_EQ(c->call("ffiCount"), ExtValue());  // the queued answer was used up
    EXPECT_EQ(c->call("ffiEcho", {false}), ExtValue(false));
    ASSERT_EQ(c->calls().size(), 4u);
    EXPECT_EQ(c->calls()[1].frame, 2u);
    EXPECT_EQ(c->count("ffiCount"), 2u);
    EXPECT_EQ(c->last("ffiCount")->args.size(), 0u);
    const auto& lines = rt.trace.lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "2 native io.example.ext ffiName() -> \"Ann\"");
    EXPECT_EQ(lines[1], "2 native io.example.ext ffiCount(\"a\\\"b\", 7, 1.5, true, none) -> 3");
    EXPECT_EQ(lines[3], "2 native io.example.ext ffiEcho(false) -> false");
}

TEST_F(ExtensionHostTest, StatusEventsWaitForTheQueueAndComeOneAtATime) {
    auto c = make();
    std::vector<size_t> seenAtDelivery;
    // Noting the size after each delivery shows that the handler runs once per status: 1, 2, 3.
    c->setStatusHandler([&](const std::string& code, const std::optional<std::string>& payload) {
        delivered.push_back({code, payload});
        seenAtDelivery.push_back(delivered.size());
        if (code == "A") c->raise("C", "{\"token\":\"t\"}");  // raised during a delivery: queued behind
    });
    EXPECT_TRUE(c->raise("A", std::nullopt));
    EXPECT_TRUE(c->raise("B", "{}"));
    EXPECT_TRUE(delivered.empty());
    // Returns 2, not 3: C, raised while A was delivered, is left for the next round.
    EXPECT_EQ(rt.stage.deliverPending(), 2u);
    EXPECT_EQ(delivered, (std::vector<Delivered>{{"A", std::nullopt}, {"B", "{}"}}));
    rt.step();
    ASSERT_EQ(delivered.size(), 3u);
    EXPECT_EQ(delivered[2].payload, "{\"token\":\"t\"}");
    EXPECT_EQ(seenAtDelivery, (std::vector<size_t>{1, 2, 3}));
    // C arrives during the step yet still carries frame 0. The handler got its token whole, while
    // the trace masks it.
    EXPECT_EQ(rt.trace.lines(), (std::vector<std::string>{"0 status io.example.ext A none",
                                                          "0 status io.example.ext B {}",
                                                          "0 status io.example.ext C {\"token\":\"***\"}"}));
}

TEST_F(ExtensionHostTest, DisposedReleasedOrUnheardContextsGetNothing) {
    auto disposed = make();
    auto unheard = make();
    // This factory keeps no pointer to what it makes, so resetting `released` below drops the last
    // reference outside the host.
    rt.extensions.registerExtension("io.example.plain", [](const std::string& type) {
        return std::make_shared<RecordingContext>("io.example.plain", type);
    });
    ContextPtr released = rt.extensions.createContext("io.example.plain", "");
    released->setStatusHandler([&](const std::string& code, const std::optional<std::string>&) {
        delivered.push_back({code, std::nullopt});
    });
    // The three raises are accepted because the contexts are still alive and heard; what happens
    // to them before the step decides that nothing arrives.
    EXPECT_TRUE(disposed->raise("X"));
    EXPECT_TRUE(released->raiseStatus("X", std::nullopt));
    EXPECT_TRUE(unheard->raise("X"));
    disposed->dispose();
    // A second dispose() does nothing, so the count stays at 1.
    disposed->dispose();
    EXPECT_EQ(disposed->disposeCount(), 1);
    EXPECT_FALSE(disposed->raise("Y"));
    EXPECT_EQ(disposed->call("ffiAny"), ExtValue());
    EXPECT_TRUE(disposed->calls().empty());
    EXPECT_EQ(rt.log.lines().size(), 1u);
    unheard->setStatusHandler(nullptr);
    released.reset();
    rt.step();
    EXPECT_TRUE(delivered.empty());
    // A status that was dropped leaves no trace line either.
    EXPECT_EQ(rt.trace.find(rt::Pattern(" status ")), -1);
}

TEST_F(ExtensionHostTest, HandlerMayDisposeItsContextWhileItRuns) {
    auto c = make();
    int runs = 0;
    c->setStatusHandler([&](const std::string&, const std::optional<std::string>&) {
        ++runs;
        c->dispose();
        // Clears the handler that is running right now, so whoever calls it must not depend on the
        // stored one staying in place.
        c->setStatusHandler(nullptr);
    });
    c->raise("A");
    c->raise("B");
    rt.step();
    // B was already queued when A's handler disposed the context, and is dropped.
    EXPECT_EQ(runs, 1);
}

TEST(ExtensionHostAlone, ContextsEndWithTheRuntimeThatMadeThem) {
    std::shared_ptr<RecordingContext> kept;
    {
        Runtime first;
        RecordingExtension ext(first.extensions, kId);
        kept = std::dynamic_pointer_cast<RecordingContext>(first.extensions.createContext(kId, ""));
        ASSERT_NE(kept, nullptr);
        // Fails the test if the queued status is delivered while the runtime shuts down.
        kept->setStatusHandler([](const std::string&, const std::optional<std::string>&) { FAIL(); });
        EXPECT_TRUE(kept->raise("QUEUED"));
    }
    EXPECT_TRUE(kept->disposed());
    EXPECT_EQ(kept->disposeCount(), 1);
    // A new runtime must not adopt the old context: its call gives an empty value and leaves
    // nothing in this trace.
    Runtime second;
    EXPECT_EQ(kept->call("ffiAny"), ExtValue());
    EXPECT_TRUE(kept->calls().empty());
    EXPECT_FALSE(kept->raise("LATER"));
    second.step();
    EXPECT_EQ(second.trace.find(rt::Pattern("ffiAny")), -1);
}

TEST(ExtensionHostAlone, ContextWithoutHostQueuesNothing) {
    auto c = std::make_shared<testsupport::RecordingContext>("io.example.ext", "");
    EXPECT_FALSE(c->raise("A"));
    EXPECT_EQ(c->call("ffiX", {int32_t{1}}), ExtValue());
    // Unlike a disposed context, one without a host still records its calls.
    EXPECT_EQ(c->calls().size(), 1u);
}

}  // namespace
}  // namespace rt
