// The player-data and tiered-event notifications, raised by the fake and delivered through the
// pump: their classes, shapes and typed fields, the records they carry among them.
#include "tests/sdk/facade_fixture.hpp"

#include <type_traits>

#include "sdk/nativeextensions/sdk/events/Notifications.hpp"

namespace kittest {
namespace {

using ::testing::ElementsAre;
using namespace sdk::events;

// Raises one status event at a time and hands back the notification as its concrete class. The
// listener records into seen, which also keeps the event alive: the pointer from deliver is not
// owned by the caller, and the next deliver clears seen. A test must therefore finish with one
// result before it delivers the next.
class PlayerDataNotes : public KitTest {
protected:
    // The one notification that a status event of `code` delivered, as its class.
    template <class N>
    const N* deliver(const std::string& code, std::optional<std::string> payload) {
        // Without this, the count below would include notifications from an earlier deliver in the
        // same test.
        seen.clear();
        listen({code});
        raise(code, std::move(payload));
        // Removed before any check, so the early return below can't leave a listener behind for
        // the next deliver of the same code.
        kit().removeEventListener(code, this, "record");
        // Anything but one delivery ends here with nullptr, since seen[0] would be out of range
        // for none. Callers test the pointer with ASSERT_NE before use.
        if (seen.size() != 1) {
            ADD_FAILURE() << code << " delivered " << seen.size() << " notifications";
            return nullptr;
        }
        EXPECT_EQ(seen[0].event->type(), code);
        EXPECT_FALSE(seen[0].event->bubbles());
        EXPECT_FALSE(seen[0].event->cancelable());
        const N* typed = dynamic_cast<const N*>(seen[0].event.get());
        EXPECT_NE(typed, nullptr) << code << " built the wrong class";
        return typed;
    }
};

TEST_F(PlayerDataNotes, TypeOnlyClassesIgnoreTheirPayload) {
    // The tag carries the class as a value: a generic lambda deduces its type from the argument,
    // and type_identity does that without needing an instance of the notification class.
    auto check = [&](auto tag, const char* code) {
        using N = typename decltype(tag)::type;
        SCOPED_TRACE(code);
        const N* n = deliver<N>(code, R"({"error": {"id": 3}, "id": 4, "message": "lost"})");
        // ASSERT returns from the lambda, not from the test, so a failure for one code still lets
        // the following codes run.
        ASSERT_NE(n, nullptr);
        EXPECT_NE(dynamic_cast<const SDKEventNoParams*>(n), nullptr);
        // The debug text names the shared base class, not N, and shows none of the payload's
        // members.
        EXPECT_EQ(n->toString(), std::string("[sdk::events::SDKEventNoParams type=\"") + code + "\"]");
    };
    check(std::type_identity<userdata::UserDataAvailableEvent>{}, "USER_DATA_AVAILABLE");
    check(std::type_identity<userdata::UserDataMergeSuccessfulEvent>{}, "USER_DATA_MERGE_SUCCESSFUL");
    check(std::type_identity<userdata::UserDataLockErrorEvent>{}, "USER_DATA_LOCK_ERROR");
    check(std::type_identity<userdata::UserDataSyncErrorEvent>{}, "USER_DATA_SYNC_ERROR");
    check(std::type_identity<userdata::PlayerDataEmptyGachaEvent>{}, "PLAYER_DATA_EMPTY_GACHA");
    check(std::type_identity<tieredevents::TieredEventsAvailableEvent>{}, "TIERED_EVENTS_AVAILABLE");
    check(std::type_identity<tieredevents::TieredEventsNotAvailableEvent>{}, "TIERED_EVENTS_NOT_AVAILABLE");
    check(std::type_identity<tieredevents::TieredEventProgressOpenEvent>{}, "TIERED_EVENT_PROGRESS_OPEN");
    check(std::type_identity<tieredevents::TieredEventProgressClosedEvent>{}, "TIERED_EVENT_PROGRESS_CLOSED");
}

TEST_F(PlayerDataNotes, ErrorClassesReadTheTopLevel) {
    // Both places hold an id, 17 at the top and 1 under "error". Reading 17 proves which one is
    // used. RewardTokenClaimFailedEvent does the reverse and reads the nested one.
    const auto* e = deliver<userdata::UserDataErrorEvent>(
        "USER_DATA_ERROR", R"({"id": 17, "name": "Sync", "message": "no network", "error": {"id": 1}})");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->error.id, 17);
    EXPECT_EQ(e->error.name, "Sync");
    EXPECT_EQ(e->error.message, "no network");

