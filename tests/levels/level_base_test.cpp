// The level base: the hint protocol, the key and cat pickups, the counter forms and the
// report-once rule, on a small probe level.
#include <gtest/gtest.h>

#include "game/AllEvents.hpp"
#include "game/ClassState.hpp"
#include "game/PhisicConstants.hpp"
#include "game/levels/AllLevels.hpp"
#include "tests/support/level_harness.hpp"

namespace {

using game::PhisicConstants;

// Each hotspot (z_step, z_key, z_cat) stands clear of the others, so a press at the centre of one
// can't land on another. Both pickups come in two parts at the same place: the look, with
// "pointer" false, and the hotspot listed after it. The tests press the second and read the frame
// of the first. The child names are the paths that press() and clip() look up, so a renamed child
// breaks the tests that use it.
constexpr const char* kProbeScene = R"({"symbols": {"probe_scene": {"frames": 1, "children": [
  {"name": "bg", "shape": {"rect": [0, 0, 1024, 720]}},
  {"name": "z_step", "x": 100, "y": 100, "shape": {"rect": [0, 0, 100, 100]}},
  {"name": "gnarlkey", "symbol": "gnarlkey", "x": 300, "y": 100, "pointer": false},
  {"name": "z_key", "x": 300, "y": 100, "shape": {"rect": [0, 0, 60, 60]}},
  {"name": "gnarlcat", "symbol": "gnarlcat", "x": 500, "y": 100, "pointer": false},
  {"name": "z_cat", "x": 500, "y": 100, "shape": {"rect": [0, 0, 60, 60]}},
  {"name": "hint", "symbol": "hint_st2", "pointer": false}]}}})";

constexpr int32_t kKeySlot = 3;
constexpr int32_t kCatSlot = 4;

// A level with one step hotspot, both pickups and a three-frame hint (stages 0 and 1).
class Probe : public game::AllLevels {
public:
    // The scene is made first, because wire() and the pickup starts refer to its children by name.
    // The pickups are started after the counter form is set, with slots that the tests later look
    // up in KEYS_ARRAY and CATS_ARRAY.
    Probe(rt::Container& layer, Counting form) : AllLevels("Probe") {
        makeScene(layer, "probe_scene");
        wire("z_step", "clickStep", [this] { ++SOST; });
        startRender(form);
        KEYS_START(kKeySlot);
        CAT_START(kCatSlot);
    }
    using AllLevels::decidingPress;
    using AllLevels::HINTS_FUNCITON;
    using AllLevels::HINTS_OVER;
    using AllLevels::reportLoss;
    using AllLevels::reportWin;
    using AllLevels::rendering;
    void setHint(int32_t h) { HINT = h; }
    void setCounter(int32_t v) { otchet = v; }
    // With the default 0 the reset merely writes 0 over 0, so the counter runs on without a stop.
    int32_t stopAt = 0;  // the timeline sets otchet back to 0 at this value

private:
    // The counter has already moved on when this runs: from 104 one step counts to 105 and is set
    // back in that same step, so 105 is never seen from outside.
    void timeline() override {
        if (otchet == stopAt) otchet = 0;
    }
};

class ProbeTest : public testing::Test {
protected:
    // The hint flag, the sums and the slot arrays are static and outlive a test, so they are reset
    // before anything is built. The probe scene has to be in the catalogue before build() asks for
    // it by name.
    ProbeTest() {
        game::resetAllClassState();
        runtime->catalogue.loadText(kProbeScene, "probe.json");
        runtime->catalogue.finish();
        runtime->stage.root().addChild(layer);
    }
    // A test that never called build() has no probe, hence the check. A test that destroyed the
    // probe itself gets a second destroy() here, so that call has to stay harmless when repeated.
    ~ProbeTest() override {
        if (probe) probe->destroy();
        probe.reset();
        game::resetAllClassState();
    }

