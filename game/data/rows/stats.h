#pragma once

#include "game/data/rows/table.h"

namespace game {

/// The five battle stats, which four tables hold side by side: as values, as growth per level or as a boost.
struct Stats {
    /// Adds `times` x `gain` to each stat. The sums saturate.
    void addStats(const Stats& gain, int times = 1);
    [[nodiscard]] Stats& stats() { return *this; }
    [[nodiscard]] const Stats& stats() const { return *this; }
    [[nodiscard]] Columns withStats(Columns leading, const Columns& trailing = {});

    friend bool operator==(const Stats&, const Stats&) = default;

    int power = 0;
    int attack = 0;
    int defence = 0;
    int health = 0;
    int speed = 0;
};

}  // namespace game
