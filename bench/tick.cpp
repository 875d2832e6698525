// One tick over a scene-sized tree: 1,000 playing, looping clips and 100 per-frame handlers.
// Budget: 50 microseconds a tick.
#include <benchmark/benchmark.h>

#include <memory>

#include "runtime/catalogue.hpp"
#include "runtime/stage.hpp"

namespace {

void BM_Tick(benchmark::State& state) {
    rt::Stage stage;
    auto looping = std::make_shared<rt::SymbolDef>();
    looping->name = "loop";
    looping->frames = 24;
    looping->loops = true;
    auto withStop = std::make_shared<rt::SymbolDef>(*looping);
    withStop->actions[12] = {"stop"};  // some clips carry actions, as scenes do

    // 10 holders of 99 clips each, 1,000 clips in all, every one playing.
    int clips = 0;
    for (int i = 0; i < 10; ++i) {
        auto holder = std::make_shared<rt::Clip>(looping);
        holder->play();
        ++clips;
        for (int j = 0; j < 99; ++j) {
            auto c = std::make_shared<rt::Clip>(j % 10 == 0 ? withStop : looping);
            c->playFrom(1 + j % 24);
            c->setFrameAction(12, [](rt::Clip& k) { k.play(); });  // keeps it running past its stop
            holder->addChild(c);
            ++clips;
        }
        stage.root().addChild(holder);
    }
    int owners[100];
    int64_t counter = 0;
    for (int& o : owners) stage.addFrameHandler(&o, "render1", [&counter] { ++counter; });

    for (auto _ : state) stage.tick();
    benchmark::DoNotOptimize(counter);
    state.counters["clips"] = clips;
    state.counters["handlers"] = static_cast<double>(stage.frameHandlerCount());
}
BENCHMARK(BM_Tick)->Unit(benchmark::kMicrosecond);

}  // namespace
