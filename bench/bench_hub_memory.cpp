// The hub's fight never ends, so an hour of it must leave the live nodes and the heap where they were.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <limits>

#include "engine/render/renderer.h"
#include "game/campaign/uko_map_fight.h"
#include "game/village/game_hud.h"
#include "tests/support/fights.h"
#include "tests/support/scenarios.h"

namespace {

using test_support::kMinute;

/// Long enough for every creature and effect to have been loaded once.
constexpr int kWarmUp = 10 * kMinute;
constexpr int kSample = 2 * kMinute;

struct Footprint {
    double nodes = std::numeric_limits<double>::max();
    double heapKiB = std::numeric_limits<double>::max();
};

/// Plays on, and answers the least that was in use: both figures rise and fall with every hit and every new side.
Footprint play(test_support::Player& player, engine::Renderer& renderer, int seconds) {
    Footprint least;
    for (int second = 0; second < seconds; ++second) {
        player.wait(1);
        renderer.beginFrame(engine::frameSize());
        player.getEngine().draw(renderer);
        renderer.endFrame();
        // The recording of sounds is the test rig's, not the game's.
        player.audio().effects.clear();
        const struct mallinfo2 heap = mallinfo2();
        least.nodes = std::min<double>(least.nodes, engine::Node::liveCount());
        least.heapKiB = std::min(least.heapKiB, static_cast<double>(heap.uordblks + heap.hblkhd) / 1024);
    }
    return least;
}

void hoursOnTheHub(benchmark::State& state) {
    test_support::Veteran player(12);
    for (const test_support::Recruit& recruit : test_support::fullLineup().own)
        test_support::giveCreature(recruit.species);
    game::openPanel(game::PanelId::CampaignHub);
    if (player.find<game::UKOMapFight>() == nullptr) return state.SkipWithError("the hub shows no fight");

    engine::Renderer renderer;
    play(player, renderer, kWarmUp);
    const Footprint before = play(player, renderer, kSample);
    for ([[maybe_unused]] auto hour : state) play(player, renderer, test_support::kHour);
    const Footprint after = play(player, renderer, kSample);

    state.counters["nodes_before"] = before.nodes;
    state.counters["nodes_after"] = after.nodes;
    state.counters["heap_KiB"] = before.heapKiB;
    state.counters["heap_growth_KiB"] = after.heapKiB - before.heapKiB;
}
// A leak grows with the hours; a cache that is still filling does not.
BENCHMARK(hoursOnTheHub)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(hoursOnTheHub)->Iterations(4)->Unit(benchmark::kSecond);
BENCHMARK(hoursOnTheHub)->Iterations(16)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
