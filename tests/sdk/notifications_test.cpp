// Notifications built from status-event payloads: shapes, field kinds, the consent rule, the ad
// type, the debug text and the factory.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/json.hpp"
#include "runtime/runtime.hpp"
#include "sdk/nativeextensions/sdk/constants/LumoEvents.hpp"
#include "sdk/nativeextensions/sdk/events/Notifications.hpp"
#include "sdk/nativeextensions/sdk/events/lumo/ImageLoadEvent.hpp"

namespace {

using rt::json::Value;
using namespace sdk::events;

// A null pointer stands for a status event without any text and gives nullopt, which the tests
// keep apart from "{}". A text that doesn't parse is recorded as a failure but doesn't stop the
// test, since ASSERT can't be used in a function that returns a value.
std::optional<Value> payload(const char* json) {
    if (!json) return std::nullopt;
    auto r = rt::json::parse(json);
    EXPECT_TRUE(r) << json;
    return r.value;
}

// Builds a notification through the factory and hands it over as its concrete class. It checks
// what holds for each notification: the type is the code, and it neither bubbles nor can be
// cancelled. On no notification or a wrong class it records a failure and returns null, so callers
// should test the result before they dereference it.
template <class N>
std::unique_ptr<N> make(const char* code, const char* json) {
    std::unique_ptr<rt::Event> e = makeNotification(code, payload(json));
    if (!e) {
        ADD_FAILURE() << "no notification for " << code;
        return nullptr;
    }
    EXPECT_EQ(e->type(), code);
    EXPECT_FALSE(e->bubbles());
    EXPECT_FALSE(e->cancelable());
    auto* typed = dynamic_cast<N*>(e.get());
    if (!typed) {
        ADD_FAILURE() << code << " built the wrong class";
        return nullptr;
    }
    // Ownership passes only after the cast has succeeded. On the early return above, e still owns
    // the event and deletes it. Without the release, two pointers would delete the same object.
    e.release();
    return std::unique_ptr<N>(typed);
}

// Which common base a class must have: SDKEventNoParams for TypeOnly, SDKEventError for Error, and
// neither for Payload. Error also covers classes that add fields of their own, such as
// ImageLoadFailedEvent with its imageContext.
enum class Shape { TypeOnly, Error, Payload };

// Each instantiation is a plain function with the same signature, so one table column can hold a
// check for any class. The cast also succeeds for derived classes, which is how the base-class
// checks below work.
template <class N>
bool isA(const rt::Event& e) {
    return dynamic_cast<const N*>(&e) != nullptr;
}

// Every code of the kit's notification tables, with the class it must build and its shape.
TEST(NotificationFactory, EveryCodeBuildsItsClassAndOthersNothing) {
    // The function pointer gives the row its class at run time, since a table can't hold types.
    struct Row {
        const char* code;
        bool (*is)(const rt::Event&);
        Shape shape;
    };
    using S = Shape;
    const Row rows[] = {
        // type only
        {"AD_STARTED", isA<ads::AdStartedEvent>, S::TypeOnly},
        {"CONFIG_UPDATED", isA<configdata::ConfigUpdatedEvent>, S::TypeOnly},
        {"FIREBASE_REMOTE_CONFIG_UPDATED", isA<configdata::FirebaseRemoteConfigUpdatedEvent>, S::TypeOnly},
        {"DAILY_BONUS_OPEN", isA<dailybonus::DailyBonusOpenEvent>, S::TypeOnly},
        {"DAILY_BONUS_CLOSED", isA<dailybonus::DailyBonusClosedEvent>, S::TypeOnly},
        {"DAILY_BONUS_NOT_AVAILABLE", isA<dailybonus::DailyBonusNotAvailableEvent>, S::TypeOnly},
        {"GAME_DATA_AVAILABLE", isA<gamedata::GameDataAvailableEvent>, S::TypeOnly},
        {"IMAGE_PRELOADING_COMPLETED", isA<imageloading::ImagePreLoadingCompletedEvent>, S::TypeOnly},
        {"LIVE_EVENT_AVAILABLE", isA<liveevents::LiveEventAvailableEvent>, S::TypeOnly},
        {"LIVE_EVENT_STAGE_OPEN", isA<liveevents::LiveEventStageOpenEvent>, S::TypeOnly},
        {"LIVE_EVENT_STAGE_CLOSED", isA<liveevents::LiveEventStageClosedEvent>, S::TypeOnly},
        {"LIVE_EVENT_NOT_AVAILABLE", isA<liveevents::LiveEventNotAvailableEvent>, S::TypeOnly},
        {"LIVE_EVENT_COMPLETED", isA<liveevents::LiveEventCompletedEvent>, S::TypeOnly},
        {"PROMOTIONS_AVAILABLE", isA<promotions::PromotionsAvailableEvent>, S::TypeOnly},
        {"PROMOTIONS_NOT_AVAILABLE", isA<promotions::PromotionsNotAvailableEvent>, S::TypeOnly},
        {"LOGOUT_SUCCESSFUL", isA<sociallogin::LogoutSuccessfulEvent>, S::TypeOnly},
        {"REQUEST_LOGIN", isA<sociallogin::RequestLoginEvent>, S::TypeOnly},
        {"SPLASH_SCREEN_OPEN", isA<splashscreen::SplashScreenOpenEvent>, S::TypeOnly},
        {"SPLASH_SCREEN_OPEN_SHOP", isA<splashscreen::SplashScreenOpenShopEvent>, S::TypeOnly},
        {"SPLASH_SCREEN_CLOSED", isA<splashscreen::SplashScreenClosedEvent>, S::TypeOnly},
        {"SPLASH_SCREEN_NOT_AVAILABLE", isA<splashscreen::SplashScreenNotAvailableEvent>, S::TypeOnly},
        {"CONFIRM_USER_ID_CHANGE", isA<useridchange::ConfirmUserIdChangeEvent>, S::TypeOnly},
        {"USER_DATA_AVAILABLE", isA<userdata::UserDataAvailableEvent>, S::TypeOnly},
        {"USER_DATA_MERGE_SUCCESSFUL", isA<userdata::UserDataMergeSuccessfulEvent>, S::TypeOnly},
        {"USER_DATA_LOCK_ERROR", isA<userdata::UserDataLockErrorEvent>, S::TypeOnly},
        {"USER_DATA_SYNC_ERROR", isA<userdata::UserDataSyncErrorEvent>, S::TypeOnly},
        {"PLAYER_DATA_EMPTY_GACHA", isA<userdata::PlayerDataEmptyGachaEvent>, S::TypeOnly},
        {"TIERED_EVENTS_AVAILABLE", isA<tieredevents::TieredEventsAvailableEvent>, S::TypeOnly},
        {"TIERED_EVENTS_NOT_AVAILABLE", isA<tieredevents::TieredEventsNotAvailableEvent>, S::TypeOnly},
        {"TIERED_EVENT_PROGRESS_OPEN", isA<tieredevents::TieredEventProgressOpenEvent>, S::TypeOnly},
        {"TIERED_EVENT_PROGRESS_CLOSED", isA<tieredevents::TieredEventProgressClosedEvent>, S::TypeOnly},
        // error
        {"CONFIG_ERROR", isA<configdata::ConfigErrorEvent>, S::Error},
        {"DAILY_BONUS_ERROR", isA<dailybonus::DailyBonusErrorEvent>, S::Error},
        {"GAME_DATA_ERROR", isA<gamedata::GameDataErrorEvent>, S::Error},
        {"IMAGE_LOAD_FAILED", isA<imageloading::ImageLoadFailedEvent>, S::Error},
        {"LIVE_EVENT_ERROR", isA<liveevents::LiveEventErrorEvent>, S::Error},
        {"REWARD_TOKEN_CLAIM_FAILED", isA<rewards::RewardTokenClaimFailedEvent>, S::Error},
        {"SERVER_TIME_REQUEST_FAILED", isA<serverdata::ServerTimeRequestFailedEvent>, S::Error},
        {"LOGIN_FAILED", isA<sociallogin::LoginFailedEvent>, S::Error},
        {"LOGOUT_FAILED", isA<sociallogin::LogoutFailedEvent>, S::Error},
        {"AUTH_ERROR", isA<sociallogin::AuthErrorEvent>, S::Error},
        {"SPLASH_SCREEN_ERROR", isA<splashscreen::SplashScreenErrorEvent>, S::Error},
        {"USER_DATA_ERROR", isA<userdata::UserDataErrorEvent>, S::Error},
        {"TIERED_EVENTS_ERROR", isA<tieredevents::TieredEventsErrorEvent>, S::Error},
        // payload
        {"AD_AVAILABLE", isA<ads::AdAvailableEvent>, S::Payload},
        {"AD_NOT_AVAILABLE", isA<ads::AdNotAvailableEvent>, S::Payload},
        {"AD_FINISHED", isA<ads::AdFinishedEvent>, S::Payload},
        {"AGE_GATE_STATUS", isA<agegate::AgeGateStatusEvent>, S::Payload},
        {"DAILY_BONUS_AVAILABLE", isA<dailybonus::DailyBonusAvailableEvent>, S::Payload},
        {"DAILY_BONUS_REWARD", isA<dailybonus::DailyBonusRewardEvent>, S::Payload},
        {"APP_EVENT_RESPONSE", isA<debugging::AppEventResponseEvent>, S::Payload},
        {"DEEP_LINK_RECEIVED", isA<deeplinks::DeepLinkReceivedEvent>, S::Payload},
        {"IMAGE_LOAD_SUCCESS", isA<imageloading::ImageLoadSuccessEvent>, S::Payload},
        {"LIVE_EVENT_USED_EXTERNAL_ITEMS", isA<liveevents::LiveEventUsedExternalItemsEvent>, S::Payload},
        {"LIVE_EVENT_REWARD", isA<liveevents::LiveEventRewardEvent>, S::Payload},
        {"LIVE_EVENT_MET_REQUIREMENTS", isA<liveevents::LiveEventMetRequirementsEvent>, S::Payload},
        {"GAME_VERSION_STATUS", isA<misc::GameVersionStatusEvent>, S::Payload},
        {"PERMISSION_RESPONSE", isA<permissions::PermissionResponseEvent>, S::Payload},
        {"PRIVACY_POLICY_STATUS", isA<privacypolicy::PrivacyPolicyStatusEvent>, S::Payload},
        {"PROMOTION_AMOUNT_BOUGHT", isA<promotions::PromotionAmountBoughtEvent>, S::Payload},
        {"NOTIFICATION_RECEIVED", isA<rewards::NotificationReceivedEvent>, S::Payload},
        {"REWARD_TOKEN_RECEIVED", isA<rewards::RewardTokenReceivedEvent>, S::Payload},
        {"REWARD_TOKEN_CLAIMED", isA<rewards::RewardTokenClaimedEvent>, S::Payload},
        {"SERVER_TIME_REQUEST_SUCCESS", isA<serverdata::ServerTimeRequestSuccessEvent>, S::Payload},
        {"LOGIN_SUCCESSFUL", isA<sociallogin::LoginSuccessfulEvent>, S::Payload},
        {"SPLASH_SCREEN_AVAILABLE", isA<splashscreen::SplashScreenAvailableEvent>, S::Payload},
        {"SPLASH_SCREEN_DATA", isA<splashscreen::SplashScreenDataEvent>, S::Payload},
        {"REQUEST_USER_ID_CHANGE", isA<useridchange::RequestUserIdChangeEvent>, S::Payload},
        {"USER_DATA_MERGE_CONFLICT", isA<userdata::UserDataMergeConflictEvent>, S::Payload},
        {"USER_DATA_MERGE_FAILED", isA<userdata::UserDataMergeFailedEvent>, S::Payload},
        {"USER_DATA_HANDLE_MERGE", isA<userdata::UserDataHandleMergeEvent>, S::Payload},
        {"PLAYER_DATA_UPDATED", isA<userdata::PlayerDataUpdatedEvent>, S::Payload},
        {"PLAYER_DATA_NEW_UNIQUE_ITEM", isA<userdata::PlayerDataNewUniqueItemEvent>, S::Payload},
        {"GAME_STATE_UPDATED", isA<userdata::GameStateUpdatedEvent>, S::Payload},
        {"OTHER_USERS_GAME_STATE_DATA_LOADED", isA<userdata::OtherUsersGameStateDataLoadedEvent>, S::Payload},
        {"TIERED_EVENT_UPDATED", isA<tieredevents::TieredEventUpdatedEvent>, S::Payload},
    };
    // Guards against a row being lost by accident. Adding a code to the table means raising this
    // number too.
    EXPECT_EQ(std::size(rows), 76u);
    // None of the payloads below carries a known ad type, so AD_AVAILABLE and AD_NOT_AVAILABLE
    // take the path that logs. The Runtime stands for the whole loop.
    rt::Runtime runtime;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        // No text, an empty object, an array and a bare string: whatever the payload's form, the
        // code alone decides the class. The cast is needed because nullptr has a type of its own,
        // and the braced list must have one element type.
        for (const char* p : {static_cast<const char*>(nullptr), "{}", "[1]", "\"x\""}) {
            auto e = makeNotification(r.code, payload(p));
            // Ends the test on a null result, because the checks below dereference e.
            ASSERT_TRUE(e);
            EXPECT_EQ(e->type(), r.code);
            EXPECT_FALSE(e->bubbles() || e->cancelable());
            EXPECT_TRUE(r.is(*e)) << "built the wrong class";
            // Both checks run for each row, so a Payload class must fail both. AD_FINISHED, for
            // example, may derive from neither base, and CONFIG_ERROR must derive from
            // SDKEventError alone.
            EXPECT_EQ(isA<SDKEventNoParams>(*e), r.shape == S::TypeOnly);
            EXPECT_EQ(isA<SDKEventError>(*e), r.shape == S::Error);
            // The copy is made through the base class, so a class that didn't override clone
            // properly would come back as another type. Comparing the debug texts also covers the
            // fields that the text shows.
            auto copy = e->clone();
            EXPECT_TRUE(r.is(*copy)) << "the copy lost its class";
            EXPECT_EQ(copy->toString(), e->toString());
        }
    }
    // Codes are matched exactly: a change of case, an empty code or an unlisted one gives null,
    // not a generic event, even with a valid payload.
    for (const char* code : {"OPEN_PARENTAL_GATE", "ad_available", "Ad_Available", "", "NOPE"}) {
        EXPECT_EQ(makeNotification(code, payload("{}")), nullptr) << code;
    }
}