    void build(game::AllLevels::Counting form = game::AllLevels::Counting::EveryFrame) {
        // State that a level reads while it is built, such as a slot taken earlier, must be set
        // before this call. The listeners come after the constructor, so an event dispatched
        // during construction would not reach `heard`.
        probe = std::make_unique<Probe>(*layer, form);
        for (const char* type : {"Win", "Loose", "TakeKey", "TakeCat"})
            probe->addEventListener(type, this, "heard", [this](rt::Event& e) { heard.push_back(e.type()); });
    }
    // Sends a pointer down without a release and without stepping the runtime, so what a test
    // reads next is the direct effect of the press. For z_step the point is 100 + 100 / 2, that is
    // 150,150.
    void press(const char* path) {
        const rt::Rect b = probe->scene()->child(path)->stageBounds();
        runtime->stage.pointerDown({b.x + b.width / 2, b.y + b.height / 2});
    }
    void run(int n) {
        for (int i = 0; i < n; ++i) runtime->step();
    }
    rt::Clip& clip(const char* path) { return *probe->scene()->clip(path); }
    size_t played(const std::string& sound) const {
        size_t n = 0;
        for (const rt::SoundRecord& r : runtime->sound.records())
            n += r.kind == rt::SoundRecord::Kind::Play && r.sound == sound;
        return n;
    }

    std::unique_ptr<rt::Runtime> runtime = std::make_unique<rt::Runtime>(leveltest::gameAssets());
    std::shared_ptr<rt::Container> layer = std::make_shared<rt::Container>();
    std::unique_ptr<Probe> probe;
    std::vector<std::string> heard;
};

// Hint protocol -------------------------------------------------------------------------------

struct HintCase {
    const char* name;
    bool booBefore;
    int32_t hintBefore;   // current stage
    // Frame 1 is the clip without a hint, and stage h shows frame h + 2: stage 0 gives frame 2,
    // stage 1 gives frame 3. A stage with no such frame, like 2, 10 or -1, gives frame 1.
    int32_t frameBefore;  // frame the hint clip shows
    bool startHint;       // START_HINT, else HINTS_FUNCITON(show, next, mode)
    // `next` becomes HINT in every mode but 0 and 1. Rows with startHint set leave these three at
    // 0, and the test doesn't read them.
    int32_t show, next, mode;
    int32_t frameAfter, hintAfter;
    bool booAfter;
};

// The flag, not the frame, decides whether the clip is touched. With it set, (10, 1, 2) takes the
// clip from frame 2 to 1; with it clear, the same call leaves frame 2 standing. The rows that pair
// a clear flag with frame 2 exist to tell "left alone" from "hidden".
const HintCase kHintCases[] = {
    {"StartHintOnAFreshLevelShowsStage0", true, 0, 1, true, 0, 0, 0, 2, 0, true},
    {"StartHintShowsTheCurrentStage", true, 1, 1, true, 0, 0, 0, 3, 1, true},
    {"StartHintWithoutAStageShowsNothing", true, 10, 3, true, 0, 0, 0, 1, 10, true},
    {"StepDoneHidesAShownHintAndFrees", true, 0, 2, false, 10, 1, 2, 1, 1, false},
    {"StepDoneWithoutAHintLeavesTheClip", false, 0, 2, false, 10, 1, 2, 2, 1, false},
    {"DecidingPressHidesAShownHintAndLocks", true, 1, 3, false, 10, 10, 3, 1, 10, true},
    {"DecidingPressWithoutAHintOnlyLocks", false, 0, 2, false, 10, 10, 3, 2, 10, true},
    {"ShowAndLock", true, 0, 1, false, 1, 1, 3, 3, 1, true},
    {"MinusOneIsNoStage", true, 0, 2, false, -1, 0, 2, 1, 0, false},
    {"AStageWithoutAFrameShowsNothing", true, 0, 2, false, 2, 2, 1, 1, 2, true},
    {"Mode0ChangesNothing", true, 0, 2, false, 0, 0, 0, 2, 0, true},
    {"Mode1ChangesNothing", false, 1, 1, false, 1, 1, 1, 1, 1, false},
};

class HintProtocol : public ProbeTest, public testing::WithParamInterface<HintCase> {};

