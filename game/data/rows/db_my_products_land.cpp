/*
 * Maps a placed habitat to its columns and logs each successful save. The method here hides the
 * one in SaveRow, so callers holding this type get the log line too.
 */
#include "game/data/rows/db_my_products_land.h"

#include "engine/base/log.h"

namespace game {

Columns DBMyProductsLand::columns() {
    // The list points into this object, so it is valid no longer than the row itself.
    return {{"my_product_landid", &my_product_landid},
            {"product_landid", &product_landid},
            {"my_productid", &my_productid},
            {"screenid", &screenid},
            {"timestamp", &timestamp},
            {"tilex", &tilex},
            {"tiley", &tiley},
            {"land_level", &land_level},
            {"last_time_coin_collection", &last_time_coin_collection},
            {"c2", &c2},
            {"c3", &c3},
            {"c4", &c4},
            {"c5", &c5},
            {"c6", &c6}};
}

bool DBMyProductsLand::updateDatabase() {
    const bool updated = SaveRow::updateDatabase();
    if (updated) logInfo("Updated Active Product Land Successfully...");
    return updated;
}

}  // namespace game
