// The analytics events: event names, parameter keys byte for byte, if-set keys, log lines.
#include "tests/sdk/facade_fixture.hpp"

#include <functional>

namespace kittest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using sdk::Brindlex;

// One call of a tracking method with the two log lines and the native call it must lead to. The
// expected texts are written out by hand rather than built from the arguments, so a changed key or
// a changed order shows up.
struct TrackCase {
    const char* label;
    // Takes the facade as an argument because the table outlives any single test, while each test
    // passes in its own kit().
    std::function<void(Brindlex&)> run;
    // Not always the method's name: TrackLevelCreateEvent logs TrackLevelCreatedEvent, and
    // TrackLevelRateEvent logs TrackLevelRatedEvent.
    const char* log;      // the operation's own line
    const char* event;
    // Compared as text, not as parsed JSON, so key order, number format and spaces inside a key
    // all count: "distance " and "iteration " end in a space here.
    const char* params;   // the JSON text sent
};

// Shared by the test that checks what is sent and the one that checks that nothing is. The table
// is built on the first call and handed out by reference.
const std::vector<TrackCase>& cases() {
    using B = Brindlex&;
    // Optional parameters that are not set leave their key out, while an empty text counts as set
    // and is written. Zero depends on the event: a levelComplete score of 0 is left out, but 0 is
    // written for "distance " and timeElap. Some keys are written even without a value: levelUp
    // sends level and objectId as null, and the wallet event does the same with location. An event
    // without parameters sends the text null, as endlessModeStart does even though it is given an
    // argument.
    static const std::vector<TrackCase> table{
        {"milestone", [](B b) { b.TrackMilestoneAchievedEvent("m1"); }, "TrackMilestoneAchievedEvent",
         "milestoneAchieved", R"({"name":"m1"})"},
        {"level start, game form", [](B b) { b.TrackLevelStartEvent("12"); }, "TrackLevelStartEvent", "levelStart",
         R"({"level":"12"})"},
        {"level start, all set", [](B b) { b.TrackLevelStartEvent("3", "hard", true, "c9"); }, "TrackLevelStartEvent",
         "levelStart", R"({"level":"3","difficulty":"hard","customCreated":true,"creatorId":"c9"})"},
        {"level start, empty text counts as set", [](B b) { b.TrackLevelStartEvent("3", ""); },
         "TrackLevelStartEvent", "levelStart", R"({"level":"3","difficulty":""})"},
        {"level complete, game form", [](B b) { b.TrackLevelCompleteEvent("41"); }, "TrackLevelCompleteEvent",
         "levelComplete", R"({"level":"41"})"},
        {"level complete, score 0 and 3 stars", [](B b) { b.TrackLevelCompleteEvent("2", std::nullopt, 0, 3); },
         "TrackLevelCompleteEvent", "levelComplete", R"({"level":"2","stars":3})"},
        {"level complete, all set",
         [](B b) { b.TrackLevelCompleteEvent("2", "easy", 1.5, 3, "fast", 4, 5, true, "c"); },
         "TrackLevelCompleteEvent", "levelComplete",
         R"({"level":"2","difficulty":"easy","score":1.5,"stars":3,"speed":"fast","moves":4,"turns":5,"customCreated":true,"creatorId":"c"})"},
        {"level failed, game form", [](B b) { b.TrackLevelFailedEvent("7"); }, "TrackLevelFailedEvent", "levelFailed",
         R"({"level":"7"})"},
        // Parameters run speed, moves, stars; keys keep the levelComplete order.
        {"level failed, all set",
         [](B b) { b.TrackLevelFailedEvent("7", "hard", 10, "slow", 4, 2, 6, "trap", true, "c"); },
         "TrackLevelFailedEvent", "levelFailed",
         R"({"level":"7","difficulty ":"hard","score":10,"stars":2,"speed":"slow","moves":4,"turns":6,"reason":"trap","customCreated":true,"creatorId":"c"})"},
        {"level up", [](B b) { b.TrackLevelUpEvent("5", "hero"); }, "TrackLevelUpEvent", "levelUp",
         R"({"level":"5","objectId":"hero"})"},
        {"level up, null texts always written", [](B b) { b.TrackLevelUpEvent(std::nullopt, std::nullopt, "s"); },
         "TrackLevelUpEvent", "levelUp", R"({"level":null,"objectId":null,"skillId":"s"})"},
        {"equip", [](B b) { b.TrackEquipEvent("hat", "cat", "dog"); }, "TrackEquipEvent", "equip",
         R"({"equippedItem":"hat","equippedTo":"cat","unequippedFrom":"dog"})"},
        {"upgrade", [](B b) { b.TrackUpgradeEvent("u", "2", "r", 3); }, "TrackUpgradeEvent", "upgrade",
         R"({"upgradeId":"u","level":"2","reason":"r","iteration ":3})"},
        {"upgrade, unset", [](B b) { b.TrackUpgradeEvent("u", "2"); }, "TrackUpgradeEvent", "upgrade",
         R"({"upgradeId":"u","level":"2"})"},
        {"level create", [](B b) { b.TrackLevelCreateEvent("L", "C"); }, "TrackLevelCreatedEvent", "levelCreate",
         R"({"levelId":"L","creatorId":"C"})"},
        {"level downloaded", [](B b) { b.TrackLevelDownloadedEvent("L", "C", 4.5); }, "TrackLevelDownloadedEvent",
         "levelDownload", R"({"levelId":"L","creatorId":"C","rating":4.5})"},
        {"level rate", [](B b) { b.TrackLevelRateEvent("L", "C"); }, "TrackLevelRatedEvent", "levelRate",
         R"({"levelId":"L","creatorId":"C"})"},
        {"endless start", [](B b) { b.TrackEndlessModeStartEvent("anything"); }, "TrackEndlessModeStartEvent",
         "endlessModeStart", "null"},
        {"endless end", [](B b) { b.TrackEndlessModeEndEvent(0); }, "TrackEndlessModeEndEvent", "endlessModeEnd",
         R"({"distance ":0})"},
        {"player dies", [](B b) { b.TrackPlayerDiesEvent("9"); }, "TrackPlayerDiesEvent", "playerDies",
         R"({"level ":"9"})"},
        {"tutorial complete", [](B b) { b.TrackTutorialCompleteEvent(); }, "TrackTutorialCompleteEvent",
         "tutorialComplete", "null"},
        {"tutorial skipped", [](B b) { b.TrackTutorialSkippedEvent(); }, "TrackTutorialSkippedEvent",
         "tutorialSkipped", "null"},
        {"register", [](B b) { b.TrackRegisterEvent("mail"); }, "TrackRegisterEvent", "register",
         R"({"platform":"mail"})"},
        {"share", [](B b) { b.TrackShareEvent("x"); }, "TrackShareEvent", "share", R"({"platform":"x"})"},
        {"invite", [](B b) { b.TrackInviteEvent("y"); }, "TrackInviteEvent", "invite", R"({"platform":"y"})"},
        {"level appeared", [](B b) { b.TrackLevelAppeared("1", "d"); }, "TrackLevelAppeared", "levelAppeared",
         R"({"level":"1","difficulty":"d"})"},
        {"level discarded", [](B b) { b.TrackLevelDiscarded("1"); }, "TrackLevelDiscarded", "levelDiscarded",
         R"({"level":"1"})"},
        {"error shown", [](B b) { b.TrackErrorShown("oops"); }, "TrackErrorShown", "errorShown",
         R"({"reason":"oops"})"},
        {"time elapsed", [](B b) { b.TrackTimeElapLoad(0, "menu", "boot"); }, "TrackTimeElapLoad", "timeElapLoad",
         R"({"timeElap":0,"pointInGame":"menu","startPoint":"boot"})"},
        {"timeout", [](B b) { b.TrackTimeoutDetected(-5, "menu"); }, "TrackTimeoutDetected", "timeoutDetected",
         R"({"timeElap":-5,"pointInGame":"menu"})"},
        {"object state", [](B b) { b.TrackObjectStateChanged("door", "open", std::nullopt, "[]"); },
         "TrackObjectStateChanged", "objectStateChanged",
         R"({"changedObject":"door","status":"open","changedProperties":"[]"})"},
        {"wallet, no lists", [](B b) { b.TrackWalletInventoryEvent("Gift", std::nullopt); },
         "TrackWalletInventoryEvent", "updatePlayerData", R"({"reason":"Gift","location":null,"trackingOnly":true})"},
        {"wallet, empty currency list",
         [](B b) { b.TrackWalletInventoryEvent("Gift", "shop", std::vector<sdk::data::TrackingCurrency>{}); },
         "TrackWalletInventoryEvent", "updatePlayerData",
         R"({"wallet":"{\"currencies\":[],\"offset\":0}","reason":"Gift","location":"shop","trackingOnly":true})"},
        {"wallet and inventory",
         [](B b) {
             // The fields are name, currentBalance, delta and type, so this is a balance of 10
             // after a change of -2. The list is sent as a JSON text inside the JSON, which is why
             // its quotes are escaped in the expected line.
             sdk::data::TrackingCurrency coins{"coins", 10, -2, 1};
             // The unset fifth field is still written, as "uniqueItemId":null; inside an item an
             // unset value does not drop its key.
             sdk::data::TrackingItem sword{"sword", 1, 1, 2, std::nullopt, "t"};
             // The last two arguments become reasonDetails and transactionId, which follow
             // trackingOnly in the text and are absent from the rows that do not pass them. An
             // empty currency list still produces a wallet key, while passing no list leaves the
             // key out.
             b.TrackWalletInventoryEvent("Trade", "shop", std::vector{coins}, std::vector{sword}, "d", "tx");
         },
         "TrackWalletInventoryEvent", "updatePlayerData",
         R"({"wallet":"{\"currencies\":[{\"name\":\"coins\",\"currentBalance\":10,\"delta\":-2,\"type\":1}],\"offset\":0}","inventory":"{\"items\":[{\"name\":\"sword\",\"amount\":1,\"delta\":1,\"type\":2,\"uniqueItemId\":null,\"uniqueItemIdType\":\"t\"}],\"offset\":0}","reason":"Trade","location":"shop","trackingOnly":true,"reasonDetails":"d","transactionId":"tx"})"},
    };
    return table;
}