TEST_P(HintProtocol, FollowsTheFourSteps) {
    const HintCase& c = GetParam();
    build();
    clip("hint").showFrame(c.frameBefore);
    probe->setHint(c.hintBefore);
    // Written after build(), so that nothing done while the level starts can replace the values of
    // the row.
    PhisicConstants::HINTS_BOO = c.booBefore;
    if (c.startHint) {
        probe->START_HINT();
    } else {
        probe->HINTS_FUNCITON(c.show, c.next, c.mode);
    }
    EXPECT_EQ(clip("hint").currentFrame(), c.frameAfter);
    EXPECT_EQ(probe->counters().HINT, c.hintAfter);
    EXPECT_EQ(PhisicConstants::HINTS_BOO, c.booAfter);
}

// The row names become test names, so they must be unique and hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, HintProtocol, testing::ValuesIn(kHintCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProbeTest, HintsOverFreesOnlyWithMode2AndLocksOnlyWithMode3) {
    build();
    // Both flag values are tried with each mode, since a mode that forced the flag to one value
    // would pass unnoticed if it already had that value.
    for (int32_t mode : {-1, 0, 1, 4, 10}) {
        for (bool boo : {false, true}) {
            PhisicConstants::HINTS_BOO = boo;
            probe->HINTS_OVER(mode);
            EXPECT_EQ(PhisicConstants::HINTS_BOO, boo) << "mode " << mode;
        }
    }
    PhisicConstants::HINTS_BOO = true;
    probe->HINTS_OVER(2);
    EXPECT_FALSE(PhisicConstants::HINTS_BOO);
    probe->HINTS_OVER(3);
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
}

// Pickups -------------------------------------------------------------------------------------

struct PickupCase {
    const char* name;
    bool cat;
    bool takenEarlier;
    bool afterDecidingPress;
    int presses;
    int32_t added;       // to KEYS_SUMMA or CATS_SUMMA
    size_t reports;      // "TakeKey" or "TakeCat"
    int32_t frameAfter;  // of gnarlkey or gnarlcat, 100 frames after the presses
};

const PickupCase kPickups[] = {
    {"KeyLeftAlone", false, false, false, 0, 0, 0, 1},
    {"KeyTaken", false, false, false, 1, 1, 1, 75},
    {"KeyCountsOnce", false, false, false, 3, 1, 1, 75},
    {"KeyTakenEarlier", false, true, false, 2, 0, 0, 75},
    {"KeyTakenWhileTheOutcomePlays", false, false, true, 1, 1, 1, 75},
    {"CatLeftAlone", true, false, false, 0, 0, 0, 1},
    {"CatTaken", true, false, false, 1, 1, 1, 75},
    {"CatCountsOnce", true, false, false, 3, 1, 1, 75},
    {"CatTakenEarlier", true, true, false, 2, 0, 0, 75},
    {"CatTakenWhileTheOutcomePlays", true, false, true, 1, 1, 1, 75},
};

class Pickup : public ProbeTest, public testing::WithParamInterface<PickupCase> {};

