// The desktop stand-in for the kit's native half: enough of it for the game to run on this
// machine. The privacy policy is answered on the frame after the check (as the profile says),
// a rewarded video is there on request and plays for 50 frames, the ids come from the profile,
// the documents from files of the profile folder, and analytics go to a JSON-lines file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/extension_host.hpp"

namespace rt {
class Runtime;
}

namespace ext {

struct BrindlexProfile {
    enum class PrivacyAnswer { Accept, Refuse, Never };

    PrivacyAnswer privacyPolicy = PrivacyAnswer::Accept;
    bool rewardedVideo = true;  // a rewarded video is available on request
    std::optional<std::string> userId;
    std::optional<std::string> deviceId;
    std::filesystem::path documents;  // folder of the getters' documents; empty: none
    std::filesystem::path analytics;  // JSON-lines file of tracked events; empty: kept in memory only

    // The profile of a folder: its "profile.json" when present ({"privacyPolicy": "accept" |
    // "refuse" | "never", "rewardedVideo": flag, "userId": text, "deviceId": text}), and the
    // folder itself as the documents folder. Throws std::runtime_error naming the fault.
    static BrindlexProfile fromFolder(const std::filesystem::path& folder);
};

// Registers the desktop stand-in with the runtime's extension host under the kit's id.
void registerBrindlexDesktop(rt::Runtime& runtime, BrindlexProfile profile = {});

class BrindlexDesktop : public rt::ExtensionContext {
public:
    static constexpr int kVideoFrames = 50;

    BrindlexDesktop(rt::Runtime& runtime, BrindlexProfile profile);

    const BrindlexProfile& profile() const { return profile_; }
    // Every tracked event as written: {"event": name, "params": parameters}.
    const std::vector<std::string>& analyticsLines() const { return analytics_; }

protected:
    rt::ExtValue onCall(std::string_view name, const rt::ExtArgs& args) override;

private:
    // Raises a status event after `frames` ticks.
    void raiseAfter(int frames, std::string code, std::string payload);
    rt::ExtValue document(std::string_view file) const;
    void track(const rt::ExtArgs& args);

    rt::Runtime& runtime_;
    BrindlexProfile profile_;
    std::vector<std::string> analytics_;
};

}  // namespace ext
