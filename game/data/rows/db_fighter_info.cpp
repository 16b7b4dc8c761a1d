/*
 * Binds a species' fields, placing the stat columns before skill_ids.
 */
#include "game/data/rows/db_fighter_info.h"

namespace game {

Columns DBFighterInfo::columns() {
    return withStats({{"productid", &productid}, {"name", &name}}, {{"skill_ids", &skill_ids}});
}

}  // namespace game
