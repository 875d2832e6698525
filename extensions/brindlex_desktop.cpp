/*
 * Answers the kit's native calls on the desktop from a profile folder and a few fixed replies. A
 * profile is read from the folder, then captured by the factory given to the runtime, which makes
 * contexts holding their own copy. Each native call arrives at onCall by name and is answered in
 * one of three ways: by a returned value, by a status raised during the call, or by a status
 * raised some frames later through a stage handler. Document calls read their file afresh, so an
 * edited file shows at the next call.
 */
#include "extensions/brindlex_desktop.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include "extensions/brindlex_fake.hpp"
#include "runtime/json.hpp"
#include "runtime/runtime.hpp"

namespace ext {

namespace {

// Nullopt means the file couldn't be opened; an empty file gives an empty string, so callers can
// tell the two apart.
std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // Read into one buffer of the file's size (documents run to megabytes), then whatever
    // follows should the file be longer by now.
    std::string text;
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (!ec && size > 0) {
        text.resize(static_cast<size_t>(size));
        in.read(text.data(), static_cast<std::streamsize>(size));
        // Trims to what was read: if 100 bytes were expected and 60 came, the text is 60 long and
        // the stream has failed, which skips the append below.
        text.resize(static_cast<size_t>(in.gcount()));
    }
    // Reading exactly the expected size leaves the stream good, so this picks up any tail; it also
    // reads the whole file when the size was unknown or 0.
    if (in) text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return text;
}

// The view points into args and lasts no longer than they do. A missing or non-text argument gives
// an empty view.
std::string_view textArg(const rt::ExtArgs& args, size_t i) {
    if (i < args.size() && std::holds_alternative<std::string>(args[i])) return std::get<std::string>(args[i]);
    return {};
}

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The getters' documents, by native call; fixed file names inside the profile folder only.
const std::map<std::string_view, std::string_view>& documentFiles() {
    static const std::map<std::string_view, std::string_view> files{
        {"ffiGetBrindlexGameData", "gamedata.json"},
        {"ffiGetWallet", "wallet.json"},
        {"ffiGetInventory", "inventory.json"},
        {"ffiGetAllPromotions", "promotions.json"},
        {"ffiGetDailyBonusConfig", "dailybonus.json"},
        {"ffiGetAllTieredEvents", "tieredevents.json"},
        {"ffiGetTieredEventProgress", "tieredeventprogress.json"},
    };
    return files;
}

}  // namespace

// Without a profile.json the defaults stand and only the folder is set; a file that is there but
// malformed throws.
BrindlexProfile BrindlexProfile::fromFolder(const std::filesystem::path& folder) {
    BrindlexProfile profile;
    profile.documents = folder;
    const std::filesystem::path file = folder / "profile.json";
    std::optional<std::string> text = readFile(file);
    if (!text) return profile;
    rt::json::ParseResult parsed = rt::json::parse(*text);
    if (!parsed || !parsed.value->isObject())
        throw std::runtime_error(file.string() + ": not a JSON object" +
                                 (parsed ? std::string() : ": " + parsed.error.message));
    const rt::json::Value& v = *parsed.value;
    if (auto p = v.get("privacyPolicy")) {
        // A value that isn't text becomes "", matches no answer and so throws like a misspelt one.
        const std::string answer = p->isString() ? p->asString() : std::string();
        if (answer == "accept")
            profile.privacyPolicy = PrivacyAnswer::Accept;
        else if (answer == "refuse")
            profile.privacyPolicy = PrivacyAnswer::Refuse;
        else if (answer == "never")
            profile.privacyPolicy = PrivacyAnswer::Never;
        else
            throw std::runtime_error(file.string() + ": privacyPolicy must be \"accept\", \"refuse\" or \"never\"");
    }
    if (auto r = v.get("rewardedVideo")) {
        if (!r->isBool()) throw std::runtime_error(file.string() + ": rewardedVideo must be true or false");
        profile.rewardedVideo = r->asBool();
    }
    // Each key is paired with a pointer to its field, so the loop writes straight into the
    // profile. A null leaves the field as it was.
    for (auto [key, field] : {std::pair{"userId", &profile.userId}, std::pair{"deviceId", &profile.deviceId}}) {
        if (auto id = v.get(key)) {
            if (id->isString())
                *field = id->asString();
            else if (!id->isNull())
                throw std::runtime_error(file.string() + ": " + key + " must be a text or null");
        }
    }
    return profile;
}

void registerBrindlexDesktop(rt::Runtime& runtime, BrindlexProfile profile) {
    // The runtime is captured by reference and must outlive the factory; the profile is captured
    // by value.
    runtime.extensions.registerExtension(BRINDLEX_EXTENSION_ID, [&runtime, profile](const std::string&) {
        return std::make_shared<BrindlexDesktop>(runtime, profile);
    });
}

BrindlexDesktop::BrindlexDesktop(rt::Runtime& runtime, BrindlexProfile profile)
    : rt::ExtensionContext(BRINDLEX_EXTENSION_ID, ""), runtime_(runtime), profile_(std::move(profile)) {}

