/*
 * Maps a campaign battle to its catalogue columns and picks out the battles of one map.
 */
#include "game/data/rows/db_battle_info.h"

namespace game {

Columns DBBattleInfo::columns() {
    return {{"battle_id", &battle_id},
            {"map_id", &map_id},
            {"name", &name},
            {"position", &position},
            {"opponents", &opponents},
            {"spare5", &spare5},
            {"idle_rates", &idle_rates},
            {"win_reward", &win_reward},
            {"spare8", &spare8},
            {"spare9", &spare9},
            {"stage", &stage}};
}

std::vector<DBBattleInfo> DBBattleInfo::getAllBattleInfo(int mapId) {
    // Filters the catalogue in memory and returns copies; a map without battles gives an empty
    // vector.
    return rowsWhere(all(), [=](const DBBattleInfo& battle) { return battle.map_id == mapId; });
}

}  // namespace game
