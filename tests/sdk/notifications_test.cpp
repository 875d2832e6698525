// Notifications built from status-event payloads: shapes, field kinds, the consent rule, the ad
// type, the debug text and the factory.
#include <gtest/gtest.h>

#include <cmath>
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

std::optional<Value> payload(const char* json) {
    if (!json) return std::nullopt;
    auto r = rt::json::parse(json);
    EXPECT_TRUE(r) << json;
    return r.value;
}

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
    e.release();
    return std::unique_ptr<N>(typed);
}

TEST(NotificationFactory, EveryCodeBuildsItsClassAndOthersNothing) {
    struct Row {
        const char* code;
        const char* name;
    };
    std::vector<Row> rows;
#define ROW3(g, C, T) rows.push_back({#T, "sdk::events::" #g "::" #C});
#define ROW4(g, C, T, F) rows.push_back({#T, "sdk::events::" #g "::" #C});
    SDK_NOTIFICATION_TABLE(ROW3, ROW3, ROW4, ROW4)
#undef ROW3
#undef ROW4
    EXPECT_EQ(rows.size(), 76u);
    rt::Runtime runtime;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        for (const char* p : {static_cast<const char*>(nullptr), "{}", "[1]", "\"x\""}) {
            auto e = makeNotification(r.code, payload(p));
            ASSERT_TRUE(e);
            EXPECT_EQ(e->type(), r.code);
            auto copy = e->clone();
            EXPECT_EQ(copy->toString(), e->toString());
        }
    }
    for (const char* code : {"OPEN_PARENTAL_GATE", "ad_available", "Ad_Available", "", "NOPE"}) {
        EXPECT_EQ(makeNotification(code, payload("{}")), nullptr) << code;
    }
}

TEST(PrivacyPolicyStatus, ConsentIsNeverAssumed) {
    struct Case {
        const char* payload;
        bool accepted;
    };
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
        ASSERT_TRUE(e);
        EXPECT_EQ(e->accepted, c.accepted);
    }
}

TEST(AdNotifications, TypeIsNormalisedOrLogged) {
    struct Case {
        const char* code;
        const char* payload;
        std::optional<std::string> adType;
        const char* logLine;  // nullptr: none
    };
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
        rt::Runtime runtime;
        runtime.device.setPlatform("android");  // the kit logs only where it is supported
        std::unique_ptr<rt::Event> e = makeNotification(c.code, payload(c.payload));
        ASSERT_TRUE(e);
        if (auto* a = dynamic_cast<ads::AdAvailableEvent*>(e.get())) {
            EXPECT_EQ(a->adType, c.adType);
        } else if (auto* n = dynamic_cast<ads::AdNotAvailableEvent*>(e.get())) {
            EXPECT_EQ(n->adType, c.adType);
        } else {
            FAIL() << "wrong class";
        }
        if (c.logLine) {
            ASSERT_EQ(runtime.log.lines().size(), 1u);
            EXPECT_EQ(runtime.log.lines()[0], c.logLine);
        } else {
            EXPECT_TRUE(runtime.log.lines().empty());
        }
    }
}

TEST(AdNotifications, FinishedKeepsItsTypeAsSent) {
    auto e = make<ads::AdFinishedEvent>("AD_FINISHED",
                                        R"({"type":"RewardVideo","reason":"close","network":"N","reward":{"n":1}})");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->adType, "RewardVideo");
    EXPECT_EQ(e->reason, "close");
    EXPECT_EQ(e->network, "N");
    ASSERT_TRUE(e->reward && e->reward->isObject());
    EXPECT_EQ(e->toString(),
              R"([sdk::events::ads::AdFinishedEvent type="AD_FINISHED" network="N" adType="RewardVideo" )"
              R"(reason="close" reward={"n":1}])");
}

TEST(PayloadNotifications, MissingPayloadGivesDefaults) {
    auto login = make<sociallogin::LoginSuccessfulEvent>("LOGIN_SUCCESSFUL", nullptr);
    ASSERT_TRUE(login);
    EXPECT_FALSE(login->resetData || login->isGuest);
    EXPECT_FALSE(login->socialProvider || login->socialId);
    EXPECT_EQ(login->toString(), R"([sdk::events::sociallogin::LoginSuccessfulEvent type="LOGIN_SUCCESSFUL" )"
                                 R"(resetData=false socialProvider=null socialId=null isGuest=false])");

    auto app = make<debugging::AppEventResponseEvent>("APP_EVENT_RESPONSE", nullptr);
    ASSERT_TRUE(app);
    EXPECT_FALSE(app->payload);
    auto list = payload("[1,2]");
    auto e = makeNotification("APP_EVENT_RESPONSE", list);
    auto* appList = dynamic_cast<debugging::AppEventResponseEvent*>(e.get());
    ASSERT_TRUE(appList && appList->payload);
    EXPECT_TRUE(appList->payload->sameAs(*list));
}

