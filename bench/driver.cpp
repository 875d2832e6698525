// The driver's frame loop over a scene of 50 playing clips with per-frame work, headless.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/driver.hpp"

namespace {

namespace fs = std::filesystem;

struct Scene {
    Scene() {
        std::string templ = (fs::temp_directory_path() / "gnarl-bench-XXXXXX").string();
        if (::mkdtemp(templ.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        dir = templ;
        // 50 looping clips of 24 frames, each with a stop-free timeline, on one scene.
        std::string children;
        for (int i = 0; i < 50; ++i) {
            if (i) children += ",";
            children += R"({"name": "c)" + std::to_string(i) + R"(", "symbol": "spinner", "x": )" +
                        std::to_string(20 * i) + R"(, "y": 100})";
        }
        std::ofstream(dir / "scene.json")
            << R"({"symbols": {"spinner": {"frames": 24, "plays": true, "loops": true,
                  "shape": {"rect": [0, 0, 20, 20]}},
                  "scene": {"children": [)"
            << children << "]}}}";
        app::DriverOptions o;
        o.assets = dir;
        o.dataDir = dir / "store";
        driver = std::make_unique<app::Driver>(o, out, err);
        rt::Runtime& r = driver->runtime();
        clip = r.catalogue.make("scene");
        r.stage.root().addChild(clip);
    }
    ~Scene() {
        driver.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
    std::ostringstream out, err;
    std::unique_ptr<app::Driver> driver;
    rt::ClipPtr clip;
};

// One per-frame handler that looks at every clip, as a level's counter does.
void BM_DriverFrames(benchmark::State& state) {
    Scene s;
    rt::Runtime& r = s.driver->runtime();
    int64_t sum = 0;
    rt::Clip* scene = s.clip.get();
    r.stage.addFrameHandler(&s, "render1", [&sum, scene] {
        for (const auto& c : scene->children()) sum += c->asClip()->currentFrame();
    });
    auto parsed = app::parseLine("frames 1000", 1);
    const app::Command& frames = *parsed.command;
    for (auto _ : state) {
        if (s.driver->execute(frames, "bench") != app::Status::Ok) state.SkipWithError("frames failed");
    }
    benchmark::DoNotOptimize(sum);
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DriverFrames)->Unit(benchmark::kMillisecond);

// Each of the 50 clips with a per-frame handler of its own.
void BM_DriverFramesHandlerPerClip(benchmark::State& state) {
    Scene s;
    rt::Runtime& r = s.driver->runtime();
    int64_t sum = 0;
    for (const auto& c : s.clip->children()) {
        rt::Clip* clip = c->asClip();
        r.stage.addFrameHandler(clip, "render", [&sum, clip] { sum += clip->currentFrame(); });
    }
    auto parsed = app::parseLine("frames 1000", 1);
    const app::Command& frames = *parsed.command;
    for (auto _ : state) {
        if (s.driver->execute(frames, "bench") != app::Status::Ok) state.SkipWithError("frames failed");
    }
    benchmark::DoNotOptimize(sum);
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DriverFramesHandlerPerClip)->Unit(benchmark::kMillisecond);

}  // namespace