// What a notification class's field shows, whatever its kind.
std::string shown(const std::optional<std::string>& t) { return t ? "\"" + *t + "\"" : "none"; }
// The field's declared type picks the overload, so the output also shows the kind of field. A bool
// shows true, but a text holding the same word shows "true" with quotes, and a field that changed
// its type would fail its row.
std::string shown(bool b) { return b ? "true" : "false"; }
std::string shown(int32_t i) { return std::to_string(i); }
// Goes through the JSON writer, which gives 1709622489.5; std::to_string would add zeros up to six
// decimals.
std::string shown(double d) { return rt::json::write(Value(d)); }
// An absent value shows as none, without quotes, so it can't be mistaken for a JSON null or for
// the text "none".
std::string shown(const std::optional<Value>& v) { return v ? rt::json::write(*v) : "none"; }
// The record is turned back into JSON, so one row checks its three members and their order at
// once.
std::string shown(const sdk::data::imageloading::ImageContextData& r) {
    return rt::json::write(sdk::data::toJSONValue(r));
}

// The member pointer is a template argument, not a captured value, so each instantiation is an
// ordinary function that fits Row's field pointer. If the event has another class, the result is a
// text that matches no expected value, instead of a null dereference.
template <class N, auto M>
std::string fieldOf(const rt::Event& e) {
    auto* n = dynamic_cast<const N*>(&e);
    return n ? shown(n->*M) : "<wrong class>";
}
// Names the class once for both the cast and the member pointer, which must agree. It is undefined
// again after the test so that the name doesn't reach the code below.
#define FIELD(Class, member) fieldOf<Class, &Class::member>

