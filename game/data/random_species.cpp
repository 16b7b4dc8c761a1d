/*
 * Picks a random species of a given star, or 0 when the catalogue offers none.
 */
#include "game/data/random_species.h"

#include "game/app/any_of.h"
#include "game/data/rows/db_product_info.h"

namespace game {

int randomSpeciesOfStar(int star) {
    const std::vector<DBProductInfo> pool = DBProductInfo::getStarLALLProducts(star, 0);
    return pool.empty() ? 0 : anyOf(pool).productid;
}

}  // namespace game
