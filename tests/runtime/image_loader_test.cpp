/*
 * Tests that the desktop image loader reads PNG files under its root folder and turns other
 * requests into a failure. The fixture lays out real files and symbolic links in a temporary
 * folder. Each load() starts a request, checks that nothing was answered yet, then empties the
 * stage's queue and returns the callbacks in the order they came.
 */
#include <gtest/gtest.h>

#include "runtime/image_loader.hpp"
#include "runtime/stage.hpp"
#include "services_util.hpp"

namespace fs = std::filesystem;

namespace rt {
namespace {

struct Answer {
    std::vector<std::string> events;
    std::shared_ptr<Bitmap> bitmap;
    std::string failure;
};

// The callbacks refer to the Answer itself, so it has to live until the stage has delivered them.
ImageCallbacks recordInto(Answer& a) {
    ImageCallbacks cb;
    cb.progress = [&a](uint64_t loaded, uint64_t total) {
        a.events.push_back("progress " + std::to_string(loaded) + "/" + std::to_string(total));
    };
    cb.complete = [&a](std::shared_ptr<Bitmap> b) {
        a.events.push_back("complete");
        a.bitmap = std::move(b);
    };
    cb.failure = [&a](const std::string& m) {
        a.events.push_back("failure");
        a.failure = m;
    };
    return cb;
}

class ImageLoaderTest : public ::testing::Test {
protected:
    ImageLoaderTest() {
        const fs::path images = fs::path(GNARL_TEST_DATA) / "images";
        fs::create_directories(base / "root" / "sub");
        fs::create_directories(base / "outside");
        fs::copy_file(images / "tiny.png", base / "root" / "tiny.png");
        fs::copy_file(images / "wide.png", base / "root" / "sub" / "wide.png");
        fs::copy_file(images / "not_a_png.png", base / "root" / "fake.png");
        fs::copy_file(images / "wide.png", base / "outside" / "secret.png");
        // The links to outside sit under the root by name alone, whereas alias.png points to a
        // file that is under it. Together they show that the link's target decides, not the link's
        // place.
        fs::create_symlink(base / "outside" / "secret.png", base / "root" / "escape.png");
        fs::create_directory_symlink(base / "outside", base / "root" / "linkdir");
        fs::create_symlink(base / "root" / "sub" / "wide.png", base / "root" / "alias.png");
    }
    Answer load(const std::string& what) {
        Answer a;
        loader.load(what, recordInto(a));
        EXPECT_TRUE(a.events.empty()) << "answered before the between-tick delivery";
        // Repeats because one round may leave work queued for the next.
        while (stage.deliverPending() > 0) {
        }
        return a;
    }
    services_test::TempDir base;
    Stage stage;
    // Comes after stage and base since it is built from both, and is destroyed before them.
    DesktopImageLoader loader{stage, base.path / "root"};
};

TEST_F(ImageLoaderTest, LocalPngUnderTheRootGivesItsSizeBetweenTicks) {
    struct Case {
        std::string path;
        int32_t width, height;
    };
    // ".." is fine as long as the result stays under the root, and so is an absolute path into it.
    // alias.png gives 40 by 10, the size of the file it points to.
    const Case cases[] = {{"tiny.png", 3, 2},
                          {"sub/wide.png", 40, 10},
                          {"sub/../tiny.png", 3, 2},
                          {"alias.png", 40, 10},
                          {(base.path / "root" / "tiny.png").string(), 3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Answer a = load(c.path);
        // An absolute c.path replaces the root in the joined path, and canonical() follows the
        // alias, so this is the size of the file really read. Progress comes once, with loaded
        // equal to total.
        uint64_t size = fs::file_size(fs::canonical(base.path / "root" / c.path));
        std::string progress = "progress " + std::to_string(size) + "/" + std::to_string(size);
        EXPECT_EQ(a.events, (std::vector<std::string>{progress, "complete"}));
        ASSERT_TRUE(a.bitmap);
        EXPECT_EQ(a.bitmap->width, c.width);
        EXPECT_EQ(a.bitmap->height, c.height);
    }
}

TEST_F(ImageLoaderTest, EscapesMissingFilesNonPngsAndAddressesFail) {
    // secret.png is a copy of wide.png, a valid image, so its location is what makes it fail.
    // fake.png is the reverse: well placed, but not a PNG. "sub" is a folder.
    const std::string cases[] = {
        "../outside/secret.png",
        "sub/../../outside/secret.png",
        (base.path / "outside" / "secret.png").string(),
        "escape.png",
        "linkdir/secret.png",
        "missing.png",
        "fake.png",
        "sub",
        "",
        "http://images.example/a.png",
        "https://images.example/a.png?token=x",
        "ftp://images.example/a.png",
        "file:///etc/passwd",
        "data:image/png;base64,iVBORw0KGgo=",
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c);
        Answer a = load(c);
        EXPECT_EQ(a.events, std::vector<std::string>{"failure"});
        EXPECT_FALSE(a.failure.empty());
        EXPECT_FALSE(a.bitmap);
    }
    EXPECT_NE(load("https://x.example/a.png").failure.find("offline"), std::string::npos);
}

TEST(ImageLoaderNoRoot, EmptyRootAllowsNothing) {
    Stage stage;
    DesktopImageLoader loader(stage, {});
    Answer a;
    // The same tiny.png loads in the fixture, so the failure here comes from the empty root.
    loader.load(std::string(GNARL_TEST_DATA) + "/images/tiny.png", recordInto(a));
    stage.deliverPending();
    EXPECT_EQ(a.events, std::vector<std::string>{"failure"});
}

}  // namespace
}  // namespace rt
