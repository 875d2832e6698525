#include "sdk/nativeextensions/gpg/BrindlexGPG.hpp"

#include <cassert>
#include <cmath>

#include "runtime/log.hpp"
#include "runtime/runtime.hpp"
#include "sdk/nativeextensions/sdk/helpers/utils/KitLog.hpp"

namespace sdk::gpg {

std::shared_ptr<BrindlexGPG> BrindlexGPG::_instance;
bool BrindlexGPG::_isCreating = false;
rt::ContextPtr BrindlexGPG::extContext;
std::shared_ptr<BrindlexGPG> BrindlexGPG::_statusTarget;
std::vector<std::shared_ptr<BrindlexGPG>> BrindlexGPG::_disposed;

namespace {

using events::GoogleGamesEvent;

constexpr const char* kAlreadyInitiated = "BrindlexGPG already initiated; use BrindlexGPG.games to get instance.";
constexpr const char* kNotInitialized = "BrindlexGPG not initialized; call BrindlexGPG.create() first.";
constexpr const char* kUseCreate = "Use BrindlexGPG.create() instead of 'new BrindlexGPG()'.";
constexpr const char* kNoContext = "Failed creating BrindlexGPG Extension Context.";
constexpr const char* kBadTimeSpan =
    "timeSpan must be one of GPGTimeSpan.ALL_TIME, GPGTimeSpan.DAILY, or GPGTimeSpan.WEEKLY.";
constexpr const char* kBadCollection =
    "leaderboardCollection must be one of GPGLeaderboardCollection.PUBLIC or GPGLeaderboardCollection.SOCIAL.";
// The extension's own code for the closing of the all-leaderboards view.
constexpr const char* kAllLeaderboardsDismissed = "ALL_LEADERBOARDS_VIEW_DISMISSED";

rt::ExtValue arg(const BrindlexGPG::Text& t) { return t ? rt::ExtValue(*t) : rt::ExtValue(); }
rt::ExtValue textOrEmpty(const BrindlexGPG::Text& t) { return rt::ExtValue(t ? *t : std::string()); }

bool asFlag(const rt::ExtValue& v) {
    if (const bool* b = std::get_if<bool>(&v)) return *b;
    if (const std::string* s = std::get_if<std::string>(&v)) return *s == "true";
    if (const int32_t* i = std::get_if<int32_t>(&v)) return *i != 0;
    if (const double* d = std::get_if<double>(&v)) return *d != 0 && !std::isnan(*d);
    return false;
}

#ifndef NDEBUG
bool fits(std::string_view kinds, const rt::ExtArgs& args) {
    if (kinds.size() != args.size()) return false;
    for (size_t i = 0; i < args.size(); ++i) {
        const rt::ExtValue& a = args[i];
        switch (kinds[i]) {
            case 'T':
                if (!std::holds_alternative<std::string>(a) && !std::holds_alternative<std::monostate>(a)) return false;
                break;
            case 'I': if (!std::holds_alternative<int32_t>(a)) return false; break;
            case 'N': if (!std::holds_alternative<double>(a)) return false; break;
            case 'F': if (!std::holds_alternative<bool>(a)) return false; break;
            default: return false;
        }
    }
    return true;
}
#endif

}  // namespace

bool BrindlexGPG::isSupported() {
    return rt::hasCurrent() && rt::current().device.manufacturer.find("Android") != std::string::npos;
}

void BrindlexGPG::forgetEndedRun() {
    if (!extContext || rt::live(extContext)) return;
    extContext.reset();
    if (_instance) _disposed.push_back(std::move(_instance));
    if (_statusTarget) _disposed.push_back(std::move(_statusTarget));
}

BrindlexGPG& BrindlexGPG::create(bool autoSignIn, bool hideSignInPopup, LogCallback logCallback) {
    forgetEndedRun();
    Log("create");
    if (_instance) throw BrindlexGPGError(kAlreadyInitiated);
    _isCreating = true;
    // The flag drops also when building fails, or a later direct construction would pass.
    struct ClearCreating {
        ~ClearCreating() { _isCreating = false; }
    } clear;
    auto made = std::make_shared<BrindlexGPG>(autoSignIn, hideSignInPopup, std::move(logCallback));
    _instance = made;
    if (!_statusTarget) _statusTarget = made;
    return *_instance;
}

BrindlexGPG& BrindlexGPG::games() {
    forgetEndedRun();
    if (!_instance) throw BrindlexGPGError(kNotInitialized);
    return *_instance;
}

BrindlexGPG::BrindlexGPG(bool autoSignIn, bool hideSignInPopup, LogCallback logCallback) {
    Log("new BrindlexGPG");
    if (!_isCreating) throw BrindlexGPGError(kUseCreate);
    logCallback_ = std::move(logCallback);

    Log("initContext");
    if (!extContext) {
        rt::ContextPtr made = rt::hasCurrent() ? rt::current().extensions.createContext(EXTENSION_ID, "") : nullptr;
        if (!made) throw BrindlexGPGError(kNoContext);
        extContext = std::move(made);
        // Bound once: later instances share the context, and its events go to the first one.
        extContext->setStatusHandler([](const std::string& code, const std::optional<std::string>& payload) {
            if (std::shared_ptr<BrindlexGPG> target = _statusTarget) target->onStatus(code, payload);
        });
    }

    Log(autoSignIn ? "ffiInitGPG1" : "ffiInitGPG0");
    send(GpgOp::InitGPG, {int32_t{autoSignIn ? 1 : 0}, hideSignInPopup});
}

BrindlexGPG::~BrindlexGPG() = default;

void BrindlexGPG::resetClassState() {
    if (extContext) extContext->setStatusHandler({});
    extContext.reset();
    _instance.reset();
    _statusTarget.reset();
    _disposed.clear();
    _isCreating = false;
}

void BrindlexGPG::Log(std::string_view text) {
    if (!isSupported()) return;
    logTagged(TAG, text, rt::live(extContext), spec(GpgOp::LogNative).native);
}

void BrindlexGPG::LogNative(std::string_view text) {
    if (!isSupported()) return;
    if (rt::ExtensionContext* context = rt::live(extContext))
        context->call(spec(GpgOp::LogNative).native, {rt::maskSecrets(text)});
}

rt::ExtValue BrindlexGPG::send(GpgOp op, const rt::ExtArgs& args) {
    const GpgOperationSpec& row = spec(op);
    assert(fits(row.args, args));
    // An instance exists only with a context; one kept past its runtime reaches nothing.
    rt::ExtensionContext* context = rt::live(extContext);
    if (!context) return std::monostate{};
    return context->call(row.native, args);
}

std::optional<rt::ExtValue> BrindlexGPG::invoke(GpgOp op, const rt::ExtArgs& args) {
    if (spec(op).guard == GpgGuard::SignedIn && !isSignedIn()) return std::nullopt;
    return send(op, args);
}

bool BrindlexGPG::isSignedIn() { return asFlag(send(GpgOp::IsSignedIn)); }

void BrindlexGPG::signIn() {
    if (isSignedIn()) {
        GoogleGamesEvent event(GoogleGamesEvent::SIGN_IN_SUCCEEDED, false, false);
        dispatchEvent(event);
        return;
    }
    send(GpgOp::SignIn);
}

bool BrindlexGPG::signOut() { return invoke(GpgOp::SignOut).has_value(); }

bool BrindlexGPG::submitScore(Text leaderboardId, double score, Text scoreTag) {
    const rt::ExtArgs args{arg(leaderboardId), std::floor(score), DEFAULT_REQUEST_ID, arg(scoreTag)};
    return invoke(GpgOp::SubmitScore, args).has_value();
}

bool BrindlexGPG::loadScores(Text leaderboardId, int32_t timeSpan, bool playerCentered, bool forceReload,
                             int32_t leaderboardCollection) {
    if (!isSignedIn()) return false;
    const GpgOp op = playerCentered ? GpgOp::LoadPlayerCenteredScores : GpgOp::LoadTopScores;
    if (timeSpan != GPGTimeSpan::ALL_TIME && timeSpan != GPGTimeSpan::DAILY && timeSpan != GPGTimeSpan::WEEKLY)
        throw BrindlexGPGArgumentError(kBadTimeSpan);
    if (leaderboardCollection != GPGLeaderboardCollection::PUBLIC &&
        leaderboardCollection != GPGLeaderboardCollection::SOCIAL)
        throw BrindlexGPGArgumentError(kBadCollection);
    send(op, {arg(leaderboardId), timeSpan, leaderboardCollection, SCORES_PAGE, forceReload, DEFAULT_REQUEST_ID});
    return true;
}

bool BrindlexGPG::loadLeaderboardMetadata(Text leaderboardId, bool forceReload) {
    const rt::ExtArgs args{textOrEmpty(leaderboardId), DEFAULT_REQUEST_ID, forceReload};
    return invoke(GpgOp::LoadLeaderboardMetadata, args).has_value();
}

bool BrindlexGPG::showLeaderboard(Text leaderboardId) {
    if (!isSignedIn()) return false;
    if (leaderboardId && !leaderboardId->empty())
        send(GpgOp::ShowLeaderboard, {*leaderboardId});
    else
        send(GpgOp::ShowAllLeaderboards);
    return true;
}

bool BrindlexGPG::loadAchievements(bool forceReload) {
    return invoke(GpgOp::LoadAchievements, {DEFAULT_REQUEST_ID, forceReload}).has_value();
}

bool BrindlexGPG::showAchievements() { return invoke(GpgOp::ShowAchievements).has_value(); }

bool BrindlexGPG::unlockAchievement(Text achievementId) {
    return invoke(GpgOp::UnlockAchievement, {arg(achievementId), DEFAULT_REQUEST_ID}).has_value();
}

bool BrindlexGPG::revealAchievement(Text achievementId) {
    return invoke(GpgOp::RevealAchievement, {arg(achievementId), DEFAULT_REQUEST_ID}).has_value();
}

bool BrindlexGPG::incrementAchievement(Text achievementId, int32_t numSteps) {
    return invoke(GpgOp::IncrementAchievement, {arg(achievementId), numSteps, DEFAULT_REQUEST_ID}).has_value();
}

bool BrindlexGPG::setAchievementSteps(Text achievementId, int32_t numSteps) {
    return invoke(GpgOp::SetAchievementSteps, {arg(achievementId), numSteps, DEFAULT_REQUEST_ID}).has_value();
}

void BrindlexGPG::loadAuthToken(Text scopes) { invoke(GpgOp::LoadGamesAuthToken, {textOrEmpty(scopes)}); }

BrindlexGPG::Text BrindlexGPG::playerText(GpgOp op) {
    std::optional<rt::ExtValue> answer = invoke(op);
    if (!answer) return std::nullopt;
    const std::string* text = std::get_if<std::string>(&*answer);
    if (!text || text->empty()) return std::nullopt;
    return *text;
}

BrindlexGPG::Text BrindlexGPG::getCurrentPlayerId() { return playerText(GpgOp::GetCurrentPlayerId); }
BrindlexGPG::Text BrindlexGPG::getCurrentPlayerName() { return playerText(GpgOp::GetCurrentPlayerName); }
BrindlexGPG::Text BrindlexGPG::getCurrentPlayerIconImageUrl() {
    return playerText(GpgOp::GetCurrentPlayerIconImageUrl);
}
BrindlexGPG::Text BrindlexGPG::getCurrentPlayerHiResImageUrl() {
    return playerText(GpgOp::GetCurrentPlayerHiResImageUrl);
}

void BrindlexGPG::dispose() {
    if (_instance.get() != this) return;
    _disposed.push_back(std::move(_instance));
}

void BrindlexGPG::onStatus(const std::string& code, const std::optional<std::string>& payload) {
    // Masked before any sink: the authorisation token arrives in a payload.
    const std::string line = rt::maskSecrets("statusevent:" + code + "/" + (payload ? *payload : std::string("null")));
    if (logCallback_) logCallback_(line);
    Log(line);

    GoogleGamesEvent event = GoogleGamesEvent::fromStatus(
        code == kAllLeaderboardsDismissed ? GoogleGamesEvent::LEADERBOARD_VIEW_DISMISSED : code, payload);
    dispatchEvent(event);
}

}  // namespace sdk::gpg
