/*
 * Binds the fields of a decoration type to their columns in the catalogue table, which is how a
 * row's values reach the struct.
 */
#include "game/data/rows/db_decor_info.h"

namespace game {

Columns DBDecorInfo::columns() {
    return {{"decorid", &decorid}, {"category", &category},       {"themeid", &themeid},
            {"name", &name},       {"bucks_price", &bucks_price}, {"coin_price", &coin_price},
            {"spare6", &spare6},   {"spare7", &spare7},           {"spare8", &spare8},
            {"width", &width},     {"height", &height},           {"build_experience", &build_experience}};
}

}  // namespace game
