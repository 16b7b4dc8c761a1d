// What the game's commits cost on this disk, each on the disk when it returns: one write of the wallet to the save,
// one setting, and one payment that moves a counter of the settings with it. Each is timed "apart", with each file
// committing on its own as before actions became one commit, and "joined", with the settings in the save's commits.
// Last, the slowest frame of an idle claim, whose tap pays coins, food and experience and restarts the idle chest in
// one commit, and of the daily bonus's open countdown, which stores the time left once a second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "engine/io/database.h"
#include "engine/io/settings.h"
#include "engine/render/renderer.h"
#include "game/app/time_units.h"
#include "game/data/resources.h"
#include "game/data/rows/table.h"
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

void oneSaveWrite(benchmark::State& state) {
    Wallet wallet(state);
    for ([[maybe_unused]] auto write : state) {
        Resources::sharedManager().addResource(ResourceId::Coins, ++wallet.round % 2 == 0 ? 1 : -1);
    }
}
BENCHMARK(oneSaveWrite)->ArgName("joined")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void oneSettingsWrite(benchmark::State& state) {
    Wallet wallet(state);
    for ([[maybe_unused]] auto write : state) settings().setInt(kCounter, ++wallet.round);
}
BENCHMARK(oneSettingsWrite)->ArgName("joined")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void onePaymentWithACounter(benchmark::State& state) {
    Wallet wallet(state);
    for ([[maybe_unused]] auto write : state) {
        static_cast<void>(saveTogether([&] {
            settings().setInt(kCounter, ++wallet.round);
            return Resources::sharedManager().addResource(ResourceId::Coins, wallet.round % 2 == 0 ? 1 : -1);
        }));
    }
}
BENCHMARK(onePaymentWithACounter)->ArgName("joined")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// Times whole frames, and reports the slowest of each round.
struct FrameTimer {
    explicit FrameTimer(test_support::Player& player) : player(player) {}

    /// One frame: `work`, then the drawing.
    template <class Work>
    void frame(const Work& work) {
        const Clock::time_point start = Clock::now();
        work();
        renderer.beginFrame(engine::frameSize());
        player.getEngine().draw(renderer);
        renderer.endFrame();
        roundSlowest = std::max(roundSlowest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }

    void endRound() { slowest.push_back(std::exchange(roundSlowest, 0)); }

    void report(benchmark::State& state) {
        std::ranges::sort(slowest);
        state.counters["median_slowest_ms"] = slowest[slowest.size() / 2];
        state.counters["slowest_ms"] = slowest.back();
    }

    test_support::Player& player;
    engine::Renderer renderer;
    double roundSlowest = 0;
    std::vector<double> slowest;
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

BENCHMARK_MAIN();
