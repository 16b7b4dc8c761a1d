/*
 * Holds the habitat types sorted by level in one shared list, apart from the unsorted cache that
 * the base class keeps for create and all. Lookups by element copy out of the sorted list.
 */
#include "game/data/rows/db_products_land_info.h"

namespace game {
namespace {

struct HabitatsByLevel {
    std::vector<DBProductsLandInfo> rows = DBProductsLandInfo::select("ORDER BY level_id");
};

}  // namespace

Columns DBProductsLandInfo::columns() {
    return {{"products_landid", &products_landid},
            {"element", &element},
            {"name", &name},
            {"level_id", &level_id},
            {"spare4", &spare4},
            {"coin_price", &coin_price},
            {"bucks_price", &bucks_price},
            {"spare7", &spare7},
            {"spare8", &spare8},
            {"width", &width},
            {"height", &height},
            {"capacity", &capacity},
            {"build_experience", &build_experience}};
}

const std::vector<DBProductsLandInfo>& DBProductsLandInfo::allProductsLand() {
    return GameApp::shared<HabitatsByLevel>().rows;
}

// The match is exact: asking for element 3 leaves out the types marked kAnyElement, which have to
// be asked for with 0.
std::vector<DBProductsLandInfo> DBProductsLandInfo::allProductsLandWithElement(int element) {
    return rowsWhere(allProductsLand(), [=](const DBProductsLandInfo& type) { return type.element == element; });
}

}  // namespace game
