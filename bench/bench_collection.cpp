// What the collection costs to open and to scroll. With 1,000 creatures it should open within 100 ms, and a frame of
// scrolling should cost what it does with 30.
#include <benchmark/benchmark.h>

#include "bench/support/measures.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "game/care/my_collection.h"
#include "game/village/game_hud.h"
#include "tests/support/scenarios.h"

namespace {

using namespace game;
using bench::millisecondsFor;

constexpr int kFew = 30;
constexpr int kMany = 1000;

/// A player who owns that many creatures, of every species and of mixed levels.
struct Collector : test_support::Veteran {
    explicit Collector(std::int64_t creatures) { bench::growCollectionTo(static_cast<int>(creatures)); }
};

/// From the request to the pixels of the first frame. Each opening is the first of its launch, so its pictures are
/// read, decoded and uploaded too. The counters time the building alone, the first frame with every card in place,
/// and the frame after it, which is what drawing and reading back any frame costs on this machine.
void openCollection(benchmark::State& state) {
    Collector player(state.range(0));
    const auto drawFrame = [&player] {
        player.step();
        benchmark::DoNotOptimize(player.capture());
    };
    double building = 0;
    double cardsFrame = 0;
    double plainFrame = 0;
    for ([[maybe_unused]] auto opening : state) {
        state.PauseTiming();
        player.returnToVillage();
        drawFrame();
        state.ResumeTiming();
        building += millisecondsFor([] { openPanel(PanelId::Collection); });
        drawFrame();
        state.PauseTiming();
        player.wait(0.3F);
        cardsFrame += millisecondsFor(drawFrame);
        plainFrame += millisecondsFor(drawFrame);
        state.ResumeTiming();
    }
    state.counters["building_ms"] = {building, benchmark::Counter::kAvgIterations};
    state.counters["cards_frame_ms"] = {cardsFrame, benchmark::Counter::kAvgIterations};
    state.counters["plain_frame_ms"] = {plainFrame, benchmark::Counter::kAvgIterations};
}
BENCHMARK(openCollection)->Arg(kFew)->Arg(kMany)->Iterations(10)->Unit(benchmark::kMillisecond);

/// A fast scroll from end to end and back: updating and batching, without the GL driver's own work.
void frameOfScrolling(benchmark::State& state) {
    Collector player(state.range(0));
    openPanel(PanelId::Collection);
    player.wait(1);
    auto* table = player.find<TableView>();
    Renderer renderer;
    Vec2 stride = scaled(0, 20);
    for ([[maybe_unused]] auto frame : state) {
        const float next = table->getContentOffset().y + stride.y;
        if (next < table->getMinOffset().y || next > table->getMaxOffset().y) stride = -stride;
        table->setContentOffset(table->getContentOffset() + stride);
        player.step();
        renderer.beginFrame(frameSize());
        player.getEngine().draw(renderer);
        renderer.endFrame();
    }
}
BENCHMARK(frameOfScrolling)->Arg(kFew)->Arg(kMany)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
