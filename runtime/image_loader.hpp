// Loading an image from a local file or an address into a bitmap; answers come between ticks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace rt {

class Stage;

struct Bitmap {
    int32_t width = 0;
    int32_t height = 0;
};

struct ImageCallbacks {
    std::function<void(uint64_t bytesLoaded, uint64_t bytesTotal)> progress;
    std::function<void(const std::string& message)> failure;
    std::function<void(std::shared_ptr<Bitmap>)> complete;
};

class ImageLoader {
public:
    virtual ~ImageLoader() = default;
    // Starts a load; exactly one of failure or complete follows, later, between ticks.
    virtual void load(std::string_view addressOrPath, ImageCallbacks callbacks) = 0;
};

// The desktop loader: local PNG files under an allowed root only (after resolving "..",
// symlinks included); every network address fails, offline.
class DesktopImageLoader : public ImageLoader {
public:
    DesktopImageLoader(Stage& stage, std::filesystem::path root);
    void load(std::string_view addressOrPath, ImageCallbacks callbacks) override;
    const std::filesystem::path& root() const { return root_; }

private:
    Stage& stage_;
    std::filesystem::path root_;
};

}  // namespace rt
