/*
 * Supplies the median, memory readings, verdict lines and large collection that the benchmarks
 * need. Memory comes from Linux's /proc/self/status, so it covers the calling process alone.
 */
#include "bench/support/measures.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "tests/support/scenarios.h"

namespace bench {

// With an even count this is the upper of the two middle values: 4, 1, 3, 2 gives 3.
double median(std::vector<double> values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

namespace {

/// A figure of memory that the system keeps for this process, by its name there.
double statusMiB(std::string_view field) {
    // Skips word by word to the label; the number after it is in kB. Without the label the result
    // is 0.
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

}  // namespace

double peakMemoryMiB() {
    return statusMiB("VmHWM:");
}

double residentMiB() {
    return statusMiB("VmRSS:");
}

void printVerdict(std::string_view what, double figure, double limit, std::string_view unit) {
    fmt::print("{:<6}{}: {:.2f} {} (limit {})\n", figure <= limit ? "ok" : "OVER", what, figure, unit, limit);
}

void growCollectionTo(int creatures) {
    constexpr int kHighestLevel = 30;
    const auto& species = game::DBProductInfo::getAllProductInfo();
    for (auto owned = static_cast<int>(game::app().products.size()); owned < creatures; ++owned) {
        // Both remainders wrap: the creature added at 34 owned gets level 34 % 30 + 1 = 5.
        test_support::giveCreature(species[owned % species.size()].productid, owned % kHighestLevel + 1);
    }
}

}  // namespace bench
