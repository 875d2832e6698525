// The facades' class-level state follows the runtime it was made on: when a runtime goes, the
// next one gets a fresh facade whose calls reach its own stand-in, with no reset in between.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "extensions/brindlex_desktop.hpp"
#include "extensions/brindlex_fake.hpp"
#include "extensions/games_services_desktop.hpp"
#include "extensions/gpg_fake.hpp"
#include "game/ClassState.hpp"
#include "runtime/runtime.hpp"
#include "sdk/nativeextensions/gpg/BrindlexGPG.hpp"
#include "sdk/nativeextensions/sdk/Brindlex.hpp"

namespace kittest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using sdk::Brindlex;
using sdk::gpg::BrindlexGPG;

// Class-level state is reset once around each test, never between its runtimes.
class FacadeRuns : public ::testing::Test {
protected:
    FacadeRuns() { game::resetAllClassState(); }
    ~FacadeRuns() override { game::resetAllClassState(); }

    static std::unique_ptr<rt::Runtime> android() {
        auto runtime = std::make_unique<rt::Runtime>();
        runtime->log.setStderr(false);
        runtime->device.setPlatform("android");
        return runtime;
    }
    static int heard(const rt::Runtime& runtime, const std::string& text) {
        int n = 0;
        for (const std::string& line : runtime.trace.lines()) n += line.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(FacadeRuns, TheSecondRuntimesFakesReceiveBothFacadesCalls) {
    auto runtime = android();
    auto oldKit = ext::BrindlexFake::install(runtime->extensions);
    auto oldGames = ext::GpgFake::install(runtime->extensions);
    Brindlex& first = Brindlex::GetInstance();
    first.RequestRewardVideo();
    BrindlexGPG& firstGames = BrindlexGPG::create(false, false);
    ASSERT_THAT(oldKit->callNames(), ElementsAre("ffiRequestRewardVideo"));
    ASSERT_THAT(oldGames->callNames(), ElementsAre("ffiInitGPG"));

    runtime = android();  // the first runtime goes first: no reset call
    EXPECT_TRUE(oldKit->disposed());
    EXPECT_TRUE(oldGames->disposed());
    oldKit->clearCalls();
    oldGames->clearCalls();
    auto kit = ext::BrindlexFake::install(runtime->extensions);
    auto games = ext::GpgFake::install(runtime->extensions);

    // Log lines before either facade is asked for reach no stand-in, and reset nothing.
    Brindlex::Log("between runs");
    BrindlexGPG::Log("between runs");
    Brindlex::GetInstance().RequestRewardVideo();
    EXPECT_THROW(BrindlexGPG::games(), sdk::gpg::BrindlexGPGError);
    BrindlexGPG& g = BrindlexGPG::create(false, false);
    g.signIn();
    EXPECT_THAT(kit->callNames(), ElementsAre("ffiRequestRewardVideo"));
    EXPECT_THAT(games->callNames(), ElementsAre("ffiInitGPG", "ffiIsSignedIn", "ffiSignIn"));
    EXPECT_EQ(heard(*runtime, " ffiRequestRewardVideo("), 1);
    EXPECT_EQ(heard(*runtime, " ffiSignIn("), 1);

    // Status events of the new stand-ins reach the new facades.
    int rewarded = 0, signedIn = 0;
    Brindlex::GetInstance().addEventListener("AD_AVAILABLE", &rewarded, "count", [&](rt::Event&) { ++rewarded; });
    g.addEventListener("SIGN_IN_SUCCEEDED", &signedIn, "count", [&](rt::Event&) { ++signedIn; });
    kit->raise("AD_AVAILABLE", R"({"adType":"rewarded"})");
    games->raise("SIGN_IN_SUCCEEDED", "{}");
    runtime->stage.deliverPending();
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(signedIn, 1);

    // Facades of the first run stay usable objects and reach nothing of it.
    EXPECT_NE(&Brindlex::GetInstance(), &first);
    first.RequestInterstitial();
    firstGames.isSignedIn();
    EXPECT_THAT(oldKit->callNames(true), IsEmpty());
    EXPECT_THAT(oldGames->callNames(true), IsEmpty());
}

TEST_F(FacadeRuns, DesktopStandInsServeTheRuntimeTheyWereMadeFor) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        auto runtime = android();
        ext::registerBrindlexDesktop(*runtime);
        ext::registerGamesServicesDesktop(*runtime);
        Brindlex& kit = Brindlex::GetInstance();
        kit.Init(true, false, false, 0, false);
        BrindlexGPG::create(false, false).signIn();
        for (int i = 0; i < 3; ++i) runtime->step();
        EXPECT_EQ(heard(*runtime, " ffiInit("), 1);
        EXPECT_EQ(heard(*runtime, "status io.brindlex.sdk.extensions.sdk.Brindlex PRIVACY_POLICY_STATUS"), 1);
        EXPECT_EQ(heard(*runtime, "status io.brindlex.sdk.extensions.gpg.BrindlexGPG SIGN_IN_SUCCEEDED"), 1);
        // The stand-ins write the facades' native log lines into the trace of their own runtime.
        EXPECT_GT(heard(*runtime, " nativelog Brindlex "), 0);
        EXPECT_GT(heard(*runtime, " nativelog BrindlexGPG "), 0);
    }
}

}  // namespace
}  // namespace kittest
