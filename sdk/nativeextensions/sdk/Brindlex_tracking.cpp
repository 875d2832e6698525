// Analytics events. Each standard event is a row: its log text, its event name and its keys in
// the order they are set; a key marked if-set is left out while its value is unset (a null
// text, a zero number, a false flag). Keys are byte for byte, trailing blanks included.
#include <stdexcept>

#include "sdk/nativeextensions/sdk/Brindlex.hpp"
#include "sdk/nativeextensions/sdk/constants/DefaultTrackingEvents.hpp"

namespace sdk {

// One column of an event: the key text and whether the column may be left out. The value is not
// kept here; it comes with the call and is matched to the key by position.
struct TrackingKey {
    const char* key;
    bool ifSet;
};

// Describes an event completely apart from its values, so that Brindlex::track can send it with no
// code of its own for that event. A new key needs an entry in keys here and a value at the same
// index in the matching Track method, because the two lists must stay equally long.
struct TrackingSpec {
    const char* op;
    const char* log;  // nullptr: the operation's name
    const char* event;
    bool params;      // false: the parameter text is "null"
    std::vector<TrackingKey> keys;
};

namespace {

using E = constants::DefaultTrackingEvents;
// Readable names for the ifSet field of a row. An always key is sent even when its value is a null
// text, zero or false, so the receiver sees the key whatever the game passed.
constexpr bool kAlways = false;
constexpr bool kIfSet = true;

// Each row whose params flag is true has at least one always key, so the parameter object it
// produces is never empty.
const TrackingSpec kMilestoneAchieved{"TrackMilestoneAchievedEvent", nullptr, E::MILESTONE_ACHIEVED, true,
                                      {{"name", kAlways}}};
// Example: level "L1", no difficulty, customCreated false and creatorId "u7" send just the keys
// level and creatorId.
const TrackingSpec kLevelStart{"TrackLevelStartEvent", nullptr, E::LEVEL_START, true,
                               {{"level", kAlways}, {"difficulty", kIfSet}, {"customCreated", kIfSet},
                                {"creatorId", kIfSet}}};
// A score, stars, moves or turns of 0 is left out like a value that was never given, so the
// receiver can't tell the two apart. With score 0 and stars 3, stars is sent and score is not.
const TrackingSpec kLevelComplete{"TrackLevelCompleteEvent", nullptr, E::LEVEL_COMPLETE, true,
                                  {{"level", kAlways}, {"difficulty", kIfSet}, {"score", kIfSet},
                                   {"stars", kIfSet}, {"speed", kIfSet}, {"moves", kIfSet}, {"turns", kIfSet},
                                   {"customCreated", kIfSet}, {"creatorId", kIfSet}}};
// Here reason sits between turns and customCreated, and the value list in TrackLevelFailedEvent
// has to mirror that place.
const TrackingSpec kLevelFailed{"TrackLevelFailedEvent", nullptr, E::LEVEL_FAILED, true,
                                {{"level", kAlways}, {"difficulty ", kIfSet}, {"score", kIfSet},
                                 {"stars", kIfSet}, {"speed", kIfSet}, {"moves", kIfSet}, {"turns", kIfSet},
                                 {"reason", kIfSet}, {"customCreated", kIfSet}, {"creatorId", kIfSet}}};
const TrackingSpec kLevelUp{"TrackLevelUpEvent", nullptr, E::LEVEL_UP, true,
                            {{"level", kAlways}, {"objectId", kAlways}, {"skillId", kIfSet}}};
const TrackingSpec kEquip{"TrackEquipEvent", nullptr, E::EQUIP, true,
                          {{"equippedItem", kAlways}, {"equippedTo", kAlways}, {"unequippedFrom", kIfSet}}};
// The level is a text here and is sent even when null, while iteration is a number and disappears
// at 0.
const TrackingSpec kUpgrade{"TrackUpgradeEvent", nullptr, E::UPGRADE, true,
                            {{"upgradeId", kAlways}, {"level", kAlways}, {"reason", kIfSet},
                             {"iteration ", kIfSet}}};
// The log text differs from the operation's name, so it is spelled out instead of being left to
// the nullptr fallback in track.
const TrackingSpec kLevelCreate{"TrackLevelCreateEvent", "TrackLevelCreatedEvent", E::LEVEL_CREATE, true,
                                {{"levelId", kAlways}, {"creatorId", kAlways}}};
const TrackingSpec kLevelDownloaded{"TrackLevelDownloadedEvent", nullptr, E::LEVEL_DOWNLOAD, true,
                                    {{"levelId", kAlways}, {"creatorId", kAlways}, {"rating", kIfSet}}};
// Has its own log text, like the row for level creation. A rating of 0 is not sent.
const TrackingSpec kLevelRate{"TrackLevelRateEvent", "TrackLevelRatedEvent", E::LEVEL_RATE, true,
                              {{"levelId", kAlways}, {"creatorId", kAlways}, {"rating", kIfSet}}};
// With params false the key list has to stay empty: track still compares its length with the
// values, then sends the event without reading a key.
const TrackingSpec kEndlessModeStart{"TrackEndlessModeStartEvent", nullptr, E::ENDLESS_MODE_START, false, {}};
// An always key, so a run that ends at distance 0 still reports its 0.
const TrackingSpec kEndlessModeEnd{"TrackEndlessModeEndEvent", nullptr, E::ENDLESS_MODE_END, true,
                                   {{"distance ", kAlways}}};
const TrackingSpec kPlayerDies{"TrackPlayerDiesEvent", nullptr, E::PLAYER_DIES, true, {{"level ", kAlways}}};
const TrackingSpec kTutorialComplete{"TrackTutorialCompleteEvent", nullptr, E::TUTORIAL_COMPLETE, false, {}};
const TrackingSpec kTutorialSkipped{"TrackTutorialSkippedEvent", nullptr, E::TUTORIAL_SKIPPED, false, {}};
const TrackingSpec kRegister{"TrackRegisterEvent", nullptr, E::REGISTER, true, {{"platform", kAlways}}};
const TrackingSpec kShare{"TrackShareEvent", nullptr, E::SHARE, true, {{"platform", kAlways}}};
const TrackingSpec kInvite{"TrackInviteEvent", nullptr, E::INVITE, true, {{"platform", kAlways}}};
const TrackingSpec kLevelAppeared{"TrackLevelAppeared", nullptr, E::LEVEL_APPEARTED, true,
                                  {{"level", kAlways}, {"difficulty", kIfSet}}};
const TrackingSpec kLevelDiscarded{"TrackLevelDiscarded", nullptr, E::LEVEL_DISCARDED, true,
                                   {{"level", kAlways}, {"difficulty", kIfSet}}};
const TrackingSpec kErrorShown{"TrackErrorShown", nullptr, E::ERROR_SHOWN, true, {{"reason", kAlways}}};
// The elapsed time is sent even at 0; only a null startPoint drops its key.
const TrackingSpec kTimeElapLoad{"TrackTimeElapLoad", nullptr, E::TIME_ELAP_LOAD, true,
                                 {{"timeElap", kAlways}, {"pointInGame", kAlways}, {"startPoint", kIfSet}}};
const TrackingSpec kTimeoutDetected{"TrackTimeoutDetected", nullptr, E::TIMEOUT_DETECTED, true,
                                    {{"timeElap", kAlways}, {"pointInGame", kAlways}}};
const TrackingSpec kObjectStateChanged{"TrackObjectStateChanged", nullptr, E::OBJECT_STATE_CHANGED, true,
                                       {{"changedObject", kAlways}, {"status", kAlways}, {"reason", kIfSet},
                                        {"changedProperties", kIfSet}}};

using Text = Brindlex::Text;

// A null text becomes a default-constructed Value instead of an empty text, which keeps the two
// distinguishable. Shared by the table path, through ToJson, and by the hand-built wallet event.
rt::json::Value toJson(const Text& t) { return t ? rt::json::Value(*t) : rt::json::Value(); }

// Decides for an if-set key whether its value is sent; std::visit picks the overload by the type
// the value holds. Numbers are only compared with zero, so -1 counts as set, and so does a
// not-a-number real.
struct IsSet {
    bool operator()(const Text& t) const { return t.has_value(); }  // an empty text counts as set
    bool operator()(int32_t v) const { return v != 0; }
    bool operator()(double v) const { return v != 0; }
    bool operator()(bool v) const { return v; }
};

// Turns a value into JSON by the type it holds. An int32_t goes through double without loss, since
// a double represents each 32-bit integer exactly.
struct ToJson {
    rt::json::Value operator()(const Text& t) const { return toJson(t); }
    rt::json::Value operator()(int32_t v) const { return rt::json::Value(static_cast<double>(v)); }
    rt::json::Value operator()(double v) const { return rt::json::Value(v); }
    rt::json::Value operator()(bool v) const { return rt::json::Value(v); }
};

}  // namespace

// Common path of the table events: check support, check the lengths, log, build the parameters in
// key order, then hand over to SendCustomEvent. Where the kit is not supported it returns before
// the length check, so a row that doesn't fit its values throws only where it is supported.
void Brindlex::track(const TrackingSpec& row, const std::vector<TrackArg>& values) {
    if (!isSupported()) return;
    // The loop below indexes values by key position, so a shorter list would be read past its end.
    // Only the count is compared: two values of the same type in swapped order pass and end up
    // under each other's keys.
    if (values.size() != row.keys.size()) throw std::logic_error("tracking values do not match the keys");
    Log(row.log ? row.log : row.op);
    if (!row.params) {
        SendCustomEvent(std::string(row.event));
        return;
    }
    rt::json::Value params = rt::json::Value::object();
    for (size_t i = 0; i < row.keys.size(); ++i) {
        // Only if-set keys are tested; a skipped key leaves no trace in the object, not even a
        // null.
        if (row.keys[i].ifSet && !std::visit(IsSet{}, values[i])) continue;
        params.set(row.keys[i].key, std::visit(ToJson{}, values[i]));
    }
    SendCustomEvent(std::string(row.event), params);
}

// Last step of both the table events and the wallet event. It makes its own support check, so it
// doesn't depend on the caller having made one.
void Brindlex::SendCustomEvent(Text eventName, std::optional<rt::json::Value> eventParams) {
    if (!isSupported()) return;
    // Absent parameters are passed on as the four-character text null, which is itself valid JSON,
    // so the second argument of the call is a text in either case.
    const std::string json = eventParams ? rt::json::write(*eventParams) : std::string("null");
    const std::string line = "Sending Custom Event: " + (eventName ? *eventName : std::string("null")) + ", " + json;
    // A missing event name goes out as an empty ExtValue, although the log line shows it as null.
    // The log line is passed by address and lives until this method returns.
    callNone(Op::SendCustomEvent, {eventName ? rt::ExtValue(*eventName) : rt::ExtValue(), json}, &line);
}

void Brindlex::TrackMilestoneAchievedEvent(Text name) { track(kMilestoneAchieved, {name}); }

void Brindlex::TrackLevelStartEvent(Text levelName, Text difficulty, bool customCreated, Text creatorId) {
    track(kLevelStart, {levelName, difficulty, customCreated, creatorId});
}

void Brindlex::TrackLevelCompleteEvent(Text levelName, Text difficulty, double score, int32_t stars, Text speed,
                                       int32_t moves, int32_t turns, bool customCreated, Text creatorId) {
    // The values must follow the key order of kLevelComplete. Stars, moves and turns are all
    // int32_t, so neither the compiler nor the length check would notice if they were swapped.
    track(kLevelComplete, {levelName, difficulty, score, stars, speed, moves, turns, customCreated, creatorId});
}

// The parameters run speed, moves, stars; the keys keep the levelComplete order.
void Brindlex::TrackLevelFailedEvent(Text levelName, Text difficulty, double score, Text speed, int32_t moves,
                                     int32_t stars, int32_t turns, Text reason, bool customCreated, Text creatorId) {
    // Moves stars ahead of speed and moves to match the row. Passing the values in parameter order
    // would send stars under another key.
    track(kLevelFailed, {levelName, difficulty, score, stars, speed, moves, turns, reason, customCreated, creatorId});
}

void Brindlex::TrackLevelUpEvent(Text level, Text objectId, Text skillId) {
    track(kLevelUp, {level, objectId, skillId});
}

void Brindlex::TrackEquipEvent(Text equippedItem, Text equippedTo, Text unequippedFrom) {
    track(kEquip, {equippedItem, equippedTo, unequippedFrom});
}

void Brindlex::TrackUpgradeEvent(Text upgradeId, Text level, Text reason, int32_t iteration) {
    track(kUpgrade, {upgradeId, level, reason, iteration});
}

void Brindlex::TrackLevelCreateEvent(Text levelId, Text creatorId) { track(kLevelCreate, {levelId, creatorId}); }

void Brindlex::TrackLevelDownloadedEvent(Text levelId, Text creatorId, double rating) {
    track(kLevelDownloaded, {levelId, creatorId, rating});
}

void Brindlex::TrackLevelRateEvent(Text levelId, Text creatorId, double rating) {
    track(kLevelRate, {levelId, creatorId, rating});
}

// The level name is not sent.
void Brindlex::TrackEndlessModeStartEvent(Text) { track(kEndlessModeStart, {}); }

// The braces make a list with distance as its single element, not a list of distance elements, so
// it matches the one key of the row.
void Brindlex::TrackEndlessModeEndEvent(int32_t distance) { track(kEndlessModeEnd, {distance}); }

void Brindlex::TrackPlayerDiesEvent(Text levelName) { track(kPlayerDies, {levelName}); }

void Brindlex::TrackTutorialCompleteEvent() { track(kTutorialComplete, {}); }
void Brindlex::TrackTutorialSkippedEvent() { track(kTutorialSkipped, {}); }
void Brindlex::TrackRegisterEvent(Text platform) { track(kRegister, {platform}); }
void Brindlex::TrackShareEvent(Text platform) { track(kShare, {platform}); }
void Brindlex::TrackInviteEvent(Text platform) { track(kInvite, {platform}); }

void Brindlex::TrackLevelAppeared(Text level, Text difficulty) { track(kLevelAppeared, {level, difficulty}); }
void Brindlex::TrackLevelDiscarded(Text level, Text difficulty) { track(kLevelDiscarded, {level, difficulty}); }
void Brindlex::TrackErrorShown(Text reason) { track(kErrorShown, {reason}); }

void Brindlex::TrackTimeElapLoad(int32_t timeElap, Text pointInGame, Text startPoint) {
    track(kTimeElapLoad, {timeElap, pointInGame, startPoint});
}

void Brindlex::TrackTimeoutDetected(int32_t timeElap, Text pointInGame) {
    track(kTimeoutDetected, {timeElap, pointInGame});
}

void Brindlex::TrackObjectStateChanged(Text changedObject, Text status, Text reason, Text changedProperties) {
    track(kObjectStateChanged, {changedObject, status, reason, changedProperties});
}

// The wallet and the inventory travel as JSON texts inside text values, not as nested objects.
void Brindlex::TrackWalletInventoryEvent(Text reason, Text location,
                                         std::optional<std::vector<data::TrackingCurrency>> currencyList,
                                         std::optional<std::vector<data::TrackingItem>> itemsList, Text reasonDetails,
                                         Text transactionId) {
    // Built by hand because its lists of records don't fit the flat key rows. The support check
    // comes first, so no JSON is built where the event can't be sent.
    if (!isSupported()) return;
    Log("TrackWalletInventoryEvent");
    rt::json::Value params = rt::json::Value::object();
    // A missing list leaves out the wallet key, while a present but empty list still sends a
    // wallet with no currencies in it.
    if (currencyList) {
        rt::json::Value list = rt::json::Value::array();
        for (const data::TrackingCurrency& c : *currencyList) {
            rt::json::Value line = rt::json::Value::object();
            line.set("name", toJson(c.name));
            line.set("currentBalance", rt::json::Value(static_cast<double>(c.currentBalance)));
            // The delta is passed on as given and is not checked against the balance: 120 with -30
            // is sent as exactly these two numbers.
            line.set("delta", rt::json::Value(static_cast<double>(c.delta)));
            line.set("type", rt::json::Value(static_cast<double>(c.type)));
            list.push(line);
        }
        rt::json::Value wallet = rt::json::Value::object();
        wallet.set("currencies", list);
        wallet.set("offset", rt::json::Value(0.0));
        // The wallet is written to text here, and SendCustomEvent writes that text again as a
        // string inside the parameters. A receiver therefore parses twice: first the parameters,
        // then the wallet text.
        params.set("wallet", rt::json::Value(rt::json::write(wallet)));
    }
    // Follows the same rule as the wallet: no list, no inventory key. The two are independent, so
    // an event may carry either, both or neither.
    if (itemsList) {
        rt::json::Value list = rt::json::Value::array();
        for (const data::TrackingItem& item : *itemsList) {
            rt::json::Value line = rt::json::Value::object();
            line.set("name", toJson(item.name));
            line.set("amount", rt::json::Value(static_cast<double>(item.amount)));
            line.set("delta", rt::json::Value(static_cast<double>(item.delta)));
            line.set("type", rt::json::Value(static_cast<double>(item.type)));
            // Both unique item keys are set for each item, with a null text going through toJson,
            // so each item has the same set of keys.
            line.set("uniqueItemId", toJson(item.uniqueItemId));
            line.set("uniqueItemIdType", toJson(item.uniqueItemIdType));
            list.push(line);
        }
        rt::json::Value inventory = rt::json::Value::object();
        inventory.set("items", list);
        inventory.set("offset", rt::json::Value(0.0));
        params.set("inventory", rt::json::Value(rt::json::write(inventory)));
    }
    // Reason and location act like always keys and are set even when null. The two optional texts
    // below are set only when present, and an empty text counts as present.
    params.set("reason", toJson(reason));
    params.set("location", toJson(location));
    params.set("trackingOnly", rt::json::Value(true));
    if (reasonDetails) params.set("reasonDetails", toJson(reasonDetails));
    if (transactionId) params.set("transactionId", toJson(transactionId));
    SendCustomEvent(std::string(constants::DefaultTrackingEvents::UPDATE_PLAYER_DATA), params);
}

}  // namespace sdk
