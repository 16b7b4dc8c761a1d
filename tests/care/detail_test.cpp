/*
 * Checks the panel of a single creature: levelling up, evolving, selling, stepping to its
 * neighbours and the tutorial that runs through it. Resources are set to exact amounts first, so
 * each price can be read from what is left over. Results are checked twice where it matters, on
 * the screen and in the saved rows, since the labels may lag behind the data. The collection lies
 * under the panel, so a creature is opened through its card, and closing goes in the opposite
 * order.
 */
#include <gmock/gmock.h>

#include "engine/io/settings.h"
#include "game/campaign/uko_map.h"
#include "game/care/care_rules.h"
#include "game/shop/convert_coin.h"
#include "game/shop/convert_food.h"
#include "tests/care/care_scenarios.h"

namespace game::care_test {
namespace {

using test_support::containing;
using test_support::giveCreature;
using test_support::setAmount;
using test_support::tapClose;
using test_support::Target;
using test_support::Veteran;

// The collection underneath has a close button with the same picture, so the search has to be
// limited to the detail.
Target onDetail(const char* word) {
    return Target(word).within(ProductUpdate::sharedManager());
}

// Puts the player at the first step of the upgrade tutorial. It has to run before the collection
// opens, because the panels are expected to show the tutorial from the start.
void startUpgradeGoal() {
    settings().setInt(kKeyGoalNo, kUpgradeGoal);
    settings().setInt(kKeyMyCollectionGoalKey, 1);
    settings().setInt(kKeyProductUpdateGoalKey, 1);
}

TEST(CreatureDetail, ALevelUpIsPaidSavedAndCountedUp) {
    Veteran player;
    const ProductData& creature = giveCreature(kThunderox, 2);
    const Stats before = creature.myFighter;
    // The expected stats are worked out from copies before the tap, since the level-up changes the
    // creature itself.
    Stats after = before;
    after.addStats(*creature.fighterUpdate);
    // Level 2 costs 100 coins and 25 food, so 50 coins and no food remain.
    setAmount(ResourceId::Coins, 150);
    setAmount(ResourceId::Food, 25);
    openCard(player);
    player.picture("care-detail");
    EXPECT_THAT(player.texts(ProductUpdate::sharedManager()), testing::IsSupersetOf({"Lvl 2/10", "100", "25"}));

    player.tap("btn-update.png");
    EXPECT_EQ(savedNewest(player), asSaved(3, 0, after));
    EXPECT_EQ(savedAmount(player, ResourceId::Coins), 50);
    EXPECT_EQ(savedAmount(player, ResourceId::Food), 0);
    EXPECT_THAT(settings().getString("allFoodSpendEvents"), testing::HasSubstr("gaeFoodSpendProductUpgrade$25#"));
    // The panel now shows the next price, 120 coins and 30 food, beside the 50 coins that are
    // left.
    EXPECT_THAT(player.texts(ProductUpdate::sharedManager()), testing::IsSupersetOf({"Lvl 3/10", "120", "30", "50"}));
    player.wait(0.4F);
    player.picture("care-level-up");
    // The new power is already saved, but its label still shows the old value after 0.4 seconds
    // and reaches the new one within another second.
    EXPECT_EQ(player.textOf("lblPowerValue"), std::to_string(before.power));
    player.wait(1);
    EXPECT_EQ(player.textOf("lblPowerValue"), std::to_string(after.power));
}

TEST(CreatureDetail, AShortageNamesFoodFirstAndOffersAWayToMore) {
    Veteran player;
    giveCreature(kBumbulb, 2);
    const std::string before = savedNewest(player);
    // Each amount is one short of the price of 100 coins and 25 food. Both are lacking, and the
    // message names the food.
    setAmount(ResourceId::Coins, 99);
    setAmount(ResourceId::Food, 24);
    openPanel(PanelId::CampaignHub);
    openCard(player);

    player.tap("btn-update.png");
    EXPECT_TRUE(player.sees("You don't have sufficient food to update this"));
    player.tap("Buy");
    ASSERT_NE(player.find<ConvertFood>(), nullptr);
    tapClose(player);

    // With the food now just enough, the coins are the first thing missing.
    setAmount(ResourceId::Food, 25);
    player.tap("btn-update.png");
    EXPECT_TRUE(player.sees("You don't have sufficient coin to update this"));
    player.tap("Buy");
    ASSERT_NE(player.find<ConvertCoin>(), nullptr);
    tapClose(player);

    player.tap("btn-update.png");
    // This way out closes both the detail and the collection and uncovers the hub opened at the
    // start, without adding a second one.
    player.tap("Claim");
    EXPECT_EQ(ProductUpdate::sharedManager(), nullptr);
    EXPECT_EQ(MyCollection::sharedManager(), nullptr);
    EXPECT_EQ(player.findAll<UKOMap>().size(), 1U);
    // None of the three refused attempts may change the creature or take any food.
    EXPECT_EQ(savedNewest(player), before);
    EXPECT_EQ(savedAmount(player, ResourceId::Food), 25);
}

TEST(CreatureDetail, TheControlsFollowTheCapAndTheCatalogue) {
    struct Case {
        const char* what;
        int level, tier;
        bool levelUp, evolve, maxLevel;
    };
    Veteran player;
    ProductData& creature = giveCreature(kBumbulb, 2);
    // The cap counts when it is met exactly: level 10 in tier 0 offers evolving, while 9 and 11
    // both offer a level-up. Level 35 in tier 2 has no further tier, so just the maximum is shown.
    // Tier 77 has no rows and shows none of the three.
    for (const Case& one :
         {Case{"below the cap", 9, 0, true, false, false}, Case{"at the cap", 10, 0, false, true, true},
          Case{"above the cap", 11, 0, true, false, false}, Case{"at the last cap", 35, 2, false, false, true},
          Case{"in a tier without rows", 9, 77, false, false, false}}) {
        SCOPED_TRACE(one.what);
        creature.myProduct->my_level = one.level;
        creature.myProduct->my_tier = one.tier;
        // Level and tier are written straight into the creature, so its update data has to be
        // looked up again before the card opens.
        creature.setUpdateInfo();
        openCard(player);
        EXPECT_EQ(player.sees("btn-update.png"), one.levelUp);
        EXPECT_EQ(player.sees("btn-evolve-panel.png"), one.evolve);
        EXPECT_EQ(player.sees("Max Level"), one.maxLevel);
        if (one.evolve) player.picture("care-at-the-cap");
        tapClose(player);
    }
}

TEST(CreatureDetail, ABadIndexOpensNothing) {
    Veteran player;
    // The two nearest indexes outside the list: one before its first creature and one past its
    // last.
    for (const int index : {-1, static_cast<int>(app().products.size())}) {
        app().selectedProductIndex = index;
        openPanel(PanelId::CreatureDetail);
        EXPECT_EQ(player.find<StorePanel>(), nullptr);
    }
}

TEST(CreatureDetail, TheArrowsStepThroughTheCreaturesByLevel) {
    Veteran player;
    giveCreature(2823, 30);
    giveCreature(kThunderox, 98);
    // The highest level comes first, so card 0 is the creature of level 98. It has no one before
    // it and shows a single arrow.
    openCard(player);
    EXPECT_EQ(player.count("next_arrow.png"), 1);
    player.picture("care-high-level");
    player.tap("btn-info.png");
    EXPECT_TRUE(player.sees("Warrior: Deals 150% damage to one random enemy"));
    player.tap("OK");

    player.tap("next_arrow.png");
    player.wait(1);
    EXPECT_TRUE(player.sees("Lvl 30/35"));
    EXPECT_EQ(player.count("next_arrow.png"), 2);
    player.picture("care-both-arrows");
    // Both arrows use the same picture, and the tap goes to the topmost, which here is the one
    // leading back.
    player.tap("next_arrow.png");
    EXPECT_TRUE(player.sees("Lvl 98/140")) << "the topmost arrow leads back";
    EXPECT_EQ(player.findAll<ProductUpdate>().size(), 1U);
}

TEST(CreatureDetail, ASaleBringsFoodAndTakesTheCreature) {
    Veteran player;
    // Counted before the creature is given, so it is also the number that must remain after the
    // sale.
    const int others = static_cast<int>(app().products.size());
    giveCreature(kThunderox, 2);
    setAmount(ResourceId::Food, 0);
    openCard(player);
    player.tap("feed-panel-sell-icon.png");
    player.tap("NO");
    // The refusal has to leave the creature in place, or there would be nothing to sell the second
    // time.
    player.tap("feed-panel-sell-icon.png");
    EXPECT_TRUE(player.sees("Do you really want to sell this Zozo for 125 foods?"));
    player.tap("YES");
    player.wait(0.4F);

    EXPECT_EQ(savedAmount(player, ResourceId::Food), 125);
    EXPECT_EQ(player.queryInt("SELECT count(*) FROM my_product"), others);
    // The fighter row that goes with the creature must disappear too. Ownership 1 keeps opponents
    // of the same species out of the count.
    EXPECT_EQ(player.queryInt("SELECT count(*) FROM my_fighter WHERE ownership = 1 AND productid = 3104"), 0);
    EXPECT_EQ(ProductUpdate::sharedManager(), nullptr);
    EXPECT_EQ(player.count("Icon"), others);
}

TEST(UpgradeGoal, LeadsThroughTheFirstCardToLevelFiveAndOutAgain) {
    Veteran player;
    startUpgradeGoal();
    // During the tutorial a tap on the second card does nothing, and the collection offers no
    // close button, so the first card is the one way on.
    openCard(player, 1);
    EXPECT_EQ(ProductUpdate::sharedManager(), nullptr);
    EXPECT_FALSE(player.sees("btn-cross-normal.png"));
    EXPECT_EQ(player.count("Arrow"), 1);
    player.picture("care-tutorial-collection");

    openCard(player, 0);
    player.picture("care-tutorial-detail");
    EXPECT_FALSE(player.sees("next_arrow.png"));
    // Four level-ups lead from level 1 to 5. The close button is looked for before each press and
    // is still missing before the fourth.
    for (int press = 0; press < 4; ++press) {
        EXPECT_FALSE(player.sees(onDetail("btn-cross-normal.png")));
        player.tap("btn-update.png");
    }
    EXPECT_EQ(settings().getInt(kKeyProductUpdateGoalKey), 2);
    // The first close leaves the detail, the second the collection, and then the closing words of
    // the goal appear.
    tapClose(player);
    tapClose(player);
    EXPECT_TRUE(player.sees(containing("Great! Now you are ready.")));
}

TEST(UpgradeGoal, ACreatureAtItsCapStillHasAWayOut) {
    Veteran player;
    // Level 10 is the cap of the first tier, so there is no level-up button to press. Without a
    // close button the tutorial would hold the player here for good.
    giveCreature(kBumbulb, 10);
    startUpgradeGoal();
    openCard(player);
    player.tap(onDetail("btn-cross-normal.png"));
    EXPECT_EQ(ProductUpdate::sharedManager(), nullptr);
}

TEST(CareRules, OnlyAPriceOfTwoPairsCanBeExplained) {
    Veteran player;
    player.log().allowErrors("malformed");
    // The result is food first, then coins: resource 2 with 20 and resource 1 with 80. Fewer or
    // more than two pairs, a value that is no number, a third value in a pair or a stray word all
    // give no result.
    EXPECT_EQ(amountsOfPrice("2,20;1,80"), std::pair(20, 80));
    for (const char* price : {"", "2,20", "2,20;1,80;4,1", "2,20;1,x", "2,20;1,80,3", "2,20;junk;1,80"}) {
        EXPECT_EQ(amountsOfPrice(price), std::nullopt) << price;
    }
}

}  // namespace
}  // namespace game::care_test
