// What a picture file costs to open and decode as the game does it, a hostile one beside the game's own largest: its
// time, the median of three, and the most memory it adds while it decodes. No file may cost more than a second or
// 64 MiB beyond the village's background.
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/support/measures.h"
#include "engine/base/pages.h"
#include "engine/io/files.h"
#include "engine/render/picture.h"
#include "engine/render/picture_loader.h"
#include "engine/render/resources.h"
#include "tests/support/picture_files.h"
#include "tests/support/stage.h"

namespace {

using namespace bench;
using test_support::PngPlan;

constexpr int kRounds = 3;
constexpr double kMoreTimeLimit = 1000;
constexpr double kMoreMemoryLimitMiB = 64;
constexpr int kWide = 3072;
constexpr int kHigh = 1620;
constexpr std::string_view kVillage = "Replace/Theme/bg-main-layer-1.jpg";
/// One of the largest of the game's PNGs.
constexpr std::string_view kHubMap = "Replace/UKOMap/bg-map-auto-battle.png";

struct Hostile {
    std::string name;
    std::function<std::string()> make;
};

/// Every case is as large as the village's background, or as large as the game takes.
std::vector<Hostile> hostileFiles() {
    const auto png = [](PngPlan plan) {
        plan.width = plan.width == PngPlan{}.width ? kWide : plan.width;
        plan.height = plan.height == PngPlan{}.height ? kHigh : plan.height;
        return test_support::makePng(plan);
    };
    const auto jpeg = [](int width, int height, int scansAColour) {
        return test_support::makeJpeg(
            {.width = width, .height = height, .scansAColour = scansAColour, .fullColour = true});
    };
    const auto allUp = [](int) { return test_support::kUpFilter; };
    return {
        {"png, strips whose first rows need the row above", [=] { return png({.filter = allUp, .inStrips = true}); }},
        {"png, an index one start short", [=] { return png({.inStrips = true, .startsShort = 1}); }},
        {"png, the most pixels taken", [=] { return png({.width = kWide, .height = 2048}); }},
        {"png, 256 MiB past its size", [=] { return png({.excess = std::size_t{256} << 20U}); }},
        {"png, says 8192 x 8192", [=] { return test_support::withDeclaredSize(png({}), 8192, 8192); }},
        {"jpeg, progressive, the most scans taken", [=] { return jpeg(kWide, kHigh, 33); }},
        {"jpeg, progressive, the most pixels and scans", [=] { return jpeg(kWide, 2048, 33); }},
        {"jpeg, progressive, 190 scans", [=] { return jpeg(kWide, kHigh, 63); }},
        {"jpeg, progressive, cut short",
         [=] {
             const std::string whole = jpeg(kWide, kHigh, 8);
             return whole.substr(0, whole.size() / 2);
         }},
        {"jpeg, says 8192 x 8192", [=] { return test_support::withDeclaredSize(jpeg(64, 64, 8), 8192, 8192); }},
    };
}

struct Cost {
    double milliseconds = 0;
    double moreMiB = 0;
    bool decoded = false;
};

/// Opens the file as a new picture each round, as a launch does, and decodes it as the textures would.
Cost costOf(const std::string& path) {
    std::vector<double> times;
    Cost cost;
    for (int round = 0; round < kRounds; ++round) {
        engine::releaseFreeHeap();
        std::ofstream("/proc/self/clear_refs") << "5";
        const double before = residentMiB();
        const std::string copy = path + "-" + std::to_string(round);
        std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
        times.push_back(millisecondsFor([&] {
            const auto picture = engine::resources().picture(copy);
            if (picture->isEmpty()) return;
            engine::PictureLoader loader;
            const std::vector<engine::PictureUse> uses{{picture.get(), true}};
            cost.decoded = loader.start(uses).front().whole.get().rgba != nullptr;
        }));
        cost.moreMiB = std::max(cost.moreMiB, peakMemoryMiB() - before);
    }
    cost.milliseconds = median(times);
    return cost;
}

/// In a process of its own, so that what one file left in the heap does not hide what the next costs.
Cost costApart(const std::string& path) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        const Cost cost = costOf(path);
        (void)!write(pipe[1], &cost, sizeof cost);
        _exit(0);
    }
    Cost cost;
    (void)!read(pipe[0], &cost, sizeof cost);
    waitpid(child, nullptr, 0);
    close(pipe[0]);
    close(pipe[1]);
    return cost;
}

}  // namespace

int main() {
    test_support::Stage stage;
    stage.log().allowErrors();
    fmt::print("{:<48}{:>10}{:>10}  {}\n", "file", "ms", "MiB", "");
    // Each in a folder of its own, with its copies, since a picture is opened once a launch.
    const auto measure = [&stage](std::string_view name, const std::string& bytes) {
        const Cost cost = costApart(stage.dataFolder().write(name, bytes));
        fmt::print("{:<48}{:>10.1f}{:>10.1f}  {}\n", name, cost.milliseconds, cost.moreMiB,
                   cost.decoded ? "drawn" : "refused");
        return cost;
    };
    const Cost village = measure("the village's background", engine::files().read(kVillage).value_or(""));
    (void)measure("the hub's map, in strips", engine::files().read(kHubMap).value_or(""));
    double slowest = 0;
    double largest = 0;
    for (const Hostile& hostile : hostileFiles()) {
        const Cost cost = measure(hostile.name, hostile.make());
        slowest = std::max(slowest, cost.milliseconds - village.milliseconds);
        largest = std::max(largest, cost.moreMiB - village.moreMiB);
    }
    printVerdict("most time a picture file takes beyond the village's background", slowest, kMoreTimeLimit, "ms");
    printVerdict("most memory a picture file adds beyond the village's background", largest, kMoreMemoryLimitMiB,
                 "MiB");
}
