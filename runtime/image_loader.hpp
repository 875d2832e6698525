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

// The desktop loader: local PNG files under an allowed root only. A relative path is taken
// from the root; the path is resolved ("..", symlinks included) and anything that lands outside
// the root, or is not a regular PNG file, fails. Every address with a scheme (http:, https:,
// ftp:, file:, data: ...) fails too: the machine is offline. An empty root allows nothing.
// Width and height come from the PNG header; the answers (progress then complete, or failure)
// are posted to the stage's between-tick queue.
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
