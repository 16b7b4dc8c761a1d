// What every screen costs to open and to run, and the peak memory after visiting them all. With --sync-ms N, every
// sync of the game's files is held for N milliseconds, as on a disk that is slow to sync: the openings that waited for
// syncs are listed, and an opening may take a quarter longer and N ms more. By default none is held.
//
// Each screen is opened in two ways: as played, from the screen that leads there once that has been shown for a while
// (the village for a second), in a launch that has been through every screen before it; and cold, as the first thing
// after a launch, with nothing loaded.
//
// bench_screens [--sync-ms N] [WxH [SCREEN]] measures one size, or only the trip to one screen; by default it measures
// two sizes.
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>

#include "bench/support/measures.h"
#include "bench/support/slow_disk.h"
#include "bench/support/traveller.h"
#include "engine/base/numbers.h"
#include "tests/support/virtual_display.h"

namespace {

using namespace bench;

constexpr int kRounds = 3;
/// Two frames at sixty a second.
constexpr double kPlayedLimit = 33;
constexpr double kColdLimit = 50;
constexpr double kFrameLimit = 1;
constexpr double kMemoryLimitMiB = 242;
constexpr float kVillageSeconds = 1;

/// On a slow disk an opening may take a quarter longer, and one sync more: what a player cannot be spared is the wait
/// for a value that the opening stores.
double openingLimit(double limit, int syncDelay) {
    return syncDelay > 0 ? limit * 1.25 + syncDelay : limit;
}

/// For each screen, in the order of the trips, its visits in every round.
using Visits = std::vector<std::vector<Visit>>;

/// The medians of one screen's rounds.
struct Row {
    std::string name;
    double played = 0;
    double cold = 0;
    double slowestDrawn = 0;
    double meanFrame = 0;
    double slowestFrame = 0;
    int drawCalls = 0;
    double playedSyncs = 0;
    double coldSyncs = 0;
};

template <class Figure>
double medianOf(const std::vector<Visit>& rounds, Figure figure) {
    std::vector<double> values;
    for (const Visit& round : rounds) values.push_back(std::invoke(figure, round));
    return median(values);
}

/// Frames are counted in both kinds of visit.
Row summarise(const std::vector<Visit>& played, const std::vector<Visit>& cold) {
    const auto meanFrame = [](const Visit& visit) {
        return std::reduce(visit.frames.begin(), visit.frames.end()) / static_cast<double>(visit.frames.size());
    };
    std::vector<Visit> all = played;
    all.insert(all.end(), cold.begin(), cold.end());
    return {played.front().name,
            medianOf(played, &Visit::opening),
            medianOf(cold, &Visit::opening),
            medianOf(all, &Visit::slowestDrawn),
            medianOf(all, meanFrame),
            medianOf(all, [](const Visit& visit) { return std::ranges::max(visit.frames); }),
            std::ranges::max(all, {}, &Visit::mostDrawCalls).mostDrawCalls,
            medianOf(played, &Visit::syncs),
            medianOf(cold, &Visit::syncs)};
}

/// On a slow disk, which openings waited for it.
void printSyncs(const std::vector<Row>& table) {
    std::string waited;
    for (const Row& row : table) {
        if (row.playedSyncs + row.coldSyncs > 0) {
            waited += fmt::format("{}{} {:.0f} / {:.0f}", waited.empty() ? "" : ", ", row.name, row.playedSyncs,
                                  row.coldSyncs);
        }
    }
    fmt::print("Syncs that an opening waited for, as played / cold: {}\n", waited.empty() ? "none" : waited);
}

void record(Visits& visits, std::size_t& screen, std::vector<Visit> trip) {
    for (Visit& visit : trip) {
        if (visits.size() <= screen) visits.emplace_back();
        visits[screen++].push_back(std::move(visit));
    }
}

struct Tours {
    Visits visits;
    /// The slowest of each round.
    std::vector<double> returns;
    /// After the first round, and the first screen that brought it there.
    double peakMemory = 0;
    std::string peakScreen;
};

/// Each round is one launch that takes every trip in turn, and lingers in the village before each.
Tours tourAsPlayed(Traveller& traveller, const std::vector<Trip>& trips) {
    Tours tours;
    for (int round = 0; round < kRounds; ++round) {
        traveller.relaunch();
        std::size_t screen = 0;
        for (const Trip& trip : trips) {
            traveller.linger(kVillageSeconds);
            record(tours.visits, screen, traveller.travel(trip));
        }
        tours.returns.push_back(traveller.slowestReturn());
        if (round == 0) tours.peakMemory = peakMemoryMiB();
    }
    const auto reached = std::ranges::find_if(
        tours.visits, [&](const std::vector<Visit>& rounds) { return rounds.front().peakMemory >= tours.peakMemory; });
    tours.peakScreen = reached == tours.visits.end() ? "the way back" : reached->front().name;
    return tours;
}

/// Each round of a trip is the first thing done in its launch, so that it finds none of its pictures or sounds loaded.
Visits tourCold(Traveller& traveller, const std::vector<Trip>& trips) {
    Visits visits;
    std::size_t first = 0;
    for (const Trip& trip : trips) {
        for (int round = 0; round < kRounds; ++round) {
            traveller.relaunch();
            std::size_t screen = first;
            record(visits, screen, traveller.travel(trip));
        }
        first += trip.size();
    }
    return visits;
}

void printWorst(const std::vector<Row>& table, std::string_view what, double Row::*figure, double limit) {
    const Row& worst = *std::ranges::max_element(table, {}, figure);
    printVerdict(fmt::format("{} ({})", what, worst.name), worst.*figure, limit, "ms");
}

void measure(const std::string& size, std::string_view only, int syncDelay) {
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

    const Tours played = tourAsPlayed(traveller, trips);
    const Visits cold = tourCold(traveller, trips);

    fmt::print("\nAt {}, in milliseconds, medians of {} rounds. A frame is updating and batching.\n", size, kRounds);
    fmt::print("{:<26}{:>10}{:>7}{:>15}{:>12}{:>15}{:>12}\n", "opening:", "as played", "cold", "slowest drawn",
               "mean frame", "slowest frame", "draw calls");
    std::vector<Row> table;
    for (std::size_t screen = 0; screen < cold.size(); ++screen) {
        const Row& row = table.emplace_back(summarise(played.visits[screen], cold[screen]));
        fmt::print("{:<26}{:>10.0f}{:>7.0f}{:>15.0f}{:>12.3f}{:>15.2f}{:>12}\n", row.name, row.played, row.cold,
                   row.slowestDrawn, row.meanFrame, row.slowestFrame, row.drawCalls);
    }
    if (syncDelay > 0) printSyncs(table);
    printWorst(table, "slowest opening as played", &Row::played, openingLimit(kPlayedLimit, syncDelay));
    printWorst(table, "slowest cold opening", &Row::cold, openingLimit(kColdLimit, syncDelay));
    printVerdict("slowest return to the village", median(played.returns), openingLimit(kPlayedLimit, syncDelay), "ms");
    printWorst(table, "slowest single frame", &Row::slowestFrame, kFrameLimit);
    printVerdict(
        fmt::format("peak memory after {} screens in one launch (reached on {})", table.size(), played.peakScreen),
        played.peakMemory, kMemoryLimitMiB, "MiB");
}

}  // namespace

int main(int argc, char** argv) try {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int delay = takeSlowDisk(argc, argv);
    if (delay > 0) fmt::print("Every sync of the game's files is held for {} ms.\n", delay);
    if (argc > 1) {
        measure(argv[1], argc > 2 ? argv[2] : "", delay);
        return EXIT_SUCCESS;
    }
    // Peak memory belongs to a process, so each size has one of its own.
    for (const char* size : {"1280x720", "1920x1080"}) {
        if (fork() == 0) {
            measure(size, "", delay);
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
