/*
 * Maps the progress on a map to its columns and finds it by row key or by map id, or finds one
 * that is still locked.
 */
#include "game/data/rows/db_my_map.h"

namespace game {

Columns DBMyMap::columns() {
    return withFreeTexts({{"my_mapid", &my_mapid},
                          {"map_id", &map_id},
                          {"is_unlock", &is_unlock},
                          {"is_claim", &is_claim},
                          {"number_of_play", &number_of_play}});
}

DBMyMap DBMyMap::create(int id, bool byRowId) {
    return byRowId ? SaveRow::create(id) : selectFirst("WHERE map_id=?", {id});
}

std::optional<DBMyMap> DBMyMap::getNextUnlockMyMap() {
    const DBMyMap locked = selectFirst("WHERE is_unlock=0 LIMIT 1");
    // A key of 0 means that no row matched, which becomes an empty optional.
    return locked.my_mapid != 0 ? std::optional(locked) : std::nullopt;
}

}  // namespace game