// One row per field of the payload classes and the further fields of the error classes: the
// member's key as the native half sends it, and a value no other member of that payload has, so
// that a field read from the wrong key, or left unread, shows.
TEST(PayloadNotifications, EveryFieldIsReadFromItsOwnMember) {
    // value is JSON as sent, while expected is the text that shown gives, so the two differ where
    // a field converts. The age 16 is sent as a number and expected as "16" in quotes, because the
    // field is a text.
    struct Row {
        const char* code;
        const char* member;  // nullptr: the whole payload
        const char* value;   // the member's JSON text
        std::string (*field)(const rt::Event&);
        const char* expected;  // nullptr: the whole payload's JSON text
    };
    using namespace ads;
    using namespace agegate;
    using namespace dailybonus;
    using namespace debugging;
    using namespace deeplinks;
    using namespace imageloading;
    using namespace liveevents;
    using namespace misc;
    using namespace permissions;
    using namespace privacypolicy;
    using namespace promotions;
    using namespace rewards;
    using namespace serverdata;
    using namespace sociallogin;
    using namespace splashscreen;
    using namespace useridchange;
    // Several rows pin a conversion as well as a key. The numbers 7 and 18 read as true, and so
    // does the text "no", since these flags take any text that isn't empty. "MoreApps" becomes
    // "moreApps" for AD_AVAILABLE, whereas AD_FINISHED keeps "RewardVideo" as sent. didLaunchApp
    // is a text field, so false reads as "false".
    const Row rows[] = {
        {"AD_AVAILABLE", "type", R"("MoreApps")", FIELD(AdAvailableEvent, adType), R"("moreApps")"},
        {"AD_NOT_AVAILABLE", "type", R"("BANNER")", FIELD(AdNotAvailableEvent, adType), R"("banner")"},
        {"AD_FINISHED", "network", R"("net-1")", FIELD(AdFinishedEvent, network), R"("net-1")"},
        {"AD_FINISHED", "type", R"("RewardVideo")", FIELD(AdFinishedEvent, adType), R"("RewardVideo")"},
        {"AD_FINISHED", "reason", R"("close")", FIELD(AdFinishedEvent, reason), R"("close")"},
        {"AD_FINISHED", "reward", R"({"coins":5})", FIELD(AdFinishedEvent, reward), R"({"coins":5})"},
        {"AGE_GATE_STATUS", "passed", "true", FIELD(AgeGateStatusEvent, passed), "true"},
        {"AGE_GATE_STATUS", "age", "16", FIELD(AgeGateStatusEvent, age), R"("16")"},
        {"AGE_GATE_STATUS", "checkPrivacyPolicy", "7", FIELD(AgeGateStatusEvent, checkPrivacyPolicy), "true"},
        {"DAILY_BONUS_AVAILABLE", "type", R"("weekly")", FIELD(DailyBonusAvailableEvent, dailyBonusType),
         R"("weekly")"},
        {"DAILY_BONUS_REWARD", "data", R"("bonus-2")", FIELD(DailyBonusRewardEvent, reward), R"("bonus-2")"},
        {"APP_EVENT_RESPONSE", nullptr, nullptr, FIELD(AppEventResponseEvent, payload), nullptr},
        {"DEEP_LINK_RECEIVED", "url", R"("game://a")", FIELD(DeepLinkReceivedEvent, url), R"("game://a")"},
        {"DEEP_LINK_RECEIVED", "payload", R"("p-3")", FIELD(DeepLinkReceivedEvent, payload), R"("p-3")"},
        {"IMAGE_LOAD_SUCCESS", "localPath", R"("/c/4.png")", FIELD(ImageLoadSuccessEvent, localPath),
         R"("/c/4.png")"},
        {"IMAGE_LOAD_SUCCESS", "imageContext", R"({"id":5,"imageType":"item","imageUrl":"u5"})",
         FIELD(ImageLoadSuccessEvent, imageContext), R"({"id":5,"imageType":"item","imageUrl":"u5"})"},
        {"IMAGE_LOAD_FAILED", "imageContext", R"({"id":6,"imageType":"bundle","imageUrl":"u6"})",
         FIELD(ImageLoadFailedEvent, imageContext), R"({"id":6,"imageType":"bundle","imageUrl":"u6"})"},
        {"LIVE_EVENT_USED_EXTERNAL_ITEMS", "items", R"("items-7")", FIELD(LiveEventUsedExternalItemsEvent, items),
         R"("items-7")"},
        {"LIVE_EVENT_REWARD", "data", R"("list-8")", FIELD(LiveEventRewardEvent, rewardList), R"("list-8")"},
        {"LIVE_EVENT_MET_REQUIREMENTS", "metRequirements", R"("x")",
         FIELD(LiveEventMetRequirementsEvent, metRequirements), "true"},
        {"GAME_VERSION_STATUS", "status", R"("outdated")", FIELD(GameVersionStatusEvent, status), R"("outdated")"},
        {"PERMISSION_RESPONSE", "permission", R"("camera")", FIELD(PermissionResponseEvent, permission),
         R"("camera")"},
        {"PERMISSION_RESPONSE", "granted", "1", FIELD(PermissionResponseEvent, granted), "true"},
        {"PERMISSION_RESPONSE", "permanentlyDenied", R"("no")", FIELD(PermissionResponseEvent, permanentlyDenied),
         "true"},
        {"PRIVACY_POLICY_STATUS", "accepted", "true", FIELD(PrivacyPolicyStatusEvent, accepted), "true"},
        {"PROMOTION_AMOUNT_BOUGHT", "promotionId", "11", FIELD(PromotionAmountBoughtEvent, promotionId), "11"},
        {"PROMOTION_AMOUNT_BOUGHT", "amountPurchased", "12", FIELD(PromotionAmountBoughtEvent, amountPurchased),
         "12"},
        {"PROMOTION_AMOUNT_BOUGHT", "maxAmountReached", "true", FIELD(PromotionAmountBoughtEvent, maxAmountReached),
         "true"},
        {"NOTIFICATION_RECEIVED", "uniqueNotificationId", R"("n-13")",
         FIELD(NotificationReceivedEvent, uniqueNotificationId), R"("n-13")"},
        {"NOTIFICATION_RECEIVED", "notificationType", R"("push")", FIELD(NotificationReceivedEvent, notificationType),
         R"("push")"},
        {"NOTIFICATION_RECEIVED", "didLaunchApp", "false", FIELD(NotificationReceivedEvent, didLaunchApp),
         R"("false")"},
        {"NOTIFICATION_RECEIVED", nullptr, nullptr, FIELD(NotificationReceivedEvent, notificationData), nullptr},
        {"REWARD_TOKEN_RECEIVED", "token", R"("t-14")", FIELD(RewardTokenReceivedEvent, token), R"("t-14")"},
        {"REWARD_TOKEN_RECEIVED", "rewards", "[14]", FIELD(RewardTokenReceivedEvent, rewards), "[14]"},
        {"REWARD_TOKEN_RECEIVED", "rewardType", R"("gems")", FIELD(RewardTokenReceivedEvent, rewardType),
         R"("gems")"},
        {"REWARD_TOKEN_CLAIMED", "reward", "[15]", FIELD(RewardTokenClaimedEvent, reward), "[15]"},
        {"REWARD_TOKEN_CLAIMED", "rewardType", R"("coins")", FIELD(RewardTokenClaimedEvent, rewardType),
         R"("coins")"},
        {"REWARD_TOKEN_CLAIM_FAILED", "rewardType", R"("keys")", FIELD(RewardTokenClaimFailedEvent, rewardType),
         R"("keys")"},
        {"SERVER_TIME_REQUEST_SUCCESS", "serverTime", "1709622489.5",
         FIELD(ServerTimeRequestSuccessEvent, serverTime), "1709622489.5"},
        {"LOGIN_SUCCESSFUL", "resetData", "true", FIELD(LoginSuccessfulEvent, resetData), "true"},
        {"LOGIN_SUCCESSFUL", "socialProvider", R"("provider-16")", FIELD(LoginSuccessfulEvent, socialProvider),
         R"("provider-16")"},
        {"LOGIN_SUCCESSFUL", "socialId", R"("id-17")", FIELD(LoginSuccessfulEvent, socialId), R"("id-17")"},
        {"LOGIN_SUCCESSFUL", "isGuest", "18", FIELD(LoginSuccessfulEvent, isGuest), "true"},
        {"SPLASH_SCREEN_AVAILABLE", "type", R"("sale")", FIELD(SplashScreenAvailableEvent, splashScreenType),
         R"("sale")"},
        {"SPLASH_SCREEN_DATA", "payload", R"("splash-19")", FIELD(SplashScreenDataEvent, payload), R"("splash-19")"},
        {"REQUEST_USER_ID_CHANGE", "newUid", R"("uid-20")", FIELD(RequestUserIdChangeEvent, newUid), R"("uid-20")"},
    };
    // The payload of each code: all of its members at once, in the table's order.
    std::map<std::string, std::string> payloads;
    // Joins the members of each code into one object. For AD_FINISHED the first row gives
    // {"network":"net-1" and the second appends ,"type":"RewardVideo"; the closing brace has to
    // wait until all rows are in.
    for (const auto& r : rows) {
        // operator[] creates an empty entry even for a row that is then skipped.
        // APP_EVENT_RESPONSE depends on this, as its single row has no member.
        std::string& p = payloads[r.code];
        if (!r.member) continue;
        p += (p.empty() ? "{" : ",") + std::string("\"") + r.member + "\":" + r.value;
    }
    // Runs after the loop above is complete, because a brace added earlier would cut off later
    // members. A code with no members gets a small object of its own; NOTIFICATION_RECEIVED has
    // three members, so its whole-payload row is checked against those.
    for (auto& [code, p] : payloads) p = p.empty() ? R"({"answer":21})" : p + "}";
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.code) + " " + (r.member ? r.member : "(whole payload)"));
        const std::string& text = payloads[r.code];
        // Each row parses its payload afresh and builds a new event, so no row depends on the one
        // before it.
        auto e = makeNotification(r.code, payload(text.c_str()));
        ASSERT_TRUE(e);
        // For a whole-payload row the expected text is the payload parsed and written again, so
        // both sides have the writer's form and spacing in the source can't matter.
        EXPECT_EQ(r.field(*e), r.expected ? r.expected : rt::json::write(*payload(text.c_str())));
    }
}
#undef FIELD