// Counts down once per handler call: with frames = 1 the status goes out on the first call, with 3
// on the third. The context must be owned by a shared_ptr, or the weak pointer is empty and
// nothing is raised.
void BrindlexDesktop::raiseAfter(int frames, std::string code, std::string payload) {
    // The handler owns its own key, so it can outlive this context harmlessly.
    auto key = std::make_shared<int>(0);
    // Weak, so a waiting answer doesn't keep the context alive; if it is gone or disposed by then,
    // the answer is dropped and the handler still removed.
    std::weak_ptr<rt::ExtensionContext> self = weak_from_this();
    rt::Stage& stage = runtime_.stage;
    stage.addFrameHandler(key.get(), "brindlexAnswer",
                          [key, self, &stage, left = frames, code = std::move(code),
                           payload = std::move(payload)]() mutable {
                              if (--left > 0) return;
                              if (auto ctx = self.lock(); ctx && !ctx->disposed()) ctx->raiseStatus(code, payload);
                              stage.removeFrameHandler(key.get(), "brindlexAnswer");
                          });
}

// No folder or no readable file both give an empty value.
rt::ExtValue BrindlexDesktop::document(std::string_view file) const {
    if (profile_.documents.empty()) return {};
    if (auto text = readFile(profile_.documents / file)) return std::move(*text);
    return {};
}

void BrindlexDesktop::track(const rt::ExtArgs& args) {
    rt::json::Value line = rt::json::Value::object();
    line.set("event", rt::json::Value(textArg(args, 0)));
    const std::string_view params = textArg(args, 1);
    rt::json::ParseResult parsed = rt::json::parse(params);
    // Params that parse are nested as JSON, so {"level":12} stays an object; others are kept as
    // plain text.
    line.set("params", parsed ? *parsed.value : rt::json::Value(params));
    std::string text = rt::json::write(line);
    if (!profile_.analytics.empty()) {
        // Opened for appending and closed again per event, so each line is handed to the file
        // before the next event.
        std::ofstream out(profile_.analytics, std::ios::app | std::ios::binary);
        out << text << '\n';
    }
    analytics_.push_back(std::move(text));
}

// Branches that don't return a value fall through to the empty one at the end.
rt::ExtValue BrindlexDesktop::onCall(std::string_view name, const rt::ExtArgs& args) {
    using Privacy = BrindlexProfile::PrivacyAnswer;
    if (name == "ffiLogNative") {
        runtime_.log.native("Brindlex", textArg(args, 0));
    } else if (name == "ffiCheckPrivacyPolicy") {
        // With Never no status is raised at all, so the caller is left waiting.
        if (profile_.privacyPolicy != Privacy::Never)
            raiseAfter(1, "PRIVACY_POLICY_STATUS",
                       profile_.privacyPolicy == Privacy::Accept ? R"({"accepted":true})" : R"({"accepted":false})");
    } else if (name == "ffiCheckAgeGate") {
        raiseAfter(1, "AGE_GATE_STATUS", R"({"passed":true,"age":18,"checkPrivacyPolicy":true})");
    } else if (name == "ffiRequestRewardVideo") {
        raiseStatus(profile_.rewardedVideo ? "AD_AVAILABLE" : "AD_NOT_AVAILABLE", R"({"type":"rewardVideo"})");
    } else if (name == "ffiIsAdAvailable") {
        // The answer is the text "true" or "false", not a boolean, and the ad type is compared
        // without regard to ASCII case.
        return std::string(profile_.rewardedVideo && lower(std::string(textArg(args, 0))) == "rewardvideo" ? "true" : "false");
    } else if (name == "ffiPlayVideo") {
        raiseStatus("AD_STARTED", R"({"network":"desktop","type":"rewardVideo"})");
        rt::json::Value reward = rt::json::Value::object();
        reward.set("location", rt::json::Value(textArg(args, 0)));
        reward.set("rewardType", rt::json::Value(textArg(args, 1)));
        rt::json::Value finished = rt::json::Value::object();
        finished.set("network", rt::json::Value("desktop"));
        finished.set("type", rt::json::Value("rewardVideo"));
        finished.set("reason", rt::json::Value("close"));
        finished.set("reward", reward);
        // The reward is written to text now, because args may be gone when the status is raised.
        raiseAfter(kVideoFrames, "AD_FINISHED", rt::json::write(finished));
    } else if (name == "ffiGetUserId") {
        // An unset id gives an empty value rather than an empty text.
        return profile_.userId ? rt::ExtValue(*profile_.userId) : rt::ExtValue();
    } else if (name == "ffiGetDeviceId") {
        return profile_.deviceId ? rt::ExtValue(*profile_.deviceId) : rt::ExtValue();
    } else if (name == "ffiRequestServerTime") {
        rt::json::Value answer = rt::json::Value::object();
        // Milliseconds to seconds: 5000 becomes 5.
        answer.set("serverTime", rt::json::Value(static_cast<double>(runtime_.clock.epochMillis() / 1000)));
        raiseStatus("SERVER_TIME_REQUEST_SUCCESS", rt::json::write(answer));
    } else if (name == "ffiTrackEvent") {
        track(args);
    } else if (auto file = documentFiles().find(name); file != documentFiles().end()) {
        return document(file->second);
    }
    return {};
}

}  // namespace ext
