#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace bench {

template <class Work>
[[nodiscard]] double millisecondsFor(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Of at least one value.
[[nodiscard]] double median(std::vector<double> values);

/// The most memory that this process has had resident.
[[nodiscard]] double peakMemoryMiB();
/// The memory that this process has resident now.
[[nodiscard]] double residentMiB();

/// Prints a figure beside its limit, and whether it is met.
void printVerdict(std::string_view what, double figure, double limit, std::string_view unit);

/// Gives the running game's player creatures of every species and of mixed levels, until there are that many.
void growCollectionTo(int creatures);

}  // namespace bench