using TrackingTest = KitTest;

TEST_F(TrackingTest, EventsCarryTheirKeysByteForByte) {
    for (const TrackCase& c : cases()) {
        SCOPED_TRACE(c.label);
        // The rows share one fake and one log, and each row expects exactly one native call and
        // two log lines, so both must be emptied before the next method runs.
        fake->clearCalls();
        runtime.log.clear();
        c.run(kit());
        // The order matters: the operation's own line comes first, then the line announcing the
        // event. ElementsAre also rejects any further debug line.
        EXPECT_THAT(debugLines(), ElementsAre(tagged(c.log), tagged(std::string("Sending Custom Event: ") + c.event +
                                                                     ", " + c.params)));
        auto sent = fake->callsOf("ffiTrackEvent");
        // Guards sent[0] below. A failure here ends the whole test, so the remaining rows do not
        // run.
        ASSERT_EQ(sent.size(), 1u);
        // Both arguments travel as texts: the parameters reach the native side already serialised,
        // in the same form as in the log line.
        EXPECT_THAT(sent[0].args, ElementsAre(rt::ExtValue(std::string(c.event)), rt::ExtValue(std::string(c.params))));
        // Counts native calls of every name, so a tracking method that also made some other call
        // would fail here.
        EXPECT_EQ(nativeCalls().size(), 1u);
    }
}

