/*
 * Raises level-1 stats to a requested level by spending the levels tier by tier, each tier taking
 * what lies between the previous level cap and its own.
 */
#include "game/data/growth.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "game/data/rows/db_fighter_evolve.h"
#include "game/data/rows/db_fighter_update.h"

namespace game {
namespace {

constexpr int kTopTier = 5;

}  // namespace

Stats grownToLevel(Stats stats, int rarity, int level) {
    int remaining = std::max(level, 1) - 1;
    long long previousCap = 0;
    for (int tier = 0; tier <= kTopTier && remaining > 0; ++tier) {
        const auto evolve = DBFighterEvolve::create(tier, rarity);
        const auto growth = DBFighterUpdate::create(tier, rarity);
        if (!evolve || !growth) break;

        // With caps of 10 and 20, level 15 leaves 14 to spend: 10 in tier 0, then 4 in tier 1.
        const int levels = std::clamp(saturate(evolve->level_cap - previousCap), 0, remaining);
        stats.addStats(*growth, levels);
        remaining -= levels;
        if (remaining > 0) stats.addStats(*evolve);
        previousCap = evolve->level_cap;
    }
    return stats;
}

}  // namespace game