TEST(PayloadNotifications, IntegerFieldsCutAndWrap) {
    struct Case {
        const char* payload;
        int32_t promotionId;
    };
    const Case cases[] = {{R"({"promotionId":7.9})", 7},  {R"({"promotionId":-7.9})", -7},
                          {R"({"promotionId":"12"})", 12}, {R"({"promotionId":4294967297})", 1},
                          {R"({})", 0},                    {R"({"promotionId":"x"})", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload);
        auto e = make<promotions::PromotionAmountBoughtEvent>("PROMOTION_AMOUNT_BOUGHT", c.payload);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->promotionId, c.promotionId);
        EXPECT_EQ(e->amountPurchased, 0);
        EXPECT_FALSE(e->maxAmountReached);
    }
}

TEST(PayloadNotifications, ServerTimeAbsentIsNaNNullIsZero) {
    auto absent = make<serverdata::ServerTimeRequestSuccessEvent>("SERVER_TIME_REQUEST_SUCCESS", "{}");
    ASSERT_TRUE(absent);
    EXPECT_TRUE(std::isnan(absent->serverTime));
    EXPECT_EQ(absent->toString(),
              R"([sdk::events::serverdata::ServerTimeRequestSuccessEvent type="SERVER_TIME_REQUEST_SUCCESS" serverTime=NaN])");
    auto null = make<serverdata::ServerTimeRequestSuccessEvent>("SERVER_TIME_REQUEST_SUCCESS", R"({"serverTime":null})");
    EXPECT_EQ(null->serverTime, 0.0);
    auto text = make<serverdata::ServerTimeRequestSuccessEvent>("SERVER_TIME_REQUEST_SUCCESS",
                                                                R"({"serverTime":"1709622489.5"})");
    EXPECT_EQ(text->serverTime, 1709622489.5);
}

TEST(PayloadNotifications, NotificationReceivedKeepsTheWholePayload) {
    auto p = payload(R"({"uniqueNotificationId":"u1","notificationType":"push","didLaunchApp":true,"extra":1})");
    auto e = makeNotification("NOTIFICATION_RECEIVED", p);
    auto* n = dynamic_cast<rewards::NotificationReceivedEvent*>(e.get());
    ASSERT_TRUE(n);
    EXPECT_EQ(n->uniqueNotificationId, "u1");
    EXPECT_EQ(n->notificationType, "push");
    EXPECT_EQ(n->didLaunchApp, "true");
    ASSERT_TRUE(n->notificationData);
    EXPECT_TRUE(n->notificationData->sameAs(*p));

    auto without = make<rewards::NotificationReceivedEvent>("NOTIFICATION_RECEIVED", R"({"notificationType":"x"})");
    EXPECT_FALSE(without->didLaunchApp);
}

TEST(PayloadNotifications, ArraysAreSharedAndNonArraysLeftNone) {
    auto p = payload(R"({"token":"t","rewards":[{"id":1}],"rewardType":"coins"})");
    auto e = makeNotification("REWARD_TOKEN_RECEIVED", p);
    auto* r = dynamic_cast<rewards::RewardTokenReceivedEvent*>(e.get());
    ASSERT_TRUE(r && r->rewards);
    EXPECT_TRUE(r->rewards->sameAs(*p->get("rewards")));
    EXPECT_EQ(r->token, "t");
    auto claimed = make<rewards::RewardTokenClaimedEvent>("REWARD_TOKEN_CLAIMED", R"({"reward":{"id":1}})");
    EXPECT_FALSE(claimed->reward);
}

TEST(PayloadNotifications, TextFieldsTakeNumbersAndJson) {
    auto age = make<agegate::AgeGateStatusEvent>("AGE_GATE_STATUS", R"({"passed":1,"age":16,"checkPrivacyPolicy":"false"})");
    EXPECT_TRUE(age->passed);
    EXPECT_EQ(age->age, "16");
    EXPECT_TRUE(age->checkPrivacyPolicy);  // a text is true unless empty; only consent is strict
    auto reward = make<liveevents::LiveEventRewardEvent>("LIVE_EVENT_REWARD", R"({"data":[{"id":1}]})");
    EXPECT_EQ(reward->rewardList, R"([{"id":1}])");
    auto splash = make<splashscreen::SplashScreenAvailableEvent>("SPLASH_SCREEN_AVAILABLE", R"({"type":"sale"})");
    EXPECT_EQ(splash->splashScreenType, "sale");
    auto bonus = make<dailybonus::DailyBonusRewardEvent>("DAILY_BONUS_REWARD", R"({"data":"r"})");
    EXPECT_EQ(bonus->reward, "r");
}