    // An empty object still delivers a notification, with id 0 and both texts absent.
    const auto* bare = deliver<tieredevents::TieredEventsErrorEvent>("TIERED_EVENTS_ERROR", "{}");
    ASSERT_NE(bare, nullptr);
    EXPECT_NE(dynamic_cast<const SDKEventError*>(bare), nullptr);
    EXPECT_EQ(bare->error.id, 0);
    EXPECT_FALSE(bare->error.name || bare->error.message);
}

TEST_F(PlayerDataNotes, MergeConflictCarriesBothSides) {
    // Only localData is sent, and within it only two of the three sub-records, so absence is
    // checked at both levels.
    const auto* e = deliver<userdata::UserDataMergeConflictEvent>(
        "USER_DATA_MERGE_CONFLICT",
        R"({"localData": {"gameState": {"gameStates": [{"access": "private", "data": "d"}]},
                          "metaData": {"deviceModel": "Pixel"}}})");
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->localData.gameState);
    ASSERT_EQ(e->localData.gameState->gameStates.size(), 1u);
    EXPECT_EQ(e->localData.gameState->gameStates[0].data, "d");
    ASSERT_TRUE(e->localData.metaData);
    EXPECT_EQ(e->localData.metaData->deviceModel, "Pixel");
    EXPECT_FALSE(e->localData.playerData);
    // The missing side is a record of defaults, not none.
    EXPECT_FALSE(e->remoteData.playerData || e->remoteData.gameState || e->remoteData.metaData);
}

TEST_F(PlayerDataNotes, TieredEventUpdatedReadsTheWholePayload) {
    const auto* empty = deliver<tieredevents::TieredEventUpdatedEvent>("TIERED_EVENT_UPDATED", "{}");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->tieredProgress.tieredEventId, 0);
    EXPECT_FALSE(empty->tieredProgress.completed);
    EXPECT_FALSE(empty->tieredProgress.completedTiers || empty->tieredProgress.claimableTiers);

    // No text at all must act like the empty object: the notification is still delivered, with a
    // record of defaults.
    const auto* none = deliver<tieredevents::TieredEventUpdatedEvent>("TIERED_EVENT_UPDATED", std::nullopt);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->tieredProgress.tieredEventId, 0);

    const auto* p = deliver<tieredevents::TieredEventUpdatedEvent>(
        "TIERED_EVENT_UPDATED", R"({"tieredEventId": 9, "currentAmount": 30, "completed": true,
                                    "claimableTiers": [2, "3"]})");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->tieredProgress.tieredEventId, 9);
    EXPECT_EQ(p->tieredProgress.currentAmount, 30);
    EXPECT_TRUE(p->tieredProgress.completed);
    ASSERT_TRUE(p->tieredProgress.claimableTiers);
    // Inside a list the text "3" reads as 0 and keeps its place, so [2, "3"] gives 2, 0. A single
    // integer field behaves differently: promotionId sent as "12" reads as 12.
    EXPECT_THAT(*p->tieredProgress.claimableTiers, ElementsAre(2, 0));
}

TEST_F(PlayerDataNotes, NewUniqueItem) {
    const auto* bare = deliver<userdata::PlayerDataNewUniqueItemEvent>("PLAYER_DATA_NEW_UNIQUE_ITEM",
                                                                       R"({"bundleId": 4.9, "gachaId": -2.5})");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->uniqueItem.id, 0);  // a record of defaults
    EXPECT_FALSE(bare->uniqueItem.uniqueId);
    // Reals are cut towards zero: 4.9 gives 4, and -2.5 gives -2, where rounding down would give
    // -3.
    EXPECT_EQ(bare->bundleId, 4);
    EXPECT_EQ(bare->gachaId, -2);
    EXPECT_EQ(bare->tierId, 0);
    EXPECT_FALSE(bare->reason);

    const auto* full = deliver<userdata::PlayerDataNewUniqueItemEvent>(
        "PLAYER_DATA_NEW_UNIQUE_ITEM",
        R"({"uniqueItem": {"id": 40, "uniqueId": "u-1", "amount": 1, "name": "sword"}, "tierId": 3,
            "reason": "tieredEvent"})");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->uniqueItem.id, 40);
    EXPECT_EQ(full->uniqueItem.uniqueId, "u-1");
    EXPECT_EQ(full->uniqueItem.name, "sword");
    EXPECT_EQ(full->tierId, 3);
    EXPECT_EQ(full->reason, "tieredEvent");
}

