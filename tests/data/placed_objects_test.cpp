/*
 * Checks what is saved when habitats and decorations are placed, and how a reload sorts
 * decorations into the lists of the app. Positions given in tiles are compared with the stored
 * tiles or with the stored screen position.
 */
#include <gmock/gmock.h>

#include "game/data/decor_data.h"
#include "game/data/nursery_data.h"
#include "game/data/product_land_data.h"
#include "game/village/map/zeku_tiled_map.h"
#include "tests/data/small_world.h"

namespace game {
namespace {

using namespace test_support;
using namespace testing;

using PlacedObjects = SmallWorld;

TEST_F(PlacedObjects, AHabitatListsItsCreatures) {
    ProductLandData::createProductLandInDatabase(50, {10.9F, 20.2F});
    ProductLandData::addProductInProductLand(1, 2);
    ProductLandData::addProductInProductLand(0, 2);

    // The fractions of 10.9 and 20.2 are cut off, not rounded. Creature indexes 1 and 0 are saved
    // as ids 2 and 1, in the order they were added.
    EXPECT_THAT(player.queryRows("SELECT my_productid, tilex, tiley, land_level, c2 FROM my_products_land"),
                ElementsAre("1|89|105|1|0", "2|101|102|1|0", "2,1|10|20|1|6"));
    EXPECT_FALSE(app().productLands.at(2)->productLandNode);
}

TEST_F(PlacedObjects, ADecorationRemembersWhereItStands) {
    grid().setPosition({100, -50});
    DecorData::createDecorInDatabase(60, {30, 20}, kPebble);

    // A tile is 72 by 36 in the default window.
    const DBActiveDecor& stand = app().decors.at(0)->activeDecor;
    // The position of the grid is part of what is saved: x is 36*189 + 100 = 6904 and y is 18*306
    // - 50 = 5458.
    EXPECT_EQ(stand.positionx, 36 * (30 - 20 + 179) + 100);
    EXPECT_EQ(stand.positiony, 18 * (2 * 179 - 30 - 20 - 2) - 50);
    EXPECT_EQ(stand.zindex, (30 - 1) + (20 - 2) - 10);
    EXPECT_EQ(stand.c5, kPebble);
}

TEST_F(PlacedObjects, TheReloadFilesByThemeAndLeavesOutWhatIsHidden) {
    for (const int type : {60, 60, 61, 9000}) DecorData::createDecorInDatabase(type, {5, 5}, 0);
    EXPECT_EQ(app().decors.size(), 4);
    // A c2 of 1, once saved, keeps the decoration out of the next reload. Creation had put all
    // four in `decors`, and the reload moves those of other themes elsewhere.
    app().decors[0]->activeDecor.c2 = 1;
    app().decors[0]->activeDecor.updateDatabase();

    DecorData::reloadDecorData();

    EXPECT_EQ(app().decors.size(), 1);
    ASSERT_EQ(app().nurseries.size(), 2);
    EXPECT_EQ(app().nurseries[1]->activeDecor.roadID, 3);
}

}  // namespace
}  // namespace game
