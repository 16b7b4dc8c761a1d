// What the game's commits cost on this disk: one write of the wallet to the save, one setting, one payment that moves a
// counter of the settings with it, each on the disk when it returns, and one record of time, which does not wait for
// the disk. Each is timed "apart", with each file committing on its own as before actions became one commit, and
// "joined", with the settings in the save's commits. Last, the slowest frame of an idle claim, whose tap pays coins,
// food and experience and restarts the idle chest in one commit, and of the daily bonus's open countdown, which
// stores the time left once a second. Each counts the syncs that one iteration waits for (a commit, a claim, a second
// of the countdown). With --sync-ms N every sync is held for N milliseconds, as on a disk that is slow to sync; by
// default none is. Google Benchmark's options work as usual.
#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <utility>
#include <vector>

#include "bench/support/slow_disk.h"
#include "engine/io/database.h"
#include "engine/io/settings.h"
#include "engine/render/renderer.h"
#include "game/app/time_units.h"
#include "game/data/resources.h"
#include "game/data/rows/table.h"
#include "tests/support/kill_switch.h"
#include "tests/support/scenarios.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace game;

constexpr std::string_view kCounter = "benchCounter";
constexpr int kClaims = 40;
constexpr int kFramesAfterATap = 30;
constexpr int kFramesASecond = 60;
constexpr const char* kIdleChest = "btn-rect-cir-transparent.png";

/// A player of a few battles, with the settings joined to the save or, as before, apart from it.
struct Wallet {
    explicit Wallet(const benchmark::State& state) {
        if (state.range(0) == 0) settings().leaveTransactions();
    }
    ~Wallet() {
        // Joined again, so that the launch ends as it began.
        static_cast<void>(settings().joinTransactionsOf(*app().saveDatabase));
    }

    test_support::Veteran player{2};
    int round = 0;
};

/// The syncs that the benchmark waited for, as a mean per iteration.
void reportSyncs(benchmark::State& state, int syncs) {
    state.counters["syncs"] = benchmark::Counter(syncs, benchmark::Counter::kAvgIterations);
}

/// Times `write` once an iteration.
template <class Write>
void timeEach(benchmark::State& state, const Write& write) {
    const int syncsBefore = test_support::syncsCounted();
    for ([[maybe_unused]] auto iteration : state) write();
    reportSyncs(state, test_support::syncsCounted() - syncsBefore);
}

void oneSaveWrite(benchmark::State& state) {
    Wallet wallet(state);
    timeEach(state,
             [&] { Resources::sharedManager().addResource(ResourceId::Coins, ++wallet.round % 2 == 0 ? 1 : -1); });
}
BENCHMARK(oneSaveWrite)->ArgName("joined")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void oneSettingsWrite(benchmark::State& state) {
    Wallet wallet(state);
    timeEach(state, [&] { settings().setInt(kCounter, ++wallet.round); });
}
BENCHMARK(oneSettingsWrite)->ArgName("joined")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void onePaymentWithACounter(benchmark::State& state) {
    Wallet wallet(state);
    timeEach(state, [&] {
        static_cast<void>(saveTogether([&] {
            settings().setInt(kCounter, ++wallet.round);
            return Resources::sharedManager().addResource(ResourceId::Coins, wallet.round % 2 == 0 ? 1 : -1);
        }));
    });
}
BENCHMARK(onePaymentWithACounter)->ArgName("joined")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// As a countdown's tick stores its time.
void oneRecordOfTime(benchmark::State& state) {
    Wallet wallet(state);
    timeEach(state, [&] { saveBookkeeping([&] { settings().setInt(kCounter, ++wallet.round); }); });
}
BENCHMARK(oneRecordOfTime)->ArgName("joined")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// Times whole frames, and reports the slowest of each round and the syncs that the frames waited for.
struct FrameTimer {
    explicit FrameTimer(test_support::Player& player) : player(player) {}

    /// One frame: `work`, then the drawing.
    template <class Work>
    void frame(const Work& work) {
        const Clock::time_point start = Clock::now();
        const int syncsBefore = test_support::syncsCounted();
        work();
        renderer.beginFrame(engine::frameSize());
        player.getEngine().draw(renderer);
        renderer.endFrame();
        syncs += test_support::syncsCounted() - syncsBefore;
        roundSlowest = std::max(roundSlowest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }

    void endRound() { slowest.push_back(std::exchange(roundSlowest, 0)); }

    void report(benchmark::State& state) {
        std::ranges::sort(slowest);
        state.counters["median_slowest_ms"] = slowest[slowest.size() / 2];
        state.counters["slowest_ms"] = slowest.back();
        reportSyncs(state, syncs);
    }

    test_support::Player& player;
    engine::Renderer renderer;
    double roundSlowest = 0;
    std::vector<double> slowest;
    int syncs = 0;
};

void slowestFrameOfAnIdleClaim(benchmark::State& state) {
    Wallet wallet(state);
    tapBuilding(wallet.player, Building::Campaign);
    FrameTimer timer(wallet.player);
    for ([[maybe_unused]] auto claim : state) {
        state.PauseTiming();
        wallet.player.leaveFor(2 * kSecondsPerHour);
        wallet.player.waitFor(kIdleChest, 6);
        const engine::Vec2 chest = wallet.player.pointOf(kIdleChest);
        state.ResumeTiming();
        // The claim is paid in the frame in which the finger lifts.
        timer.frame([&] { wallet.player.press(chest); });
        timer.frame([&] { wallet.player.release(); });
        for (int after = 0; after < kFramesAfterATap; ++after) timer.frame([&] { wallet.player.step(); });
        timer.endRound();
    }
    timer.report(state);
}
BENCHMARK(slowestFrameOfAnIdleClaim)
    ->ArgName("joined")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kClaims)
    ->Unit(benchmark::kMillisecond);

void slowestFrameOfAnOpenCountdown(benchmark::State& state) {
    Wallet wallet(state);
    tapBuilding(wallet.player, Building::DailyBonus);
    wallet.player.step();
    wallet.player.tap("Check In");
    wallet.player.wait(0.6F);
    wallet.player.tap("Claim");
    wallet.player.wait(1);
    FrameTimer timer(wallet.player);
    // Each round is a second of frames, and so holds one write of the countdown.
    for ([[maybe_unused]] auto second : state) {
        for (int frame = 0; frame < kFramesASecond; ++frame) timer.frame([&] { wallet.player.step(); });
        timer.endRound();
    }
    timer.report(state);
}
BENCHMARK(slowestFrameOfAnOpenCountdown)
    ->ArgName("joined")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kClaims)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) try {
    test_support::installKillSwitch();
    const int delay = bench::takeSlowDisk(argc, argv);
    benchmark::AddCustomContext("each sync held for", fmt::format("{} ms", delay));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "bench_commits: {}\n", error.what());
    return EXIT_FAILURE;
}
