// What every screen costs to open and to run, and the peak memory after visiting them all.
//
// bench_screens [WxH [SCREEN]] measures one size, or only the trip to one screen; by default it measures two sizes.
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>

#include "bench/support/measures.h"
#include "bench/support/traveller.h"
#include "engine/base/numbers.h"
#include "tests/support/virtual_display.h"

namespace {

using namespace bench;

constexpr int kRounds = 3;
constexpr double kOpeningLimit = 100;
constexpr double kFrameLimit = 1;
constexpr double kMemoryLimitMiB = 300;

/// The medians of one screen's rounds.
struct Row {
    std::string name;
    double opening = 0;
    double slowestDrawn = 0;
    double meanFrame = 0;
    double slowestFrame = 0;
    int drawCalls = 0;
};

template <class Figure>
double medianOf(const std::vector<Visit>& rounds, Figure figure) {
    std::vector<double> values;
    for (const Visit& round : rounds) values.push_back(std::invoke(figure, round));
    return median(values);
}

Row summarise(const std::vector<Visit>& rounds) {
    const auto meanFrame = [](const Visit& visit) {
        return std::reduce(visit.frames.begin(), visit.frames.end()) / static_cast<double>(visit.frames.size());
    };
    return {rounds.front().name,
            medianOf(rounds, &Visit::opening),
            medianOf(rounds, &Visit::slowestDrawn),
            medianOf(rounds, meanFrame),
            medianOf(rounds, [](const Visit& visit) { return std::ranges::max(visit.frames); }),
            std::ranges::max(rounds, {}, &Visit::mostDrawCalls).mostDrawCalls};
}

/// Each round is the first thing done in its launch, so that it finds none of its pictures or sounds loaded.
void measureCold(Traveller& traveller, const Trip& trip, std::vector<Row>& table) {
    std::vector<std::vector<Visit>> byScreen(trip.size());
    for (int round = 0; round < kRounds; ++round) {
        traveller.relaunch();
        std::size_t screen = 0;
        for (Visit& visit : traveller.travel(trip)) byScreen[screen++].push_back(std::move(visit));
    }
    for (const std::vector<Visit>& rounds : byScreen) {
        const Row& row = table.emplace_back(summarise(rounds));
        fmt::print("{:<26}{:>9.0f}{:>15.0f}{:>12.3f}{:>15.2f}{:>12}\n", row.name, row.opening, row.slowestDrawn,
                   row.meanFrame, row.slowestFrame, row.drawCalls);
    }
}

void printWorst(const std::vector<Row>& table, std::string_view what, double Row::*figure, double limit) {
    const Row& worst = *std::ranges::max_element(table, {}, figure);
    printVerdict(fmt::format("{} ({})", what, worst.name), worst.*figure, limit, "ms");
}

void measure(const std::string& size, std::string_view only) {
    std::vector<Trip> trips = itinerary();
    const auto isLeftOut = [only](const Trip& trip) { return std::ranges::count(trip, only, &Screen::name) == 0; };
    if (!only.empty()) std::erase_if(trips, isLeftOut);
    if (trips.empty()) throw std::runtime_error(fmt::format("no screen is called '{}'", only));

    const test_support::VirtualDisplay display(size);
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto side = [](std::string_view text) { return static_cast<float>(engine::parseInt(text).value_or(0)); };
    Traveller traveller({side(size), side(size.substr(size.find('x') + 1))});

    traveller.relaunch();
    for (const Trip& trip : trips) std::ignore = traveller.travel(trip);
    const double peakMemory = peakMemoryMiB();
    const double slowestReturn = traveller.slowestReturn();

    fmt::print("\nAt {}, in milliseconds, median of {} cold openings. A frame is updating and batching.\n", size,
               kRounds);
    fmt::print("{:<26}{:>9}{:>15}{:>12}{:>15}{:>12}\n", "screen", "opening", "slowest drawn", "mean frame",
               "slowest frame", "draw calls");
    std::vector<Row> table;
    for (const Trip& trip : trips) measureCold(traveller, trip, table);
    printWorst(table, "slowest opening", &Row::opening, kOpeningLimit);
    printWorst(table, "slowest drawn frame after an opening", &Row::slowestDrawn, kOpeningLimit);
    printVerdict("slowest return to the village", slowestReturn, kOpeningLimit, "ms");
    printWorst(table, "highest mean frame", &Row::meanFrame, kFrameLimit);
    printWorst(table, "slowest single frame", &Row::slowestFrame, kFrameLimit);
    printVerdict(fmt::format("peak memory after {} screens in one launch", table.size()), peakMemory, kMemoryLimitMiB,
                 "MiB");
}

}  // namespace

int main(int argc, char** argv) try {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc > 1) {
        measure(argv[1], argc > 2 ? argv[2] : "");
        return EXIT_SUCCESS;
    }
    // Peak memory belongs to a process, so each size has one of its own.
    for (const char* size : {"1280x720", "1920x1080"}) {
        if (fork() == 0) {
            measure(size, "");
            return EXIT_SUCCESS;
        }
        int status = 0;
        if (wait(&status) < 0 || status != 0) return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "bench_screens: {}\n", error.what());
    return EXIT_FAILURE;
}
