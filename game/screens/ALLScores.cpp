// Android runs a request as: sign-in when needed, submission (a submit only), loading of the top
// all-time scores of the public collection, showing of the board. iOS runs it as: authentication
// when needed, report (a submit only), a wait of 150 frames, loading of the scores, showing of the
// board. Every request gets exactly one answer: where the service cannot be reached, or drops a
// step because the player was signed out meanwhile, the request fails instead of waiting forever.
#include "game/screens/ALLScores.hpp"

#include "game/AllEvents.hpp"
#include "game/PhisicConstants.hpp"
#include "game/Zvuki.hpp"
#include "runtime/display.hpp"
#include "runtime/game_center.hpp"
#include "runtime/runtime.hpp"
#include "sdk/nativeextensions/gpg/BrindlexGPG.hpp"

namespace game {

namespace {

using sdk::gpg::BrindlexGPG;
using sdk::gpg::GPGLeaderboardCollection;
using sdk::gpg::GPGTimeSpan;
using GPG = sdk::gpg::events::GoogleGamesEvent;
using GC = rt::GameCenterClient;

constexpr int32_t APPLE_WAIT = 150;  // frames between a reported score and loading the board

}  // namespace

ALLScores::ALLScores() = default;

ALLScores::~ALLScores() {
    if (!rt::hasCurrent()) return;
    if (mv) rt::current().stage.removeFrameHandlersOf(mv.get());
    if (BrindlexGPG* g = games()) g->removeListenersOf(this);
}

BrindlexGPG* ALLScores::games() const {
    if (!gpgMade_ || !BrindlexGPG::isSupported()) return nullptr;
    try {
        return &BrindlexGPG::games();
    } catch (const sdk::gpg::BrindlexGPGError&) {
        return nullptr;
    }
}

void ALLScores::report(const std::string& type) { reportGameEvent(*this, "ALLScores", type); }

void ALLScores::answer(const std::string& type) {
    if (!answerDue_) return;
    answerDue_ = false;
    report(type);
}

void ALLScores::START_SCORES(bool isIOS) {
    mv = std::make_shared<rt::Container>();
    IOS_BOO = isIOS;
    if (isIOS) {
        if (!GC::isSupported()) return;
        gameCenter_ = GC::create();
        if (gameCenter_ && gameCenter_->isAvailable()) {
            gameCenter_->addEventListener(GC::AUTHENTICATION_SUCCEEDED, this, "appleAuthenticated",
                                          [this](rt::Event&) { appleAuthenticated(); });
            gameCenter_->authenticateLocalPlayer(true);
        }
        return;
    }
    if (!BrindlexGPG::isSupported()) return;
    try {
        BrindlexGPG::create(false, false, nullptr);
        gpgMade_ = true;
    } catch (const sdk::gpg::BrindlexGPGError&) {
        // An instance made earlier serves as well; without a context there is no service.
        try {
            BrindlexGPG::games();
            gpgMade_ = true;
        } catch (const sdk::gpg::BrindlexGPGError&) {
        }
    }
}

void ALLScores::PREGAME_LOGIN() {
    if (MOZNO_RECORDS) {
        report(AllEvents::BEZ_PROMEZ);
        return;
    }
    PREGAME_BOO = true;
    BrindlexGPG* g = games();
    if (!g) {
        // No service to sign in to: nothing is attempted, so the player's wish stands; the
        // attempt still ends, so that the document saves and stops waiting.
        PREGAME_BOO = false;
        report(AllEvents::BEZ_PROMEZ);
        return;
    }
    g->addEventListener(GPG::SIGN_IN_FAILED, this, "androidSignInFailed",
                        [this](rt::Event&) { androidSignInFailed(); });
    g->addEventListener(GPG::SIGN_IN_SUCCEEDED, this, "androidSignInSucceeded",
                        [this](rt::Event&) { androidSignInSucceeded(); });
    listenSignedOut();
    g->signIn();
}

void ALLScores::START_VIEW() { request(false); }

void ALLScores::START_SUBMIT() { request(true); }

void ALLScores::request(bool submit) {
    G_HI = PhisicConstants::GOOGLE_HI;
    A_HI = PhisicConstants::APPLE_HI;
    points = PhisicConstants::SUM_SCORES;
    // The player's request takes over a first-launch sign-in still under way; that attempt ends
    // here, so that it still ends in "BezPromez", and the sign-in's answer goes to the request.
    const bool pregameOpen = PREGAME_BOO;
    PREGAME_BOO = false;
    if (pregameOpen) report(AllEvents::BEZ_PROMEZ);
    MOZNO_POKAZYVAT = true;
    Zvuki::PLAY(1);
    IS_SUBMIT = submit;
    // A request made while another runs joins it: the two share the one answer.
    answerDue_ = true;
    if (IOS_BOO)
        iosRequest();
    else
        androidRequest();
}

// Android.

void ALLScores::androidRequest() {
    BrindlexGPG* g = games();
    if (!g) {
        answer(AllEvents::START_FAIL_ANIMATION);
        return;
    }
    // Before any sign-in: a player signed in already is answered within signIn().
    addAndroidListeners();
    if (!IS_SUBMIT) {
        if (!MOZNO_RECORDS && !g->isSignedIn()) {
            g->signIn();
        } else {
            MOZNO_RECORDS = true;
            androidLoad();
        }
    } else if (!MOZNO_RECORDS) {
        g->signIn();
    } else {
        androidSubmit();
    }
}

void ALLScores::listenSignedOut() {
    if (_S_Out) return;
    _S_Out = true;
    if (BrindlexGPG* g = games())
        g->addEventListener(GPG::SIGNED_OUT, this, "androidSignedOut", [this](rt::Event&) { androidSignedOut(); });
}

void ALLScores::addAndroidListeners() {
    BrindlexGPG* g = games();
    if (!g) return;
    g->addEventListener(GPG::LOAD_SCORES_SUCCEEDED, this, "androidLoadSucceeded",
                        [this](rt::Event&) { androidLoadSucceeded(); });
    g->addEventListener(GPG::LOAD_SCORES_FAILED, this, "androidFailed", [this](rt::Event&) { androidFailed(); });
    g->addEventListener(GPG::SIGN_IN_FAILED, this, "androidSignInFailed",
                        [this](rt::Event&) { androidSignInFailed(); });
    g->addEventListener(GPG::SUBMIT_SCORE_FAILED, this, "androidFailed", [this](rt::Event&) { androidFailed(); });
    g->addEventListener(GPG::SIGN_IN_SUCCEEDED, this, "androidSignInSucceeded",
                        [this](rt::Event&) { androidSignInSucceeded(); });
    g->addEventListener(GPG::SUBMIT_SCORE_SUCCEEDED, this, "androidSubmitSucceeded",
                        [this](rt::Event&) { androidSubmitSucceeded(); });
    listenSignedOut();
}

void ALLScores::removeAndroidListeners() {
    BrindlexGPG* g = games();
    if (!g) return;
    g->removeEventListener(GPG::LOAD_SCORES_SUCCEEDED, this, "androidLoadSucceeded");
    g->removeEventListener(GPG::LOAD_SCORES_FAILED, this, "androidFailed");
    g->removeEventListener(GPG::SIGN_IN_FAILED, this, "androidSignInFailed");
    g->removeEventListener(GPG::SUBMIT_SCORE_FAILED, this, "androidFailed");
    g->removeEventListener(GPG::SIGN_IN_SUCCEEDED, this, "androidSignInSucceeded");
    g->removeEventListener(GPG::SUBMIT_SCORE_SUCCEEDED, this, "androidSubmitSucceeded");
}

void ALLScores::androidSubmit() {
    BrindlexGPG* g = games();
    if (g && g->submitScore(G_HI, static_cast<double>(points), std::string())) return;
    MOZNO_RECORDS = false;
    removeAndroidListeners();
    answer(AllEvents::START_FAIL_ANIMATION);
}

void ALLScores::androidLoad() {
    BrindlexGPG* g = games();
    if (g && g->loadScores(G_HI, GPGTimeSpan::ALL_TIME, false, false, GPGLeaderboardCollection::PUBLIC)) return;
    MOZNO_RECORDS = false;
    removeAndroidListeners();
    answer(AllEvents::START_FAIL_ANIMATION);
}

void ALLScores::androidSignInSucceeded() {
    PhisicConstants::GOOGLE_START_GAME_POKAZ = true;
    report(AllEvents::SIGN_OUT_GOOGLE_STATS);
    if (PREGAME_BOO) {
        PREGAME_BOO = false;  // ended: a later request has nothing to take over
        MOZNO_RECORDS = true;
        removeAndroidListeners();
        report(AllEvents::BEZ_PROMEZ);
    } else if (MOZNO_POKAZYVAT) {
        MOZNO_RECORDS = true;
        if (IS_SUBMIT)
            androidSubmit();
        else
            androidLoad();
    }
}

void ALLScores::androidSignInFailed() {
    MOZNO_RECORDS = false;
    removeAndroidListeners();
    if (PREGAME_BOO) {
        PREGAME_BOO = false;
        PhisicConstants::GOOGLE_START_GAME_POKAZ = false;
        report(AllEvents::BEZ_PROMEZ);
    } else {
        answer(AllEvents::START_FAIL_ANIMATION);
    }
}

void ALLScores::androidSubmitSucceeded() { androidLoad(); }

void ALLScores::androidLoadSucceeded() {
    removeAndroidListeners();
    BrindlexGPG* g = games();
    if (g && g->showLeaderboard(G_HI)) {
        answer(AllEvents::START_SUCCESS_ANIMATION);
        return;
    }
    MOZNO_RECORDS = false;
    answer(AllEvents::START_FAIL_ANIMATION);
}

void ALLScores::androidFailed() {
    removeAndroidListeners();
    answer(AllEvents::START_FAIL_ANIMATION);
}

void ALLScores::androidSignedOut() {
    MOZNO_RECORDS = false;
    if (BrindlexGPG* g = games()) g->removeEventListener(GPG::SIGNED_OUT, this, "androidSignedOut");
    removeAndroidListeners();
    _S_Out = false;
    PhisicConstants::GOOGLE_START_GAME_POKAZ = false;
    report(AllEvents::SIGN_OUT_GOOGLE_STATS);
    // The answers of a request under way went with the listeners.
    answer(AllEvents::START_FAIL_ANIMATION);
}

// iOS.

void ALLScores::iosRequest() {
    if (!gameCenter_ || !gameCenter_->isAvailable()) {
        answer(AllEvents::START_FAIL_ANIMATION);
        return;
    }
    addIosListeners();
    if (!gameCenter_->isLocalPlayerAuthenticated() || !MOZNO_RECORDS)
        gameCenter_->showDeferredSignInScreen();
    else if (IS_SUBMIT)
        gameCenter_->reportScore(points, A_HI);
    else
        gameCenter_->loadScores(A_HI);
}

void ALLScores::addIosListeners() {
    GC& gc = *gameCenter_;
    gc.addEventListener(GC::AUTHENTICATION_FAILED, this, "appleFailed", [this](rt::Event&) { appleFailed(); });
    gc.addEventListener(GC::SCORE_REPORT_FAILED, this, "appleFailed", [this](rt::Event&) { appleFailed(); });
    gc.addEventListener(GC::SCORES_LOADED, this, "appleLoaded", [this](rt::Event&) { appleLoaded(); });
    gc.addEventListener(GC::SCORES_LOADING_FAILED, this, "appleFailed", [this](rt::Event&) { appleFailed(); });
    gc.addEventListener(GC::AUTHENTICATION_SUCCEEDED, this, "appleAuthenticated",
                        [this](rt::Event&) { appleAuthenticated(); });
    gc.addEventListener(GC::SCORE_REPORT_SUCCEEDED, this, "appleReported", [this](rt::Event&) { appleReported(); });
}

void ALLScores::removeIosListeners() {
    if (gameCenter_) gameCenter_->removeListenersOf(this);
    if (mv && rt::hasCurrent()) rt::current().stage.removeFrameHandler(mv.get(), "renderApple");
}

void ALLScores::appleAuthenticated() {
    PhisicConstants::APPLE_SUB_ALLOW = true;
    MOZNO_RECORDS = true;
    if (!MOZNO_POKAZYVAT) return;
    if (IS_SUBMIT)
        gameCenter_->reportScore(points, A_HI);
    else
        gameCenter_->loadScores(A_HI);
}

void ALLScores::appleReported() {
    _apple_time = 0;
    rt::current().stage.addFrameHandler(mv.get(), "renderApple", [this] { renderApple(); });
}

void ALLScores::renderApple() {
    if (++_apple_time < APPLE_WAIT) return;
    rt::current().stage.removeFrameHandler(mv.get(), "renderApple");
    gameCenter_->loadScores(A_HI);
}

void ALLScores::appleLoaded() {
    gameCenter_->showLeaderboard(A_HI);
    removeIosListeners();
    answer(AllEvents::START_SUCCESS_ANIMATION);
}

void ALLScores::appleFailed() {
    removeIosListeners();
    answer(AllEvents::START_FAIL_ANIMATION);
}

}  // namespace game