TEST_F(PlayerDataNotes, TextAndValueFields) {
    // updatedData is kept as a JSON value rather than a typed record, so its contents are compared
    // through the writer.
    const auto* updated = deliver<userdata::PlayerDataUpdatedEvent>(
        "PLAYER_DATA_UPDATED", R"({"reason": "purchase", "updatedData": {"wallet": [1]}})");
    ASSERT_NE(updated, nullptr);
    EXPECT_EQ(updated->reason, "purchase");
    ASSERT_TRUE(updated->updatedData && updated->updatedData->isObject());
    EXPECT_EQ(rt::json::write(*updated->updatedData), R"({"wallet":[1]})");

    const auto* failed = deliver<userdata::UserDataMergeFailedEvent>(
        "USER_DATA_MERGE_FAILED", R"({"mergeData": [1, "a"], "mergeType": "remote"})");
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->mergeType, "remote");
    ASSERT_TRUE(failed->mergeData);
    // The value field takes an array as well as an object, and the mixed element types survive
    // unchanged.
    EXPECT_EQ(rt::json::write(*failed->mergeData), R"([1,"a"])");

    const auto* handle = deliver<userdata::UserDataHandleMergeEvent>("USER_DATA_HANDLE_MERGE", R"({"mergeType": 2})");
    ASSERT_NE(handle, nullptr);
    // A number sent for a text field becomes its text, so 2 reads as "2".
    EXPECT_EQ(handle->mergeType, "2");

    const auto* state = deliver<userdata::GameStateUpdatedEvent>("GAME_STATE_UPDATED", R"({"access": "public"})");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->access, "public");
    // A class with fields of its own shows its own name, its event type and then its fields,
    // unlike the type-only classes, which show their base.
    EXPECT_EQ(state->toString(),
              R"([sdk::events::userdata::GameStateUpdatedEvent type="GAME_STATE_UPDATED" access="public"])");

    const auto* others = deliver<userdata::OtherUsersGameStateDataLoadedEvent>(
        "OTHER_USERS_GAME_STATE_DATA_LOADED", R"({"provider": "fb", "data": {"u1": "s"}})");
    ASSERT_NE(others, nullptr);
    EXPECT_EQ(others->provider, "fb");
    ASSERT_TRUE(others->data);
    EXPECT_EQ(rt::json::write(*others->data), R"({"u1":"s"})");

    // With an array as root there are no members to find, yet the notification is delivered with
    // both fields absent.
    const auto* empty = deliver<userdata::OtherUsersGameStateDataLoadedEvent>("OTHER_USERS_GAME_STATE_DATA_LOADED",
                                                                              "[1]");
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->provider || empty->data);
}

// Decoded values are shared, not copied, with the payload they came from.
TEST(PlayerDataNotesShared, UpdatedDataIsThePayloadsOwnObject) {
    // Calls the factory directly because the comparison needs the parsed value itself; the
    // fixture's raise takes text.
    auto payload = rt::json::parse(R"({"updatedData": {"a": 1}})");
    ASSERT_TRUE(payload);
    auto e = makeNotification("PLAYER_DATA_UPDATED", payload.value);
    auto* n = dynamic_cast<userdata::PlayerDataUpdatedEvent*>(e.get());
    ASSERT_TRUE(n && n->updatedData);
    // sameAs checks identity, which the written JSON could not show: an equal copy would write the
    // same text.
    EXPECT_TRUE(n->updatedData->sameAs(*payload.value->get("updatedData")));
}

}  // namespace
}  // namespace kittest
