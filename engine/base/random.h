#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

/// The one source of chance: the same seed replays the same game on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed);

    std::uint32_t next();
    /// `next()` modulo `count`; 0 when there is nothing to choose from.
    int below(int count);
    /// From `low` up to, not including, `high`.
    float between(float low, float high);

private:
    std::uint64_t state;
};

/// The running engine's source.
Random& randomSource();

}  // namespace engine