// Consent is read more strictly than the other flags: true, a finite number other than zero, and
// the exact text "true" count as accepted, and the rest of the table does not.
TEST(PrivacyPolicyStatus, ConsentIsNeverAssumed) {
    struct Case {
        const char* payload;
        bool accepted;
    };
    // Close pairs mark the border. The number 1 is accepted but the text "1" is not; "true" is
    // accepted but "TRUE" and "yes" are not. 1e999 is beyond the range of a double, must still
    // parse, and reads as not accepted. An accepted member inside an array root isn't searched
    // for.
    const Case cases[] = {
        {R"({"accepted":true})", true},    {R"({"accepted":1})", true},         {R"({"accepted":-2.5})", true},
        {R"({"accepted":"true"})", true},  {R"({"accepted":false})", false},    {R"({"accepted":0})", false},
        {R"({"accepted":"false"})", false}, {R"({"accepted":""})", false},      {R"({"accepted":"TRUE"})", false},
        {R"({"accepted":"yes"})", false},  {R"({"accepted":"1"})", false},      {R"({"accepted":{}})", false},
        {R"({"accepted":[true]})", false}, {R"({"accepted":null})", false},     {R"({"accepted":1e999})", false},
        {R"({})", false},                  {nullptr, false},                    {R"([{"accepted":true}])", false},
        {R"("accepted")", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload ? c.payload : "(no text)");
        auto e = make<privacypolicy::PrivacyPolicyStatusEvent>("PRIVACY_POLICY_STATUS", c.payload);
        // Even the odd payloads must give an event: refusal is a notification with accepted false,
        // not a missing one.
        ASSERT_TRUE(e);
        EXPECT_EQ(e->accepted, c.accepted);
    }
}

