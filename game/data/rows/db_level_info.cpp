/*
 * Maps player levels to their columns and finds the level for an experience total.
 */
#include "game/data/rows/db_level_info.h"

namespace game {

Columns DBLevelInfo::columns() {
    return {{"levelid", &levelid}, {"experience", &experience}, {"coins", &coins}, {"bucks", &bucks}};
}

DBLevelInfo DBLevelInfo::reachedWith(int experience) {
    DBLevelInfo reached;
    for (const DBLevelInfo& level : all()) {
        // Works in any row order. With levels 1, 2 and 3 beginning at 0, 100 and 250, 180
        // experience gives level 2.
        if (level.experience <= experience && level.levelid > reached.levelid) reached = level;
    }
    return reached;
}

}  // namespace game
