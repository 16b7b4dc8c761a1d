// What a frame of a six-against-six fight costs to update and to batch, without the GL driver's own work. The budget
// is 1 ms and 80 draw calls.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/render/renderer.h"
#include "tests/support/fights.h"
#include "tests/support/scenarios.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrames = 6000;

void frameOfSixAgainstSix(benchmark::State& state) {
    const test_support::Lineup lineup = test_support::fullLineup();
    test_support::Veteran player(lineup.battle);
    const game::Arena& arena = test_support::openFight(lineup).arena;
    const std::vector<game::FighterId> everyone = arena.everyone();

    engine::Renderer renderer;
    const auto batch = [&] {
        renderer.beginFrame(engine::frameSize());
        player.getEngine().draw(renderer);
        renderer.endFrame();
    };
    // The first frame shapes every letter on the screen. It belongs to the opening, which bench_screens times.
    batch();
    std::vector<double> microseconds;
    int mostDrawCalls = 0;
    for ([[maybe_unused]] auto frame : state) {
        // Nobody falls, so that every frame has all twelve on the stage; nobody is whole, so that healers have work.
        for (const game::FighterId id : everyone) arena[id].hp = arena[id].maxHp - 1;
        const Clock::time_point start = Clock::now();
        player.step();
        batch();
        microseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        mostDrawCalls = std::max(mostDrawCalls, renderer.stats().drawCalls);
    }
    std::ranges::sort(microseconds);
    state.counters["p99_us"] = microseconds[microseconds.size() * 99 / 100];
    state.counters["slowest_us"] = microseconds.back();
    state.counters["most_draw_calls"] = mostDrawCalls;
}
BENCHMARK(frameOfSixAgainstSix)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
