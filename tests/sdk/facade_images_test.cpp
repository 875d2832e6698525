// The facade's own image loads: the address it asks for, the notifications of one load, and
// the desktop loader's allowed root.
#include "tests/sdk/facade_fixture.hpp"

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "sdk/nativeextensions/sdk/constants/LumoEvents.hpp"
#include "sdk/nativeextensions/sdk/events/lumo/ImageLoadEvent.hpp"

namespace kittest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using sdk::constants::LumoEvents;
using sdk::events::lumo::ImageLoadEvent;

// Keeps every load's address and handlers, to answer them by hand.
class ScriptedLoader : public rt::ImageLoader {
public:
    struct Load {
        std::string address;
        rt::ImageCallbacks callbacks;
    };
    void load(std::string_view address, rt::ImageCallbacks callbacks) override {
        loads.push_back({std::string(address), std::move(callbacks)});
    }
    std::vector<Load> loads;
};

class ImagesTest : public KitTest {
protected:
    ImagesTest() {
        auto owned = std::make_unique<ScriptedLoader>();
        loader = owned.get();
        runtime.images = std::move(owned);
        listen({LumoEvents::LUMO_IMAGE_LOAD_PROGRESS, LumoEvents::LUMO_IMAGE_LOAD_FAILED,
                LumoEvents::LUMO_IMAGE_LOAD_SUCCESS});
    }
    const ImageLoadEvent& event(size_t i) { return dynamic_cast<const ImageLoadEvent&>(*seen.at(i).event); }
    ScriptedLoader* loader = nullptr;
};

TEST_F(ImagesTest, IosGivesPathsAFilePrefixUnlessTheyHoldAScheme) {
    platform("ios");
    struct Case {
        const char* path;
        const char* address;
    };
    const std::vector<Case> table{
        {"/var/img/a.png", "file://var/img/a.png"},
        {"var/img/a.png", "file://var/img/a.png"},
        {"file:///var/img/a.png", "file:///var/img/a.png"},
        {"https://cdn/x.png", "https://cdn/x.png"},
        {"http://cdn/x.png", "http://cdn/x.png"},
        // A scheme anywhere in the path makes it an address as it stands.
        {"/var/img/http://x.png", "/var/img/http://x.png"},
        {"cache/file://a.png", "cache/file://a.png"},
        {"img/https://a.png", "img/https://a.png"},
        {"/var/img/file:/a.png", "file://var/img/file:/a.png"},
    };
    for (const Case& c : table) kit().LoadImage(c.path);
    ASSERT_EQ(loader->loads.size(), table.size());
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(loader->loads[i].address, table[i].address) << table[i].path;
}

TEST_F(ImagesTest, AndroidUsesThePathUnchanged) {
    kit().LoadImage("/var/img/a.png");
    kit().LoadImage("img/a.png");
    ASSERT_EQ(loader->loads.size(), 2u);
    EXPECT_EQ(loader->loads[0].address, "/var/img/a.png");
    EXPECT_EQ(loader->loads[1].address, "img/a.png");
    EXPECT_THAT(debugLines(), ElementsAre(tagged("LoadImage"), tagged("LoadImage")));
}

TEST_F(ImagesTest, OneLoadReportsProgressThenOneEndAndNothingAfter) {
    kit().LoadImage("a.png");
    kit().LoadImage("b.png");
    auto& a = loader->loads[0].callbacks;
    auto& b = loader->loads[1].callbacks;
    a.progress(10, 100);
    a.progress(100, 100);
    b.failure("disk error");
    a.complete(std::make_shared<rt::Bitmap>(rt::Bitmap{4, 3}));
    a.progress(100, 100);
    a.failure("late");
    b.complete(std::make_shared<rt::Bitmap>());

    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].type, LumoEvents::LUMO_IMAGE_LOAD_PROGRESS);
    EXPECT_EQ(event(0).progressEvent->bytesLoaded, 10u);
    EXPECT_EQ(event(0).progressEvent->bytesTotal, 100u);
    EXPECT_EQ(event(0).localPath, "a.png");
    EXPECT_EQ(seen[2].type, LumoEvents::LUMO_IMAGE_LOAD_FAILED);
    EXPECT_EQ(event(2).errorEvent->message, "disk error");
    EXPECT_EQ(event(2).localPath, "b.png");
    EXPECT_EQ(event(2).bitMap, nullptr);
    EXPECT_EQ(seen[3].type, LumoEvents::LUMO_IMAGE_LOAD_SUCCESS);
    EXPECT_EQ(event(3).bitMap->width, 4);
    EXPECT_FALSE(event(3).progressEvent.has_value());
    EXPECT_FALSE(event(3).errorEvent.has_value());
    EXPECT_THAT(debugLines(), ElementsAre(tagged("LoadImage"), tagged("LoadImage"), tagged("imageLoadProgress"),
                                          tagged("imageLoadProgress"), tagged("imageLoadFail"),
                                          tagged("imageLoadSuccess")));
}

TEST_F(ImagesTest, ContentThatIsNoPictureFails) {
    kit().LoadImage("a.png");
    loader->loads[0].callbacks.complete(nullptr);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, LumoEvents::LUMO_IMAGE_LOAD_FAILED);
}

TEST_F(ImagesTest, AnswersForAFacadeThatIsGoneReachNothing) {
    kit().LoadImage("a.png");
    auto callbacks = loader->loads[0].callbacks;
    game::resetAllClassState();
    callbacks.complete(std::make_shared<rt::Bitmap>());
    EXPECT_THAT(seen, IsEmpty());
}

TEST_F(ImagesTest, NothingOnAnUnsupportedPlatform) {
    platform("none");
    kit().LoadImage("a.png");
    EXPECT_THAT(loader->loads, IsEmpty());
    EXPECT_THAT(debugLines(), IsEmpty());
}

// The desktop loader: a file inside the allowed root loads; one outside it fails.
class DesktopImagesTest : public KitTest {};

TEST_F(DesktopImagesTest, AFileOutsideTheAllowedRootFails) {
    namespace fs = std::filesystem;
    const fs::path base = fs::temp_directory_path() / ("kit-images-" + std::to_string(::getpid()));
    fs::create_directories(base / "root");
    auto png = [](const fs::path& file) {
        const unsigned char bytes[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H',
                                       'D',  'R', 0,   0,   0,    2,    0,    0,    0, 3, 8, 6,  0,   0, 0};
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
    };
    png(base / "root" / "in.png");
    png(base / "out.png");
    runtime.images = std::make_unique<rt::DesktopImageLoader>(runtime.stage, base / "root");
    listen({LumoEvents::LUMO_IMAGE_LOAD_FAILED, LumoEvents::LUMO_IMAGE_LOAD_SUCCESS});

    kit().LoadImage((base / "root" / "in.png").string());
    kit().LoadImage((base / "out.png").string());
    kit().LoadImage((base / "root" / ".." / "out.png").string());
    deliver();
    fs::remove_all(base);

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].type, LumoEvents::LUMO_IMAGE_LOAD_SUCCESS);
    EXPECT_EQ(seen[1].type, LumoEvents::LUMO_IMAGE_LOAD_FAILED);
    EXPECT_EQ(seen[2].type, LumoEvents::LUMO_IMAGE_LOAD_FAILED);
}

}  // namespace
}  // namespace kittest