// A known type is matched without regard to case and stored in one fixed spelling, so REWARDVIDEO
// and rewardvideo both give rewardVideo. An unknown one leaves adType absent and writes a log
// line.
TEST(AdNotifications, TypeIsNormalisedOrLogged) {
    struct Case {
        const char* code;
        const char* payload;
        std::optional<std::string> adType;
        const char* logLine;  // nullptr: none
    };
    // The log line names the class and shows the type as text: a missing member and a missing
    // payload both appear as undefined, and the number 7 appears as 7. The known types expect no
    // line at all.
    const Case cases[] = {
        {"AD_AVAILABLE", R"({"type":"REWARDVIDEO"})", "rewardVideo", nullptr},
        {"AD_AVAILABLE", R"({"type":"rewardvideo"})", "rewardVideo", nullptr},
        {"AD_AVAILABLE", R"({"type":"Banner"})", "banner", nullptr},
        {"AD_AVAILABLE", R"({"type":"MoreApps"})", "moreApps", nullptr},
        {"AD_NOT_AVAILABLE", R"({"type":"INTERSTITIAL"})", "interstitial", nullptr},
        {"AD_AVAILABLE", R"({"type":"video"})", std::nullopt,
         "[BrindlexLumoSDK] AdAvailableEvent fired but type is unknown. Type: video"},
        {"AD_NOT_AVAILABLE", R"({})", std::nullopt,
         "[BrindlexLumoSDK] AdNotAvailableEvent fired but type is unknown. Type: undefined"},
        {"AD_NOT_AVAILABLE", nullptr, std::nullopt,
         "[BrindlexLumoSDK] AdNotAvailableEvent fired but type is unknown. Type: undefined"},
        {"AD_AVAILABLE", R"({"type":7})", std::nullopt,
         "[BrindlexLumoSDK] AdAvailableEvent fired but type is unknown. Type: 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + (c.payload ? c.payload : "(no text)"));
        // A new Runtime for each case starts with an empty log, so the count below belongs to this
        // case alone.
        rt::Runtime runtime;
        runtime.device.setPlatform("android");  // the kit logs only where it is supported
        std::unique_ptr<rt::Event> e = makeNotification(c.code, payload(c.payload));
        ASSERT_TRUE(e);
        // The code decides which class is built, so both are tried. FAIL leaves the test if
        // neither fits, since there would be no adType to compare.
        if (auto* a = dynamic_cast<ads::AdAvailableEvent*>(e.get())) {
            EXPECT_EQ(a->adType, c.adType);
        } else if (auto* n = dynamic_cast<ads::AdNotAvailableEvent*>(e.get())) {
            EXPECT_EQ(n->adType, c.adType);
        } else {
            FAIL() << "wrong class";
        }
        if (c.logLine) {
            // Exactly one line, asserted before the index: none would make lines()[0] invalid, and
            // two would mean the same problem was logged twice.
            ASSERT_EQ(runtime.log.lines().size(), 1u);
            EXPECT_EQ(runtime.log.lines()[0], c.logLine);
        } else {
            EXPECT_TRUE(runtime.log.lines().empty());
        }
    }
}

TEST(AdNotifications, FinishedKeepsItsTypeAsSent) {
    // Unlike the two availability notifications, this one doesn't normalise its type, so
    // "RewardVideo" keeps its capital R.
    auto e = make<ads::AdFinishedEvent>("AD_FINISHED",
                                        R"({"type":"RewardVideo","reason":"close","network":"N","reward":{"n":1}})");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->adType, "RewardVideo");
    EXPECT_EQ(e->reason, "close");
    EXPECT_EQ(e->network, "N");
    ASSERT_TRUE(e->reward && e->reward->isObject());
    // In the debug text, type is the event's code, and the payload's "type" member appears as
    // adType. The fields follow the class's own order, not that of the payload, where network came
    // third.
    EXPECT_EQ(e->toString(),
              R"([sdk::events::ads::AdFinishedEvent type="AD_FINISHED" network="N" adType="RewardVideo" )"
              R"(reason="close" reward={"n":1}])");
}

