/*
 * Holds the fixed series of jigsaw puzzles and the texts for claim timers and amounts. Looking up
 * a puzzle by its piece count and stepping to the next one share a fallback: a search that runs
 * off the table yields its last entry.
 */
#include "game/events/jigsaw_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "game/app/time_units.h"

namespace game::jigsaw {
namespace {

/// content/interface/jigsaw_scenes.py paints a picture for each.
constexpr auto kPuzzles = std::to_array<Puzzle>({
    {kFirstPieceCount, 2348},
    {16, 2847},
    {24, 2861},
    {25, 2870},
    {30, 2811},
    {35, 2868},
    {36, 2830},
    {42, 2806},
    {48, 2831},
    {49, 2822},
    {56, 2841},
    {63, 2976},
    {64, 2823},
});

Puzzle puzzleOrLast(decltype(kPuzzles)::const_iterator found) {
    return found == kPuzzles.end() ? kPuzzles.back() : *found;
}

}  // namespace

// Rounds the root down: 12 pieces give 3 rows and so 4 columns, and 56 give 7 by 8. A new count
// must divide evenly by it, or columns() drops pieces.
int Puzzle::rows() const {
    return static_cast<int>(std::sqrt(pieces));
}

Puzzle puzzleOf(int pieces) {
    return puzzleOrLast(std::ranges::find(kPuzzles, pieces, &Puzzle::pieces));
}

// Needs the table sorted by rising piece count.
Puzzle puzzleAfter(const Puzzle& puzzle) {
    return puzzleOrLast(std::ranges::upper_bound(kPuzzles, puzzle.pieces, {}, &Puzzle::pieces));
}

std::string timeFormatter(long long seconds) {
    const long long hours = seconds / kSecondsPerHour;
    const long long minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
    const long long rest = seconds % kSecondsPerMinute;
    if (hours >= 1) return fmt::format("1 claim in {}:{}:{}", hours, minutes, rest);
    if (minutes >= 1) return fmt::format("1 claim in {}:{}", minutes, rest);
    return fmt::format("1 claim in {} s", rest);
}

std::string getStringFromValue(long long amount) {
    const auto value = static_cast<double>(amount);
    if (amount > 9'999'999'999) return fmt::format("{:g} B", value / 1e9);
    if (amount > 9'999'999) return fmt::format("{:g} M", value / 1e6);
    // Six significant digits remain, so 1234567 reads "1234.57 K".
    if (amount > 9'999) return fmt::format("{:g} K", value / 1e3);
    return std::to_string(amount);
}

}  // namespace game::jigsaw
