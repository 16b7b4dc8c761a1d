/*
 * Maps a battle map to its catalogue columns and filters the catalogue by kind, returning copies.
 */
#include "game/data/rows/db_map_info.h"

namespace game {

Columns DBMapInfo::columns() {
    return {{"map_id", &map_id}, {"name", &name}, {"kind", &kind}};
}

std::vector<DBMapInfo> DBMapInfo::getAllMapInfo(int kind) {
    return rowsWhere(all(), [=](const DBMapInfo& map) { return map.kind == kind; });
}

}  // namespace game