TEST(PayloadNotifications, MissingPayloadGivesDefaults) {
    // Without any payload the event is still built: flags are false and texts absent, not empty.
    auto login = make<sociallogin::LoginSuccessfulEvent>("LOGIN_SUCCESSFUL", nullptr);
    ASSERT_TRUE(login);
    EXPECT_FALSE(login->resetData || login->isGuest);
    EXPECT_FALSE(login->socialProvider || login->socialId);
    // The debug text writes an absent text as null, without quotes; this file's own shown helper
    // writes none for the same state.
    EXPECT_EQ(login->toString(), R"([sdk::events::sociallogin::LoginSuccessfulEvent type="LOGIN_SUCCESSFUL" )"
                                 R"(resetData=false socialProvider=null socialId=null isGuest=false])");

    auto app = make<debugging::AppEventResponseEvent>("APP_EVENT_RESPONSE", nullptr);
    ASSERT_TRUE(app);
    // With no payload the field stays absent, and it isn't replaced by an empty object.
    EXPECT_FALSE(app->payload);
    auto list = payload("[1,2]");
    auto e = makeNotification("APP_EVENT_RESPONSE", list);
    auto* appList = dynamic_cast<debugging::AppEventResponseEvent*>(e.get());
    ASSERT_TRUE(appList && appList->payload);
    // The whole payload is kept whatever its root, here an array, and it is the same value as the
    // one passed in, not an equal copy.
    EXPECT_TRUE(appList->payload->sameAs(*list));
}

// Integer fields are cut towards zero and then wrapped to 32 bits, instead of being rounded or
// limited to the range.
TEST(PayloadNotifications, IntegerFieldsCutAndWrap) {
    struct Case {
        const char* payload;
        int32_t promotionId;
    };
    // 7.9 and -7.9 lose their fraction and give 7 and -7. 4294967297 is 2^32 + 1, so it wraps to
    // 1. The text "12" is read as a number, while "x" gives 0, the same as an absent member, so 0
    // alone doesn't tell the two apart.
    const Case cases[] = {{R"({"promotionId":7.9})", 7},  {R"({"promotionId":-7.9})", -7},
                          {R"({"promotionId":"12"})", 12}, {R"({"promotionId":4294967297})", 1},
                          {R"({})", 0},                    {R"({"promotionId":"x"})", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload);
        auto e = make<promotions::PromotionAmountBoughtEvent>("PROMOTION_AMOUNT_BOUGHT", c.payload);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->promotionId, c.promotionId);
        // The other two fields aren't in any of these payloads, so they keep their defaults
        // whatever promotionId holds.
        EXPECT_EQ(e->amountPurchased, 0);
        EXPECT_FALSE(e->maxAmountReached);
    }
}