TEST(ErrorNotifications, ErrorIsReadFromItsSource) {
    auto config = make<configdata::ConfigErrorEvent>("CONFIG_ERROR", R"({"id":"404","name":"NotFound","message":"m"})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->error.id, 404);
    EXPECT_EQ(config->error.name, "NotFound");
    EXPECT_EQ(config->toString(),
              R"([sdk::events::SDKEventError type="CONFIG_ERROR" error={"id":404,"name":"NotFound","message":"m"}])");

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
    EXPECT_EQ(nested->toString(), R"([sdk::events::rewards::RewardTokenClaimFailedEvent type="REWARD_TOKEN_CLAIM_FAILED" )"
                                  R"(rewardType="gems" error={"id":5,"name":"n","message":null}])");
}

TEST(ImageNotifications, ContextIsAlwaysARecord) {
    auto failed = make<imageloading::ImageLoadFailedEvent>("IMAGE_LOAD_FAILED", R"({"error":{"id":2}})");
    EXPECT_EQ(failed->error.id, 2);
    EXPECT_EQ(failed->imageContext.id, 0);
    EXPECT_FALSE(failed->imageContext.imageType || failed->imageContext.imageUrl);
    auto ok = make<imageloading::ImageLoadSuccessEvent>(
        "IMAGE_LOAD_SUCCESS", R"({"localPath":"/c/i.png","imageContext":{"id":3,"imageType":"item","imageUrl":"u"}})");
    EXPECT_EQ(ok->localPath, "/c/i.png");
    EXPECT_EQ(ok->imageContext.id, 3);
    EXPECT_EQ(ok->imageContext.imageType, "item");
    EXPECT_EQ(ok->toString(), R"([sdk::events::imageloading::ImageLoadSuccessEvent type="IMAGE_LOAD_SUCCESS" )"
                              R"(localPath="/c/i.png" imageContext={"id":3,"imageType":"item","imageUrl":"u"}])");
    auto bare = make<imageloading::ImageLoadSuccessEvent>("IMAGE_LOAD_SUCCESS", nullptr);
    EXPECT_EQ(bare->imageContext.id, 0);
}

TEST(TypeOnlyNotifications, CarryTheirTypeAlone) {
    auto e = make<ads::AdStartedEvent>("AD_STARTED", R"({"anything":1})");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->toString(), R"([sdk::events::SDKEventNoParams type="AD_STARTED"])");
    auto pre = make<imageloading::ImagePreLoadingCompletedEvent>("IMAGE_PRELOADING_COMPLETED", nullptr);
    EXPECT_TRUE(pre);
}

TEST(TypeOnlyNotifications, ClonesKeepTheirClassAndFields) {
    auto e = make<permissions::PermissionResponseEvent>("PERMISSION_RESPONSE",
                                                        R"({"permission":"camera","granted":true})");
    std::unique_ptr<rt::Event> copy = e->clone();
    auto* typed = dynamic_cast<permissions::PermissionResponseEvent*>(copy.get());
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->permission, "camera");
    EXPECT_TRUE(typed->granted);
    EXPECT_FALSE(typed->permanentlyDenied);
}

TEST(ImageLoadEvent, FieldsDebugTextAndCopy) {
    using sdk::constants::LumoEvents;
    using sdk::events::lumo::ImageLoadEvent;
    ImageLoadEvent progress(LumoEvents::LUMO_IMAGE_LOAD_PROGRESS, sdk::events::lumo::ImageLoadProgress{10, 40},
                            std::nullopt, nullptr, "file:///a.png");
    EXPECT_EQ(progress.toString(), R"([sdk::events::lumo::ImageLoadEvent type="LUMO_IMAGE_LOAD_PROGRESS" )"
                                   R"(progressEvent={"bytesLoaded":10,"bytesTotal":40} errorEvent=null bitMap=null )"
                                   R"(localPath="file:///a.png"])");
    auto bmp = std::make_shared<rt::Bitmap>(rt::Bitmap{2, 3});
    ImageLoadEvent done(LumoEvents::LUMO_IMAGE_LOAD_SUCCESS, std::nullopt, std::nullopt, bmp, "file:///a.png");
    auto copy = done.clone();
    auto* typed = dynamic_cast<ImageLoadEvent*>(copy.get());
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->bitMap, bmp);
    EXPECT_EQ(typed->type(), "LUMO_IMAGE_LOAD_SUCCESS");
    EXPECT_FALSE(typed->bubbles() || typed->cancelable());
}

}  // namespace