TEST_F(TrackingTest, SendCustomEventWritesItsParametersWhole) {
    rt::json::Value params = rt::json::Value::object();
    // Set before "big" and expected before it, so keys keep the order in which they were set;
    // sorted keys would put "big" first.
    params.set("n", rt::json::Value(3.0));
    // A whole number is written without a fraction, so 3.0 gives 3, and 1e21 is written with an
    // exponent and a plus sign, as ECMAScript does from that size on.
    params.set("big", rt::json::Value(1e21));
    kit().SendCustomEvent("custom", params);
    // Called directly, SendCustomEvent logs just the sending line; the extra line in the table's
    // rows comes from the tracking methods themselves.
    EXPECT_THAT(debugLines(), ElementsAre(tagged(R"(Sending Custom Event: custom, {"n":3,"big":1e+21})")));
}

TEST_F(TrackingTest, NothingOnAnUnsupportedPlatform) {
    platform("none");
    // Nothing is cleared between rows, so a call or a line left by any one of them would fail the
    // checks at the end.
    for (const TrackCase& c : cases()) c.run(kit());
    kit().SendCustomEvent("x");
    EXPECT_THAT(fake->calls(), IsEmpty());
    // The operations' own lines must be missing too, so it is not enough for an operation to log
    // first and then skip the native call.
    EXPECT_THAT(debugLines(), IsEmpty());
}

}  // namespace
}  // namespace kittest