// A listener can tell a time that wasn't sent (NaN) from one sent as null (0). The same rule holds
// for the reals of MetaData.
TEST(PayloadNotifications, ServerTimeAbsentIsNaNNullIsZero) {
    auto absent = make<serverdata::ServerTimeRequestSuccessEvent>("SERVER_TIME_REQUEST_SUCCESS", "{}");
    ASSERT_TRUE(absent);
    // Needs isnan, because an equality check with NaN fails even when the value is right.
    EXPECT_TRUE(std::isnan(absent->serverTime));
    EXPECT_EQ(absent->toString(),
              R"([sdk::events::serverdata::ServerTimeRequestSuccessEvent type="SERVER_TIME_REQUEST_SUCCESS" serverTime=NaN])");
    auto null = make<serverdata::ServerTimeRequestSuccessEvent>("SERVER_TIME_REQUEST_SUCCESS", R"({"serverTime":null})");
    EXPECT_EQ(null->serverTime, 0.0);
    auto text = make<serverdata::ServerTimeRequestSuccessEvent>("SERVER_TIME_REQUEST_SUCCESS",
                                                                R"({"serverTime":"1709622489.5"})");
    // A numeric text is converted with its fraction kept. The half second is exact in binary, so
    // plain equality works.
    EXPECT_EQ(text->serverTime, 1709622489.5);
}

TEST(PayloadNotifications, NotificationReceivedKeepsTheWholePayload) {
    // extra has no field of its own, so it can reach a listener only through notificationData.
    auto p = payload(R"({"uniqueNotificationId":"u1","notificationType":"push","didLaunchApp":true,"extra":1})");
    auto e = makeNotification("NOTIFICATION_RECEIVED", p);
    auto* n = dynamic_cast<rewards::NotificationReceivedEvent*>(e.get());
    ASSERT_TRUE(n);
    EXPECT_EQ(n->uniqueNotificationId, "u1");
    EXPECT_EQ(n->notificationType, "push");
    // The flag is held as a text: true becomes "true", and when it isn't sent it stays absent, as
    // checked below. A test of its presence is therefore not a test of its value.
    EXPECT_EQ(n->didLaunchApp, "true");
    ASSERT_TRUE(n->notificationData);
    // Identity with the payload, not equality: the event shares the value, so a change made
    // through one would show in the other.
    EXPECT_TRUE(n->notificationData->sameAs(*p));

    auto without = make<rewards::NotificationReceivedEvent>("NOTIFICATION_RECEIVED", R"({"notificationType":"x"})");
    EXPECT_FALSE(without->didLaunchApp);
}

TEST(PayloadNotifications, ArraysAreSharedAndNonArraysLeftNone) {
    // rewards holds an array, as its field requires; the token beside it is read as a text in the
    // same pass.
    auto p = payload(R"({"token":"t","rewards":[{"id":1}],"rewardType":"coins"})");
    auto e = makeNotification("REWARD_TOKEN_RECEIVED", p);
    auto* r = dynamic_cast<rewards::RewardTokenReceivedEvent*>(e.get());
    ASSERT_TRUE(r && r->rewards);
    // The array is the payload's own member, not a rebuilt one, so no copy of its elements is
    // made.
    EXPECT_TRUE(r->rewards->sameAs(*p->get("rewards")));
    EXPECT_EQ(r->token, "t");
    // An object sent where an array is expected leaves the field absent. It isn't wrapped in a
    // list, so a single reward sent bare is not delivered in this field.
    auto claimed = make<rewards::RewardTokenClaimedEvent>("REWARD_TOKEN_CLAIMED", R"({"reward":{"id":1}})");
    EXPECT_FALSE(claimed->reward);
}

TEST(PayloadNotifications, TextFieldsTakeNumbersAndJson) {
    // The payload mixes kinds on purpose of the field, not the sender: a number for a flag, a
    // number for a text and a text for a flag.
    auto age = make<agegate::AgeGateStatusEvent>("AGE_GATE_STATUS", R"({"passed":1,"age":16,"checkPrivacyPolicy":"false"})");
    EXPECT_TRUE(age->passed);
    EXPECT_EQ(age->age, "16");
    EXPECT_TRUE(age->checkPrivacyPolicy);  // a text is true unless empty; only consent is strict
    auto reward = make<liveevents::LiveEventRewardEvent>("LIVE_EVENT_REWARD", R"({"data":[{"id":1}]})");
    // An array sent for a text field is written out as JSON text, so a listener has to parse it to
    // reach the rewards. A plain string, as for the bonus below, is taken as it is, without added
    // quotes.
    EXPECT_EQ(reward->rewardList, R"([{"id":1}])");
    auto splash = make<splashscreen::SplashScreenAvailableEvent>("SPLASH_SCREEN_AVAILABLE", R"({"type":"sale"})");
    EXPECT_EQ(splash->splashScreenType, "sale");
    auto bonus = make<dailybonus::DailyBonusRewardEvent>("DAILY_BONUS_REWARD", R"({"data":"r"})");
    EXPECT_EQ(bonus->reward, "r");
}

