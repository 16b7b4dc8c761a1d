/*
 * Plays the tutorial by following its pointing hand, then judges the outcome mostly by queries on
 * the player's tables. One test walks to the end and checks the totals. The other stops first at
 * the market and then at the reward cards, kills the game there, and expects the purchase to be
 * delivered once and charged once.
 */
#include <gtest/gtest.h>

#include "engine/io/settings.h"
#include "game/campaign/uko_map.h"
#include "game/events/reward_collect_panel.h"
#include "game/shop/market_panel.h"
#include "tests/support/navigation.h"
#include "tests/support/scenarios.h"

namespace game {
namespace {

using test_support::frontScreen;
using test_support::inFront;
using test_support::Player;

int creatureCount(const Player& player) {
    return player.queryInt("SELECT count(*) FROM my_product");
}

TEST(Tutorial, TheHandLeadsAFreshInstallThroughThreeBattlesTwoPurchasesAndALevelUp) {
    Player player;
    const int starters = creatureCount(player);
    // The condition is never true, so the walk ends when followTheHand itself finds nothing more
    // to do.
    followTheHand(player, [] { return false; });
    player.picture("tutorial-end");

    EXPECT_EQ(settings().getInt(kKeyGoalNo), 7) << player.screen();
    EXPECT_EQ(player.queryInt("SELECT count(*) FROM my_battle WHERE is_claim = 1"), 3);
    EXPECT_EQ(creatureCount(player), starters + 2);
    EXPECT_EQ(player.queryInt("SELECT max(my_level) FROM my_product"), 5);
    EXPECT_GE(player.queryInt("SELECT min(amount) FROM resources"), 0);
    EXPECT_EQ(frontScreen(), app().campaignMap.get());
}

TEST(Tutorial, APurchaseSurvivesAKillAtTheRewardCards) {
    Player player;
    const int starters = creatureCount(player);
    const auto savedCoins = [&] { return player.queryInt("SELECT amount FROM resources WHERE resid = 1"); };
    followTheHand(player, inFront<MarketPanel>);
    const int coins = savedCoins();
    followTheHand(player, [&] { return player.sees("OK"); });
    const int paid = coins - savedCoins();
    // Without a real payment, the later checks on coins and price would prove nothing.
    ASSERT_GT(paid, 0);

    player.relaunchAfterKill();
    // The coins are already spent here, but the creature joins the collection only when OK is
    // tapped.
    EXPECT_EQ(creatureCount(player), starters);
    player.waitFor("OK");
    player.tap("OK");
    EXPECT_EQ(creatureCount(player), starters + 1);
    EXPECT_EQ(savedCoins(), coins - paid);
    // The highest key comes first, which is the creature just added.
    const int species = player.queryInt("SELECT productid FROM my_product ORDER BY my_productid DESC");
    // A price is text of resource id and amount: 100 coins paid must match "1,100".
    EXPECT_EQ(DBProductInfo::create(species).price, "1," + std::to_string(paid));

    player.relaunchAfterKill();
    EXPECT_EQ(player.find<RewardCollectPanel>(), nullptr);
    EXPECT_EQ(creatureCount(player), starters + 1);
}

}  // namespace
}  // namespace game
