/*
 * Keeps one facade object between the app and the native extension and passes calls and notices
 * across. GetInstance builds the object, whose constructor opens the shared extension context,
 * routes status events to the current instance and listens for invoke, activate, deactivate and
 * key notices. Init attaches the native bridge, then goes on to the age gate, the privacy check or
 * BrindlexInit. The context is static and can outlast its runtime, so native calls reach it
 * through rt::live, and GetInstance first sets aside a facade whose runtime has ended.
 */
#include "sdk/nativeextensions/sdk/Brindlex.hpp"

#include "runtime/runtime.hpp"
#include "sdk/nativeextensions/sdk/helpers/utils/KitLog.hpp"

namespace sdk {

std::unique_ptr<Brindlex> Brindlex::_instance;
// True only while GetInstance is constructing; the constructor reads it to refuse direct
// construction on a supported platform.
bool Brindlex::_isCreating = false;
rt::ContextPtr Brindlex::extContext;
// Facades of ended runtimes, kept until resetClassState so that references handed out by
// GetInstance stay valid.
std::vector<std::unique_ptr<Brindlex>> Brindlex::_ended;

namespace {

// Without a current runtime the answer is false, so isSupported is false too and Log returns
// early. The match is case-sensitive and may lie anywhere in the text.
bool manufacturerHas(std::string_view what) {
    return rt::hasCurrent() && rt::current().device.manufacturer.find(what) != std::string::npos;
}

constexpr const char* kProtocolError = "Error initializing Brindlex protocol.";

// The kit's helpers write their lines through the facade's Log (tag, platform test, native log).
void routeKitLog() {
    setKitLogRoute([](std::string_view text) { Brindlex::Log(text); });
}
// The comma expression runs the routing during static initialisation, so helper lines can reach
// Log before any instance exists.
const bool kLogRouted = (routeKitLog(), true);

}  // namespace

bool Brindlex::isAndroid() { return manufacturerHas("Android"); }
bool Brindlex::isiOS() { return manufacturerHas("iOS"); }
bool Brindlex::isSupported() { return isAndroid() || isiOS(); }

// Does nothing while no context was ever opened, so an inert facade on an unsupported platform
// stays in place. Moving _instance out leaves it null, which makes GetInstance build a new one.
void Brindlex::forgetEndedRun() {
    if (!extContext || rt::live(extContext)) return;
    extContext.reset();
    if (_instance) _ended.push_back(std::move(_instance));
}

Brindlex& Brindlex::GetInstance() {
    forgetEndedRun();
    if (_instance) return *_instance;
    routeKitLog();
    _isCreating = true;
    // The guard must drop also when construction fails, or every later direct construction
    // would pass it.
    struct ClearCreating {
        ~ClearCreating() { _isCreating = false; }
    } clear;
    // _instance is set only after the constructor has finished. If that throws, it stays null and
    // the next GetInstance tries again.
    auto made = std::make_unique<Brindlex>();
    _instance = std::move(made);
    return *_instance;
}

Brindlex::Brindlex() {
    if (!isSupported()) return;  // inert: no context, no notices, no guard
    if (!_isCreating) throw BrindlexError("Use Brindlex.GetInstance() instead of 'new Brindlex()'.");

    rt::Runtime& runtime = rt::current();
    if (!extContext) {
        // Held locally until it is known to be good, so a failure leaves extContext empty and a
        // later attempt opens a context afresh.
        rt::ContextPtr made;
        try {
            made = runtime.extensions.createContext(EXTENSION_ID, "");
        } catch (const std::exception& e) {
            throw BrindlexError(std::string("Brindlex extension context cannot be created: ") + e.what());
        }
        if (!made) throw BrindlexError("Failed creating Brindlex Extension Context.");
        extContext = std::move(made);
        // Tokens passed by position carry no key for the masking to find: name them.
        runtime.extensions.markSecretArguments("ffiUserLogin", {2});
        runtime.extensions.markSecretArguments("ffiClaimToken", {0});
        // The context outlives any one object in tests; route to whichever facade is current.
        extContext->setStatusHandler([](const std::string& code, const std::optional<std::string>& payload) {
            // Looks up _instance when the event arrives instead of capturing this; an event that
            // comes during construction finds null and is dropped.
            if (_instance) _instance->onExtStatus(code, payload);
        });
    }

    // Each listener is registered with this as its owner, which is how the destructor can remove
    // them all. The lambdas capture this, so they must not outlive the object.
    runtime.app.addEventListener(rt::appnotice::INVOKE, this, "OnInvokeEvent", [this](rt::Event& e) {
        if (auto* invoke = dynamic_cast<rt::InvokeEvent*>(&e)) OnInvokeEvent(invoke->reason, invoke->arguments);
    });
    runtime.app.addEventListener(rt::appnotice::ACTIVATE, this, "OnActivate", [this](rt::Event&) { OnActivate(); });
    runtime.app.addEventListener(rt::appnotice::DEACTIVATE, this, "OnDeactivate",
                                 [this](rt::Event&) { OnDeactivate(); });
    runtime.stage.root().addEventListener(rt::keyevent::KEY_DOWN, this, "OnKey", [this](rt::Event& e) {
        if (auto* key = dynamic_cast<rt::KeyEvent*>(&e)) OnKey(key->keyCode);
    });
    // Tells the destructor that there are listeners to remove; an inert facade leaves it false.
    watching_ = true;
    watchedRoot_ = runtime.stage.rootPtr();
}

Brindlex::~Brindlex() {
    // Listeners on a runtime that has gone went with it.
    const std::shared_ptr<rt::Container> root = watchedRoot_.lock();
    // Comparing the roots makes sure the current runtime is the one listened to, not a later one
    // that has replaced it.
    if (watching_ && root && rt::hasCurrent() && rt::current().stage.rootPtr() == root) {
        rt::current().app.removeListenersOf(this);
        rt::current().stage.root().removeListenersOf(this);
    }
}

void Brindlex::resetClassState() {
    // The handler is cleared first, so a context still held elsewhere no longer calls into this
    // class.
    if (extContext) extContext->setStatusHandler({});
    extContext.reset();
    _instance.reset();
    _ended.clear();
    _isCreating = false;
}

void Brindlex::Log(std::string_view msg) {
    if (!isSupported()) return;
    logTagged(TAG, msg, rt::live(extContext), "ffiLogNative");
}

void Brindlex::LogNative(std::string_view LogMessage) {
    if (!isSupported()) return;
    if (rt::ExtensionContext* context = rt::live(extContext))
        context->call("ffiLogNative", {rt::maskSecrets(LogMessage)});
}

void Brindlex::OnActivate() {
    Log("OnActivate");
    if (rt::ExtensionContext* context = rt::live(extContext); context && isAndroid()) context->call("ffiOnActivate");
}

void Brindlex::OnDeactivate() {
    Log("OnDeactivate");
    if (rt::ExtensionContext* context = rt::live(extContext); context && isAndroid()) context->call("ffiOnDeactivate");
}

void Brindlex::OnKey(int32_t keyCode) {
    Log("OnKey");
    rt::ExtensionContext* context = rt::live(extContext);
    // Every key is logged, but only BACK on Android is passed on.
    if (context && isAndroid() && keyCode == rt::key::BACK) context->call("ffiOnBack");
}

void Brindlex::OnInvokeEvent(const std::string& reason, const std::vector<std::string>& arguments) {
    Log("OnInvokeEvent reason: " + reason);
    // Only the first argument of an iOS openUrl notice is used; the emptiness test guards the
    // front() call below.
    if (!isiOS() || reason != "openUrl" || arguments.empty()) return;
    const std::string& address = arguments.front();
    // A link with this marker is ignored and leaves an address cached earlier untouched. Any other
    // link replaces it.
    if (address.find("is_weak_match=1") != std::string::npos) return;
    deeplinkUrlCached = address;
    Log("Deeplink found, caching for processing after init: " + address);
}

void Brindlex::Init(bool checkPrivacyPolicy, bool showAgeGate, bool ageGateShouldBlock,
                    int32_t ageGateMinimumAgeRequirement, bool coppaEnabled, Text externalIds, Text store) {
    if (!isSupported()) return;
    Log("Init");
    // Only an absent store gets the platform's default; an empty text counts as given and is kept.
    appStore = store ? std::move(store) : Text(isiOS() ? "Apple" : "GooglePlay");
    // The parameters hide the fields of the same name, so this-> is required. BrindlexInit reads
    // these fields later, which is why they are stored before any branch below.
    this->checkPrivacyPolicy = checkPrivacyPolicy;
    this->externalIds = std::move(externalIds);
    this->coppaEnabled = coppaEnabled;

    // A missing context and a failing call end alike: one logged line and a BrindlexError with the
    // fixed text. The fields set above keep their new values.
    try {
        rt::ExtensionContext* context = rt::live(extContext);
        if (!context) throw BrindlexError(kProtocolError);
        context->call("ffiAttachBridge");
    } catch (const std::exception&) {
        Log(kProtocolError);
        throw BrindlexError(kProtocolError);
    }

    SetPluginInformation(pluginName, pluginVersion);

    // The age gate takes precedence: with both flags true, only CheckAgeGate is called here.
    // BrindlexInit runs directly only when both are false.
    if (showAgeGate) {
        CheckAgeGate(ageGateShouldBlock, static_cast<double>(ageGateMinimumAgeRequirement));
    } else if (checkPrivacyPolicy) {
        CheckPrivacyPolicy();
    } else {
        BrindlexInit();
    }
}

// Works from the fields Init stored, so Init must have run first. Game and player data are
// refreshed before ffiInit, and an exception from either refresh passes through without the
// protocol error text.
void Brindlex::BrindlexInit() {
    buildOrRefreshGameData();
    buildOrRefreshPlayerData();
    try {
        rt::ExtensionContext* context = rt::live(extContext);
        if (!context) throw BrindlexError(kProtocolError);
        // Absent ids are sent as an empty ExtValue, which keeps the argument count at three.
        rt::ExtValue ids = externalIds ? rt::ExtValue(*externalIds) : rt::ExtValue();
        context->call("ffiInit", {checkPrivacyPolicy, coppaEnabled, ids});
    } catch (const std::exception&) {
        Log(kProtocolError);
        throw BrindlexError(kProtocolError);
    }
    // Reached only when ffiInit did not throw.
    RegisterDevice(appStore);
}

}  // namespace sdk