TEST(ErrorNotifications, ErrorIsReadFromItsSource) {
    // The id comes as the text "404" and reads as the integer 404.
    auto config = make<configdata::ConfigErrorEvent>("CONFIG_ERROR", R"({"id":"404","name":"NotFound","message":"m"})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->error.id, 404);
    EXPECT_EQ(config->error.name, "NotFound");
    // An error class without further fields shows its base name, SDKEventError, and the error as
    // JSON; which class it was can be seen from the type alone.
    EXPECT_EQ(config->toString(),
              R"([sdk::events::SDKEventError type="CONFIG_ERROR" error={"id":404,"name":"NotFound","message":"m"}])");

    // No payload still gives an error record, with id 0 and absent texts, so a listener can read
    // error without a check for null.
    auto none = make<sociallogin::AuthErrorEvent>("AUTH_ERROR", nullptr);
    EXPECT_EQ(none->error.id, 0);
    EXPECT_FALSE(none->error.name || none->error.message);

    // The claim failure reads its error from the member "error" only.
    auto topLevel = make<rewards::RewardTokenClaimFailedEvent>("REWARD_TOKEN_CLAIM_FAILED",
                                                               R"({"id":5,"name":"n","message":"m","rewardType":"gems"})");
    EXPECT_EQ(topLevel->error.id, 0);
    EXPECT_FALSE(topLevel->error.name);
    EXPECT_EQ(topLevel->rewardType, "gems");
    auto nested = make<rewards::RewardTokenClaimFailedEvent>("REWARD_TOKEN_CLAIM_FAILED",
                                                             R"({"error":{"id":5,"name":"n"},"rewardType":"gems"})");
    EXPECT_EQ(nested->error.id, 5);
    // Because this class adds a field, it shows its own name, with rewardType before the error.
    // The message wasn't sent and appears as null, so the error's three keys are there in any
    // case.
    EXPECT_EQ(nested->toString(), R"([sdk::events::rewards::RewardTokenClaimFailedEvent type="REWARD_TOKEN_CLAIM_FAILED" )"
                                  R"(rewardType="gems" error={"id":5,"name":"n","message":null}])");
}

TEST(ImageNotifications, ContextIsAlwaysARecord) {
    // The error comes from the nested "error" member, as it does for the failed token claim. The
    // context wasn't sent, yet it is a plain record with id 0 and absent texts, so reading its
    // members needs no check.
    auto failed = make<imageloading::ImageLoadFailedEvent>("IMAGE_LOAD_FAILED", R"({"error":{"id":2}})");
    EXPECT_EQ(failed->error.id, 2);
    EXPECT_EQ(failed->imageContext.id, 0);
    EXPECT_FALSE(failed->imageContext.imageType || failed->imageContext.imageUrl);
    auto ok = make<imageloading::ImageLoadSuccessEvent>(
        "IMAGE_LOAD_SUCCESS", R"({"localPath":"/c/i.png","imageContext":{"id":3,"imageType":"item","imageUrl":"u"}})");
    EXPECT_EQ(ok->localPath, "/c/i.png");
    EXPECT_EQ(ok->imageContext.id, 3);
    EXPECT_EQ(ok->imageContext.imageType, "item");
    // The context is written as a JSON object within the debug text, its keys in the record's own
    // order.
    EXPECT_EQ(ok->toString(), R"([sdk::events::imageloading::ImageLoadSuccessEvent type="IMAGE_LOAD_SUCCESS" )"
                              R"(localPath="/c/i.png" imageContext={"id":3,"imageType":"item","imageUrl":"u"}])");
    // Even with no payload at all the context is a record of defaults, so the rule doesn't depend
    // on there being an object to read from.
    auto bare = make<imageloading::ImageLoadSuccessEvent>("IMAGE_LOAD_SUCCESS", nullptr);
    EXPECT_EQ(bare->imageContext.id, 0);
}

TEST(TypeOnlyNotifications, CarryTheirTypeAlone) {
    // The payload has a member that nothing reads; neither the build nor the debug text is
    // affected by it.
    auto e = make<ads::AdStartedEvent>("AD_STARTED", R"({"anything":1})");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->toString(), R"([sdk::events::SDKEventNoParams type="AD_STARTED"])");
    // A missing payload is as good as any other for a class that reads none.
    auto pre = make<imageloading::ImagePreLoadingCompletedEvent>("IMAGE_PRELOADING_COMPLETED", nullptr);
    EXPECT_TRUE(pre);
}

TEST(TypeOnlyNotifications, ClonesKeepTheirClassAndFields) {
    auto e = make<permissions::PermissionResponseEvent>("PERMISSION_RESPONSE",
                                                        R"({"permission":"camera","granted":true})");
    // The copy is made and owned through the base class, as code that handles events in general
    // would do; the cast then shows that the concrete class survived.
    std::unique_ptr<rt::Event> copy = e->clone();
    auto* typed = dynamic_cast<permissions::PermissionResponseEvent*>(copy.get());
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->permission, "camera");
    EXPECT_TRUE(typed->granted);
    // Not in the payload, so it has its default in the event and must have the same in the copy.
    EXPECT_FALSE(typed->permanentlyDenied);
}

TEST(ImageLoadEvent, FieldsDebugTextAndCopy) {
    using sdk::constants::LumoEvents;
    using sdk::events::lumo::ImageLoadEvent;
    // This event is built by its constructor, not by the factory, and takes its progress, error,
    // bitmap and path directly. A progress event carries no error and no bitmap.
    ImageLoadEvent progress(LumoEvents::LUMO_IMAGE_LOAD_PROGRESS, sdk::events::lumo::ImageLoadProgress{10, 40},
                            std::nullopt, nullptr, "file:///a.png");
    // The optional parts that aren't set are written as null rather than left out, so the text has
    // the same fields for progress, success and failure.
    EXPECT_EQ(progress.toString(), R"([sdk::events::lumo::ImageLoadEvent type="LUMO_IMAGE_LOAD_PROGRESS" )"
                                   R"(progressEvent={"bytesLoaded":10,"bytesTotal":40} errorEvent=null bitMap=null )"
                                   R"(localPath="file:///a.png"])");
    auto bmp = std::make_shared<rt::Bitmap>(rt::Bitmap{2, 3});
    ImageLoadEvent done(LumoEvents::LUMO_IMAGE_LOAD_SUCCESS, std::nullopt, std::nullopt, bmp, "file:///a.png");
    auto copy = done.clone();
    auto* typed = dynamic_cast<ImageLoadEvent*>(copy.get());
    ASSERT_TRUE(typed);
    // Compares pointers, not sizes: the copy shares the one bitmap with the original, and the
    // shared_ptr keeps it alive for as long as either event exists.
    EXPECT_EQ(typed->bitMap, bmp);
    // The constant's value is the same text as its name, which is what a listener registers for.
    EXPECT_EQ(typed->type(), "LUMO_IMAGE_LOAD_SUCCESS");
    EXPECT_FALSE(typed->bubbles() || typed->cancelable());
}

}  // namespace
