/*
 * Maps the per-level stat gains to their columns and finds the row for a tier and rarity, which
 * may be absent.
 */
#include "game/data/rows/db_fighter_update.h"

#include "game/data/rows/tier_lookup.h"

namespace game {

Columns DBFighterUpdate::columns() {
    return withStats({{"fighter_update_id", &fighter_update_id}, {"tier", &tier}, {"rarity", &rarity}});
}

std::optional<DBFighterUpdate> DBFighterUpdate::create(int tier, int rarity) {
    return rowOfTier<DBFighterUpdate>(tier, rarity);
}

}  // namespace game
