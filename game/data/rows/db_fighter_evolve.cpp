/*
 * Maps a tier's evolution data to its columns, with those of Stats added by withStats, and finds
 * the row for a tier and rarity.
 */
#include "game/data/rows/db_fighter_evolve.h"

#include "game/data/rows/tier_lookup.h"

namespace game {

Columns DBFighterEvolve::columns() {
    return withStats({{"fighter_evolve_id", &fighter_evolve_id},
                      {"tier", &tier},
                      {"rarity", &rarity},
                      {"price", &price},
                      {"level_cap", &level_cap}});
}

std::optional<DBFighterEvolve> DBFighterEvolve::create(int tier, int rarity) {
    // The result is empty when no row fits, so check it before use.
    return rowOfTier<DBFighterEvolve>(tier, rarity);
}

}  // namespace game
