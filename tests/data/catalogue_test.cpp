/*
 * Checks lookups in a small catalogue: filters and their order, what missing rows and nulls read
 * as, element factors, growth and level-up prices. Lookups don't fail on unknown keys but return
 * default rows, and growth and prices stay at their ends when a level is out of range.
 */
#include <gmock/gmock.h>

#include <climits>

#include "game/data/growth.h"
#include "game/data/rows/db_decor_info.h"
#include "game/data/rows/db_element_factor.h"
#include "game/data/rows/db_my_product.h"
#include "game/data/rows/db_product_info.h"
#include "game/data/rows/db_products_land_info.h"
#include "game/data/rows/db_skill_info.h"
#include "tests/data/small_world.h"

namespace game {
namespace {

using namespace test_support;
using namespace testing;

using Catalogue = SmallWorld;

// Keeps the row order, so the comparisons check the sorting as well as the selection.
std::vector<int> ids(const std::vector<DBProductInfo>& rows) {
    std::vector<int> found;
    for (const DBProductInfo& row : rows) found.push_back(row.productid);
    return found;
}

TEST_F(Catalogue, FiltersCreaturesInOrderOfUnlockLevel) {
    EXPECT_THAT(ids(DBProductInfo::getElementaLALLProducts(0, 0)), ElementsAre(kBrook, kTorrent, kPebble));
    EXPECT_THAT(ids(DBProductInfo::getElementaLALLProducts(2, 3)), ElementsAre(kBrook, kTorrent));
    EXPECT_THAT(ids(DBProductInfo::getStarLALLProducts(2, 4)), ElementsAre(kBrook));
    EXPECT_THAT(ids(DBProductInfo::getElementalWithStarALLProducts(2, 3, 0)), ElementsAre(kTorrent));
    // Element 0 is no wildcard here, unlike in the first call: Brook has star 2 and would
    // otherwise be found.
    EXPECT_THAT(ids(DBProductInfo::getElementalWithStarALLProducts(0, 2, 0)), IsEmpty());
    EXPECT_THAT(ids(DBProductInfo::getRarityALLProducts(1)), ElementsAre(kPebble));
    EXPECT_EQ(DBProductInfo::create(14).categoryid, 1);
    EXPECT_EQ(DBProductsLandInfo::allProductsLand().front().products_landid, 50);
    EXPECT_THAT(DBProductsLandInfo::allProductsLandWithElement(-1), SizeIs(1));
}

TEST_F(Catalogue, AMissingRowReadsAsItsDefaultsAndNullAsEmpty) {
    EXPECT_EQ(DBProductInfo::create(999).productid, 0);
    EXPECT_EQ(DBProductInfo::create(999).name, "0");
    // The row exists but its name is null, which reads as empty text and not as the default "0" of
    // a missing row.
    EXPECT_EQ(DBProductInfo::create(kPebble).name, "");
    EXPECT_EQ(DBDecorInfo::create(999).name, "NO Name");
    // No match still yields one default row, so callers must test the id, not whether the list is
    // empty.
    EXPECT_THAT(DBSkillInfo::skillsForProduct(999), ElementsAre(Field(&DBSkillInfo::skillid, 0)));
}

TEST_F(Catalogue, ElementFactorsAreOrderedPairs) {
    EXPECT_EQ(DBElementFactor::create(3, 4).factor, 1.5);
    EXPECT_EQ(DBElementFactor::create(4, 3).factor, 0.5);
    EXPECT_EQ(DBElementFactor::create(0, 2).factor, 1.0);
}

TEST_F(Catalogue, GrowthWalksTheTiersUntilOneIsMissing) {
    // Levels below 1 count as level 1. Between 11 and 12 the power jumps from 10 to 10,020, and
    // level 99 gets no further than the last tier found.
    const std::pair<int, int> powerAtLevel[] = {{-5, 0}, {1, 0}, {11, 10}, {12, 10'020}, {25, 30'510}, {99, 71'110}};
    for (const auto& [level, power] : powerAtLevel) EXPECT_EQ(grownToLevel({}, 1, level).power, power) << level;
    EXPECT_EQ(grownToLevel({}, 2, 50), Stats{});
    // The sum stops at the largest int instead of overflowing, which would be undefined.
    EXPECT_EQ(grownToLevel({.power = INT_MAX - 1}, 1, 50).power, INT_MAX);
}

TEST(LevelUpPrice, FollowsTheTableAndStaysAtItsEnds) {
    // A price lists pairs of resource id and amount. Level 150 costs the same as 99.
    const std::pair<int, const char*> cases[] = {{-1, "2,0;1,0"},
                                                 {1, "2,20;1,80"},
                                                 {57, "2,12480;1,19968"},
                                                 {99, "2,134000;1,186000"},
                                                 {150, "2,134000;1,186000"}};
    for (const auto& [level, price] : cases) {
        DBMyProduct creature;
        creature.my_level = level;
        EXPECT_EQ(creature.getUpdatePrice(), price);
    }
}

}  // namespace
}  // namespace game
