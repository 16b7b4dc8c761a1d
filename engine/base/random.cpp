#include "engine/base/random.h"

#include <cmath>

namespace engine {

Random::Random(std::uint64_t seed) : state(seed) {}

// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint32_t Random::next() {
    state += 0x9E3779B97F4A7C15U;
    std::uint64_t mixed = state;
    mixed = (mixed ^ (mixed >> 30U)) * 0xBF58476D1CE4E5B9U;
    mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EBU;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31U)) >> 32U);
}

int Random::below(int count) {
    return count > 0 ? static_cast<int>(next() % static_cast<std::uint32_t>(count)) : 0;
}

float Random::between(float low, float high) {
    const double share = std::ldexp(next(), -32);
    const auto value = static_cast<float>(low + (double{high} - low) * share);
    // Rounding to a float may land on the excluded end.
    return value == high ? low : value;
}

}  // namespace engine
