/*
 * Checks that saved creature rows and the registry in memory change together when creatures are
 * created, removed, put in teams or filed as eggs. Each test starts from SmallWorld with two
 * creatures already owned, so row counts start at "2|2" and the first one added sits at index 2.
 * Changes go through ProductData or DBMyFighter, and the results are read back by SQL, from the
 * registry or after a relaunch.
 */
#include <gmock/gmock.h>

#include "game/data/nursery_data.h"
#include "game/data/product_data.h"
#include "tests/data/small_world.h"

namespace game {
namespace {

using namespace test_support;
using namespace testing;

class Creatures : public SmallWorld {
protected:
    // The result is dereferenced unchecked, and a refused creation returns null, so use this where
    // the creation must succeed and call createProductInDatabase directly to test a refusal.
    static ProductData& add(int species) { return *ProductData::createProductInDatabase(species, false); }
    static int slotOf(const ProductData& creature) { return creature.myFighter.getFighterOrder(FightMode::Campaign); }

    [[nodiscard]] std::string savedCounts() const {
        return player.queryRows("SELECT (SELECT COUNT(*) FROM my_product), (SELECT COUNT(*) FROM my_fighter)").at(0);
    }

    // The text of `write` goes straight after BEFORE, as in "INSERT ON my_fighter". The trigger
    // has a fixed name, so a second call in one test would clash with the first.
    void failEvery(const std::string& write) {
        player.execute("CREATE TRIGGER broken BEFORE " + write + " BEGIN SELECT RAISE(ABORT, 'no room'); END");
        player.log().expectError("no room");
    }
};

TEST_F(Creatures, ANewCreatureStartsFromItsSpecies) {
    add(kPebble);
    player.relaunchAfterKill();

    const ProductData& pebble = *app().products.at(2);
    EXPECT_EQ(pebble.myProduct->my_name, "Peb'ble");
    EXPECT_EQ(pebble.myFighter.stats(), (Stats{1, 2, 3, 4, 5}));
    // The species lists skills 7,99,8, but the skills table holds just 7 and 8. The unknown 99
    // becomes 0-0 and keeps its place, and the first entry is the one marked with 1.
    EXPECT_EQ(pebble.myFighter.skills, "7-1,0-0,8-0");
    EXPECT_THAT(pebble.myFighter.fighter_name, AnyOf("Soi", "MiKe", "Gigi", "Furu", "Kuku", "Mikeey"));
    EXPECT_EQ(pebble.fighterEvolve->level_cap, 10);
    EXPECT_EQ(pebble.updatePrice, "2,20;1,80");
    EXPECT_EQ(add(kBrook).myFighter.skills, "0-1");
    player.log().expectError("malformed skill");
    // The list is 'x,8'. Unlike an unknown id, a part that is no number is dropped, so 8 moves up
    // to first place and takes the 1.
    EXPECT_EQ(add(kTorrent).myFighter.skills, "8-1");
}

TEST_F(Creatures, AnUnknownSpeciesWritesNothing) {
    player.log().expectError("no species");
    // Species 999 has no row at all, while 14 has a product_info row but no fighter_info row. Both
    // must be refused before anything is written.
    for (const int species : {999, 14}) {
        EXPECT_EQ(ProductData::createProductInDatabase(species, false), nullptr);
        EXPECT_FALSE(ProductData::createOpponentFighterInDatabase(species, 1, 1));
    }
    EXPECT_EQ(savedCounts(), "2|2");
}

TEST_F(Creatures, AFailedInsertLeavesNoHalf) {
    // Failing the fighter insert shows that the product row does not stay behind without its
    // fighter, and that the registry gains no entry.
    failEvery("INSERT ON my_fighter");
    EXPECT_EQ(ProductData::createProductInDatabase(kPebble, false), nullptr);
    EXPECT_EQ(savedCounts(), "2|2");
    EXPECT_EQ(app().products.size(), 2);
}

TEST_F(Creatures, AFailedDeleteLeavesTheCreatureWhole) {
    failEvery("DELETE ON my_fighter");
    EXPECT_FALSE(ProductData::removeProductData(0, false));
    EXPECT_EQ(savedCounts(), "2|2");
    EXPECT_EQ(app().products.size(), 2);
}

TEST_F(Creatures, ANewcomerNeverTakesAHeldSlot) {
    // The starting creatures hold slots 1 and 2, so newcomers fill from 3 up. Once the team is
    // full, a new creature is still created but gets no slot.
    for (int slot = 3; slot <= kTeamSize; ++slot) EXPECT_EQ(slotOf(add(kBrook)), slot);
    EXPECT_EQ(slotOf(add(kBrook)), DBMyFighter::kNoSlot);

    // The higher index goes first, because removing index 1 would shift the entries after it.
    // Index 6 is the creature without a slot and index 1 held slot 2, which is the gap that the
    // next newcomer fills.
    ProductData::removeProductData(6, false);
    ProductData::removeProductData(1, false);
    EXPECT_EQ(savedCounts(), "5|5");
    EXPECT_EQ(slotOf(add(kPebble)), 2);
}

TEST_F(Creatures, EachTeamKeepsItsOwnEntry) {
    DBMyFighter& fighter = app().products[1]->myFighter;
    fighter.addFighterInTeam(FightMode::Tower, 1);
    fighter.removeFighterFromTeam(FightMode::Campaign);
    fighter.removeFighterFromTeam(FightMode::HeroicTrack);

    // An entry is the mode, a flag for being in the team, and the slot. Leaving a team keeps its
    // entry as flag 0 and slot -1 and does not touch the other modes.
    EXPECT_EQ(DBMyFighter::create(fighter.my_fighterid).team_info, "1,0,-1;1094,1,1;2095,0,-1");
    EXPECT_THAT(ProductData::getFighterList(FightMode::Campaign), ElementsAre(app().products[0].get()));
    EXPECT_THAT(ProductData::getFighterList(FightMode::Tower), ElementsAre(app().products[1].get()));

    player.log().expectError("malformed");
    // The first entry has a part that is no number, the second is empty and the third has four
    // parts. All three are dropped, 2095,1,4 survives and the new campaign entry is added at the
    // end.
    fighter.team_info = "1,x,2;;1094,1,5,5;2095,1,4";
    fighter.addFighterInTeam(FightMode::Campaign, 3);
    EXPECT_EQ(fighter.team_info, "2095,1,4;1,1,3");
}

TEST_F(Creatures, ListsFilterAndSortTheRegistry) {
    ProductData* first = app().products[0].get();
    ProductData* second = app().products[1].get();
    ProductData* pebble = &add(kPebble);
    ProductData* brook = &add(kBrook);
    second->myProduct->my_level = brook->myProduct->my_level = 7;

    // The two creatures at level 7 come first, and within each pair the registry order is kept.
    EXPECT_THAT(ProductData::sortAllProductData(1), ElementsAre(second, brook, first, pebble));
    EXPECT_THAT(ProductData::allActiveProductDataForStar(2), ElementsAre(pebble, brook));
    EXPECT_THAT(ProductData::allActiveProductDataForElemental(1), ElementsAre(pebble));
    EXPECT_THAT(ProductData::allActiveProductData(2, 2), ElementsAre(brook));
    EXPECT_THAT(ProductData::allActiveProductDataForProductId(kPebble), ElementsAre(pebble));
    EXPECT_EQ(ProductData::getProductDataIndex(1, ProductData::sortAllProductData(1)), 3);
}

TEST_F(Creatures, OpponentsAreGrownAndClearedApartFromThePlayers) {
    ProductData::createOpponentFighterInDatabase(kPebble, 12, 3);
    ProductData::createOpponentFighterInDatabase(kBrook, 1, 3);

    const std::vector<ProductData> opponents = ProductData::getOpponentFighterList();
    ASSERT_EQ(opponents.size(), 2);
    // Level 12 is eleven rises from level 1: ten at tier 0, an evolution at the cap of 10, then
    // one at tier 1. Power is 1 + 10*1 + 10000 + 10 = 10021 and speed is 5 + 10*2 = 25. Tier 0 has
    // two rows in fighter_update, and the later one counts.
    EXPECT_EQ(opponents[0].myFighter.stats(), (Stats{10'021, 2, 3, 4, 25}));
    EXPECT_EQ(opponents[0].myFighter.fighter_level, 12);
    EXPECT_EQ(opponents[1].productInfo.productid, kBrook);

    DBMyFighter::deleteOpponentDatabase();
    EXPECT_EQ(savedCounts(), "2|2");
}

TEST_F(Creatures, TheHeroicOpponentIgnoresAFighterRowOfItsId) {
    // The row has the id of kPebble but belongs to species 12, so a lookup by fighter id would
    // show up as an attack of 5000 where the catalogue says 2.
    player.execute("INSERT INTO my_fighter (my_fighterid, productid, attack, ownership) VALUES (11, 12, 5000, 2)");
    EXPECT_EQ(ProductData::createFromCatalogue(kPebble).myFighter.stats(), (Stats{1, 2, 3, 4, 5}));
}

TEST_F(Creatures, AnEggNeedsANurseryAndStaysOutOfTheTeam) {
    EXPECT_EQ(ProductData::createProductInDatabase(kPebble, true), nullptr);

    player.log().allowErrors("Replace/");  // The made-up species has no pictures.
    app().nurseries[0]->loadNursery(0);
    ASSERT_NE(ProductData::createProductInDatabase(kPebble, true), nullptr);
    player.relaunch();

    ASSERT_EQ(app().eggs.size(), 1);
    EXPECT_EQ(app().eggs[0]->myProduct->c1, "1,0");
    EXPECT_EQ(app().eggs[0]->myProduct->time_stamp, kLaunchTime);
    // Slots from 3 up are free here, so the egg is left out because it is an egg and not for want
    // of room. It still counts in the total for its species.
    EXPECT_EQ(slotOf(*app().eggs[0]), DBMyFighter::kNoSlot);
    EXPECT_EQ(DBMyProduct::totalProductNumber(kPebble), 1);
}

}  // namespace
}  // namespace game
