// The leaderboard adapter on a runtime with the game's catalogue, a scripted games service on
// Android (the recording fake) and a scripted Game Center client on iOS, and a record of what
// the adapter answered, interleaved with the service calls.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "extensions/gpg_fake.hpp"
#include "game/ClassState.hpp"
#include "game/PhisicConstants.hpp"
#include "game/Zvuki.hpp"
#include "game/screens/ALLScores.hpp"
#include "runtime/game_center.hpp"
#include "runtime/runtime.hpp"
#include "sdk/nativeextensions/gpg/BrindlexGPG.hpp"
#include "tests/support/recording_context.hpp"

namespace scorestest {

inline constexpr const char* BOARD = "CgkIboard";
inline constexpr const char* APPLE_BOARD = "gnarl.board";

inline rt::RuntimeOptions withAssets() {
    rt::RuntimeOptions options;
    options.assets = std::filesystem::path(GNARL_SOURCE_DIR) / "assets";
    return options;
}

// How the scripted service answers; it may be changed between requests.
struct Service {
    bool signedIn = false;  // Android: signed in; iOS: the local player authenticated
    bool signIn = true;     // sign-in or authentication succeeds
    bool submit = true;
    bool load = true;
    bool available = true;  // iOS: Game Center available
};

class ScoresTest : public ::testing::Test {
protected:
    ScoresTest() {
        game::resetAllClassState();
        game::PhisicConstants::GOOGLE_HI = BOARD;
        game::PhisicConstants::APPLE_HI = APPLE_BOARD;
        game::PhisicConstants::SUM_SCORES = 123456;
    }
    ~ScoresTest() override {
        scores.reset();
        game::resetAllClassState();
    }

    // Android: the fake games service answering as `service` says, between ticks.
    void android() {
        runtime->device.setPlatform("android");
        fake = ext::GpgFake::install(runtime->extensions);
        ext::GpgFake* f = fake.get();
        Service* s = &service;
        f->answerWith("ffiIsSignedIn", [s](const rt::ExtArgs&) { return rt::ExtValue(s->signedIn); });
        f->answerWith("ffiSignIn", [f, s](const rt::ExtArgs&) {
            if (s->signIn) s->signedIn = true;
            f->raise(s->signIn ? "SIGN_IN_SUCCEEDED" : "SIGN_IN_FAILED", s->signIn ? "{}" : R"({"errorId":4})");
            return rt::ExtValue();
        });
        f->answerWith("ffiSubmitScore", [f, s](const rt::ExtArgs&) {
            f->raise(s->submit ? "SUBMIT_SCORE_SUCCEEDED" : "SUBMIT_SCORE_FAILED", "{}");
            return rt::ExtValue();
        });
        f->answerWith("ffiLoadTopScores", [f, s](const rt::ExtArgs&) {
            f->raise(s->load ? "LOAD_SCORES_SUCCEEDED" : "LOAD_SCORES_FAILED", R"({"scores":[]})");
            return rt::ExtValue();
        });
        f->answerWith("ffiShowLeaderboard", [f](const rt::ExtArgs&) {
            f->raise("LEADERBOARD_VIEW_DISMISSED", "{}");
            return rt::ExtValue();
        });
    }

    // iOS: a recording Game Center extension answering as `service` says, between ticks.
    void ios() {
        runtime->device.setPlatform("ios");
        gameCenter = std::make_unique<rt::testsupport::RecordingExtension>(runtime->extensions,
                                                                           rt::GameCenterClient::EXTENSION_ID);
        rt::testsupport::RecordingExtension* gc = gameCenter.get();
        Service* s = &service;
        auto raise = [gc](const std::string& code) { gc->context()->raise(code); };
        rt::testsupport::CallScript& script = gc->script();
        script.answerWith("isAvailable", [s](const rt::ExtArgs&) { return rt::ExtValue(s->available); });
        script.answerWith("isLocalPlayerAuthenticated",
                          [s](const rt::ExtArgs&) { return rt::ExtValue(s->available && s->signedIn); });
        auto authenticate = [s, raise](const rt::ExtArgs&) {
            if (s->signIn) s->signedIn = true;
            raise(s->signIn ? rt::GameCenterClient::AUTHENTICATION_SUCCEEDED
                            : rt::GameCenterClient::AUTHENTICATION_FAILED);
            return rt::ExtValue();
        };
        script.answerWith("authenticateLocalPlayer", authenticate);
        script.answerWith("showDeferredSignInScreen", authenticate);
        script.answerWith("reportScore", [s, raise](const rt::ExtArgs&) {
            raise(s->submit ? rt::GameCenterClient::SCORE_REPORT_SUCCEEDED : rt::GameCenterClient::SCORE_REPORT_FAILED);
            return rt::ExtValue();
        });
        script.answerWith("loadScores", [s, raise](const rt::ExtArgs&) {
            raise(s->load ? rt::GameCenterClient::SCORES_LOADED : rt::GameCenterClient::SCORES_LOADING_FAILED);
            return rt::ExtValue();
        });
    }

    game::ALLScores& start(bool isIOS) {
        scores = std::make_unique<game::ALLScores>();
        for (const char* type : {"StartSuccessAnimation", "StartFailAnimation", "SignOutGoogleStats", "BezPromez"})
            scores->addEventListener(type, this, "record", [this](rt::Event& e) { answers.push_back(e.type()); });
        scores->START_SCORES(isIOS);
        return *scores;
    }

    // Delivers what is pending and runs frames until nothing more is pending (at most `frames`).
    void settle(int frames = 400) {
        for (int i = 0; i < frames; ++i) runtime->step();
    }
    void deliver() { runtime->stage.deliverPending(); }

    // The service calls (Android without the native log) and the adapter's answers, in order,
    // from the trace: "ffiSubmitScore(...)", "reportScore(...)", "event StartSuccessAnimation".
    std::vector<std::string> story() const {
        std::vector<std::string> out;
        for (const std::string& line : runtime->trace.lines()) {
            const size_t sp = line.find(' ');
            const std::string rest = line.substr(sp + 1);
            if (rest.rfind("event ALLScores ", 0) == 0) {
                out.push_back("event " + rest.substr(16));
                continue;
            }
            for (const char* id : {sdk::gpg::BrindlexGPG::EXTENSION_ID, rt::GameCenterClient::EXTENSION_ID}) {
                const std::string prefix = std::string("native ") + id + " ";
                if (rest.rfind(prefix, 0) != 0) continue;
                std::string call = rest.substr(prefix.size());
                call = call.substr(0, call.rfind(" -> "));
                if (call.rfind("ffiLogNative(", 0) != 0) out.push_back(call);
            }
        }
        return out;
    }
    void forget() {
        runtime->trace.clear();
        answers.clear();
    }
    // The answers to requests only.
    std::vector<std::string> requestAnswers() const {
        std::vector<std::string> out;
        for (const std::string& a : answers)
            if (a == "StartSuccessAnimation" || a == "StartFailAnimation") out.push_back(a);
        return out;
    }

    std::unique_ptr<rt::Runtime> runtime = std::make_unique<rt::Runtime>(withAssets());
    Service service;
    std::shared_ptr<ext::GpgFake> fake;
    std::unique_ptr<rt::testsupport::RecordingExtension> gameCenter;
    std::unique_ptr<game::ALLScores> scores;
    std::vector<std::string> answers;
};

}  // namespace scorestest