TEST_P(Pickup, TakesItsOnePress) {
    const PickupCase& c = GetParam();
    const int32_t slot = c.cat ? kCatSlot : kKeySlot;
    const char* hotspot = c.cat ? "z_cat" : "z_key";
    const char* look = c.cat ? "gnarlcat" : "gnarlkey";
    const char* sound = c.cat ? "s_gnarlcat" : "s_gnarlkey";
    int32_t& summa = c.cat ? PhisicConstants::CATS_SUMMA : PhisicConstants::KEYS_SUMMA;
    auto& slots = c.cat ? PhisicConstants::CATS_ARRAY : PhisicConstants::KEYS_ARRAY;
    // The earlier take comes before `before` is read, which keeps it out of the difference, and
    // before build(), which is where the level picks the look for a taken slot.
    if (c.takenEarlier) (c.cat ? PhisicConstants::TAKE_CAT : PhisicConstants::TAKE_KEY)(slot);
    const int32_t before = summa;

    build();
    if (c.takenEarlier) {
        EXPECT_EQ(clip(look).currentFrame(), 75) << "the look of a slot taken earlier";
    }
    EXPECT_FALSE(probe->scene()->child(hotspot)->handCursor());
    if (c.afterDecidingPress) probe->decidingPress();
    // No step runs between the presses, so the second and third arrive while the look is still on
    // frame 2. They must add nothing.
    for (int i = 0; i < c.presses; ++i) {
        press(hotspot);
        if (i == 0 && !c.takenEarlier) {
            EXPECT_EQ(clip(look).currentFrame(), 2);
            EXPECT_TRUE(clip(look).isPlaying());
        }
    }
    // Long enough for the look to play from frame 2 to its rest on frame 75.
    run(100);

    EXPECT_EQ(summa - before, c.added);
    EXPECT_EQ(slots[slot], c.takenEarlier || c.added ? 1 : 0);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), c.cat ? "TakeCat" : "TakeKey"), static_cast<long>(c.reports));
    EXPECT_EQ(played(sound), c.reports);
    EXPECT_EQ(clip(look).currentFrame(), c.frameAfter);
    EXPECT_FALSE(clip(look).isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Table, Pickup, testing::ValuesIn(kPickups),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProbeTest, DestroyStopsTheFreePickupsAndDispatchesNothing) {
    build();
    // These pointers keep the three hotspots alive after destroy() has dropped the scene; without
    // them the listener counts below could not be read.
    rt::DisplayPtr key = probe->scene()->child("z_key")->shared_from_this();
    rt::DisplayPtr cat = probe->scene()->child("z_cat")->shared_from_this();
    rt::DisplayPtr step = probe->scene()->child("z_step")->shared_from_this();
    probe->destroy();
    EXPECT_EQ(probe->scene(), nullptr);
    EXPECT_EQ(layer->numChildren(), 0u);
    EXPECT_EQ(key->listenerCount(), 0u);
    EXPECT_EQ(cat->listenerCount(), 0u);
    EXPECT_EQ(step->listenerCount(), 0u);
    EXPECT_FALSE(step->handCursor());
    EXPECT_FALSE(probe->rendering());
    probe->reportWin();
    run(5);
    EXPECT_TRUE(heard.empty());
}

// Counter forms and the report -----------------------------------------------------------------

TEST_F(ProbeTest, CounterFormBCountsOnlyAboveZero) {
    build(game::AllLevels::Counting::WhileNonZero);
    probe->stopAt = 105;
    run(10);
    EXPECT_EQ(probe->counters().otchet, 0);
    // A value above zero is what starts this form: 100 becomes 103 after three steps, and two more
    // reach stopAt, which puts it back to 0, where it stays.
    probe->setCounter(100);
    run(3);
    EXPECT_EQ(probe->counters().otchet, 103);
    run(2);  // 105: back to idle
    EXPECT_EQ(probe->counters().otchet, 0);
    run(10);
    EXPECT_EQ(probe->counters().otchet, 0);
}

TEST_F(ProbeTest, CounterFormACountsEveryFrame) {
    build(game::AllLevels::Counting::EveryFrame);
    run(10);
    EXPECT_EQ(probe->counters().otchet, 10);
}

TEST_F(ProbeTest, ReportsOnceAndRemovesTheHandlerFirst) {
    build();
    // Starts as true, so the check at the end also fails if the listener is never called.
    bool renderingWhenHeard = true;
    probe->addEventListener("Win", this, "check", [&](rt::Event&) { renderingWhenHeard = probe->rendering(); });
    probe->reportWin();
    probe->reportWin();
    probe->reportLoss();
    EXPECT_EQ(heard, std::vector<std::string>{"Win"});
    EXPECT_FALSE(renderingWhenHeard);
}

TEST_F(ProbeTest, DecidingPressDisarmsTheHotspotsButNotThePickups) {
    build();
    // Cleared first, so that the true found below must come from decidingPress().
    PhisicConstants::HINTS_BOO = false;
    probe->decidingPress();
    EXPECT_TRUE(probe->decided());
    EXPECT_TRUE(PhisicConstants::HINTS_BOO);
    EXPECT_FALSE(probe->scene()->child("z_step")->handCursor());
    press("z_step");
    EXPECT_EQ(probe->counters().SOST, 0);
    press("z_key");
    EXPECT_EQ(PhisicConstants::KEYS_SUMMA, 1);
}

}  // namespace
