/*
 * Loads the creature rows of the product table once, into a shared holder, and answers the filters
 * from that list in memory. Each filter copies the matching rows, so callers own what they get,
 * while getAllProductInfo hands out a reference to the shared list itself.
 */
#include "game/data/rows/db_product_info.h"

namespace game {
namespace {

constexpr int kCreatureCategory = 2;
constexpr int kAny = 0;

struct Creatures {
    std::vector<DBProductInfo> rows = DBProductInfo::select("WHERE categoryid=? ORDER BY level", {kCreatureCategory});
};

// A species of level 5 passes for a limit of 5 or 6 but not for 4; a limit of 0 lets every species
// through.
bool isUnlockedAt(const DBProductInfo& species, int level) {
    return level == kAny || species.level <= level;
}

}  // namespace

// The order has to match the table's own, because the results of SELECT * are read by position and
// not by name.
Columns DBProductInfo::columns() {
    return {{"productid", &productid},
            {"categoryid", &categoryid},
            {"name", &name},
            {"level", &level},
            {"element", &element},
            {"rarity", &rarity},
            {"star", &star},
            {"max_tier", &max_tier},
            {"spare8", &spare8},
            {"price", &price},
            {"spare10", &spare10},
            {"spare11", &spare11},
            {"spare12", &spare12},
            {"spare13", &spare13},
            {"hatch_time", &hatch_time},
            {"fusion_recipe", &fusion_recipe}};
}

const std::vector<DBProductInfo>& DBProductInfo::getAllProductInfo() {
    return GameApp::shared<Creatures>().rows;
}

std::vector<DBProductInfo> DBProductInfo::getElementaLALLProducts(int element, int maxLevel) {
    return rowsWhere(getAllProductInfo(), [=](const DBProductInfo& species) {
        return (element == kAny || species.element == element) && isUnlockedAt(species, maxLevel);
    });
}

std::vector<DBProductInfo> DBProductInfo::getStarLALLProducts(int star, int maxLevel) {
    return rowsWhere(getAllProductInfo(), [=](const DBProductInfo& species) {
        return (star == kAny || species.star == star) && isUnlockedAt(species, maxLevel);
    });
}

std::vector<DBProductInfo> DBProductInfo::getElementalWithStarALLProducts(int element, int star, int maxLevel) {
    return rowsWhere(getAllProductInfo(), [=](const DBProductInfo& species) {
        return species.element == element && species.star == star && isUnlockedAt(species, maxLevel);
    });
}

// No level limit applies here, so species that the player has not yet unlocked are included.
std::vector<DBProductInfo> DBProductInfo::getRarityALLProducts(int rarity) {
    return rowsWhere(getAllProductInfo(), [=](const DBProductInfo& species) { return species.rarity == rarity; });
}

}  // namespace game
