// How long the real program takes from its start to the village's first frame, beside a bare OpenGL window.
//
// Both are timed from outside, by watching a virtual display until its middle lights up.
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "bench/support/measures.h"
#include "tests/support/scenarios.h"
#include "tests/support/virtual_display.h"

namespace {

using namespace bench;
using namespace test_support;

constexpr int kRounds = 15;
constexpr int kCreatures = 1000;
constexpr double kLimitOverBareWindow = 3;
constexpr double kLimitOverNewSave = 1.5;
constexpr std::chrono::microseconds kLookEvery{500};

/// The pixels come last in the screen's file, four bytes each, and green is the second.
bool isLit(const VirtualDisplay& display) {
    constexpr std::streamoff kMiddleFromTheEnd = std::streamoff{1280 * 360 - 640} * 4;
    std::ifstream screen(display.screenFile(), std::ios::binary);
    return screen.seekg(1 - kMiddleFromTheEnd, std::ios::end).get() > 0;
}

double timeFirstFrame(const VirtualDisplay& display, const Words& command) {
    if (!eventually([&] { return !isLit(display); })) throw std::runtime_error("the display does not go dark");
    std::optional<Process> program;
    const double milliseconds = millisecondsFor([&] {
        program.emplace(command);
        while (!isLit(display) && program->isRunning()) std::this_thread::sleep_for(kLookEvery);
    });
    if (!program->isRunning()) throw std::runtime_error("the program drew nothing: " + program->errors());
    return milliseconds;
}

/// On a copy of the save, so that every launch finds the same.
double timeLaunch(const VirtualDisplay& display, const TempFolder& save) {
    const TempFolder data;
    data.copyFrom(save);
    return timeFirstFrame(display, gameCommand({"DISPLAY=" + display.name()}, {"--data-dir", data.path()}));
}

void writeLargeSave(const TempFolder& save) {
    Veteran player;
    growCollectionTo(kCreatures);
    player.quit();
    save.copyFrom(player.dataFolder());
}

double report(std::string_view what, const std::vector<double>& times) {
    const auto [least, most] = std::ranges::minmax(times);
    fmt::print("{:<24}{:>5.0f} ms  ({:.0f} to {:.0f})\n", what, median(times), least, most);
    return median(times);
}

void measure() {
    const TempFolder noSave;
    const TempFolder largeSave;
    writeLargeSave(largeSave);
    const VirtualDisplay display("1280x720");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    const std::string bareWindow = std::filesystem::read_symlink("/proc/self/exe").replace_filename("bare_window");

    std::vector<double> bare;
    std::vector<double> fresh;
    std::vector<double> large;
    // In turns, so that a change in the machine's load falls on all three.
    for (int round = 0; round < kRounds; ++round) {
        bare.push_back(timeFirstFrame(display, {"env", "DISPLAY=" + display.name(), bareWindow}));
        fresh.push_back(timeLaunch(display, noSave));
        large.push_back(timeLaunch(display, largeSave));
    }
    fmt::print("To the first frame at 1280x720, median of {} launches:\n", kRounds);
    const double bareTime = report("bare OpenGL window", bare);
    const double freshTime = report("new save", fresh);
    const double largeTime = report(fmt::format("{} creatures", kCreatures), large);
    printVerdict("new save against the bare window", freshTime / bareTime, kLimitOverBareWindow, "times");
    printVerdict("large save against the new one", largeTime / freshTime, kLimitOverNewSave, "times");
}

}  // namespace

int main() try { measure(); } catch (const std::exception& error) {
    fmt::print(stderr, "bench_launch: {}\n", error.what());
    return EXIT_FAILURE;
}
