/*
 * Maps the members of a resource row to its table's columns, in table order, since reading goes by
 * position and writing by name.
 */
#include "game/data/rows/db_resource_info.h"

namespace game {

Columns DBResourceInfo::columns() {
    return {{"resid", &resid},
            {"res_name", &res_name},
            {"display_name", &display_name},
            {"amount", &amount},
            {"capacity", &capacity},
            {"bucks_value", &bucks_value},
            {"c1", &c1},
            {"c2", &c2},
            {"c3", &c3},
            {"c4", &c4},
            {"c5", &c5}};
}

}  // namespace game
