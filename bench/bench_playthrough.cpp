// A free player goes from a fresh install to the end of the campaign, and the curve is printed day by day. The one
// argument is the seed. It fails when the game misses the pace that it is meant to have.
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/base/numbers.h"
#include "tests/support/free_player/free_player.h"

namespace {

using test_support::DayReport;
using Days = std::vector<DayReport>;

constexpr int kLongestGame = 90;

void print(const DayReport& day) {
    fmt::print("{:>3} {:>7} {:>5} {:>9} {:>5} {:>6} {:>6} {:>7} {:>7}  {}\n", day.day, day.battlesWon, day.playerLevel,
               day.creatures, day.towerFloors, day.heroicFights, day.questsClaimed, day.fusions, day.defeats, day.team);
    std::fflush(stdout);
}

/// The first day by whose end the count was above zero.
int firstDay(const Days& days, int DayReport::*count) {
    const auto found = std::ranges::find_if(days, [count](const DayReport& day) { return day.*count > 0; });
    return found != days.end() ? found->day : kLongestGame;
}

int longestWait(const Days& days) {
    int longest = 0;
    for (std::size_t day = 1, waited = 0; day < days.size(); ++day) {
        waited = days[day].battlesWon == days[day - 1].battlesWon ? waited + 1 : 0;
        longest = std::max(longest, static_cast<int>(waited));
    }
    return longest;
}

bool judge(const char* what, int value, int least, int most) {
    const bool met = value >= least && value <= most;
    fmt::print("{:<40} {:>3}  ({} to {}){}\n", what, value, least, most, met ? "" : "  MISSED");
    return met;
}

bool judge(const Days& days) {
    const DayReport& last = days.back();
    bool met = judge("battles won on the first day", days.front().battlesWon, 10, 30);
    met &= judge("day of the first tower floor", firstDay(days, &DayReport::towerFloors), 1, 7);
    met &= judge("day of the first quest claimed", firstDay(days, &DayReport::questsClaimed), 1, 7);
    met &= judge("day of the first fusion", firstDay(days, &DayReport::fusions), 1, last.day);
    met &= judge("day of the last battle", last.day, 30, 61);
    met &= judge("most days in a row without a new battle", longestWait(days), 0, 2);
    met &= judge("stalemates", last.stalemates, 0, 0);
    return met;
}

}  // namespace

int main(int argc, char** argv) try {
    test_support::FreePlayer player(argc > 1 ? engine::parseInt(argv[1]).value_or(1) : 1);
    fmt::print("day battles level creatures tower heroic quests fusions defeats  team (stars*level)\n");
    Days days;
    while (!player.hasFinished() && std::ssize(days) < kLongestGame) print(days.emplace_back(player.playDay()));

    // A finished save must still launch, and every mode must still work on it.
    player.visitAfter(test_support::kDay);
    return judge(days) && player.hasFinished() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
