/*
 * Plays the village map through a Builder: placing and moving habitats, and laying, hatching and
 * housing eggs, with the tile grid underneath. The tests act by touch and then compare the screen,
 * the state in app() and the rows of the player's database, so that memory and storage can't drift
 * apart unnoticed. EditedAssets supplies changed game data and must exist before the Builder that
 * is given its folder. FullDisk makes saves fail for as long as it is in scope, which shows
 * whether a refused step leaves everything as it was.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/care/product_update.h"
#include "game/data/decor_data.h"
#include "game/data/product_land_data.h"
#include "game/ui/layout.h"
#include "game/ui/scrollable_button.h"
#include "game/village/game_hud.h"
#include "game/village/game_node.h"
#include "game/village/map/nursery.h"
#include "game/village/map/product.h"
#include "game/village/map/product_land.h"
#include "game/village/map/zeku_tiled_map.h"
#include "tests/support/builder.h"
#include "tests/support/edited_assets.h"
#include "tests/support/full_disk.h"
#include "tests/support/scenarios.h"

namespace game {
namespace {

using test_support::amountOf;
using test_support::Builder;
using test_support::Player;
using test_support::setAmount;
using test_support::Veteran;
using testing::ElementsAre;

// An egg of the first species can move into the habitat at index 0. The second has no fitting
// habitat at the start, which is what leads to "Need Water habitat".
constexpr int kElectricStarter = 2821;
constexpr int kWaterSpecies = 2808;
// Ground held by the nursery, used as a place where nothing else can be set down.
constexpr Vec2 kNurseryTile{92, 93};

TEST(TileGrid, ConvertsBothWaysAndStartsWithNoFreeGround) {
    Veteran player;
    for (const Vec2 tile : {Vec2{0, 0}, Vec2{89, 105}, Vec2{178, 3}}) {
        EXPECT_EQ(grid().tilePosFromLocation(Builder::pointAt(tile)), tile);
    }
    EXPECT_FALSE(grid().isTileGIDOk({90, 90}, {1, 1}));
    // From {1, 1} three columns are untaken and a fourth is not, so the check must cover the whole
    // area and not just its first tile.
    EXPECT_TRUE(grid().isTileWithGIDOk(Ground::NotTaken, {1, 1}, {3, 3}));
    EXPECT_FALSE(grid().isTileWithGIDOk(Ground::NotTaken, {1, 1}, {4, 3}));

    grid().setUpGreenPlacesWithFill(false);
    EXPECT_TRUE(grid().isTileGIDOk({81, 82}, {27, 25}));
    // The fill of 4 x 4 runs past the last column, 178. Two columns from 177 are still inside and
    // free; a third would be 179.
    grid().setGameTileGID(Ground::Free, {177, 177}, {4, 4});
    EXPECT_TRUE(grid().isTileGIDOk({177, 177}, {2, 2}));
    EXPECT_FALSE(grid().isTileGIDOk({177, 177}, {3, 2})) << "a tile outside the grid is never free";
}

TEST(Placing, AHabitatIsPaidOnlyWhenSetDownOnFreeGround) {
    Builder player;
    GameNode::loadCreateButton();
    player.tap("Create Habitat");
    // The scaffold is found by its picture, wherever it stands. The ground at {99, 100} isn't
    // free, so OK must neither place the habitat nor take coins.
    player.carry(player.pointOf("constraction-static.png"), {99, 100});
    player.picture("objects-blocked");
    player.tap("OK");
    EXPECT_EQ(amountOf(ResourceId::Coins), 10'000);
    player.touch(player.pointOf("constraction-static.png"));
    EXPECT_TRUE(player.sees("Not enough Space"));

    player.carry(player.pointOf("constraction-static.png"), {95, 105});
    player.picture("objects-placing");
    player.tap("OK");
    // Ids 1 and 2 are the habitats the Builder starts with, so the condition leaves just the new
    // one.
    EXPECT_THAT(
        player.queryRows("SELECT product_landid, tilex, tiley FROM my_products_land WHERE my_product_landid > 2"),
        ElementsAre("2|95|105"));
    EXPECT_EQ(amountOf(ResourceId::Coins), 10'000 - DBProductsLandInfo::create(2).coin_price);
    // The footprint isn't free because the new habitat itself now occupies it.
    EXPECT_FALSE(ProductLand::at(2)->getFootprint().isFree());
    EXPECT_EQ(app().mapMode, MapMode::Normal);
}

TEST(Placing, ADoubleTapReturnsToFreeGroundAndAShortfallBuysNothing) {
    Builder player;
    GameNode::loadCreateButton();
    player.tap("Create Habitat");
    const Vec2 start = player.pointOf("constraction-static.png");
    player.carry(start, {99, 100});
    const Vec2 blocked = player.pointOf("constraction-static.png");
    // If the carry hadn't moved the scaffold, its return to the start would prove nothing.
    ASSERT_NE(blocked, start);
    // This touch and the tap after it land on the same point and together make the double tap.
    player.touch(blocked);
    player.tapAt(blocked);
    EXPECT_EQ(player.pointOf("constraction-static.png"), start);

    // The coins go only now, with the scaffold back on free ground, so that the purchase can fail
    // on its price alone.
    setAmount(ResourceId::Coins, 0);
    player.tap("OK");
    EXPECT_TRUE(player.sees("Can't Purchase!"));
    EXPECT_EQ(player.queryInt("SELECT count(*) FROM my_products_land"), 2);
    EXPECT_EQ(app().mapMode, MapMode::Normal);
}

TEST(Placing, TheTrialButtonsDoNothingWithNothingToPick) {
    // With every habitat and species on element 2, the trial buttons find nothing to offer, and a
    // tap on them must not start placing.
    const test_support::EditedAssets assets(
        "UPDATE products_land SET element = 2; UPDATE product_info SET element = 2");
    Builder player({.assetsFolder = assets.path()});
    GameNode::loadCreateButton();
    player.tap("Create Habitat");
    player.tap("Create Egg");
    EXPECT_EQ(app().mapMode, MapMode::Normal);

    player.tap("Create Nursery");
    player.tap("CANCEL");
    // The cancelled nursery must not be stored; the one row is the nursery already there.
    EXPECT_EQ(player.queryInt("SELECT count(*) FROM active_decor"), 1);
}

TEST(Habitat, MovesToFreeGroundAndSpringsBackFromTakenGround) {
    Builder player;
    ProductLand* habitat = ProductLand::at(1);
    const Footprint before = habitat->getFootprint();
    player.select(habitat);
    player.picture("objects-habitat");
    player.tap("MOVE");

    // The point three tiles back from the anchor lies on the habitat, so the carry picks it up
    // there.
    player.carry(Builder::pointAt(before.anchor - Vec2{3, 3}), kNurseryTile);
    EXPECT_TRUE(player.sees("Not enough Space"));
    // A touch high in the window, away from the habitat, sends it back from the taken ground to
    // its old anchor.
    player.touch({frameSize().width / 2, 0.9F * frameSize().height});
    EXPECT_EQ(habitat->getFootprint().anchor, before.anchor);

    player.carry(Builder::pointAt(before.anchor - Vec2{3, 3}), {103, 95});
    player.picture("objects-moving");
    player.tap("OK");
    EXPECT_THAT(player.queryRows("SELECT tilex, tiley FROM my_products_land"), ElementsAre("89|105", "103|95"));
    // A move has to release the old tiles as well as take the new ones, or the ground left behind
    // would stay blocked.
    EXPECT_TRUE(before.isFree());
    EXPECT_FALSE(habitat->getFootprint().isFree());
}

TEST(Habitat, ListsWhoLivesThereEvenAfterASale) {
    Builder player;
    // Read before the sale: removing product 0 shifts this creature from index 1 to 0.
    const std::string resident = GameApp::capitalizeWord(app().products[1]->myProduct->my_name);
    EXPECT_EQ(player.findAll<Product>().size(), 2U);
    ProductData::removeProductData(0, false);
    EXPECT_EQ(player.findAll<Product>().size(), 1U);

    player.select(ProductLand::at(1));
    EXPECT_THAT(player.actions(), ElementsAre("BUY EGG", "BUY EGG", resident, "1", "MOVE"));
    player.tap(resident);
    EXPECT_NE(ProductUpdate::sharedManager(), nullptr);
    // The habitat must find its resident at the shifted index; the old index 1 would now point
    // past the last creature.
    EXPECT_EQ(app().selectedProductIndex, 0);
}

TEST(Nursery, AnEggHatchesOverARelaunchAndMovesIntoItsHabitat) {
    Builder player;
    player.buyEgg(kElectricStarter);
    player.buyEgg(kWaterSpecies);
    player.wait(1);
    player.picture("objects-nursery");
    // The second number in c1 is the nursery slot, so the eggs lie in slots 0 and 1.
    EXPECT_THAT(player.queryRows("SELECT c1 FROM my_product WHERE my_level = 0"), ElementsAre("1,0", "1,1"));
    EXPECT_EQ(player.count("INSTANT"), 2);

    // Two days pass before the village is opened again, enough for both eggs to be ready when the
    // map is rebuilt.
    player.moveClock(2 * test_support::kDay);
    player.returnToVillage();
    player.buildMap();
    player.select(Nursery::at(0));
    EXPECT_THAT(player.actions(), ElementsAre("BUY EGGS", "HATCH", "HATCH", "MOVE"));
    // Starts the housing of the electric egg; selecting the habitat below completes it.
    player.tap("nursery-slot-0");
    player.wait(0.5F);
    player.picture("objects-housing");
    player.select(ProductLand::at(0));
    EXPECT_THAT(player.queryRows("SELECT productid, my_level FROM my_product WHERE my_productid > 2"),
                ElementsAre("2808|0", "2821|1"));
    // The hatched creature gets a new id instead of keeping that of its egg: creatures 1 and 2 and
    // eggs 3 and 4 were there before, so it becomes 5 and joins creature 1.
    EXPECT_EQ(player.queryText("SELECT my_productid FROM my_products_land"), "1,5");
    EXPECT_EQ(Nursery::at(0)->freeSlotIndex(), 0);

    player.wait(2);
    player.select(Nursery::at(0));
    player.tap("HATCH");
    EXPECT_TRUE(player.sees("Need Water habitat"));
    player.tap("Buy Habitat");
    EXPECT_TRUE(player.sees("Habitats"));
}

TEST(Nursery, AnInstantFinishHatchesItsOwnEggWhileAnotherRunsOut) {
    // Only the electric egg has time left to buy off; the other runs out at once, so its hatching
    // overlaps the instant finish.
    const test_support::EditedAssets assets(
        "UPDATE product_info SET hatch_time = CASE productid WHEN 2821 THEN '90m' ELSE '0s' END");
    Builder player({.assetsFolder = assets.path()});
    player.buyEgg(kElectricStarter);
    player.buyEgg(kWaterSpecies);
    const int gems = amountOf(ResourceId::Bucks);
    player.wait(0.85F);
    player.tap("nursery-slot-0");
    player.wait(0.5F);

    // 90 minutes are 5'400 seconds, which is two started hours and so two gems.
    EXPECT_EQ(amountOf(ResourceId::Bucks), gems - 2);
    // The instant finish moves the egg's time stamp back by its whole hatching time. Egg 4 must
    // keep the stamp of its purchase, or the wrong egg was changed.
    EXPECT_LT(player.queryInt("SELECT time_stamp FROM my_product WHERE my_productid = 3"), GameApp::getTime() - 5400);
    EXPECT_GE(player.queryInt("SELECT time_stamp FROM my_product WHERE my_productid = 4"), GameApp::getTime() - 5);
}

TEST(Nursery, AnInstantFinishPaysAndDatesTheEggBackInOneCommitOrNotAtAll) {
    const test_support::EditedAssets assets("UPDATE product_info SET hatch_time = '90m'");
    Builder player({.assetsFolder = assets.path()});
    player.buyEgg(kElectricStarter);
    player.buyEgg(kWaterSpecies);
    player.log().allowErrors();
    // Reads the stored stamp, not the one in memory, which is compared separately after the failed
    // save.
    const auto stamp = [&](int egg) {
        return player.queryInt(fmt::format("SELECT time_stamp FROM my_product WHERE my_productid = {}", egg));
    };
    const int gems = amountOf(ResourceId::Bucks);
    const int laid = stamp(4);
    player.wait(0.85F);
    {
        // The disk is full only inside this block, so the press on the second egg is refused and
        // the later press on the first can succeed.
        const test_support::FullDisk disk;
        player.tap("nursery-slot-1");
        player.wait(0.5F);
    }
    // Gems, stored stamp and stamp in memory must all be untouched; a change in just one would
    // mean that half of the step went through.
    EXPECT_EQ(amountOf(ResourceId::Bucks), gems);
    EXPECT_EQ(stamp(4), laid);
    EXPECT_EQ(app().eggs[1]->myProduct->time_stamp, laid);

    player.select(Nursery::at(0));
    player.tap("nursery-slot-0");
    // Both are stored at the press, before the bar has filled.
    EXPECT_EQ(amountOf(ResourceId::Bucks), gems - 2);
    EXPECT_LT(stamp(3), GameApp::getTime() - 5400);
    // The stored amount must match the one in memory.
    EXPECT_EQ(player.queryInt("SELECT amount FROM resources WHERE resid = 3"), gems - 2);
}

TEST(Nursery, AnEggWhosePurchaseIsRefusedIsNotLaid) {
    Builder player;
    player.log().allowErrors();
    {
        const test_support::FullDisk disk;
        player.buyEgg(kElectricStarter);
        player.wait(0.5F);
    }
    // Neither an egg in memory, nor its picture, nor a used slot may remain from the refused
    // purchase. The same purchase then works once the disk has room again.
    EXPECT_TRUE(app().eggs.empty());
    EXPECT_FALSE(player.sees(Nursery::eggPicture(kElectricStarter)));
    EXPECT_EQ(Nursery::at(0)->freeSlotIndex(), 0);
    player.buyEgg(kElectricStarter);
    EXPECT_TRUE(player.sees(Nursery::eggPicture(kElectricStarter)));
}

TEST(Nursery, AnEggGoesOnCountingWithoutGemsAndWithoutItsActionBar) {
    const test_support::EditedAssets assets("UPDATE product_info SET hatch_time = '5s'");
    Builder player({.assetsFolder = assets.path()});
    player.buyEgg(kElectricStarter);
    setAmount(ResourceId::Bucks, 0);
    // There are no gems to pay with, so the egg isn't finished and INSTANT is still on offer.
    player.tap("nursery-slot-0");
    player.wait(0.5F);
    EXPECT_EQ(player.count("INSTANT"), 1);

    // The price and the clock go with the bar, while the timer still has seconds to write to them.
    GameHud::resetScoreBar();
    // One second longer than the hatching time of 5 seconds, so the egg is ready even though its
    // bar is gone.
    player.wait(6);
    player.select(Nursery::at(0));
    EXPECT_THAT(player.actions(), ElementsAre("BUY EGGS", "BUY EGGS", "HATCH", "MOVE"));
}

TEST(Nursery, CancellingTheHousingLeavesTheEggInItsNest) {
    const test_support::EditedAssets assets("UPDATE product_info SET hatch_time = '0s'");
    Builder player({.assetsFolder = assets.path()});
    player.buyEgg(kElectricStarter);
    player.wait(1.5F);
    player.select(Nursery::at(0));
    player.tap("HATCH");
    player.wait(0.5F);
    EXPECT_TRUE(player.sees("btn-down.png"));

    player.tap("CANCEL");
    EXPECT_FALSE(player.sees("btn-down.png"));
    // After the cancel this is an ordinary selection: the habitat's list stays "1" and the egg
    // keeps its row at level 0.
    player.select(ProductLand::at(0));
    EXPECT_EQ(player.queryText("SELECT my_productid FROM my_products_land"), "1");
    EXPECT_EQ(player.queryInt("SELECT count(*) FROM my_product WHERE my_level = 0"), 1);
}

TEST(Nursery, AHousingThatIsRefusedLeavesTheEggInItsNestAndNoCreature) {
    const test_support::EditedAssets assets("UPDATE product_info SET hatch_time = '0s'");
    Builder player({.assetsFolder = assets.path()});
    player.buyEgg(kElectricStarter);
    player.wait(1.5F);
    // Used twice: for the housing that is refused and for the second try after it.
    const auto toHousing = [&] {
        player.select(Nursery::at(0));
        player.tap("HATCH");
        player.wait(0.5F);
    };
    toHousing();
    player.log().allowErrors();
    // Counted before the save fails, so that a creature added too early, in memory or on the map,
    // shows up as a difference.
    const std::size_t creatures = app().products.size();
    const std::size_t shown = player.findAll<Product>().size();
    {
        const test_support::FullDisk disk;
        player.select(ProductLand::at(0));
        player.wait(0.5F);
    }
    EXPECT_EQ(app().products.size(), creatures);
    EXPECT_EQ(player.findAll<Product>().size(), shown);
    EXPECT_EQ(app().productLands[0]->myProductsLand.my_productid, "1");
    ASSERT_EQ(app().eggs.size(), 1U);
    EXPECT_TRUE(player.sees(Nursery::eggPicture(kElectricStarter)));

    // The egg is still there to be housed.
    toHousing();
    player.select(ProductLand::at(0));
    EXPECT_TRUE(app().eggs.empty());
    EXPECT_FALSE(player.sees(Nursery::eggPicture(kElectricStarter)));
    EXPECT_EQ(player.findAll<Product>().size(), shown + 1);
    // The second try gives the creature id 4, after the two creatures and egg 3.
    EXPECT_EQ(player.queryText("SELECT my_productid FROM my_products_land"), "1,4");
}

TEST(Nursery, AnEggInAnImpossibleSlotIsKeptButNotShown) {
    Builder player;
    player.buyEgg(kElectricStarter);
    // The stored slot becomes 7, which the nursery doesn't have, before the village loads. The egg
    // is then not drawn and doesn't occupy slot 0, but its row must survive.
    player.returnToVillage([](Player& self) { self.execute("UPDATE my_product SET c1 = '1,7' WHERE my_level = 0"); });
    player.buildMap();
    EXPECT_FALSE(player.sees("2821-egg.png"));
    EXPECT_EQ(Nursery::at(0)->freeSlotIndex(), 0);
    EXPECT_EQ(player.queryInt("SELECT count(*) FROM my_product WHERE my_level = 0"), 1);
}

}  // namespace
}  // namespace game
