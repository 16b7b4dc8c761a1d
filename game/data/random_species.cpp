#include "game/data/random_species.h"

#include "engine/base/random.h"
#include "game/data/rows/db_product_info.h"

namespace game {

int randomSpeciesOfStar(int star) {
    const std::vector<DBProductInfo> pool = DBProductInfo::getStarLALLProducts(star, 0);
    return pool.empty() ? 0 : pool[randomSource().below(static_cast<int>(pool.size()))].productid;
}

}  // namespace game
