/*
 * Checks what won and running battles earn over time and what a press on the chest pays. Each
 * battle carries the time from which it earns, and the tests move either that stamp or the
 * player's clock to let time pass. The first test calls the accrual directly, while the others go
 * through the hub and compare amounts before and after a claim. A claim restarts the count, so the
 * order of claims and clock moves matters.
 */
#include "game/campaign/idle_reward.h"

#include <gmock/gmock.h>

#include <limits>

#include "engine/io/settings.h"
#include "game/campaign/sim_auto_reward.h"
#include "game/data/map_data.h"
#include "game/data/rows/db_user_info.h"
#include "tests/support/campaign.h"
#include "tests/support/edited_assets.h"
#include "tests/support/scenarios.h"

namespace game {
namespace {

using namespace test_support;
using testing::ElementsAre;

constexpr const char* kChest = "btn-rect-cir-transparent.png";

int stampOf(const Player& player, int battle) {
    return player.queryInt("SELECT last_time_collect FROM my_battle WHERE battleid = " + std::to_string(battle));
}

// Saves the new stamp and then asks for the map data again, since the accrual is computed after
// this from the current progress and not from this row.
void stamp(int battle, int time) {
    DBMyBattle row = DBMyBattle::create(battle, false);
    row.last_time_collect = time;
    row.updateDatabase();
    MapData::getCurrentMapData(true);
}

/// Presses the chest and returns the coins that it paid.
int claim(Player& player) {
    // The result is a difference, so it holds whatever the player owned before. Level-up notices
    // that the paid experience may bring are dismissed before the amount is read again.
    const int before = amountOf(ResourceId::Coins);
    player.tap(kChest);
    dismissLevelUps(player);
    return amountOf(ResourceId::Coins) - before;
}

TEST(IdleReward, EachBattleEarnsUntilTheNextBeginsForThreeHoursAtMost) {
    struct Case {
        int wonAgo, runningAgo;
        int coins, experience;
    };
    // Battle 2 earns a coin a second and no experience; battle 3 one of each.
    const Veteran player(3);
    const int now = GameApp::getTime();
    // A zero stamp means that the battle does not earn, which keeps battle 1 out of the sums
    // below.
    stamp(1, 0);
    // With starts 150 and 30 minutes ago, battle 2 ran for 120 minutes and battle 3 for 30, giving
    // 7200 + 1800 coins and 1800 experience. The limit of 10800 seconds applies to each battle
    // apart, hence twice that in the fourth row. Stamps in the future or in the wrong order count
    // as no time: in the last row battle 2 seems to begin after battle 3 and adds nothing.
    for (const Case& c : {Case{kHour, kHour, 3600, 3600},
                          {5 * kHour, 5 * kHour, 10800, 10800},
                          {150 * kMinute, 30 * kMinute, 7200 + 1800, 1800},
                          {kDay, 4 * kHour, 2 * 10800, 10800},
                          {-kHour, -kDay, 10800, 0},
                          {kMinute, kHour, 3600, 3600}}) {
        stamp(2, now - c.wonAgo);
        stamp(3, now - c.runningAgo);
        EXPECT_EQ(accruedIdleReward(now).coins, c.coins) << c.wonAgo << " " << c.runningAgo;
        EXPECT_EQ(accruedIdleReward(now).experience, c.experience) << c.wonAgo << " " << c.runningAgo;
    }
    stamp(2, 0);
    // The time since the smallest int does not fit into an int, yet the result must still be the
    // three-hour limit.
    stamp(3, std::numeric_limits<int>::min());
    EXPECT_EQ(accruedIdleReward(now).coins, 10800);
}

TEST(IdleReward, ItPilesUpWhileAwayAndAClaimPaysItOnce) {
    // Each pair is a resource and its amount per second: here 3 coins, 2 food and 2 experience.
    const test_support::EditedAssets rates("UPDATE battle_info SET idle_rates = '1,3;2,2;-1,2'");
    Veteran player(39, {.assetsFolder = rates.path()});
    reachLevel(30);
    const int began = stampOf(player, 39);
    const int food = amountOf(ResourceId::Food);
    const int experience = app().user->experience;
    player.moveClock(kHour);
    player.returnToVillage();
    tapBuilding(player, Building::Campaign);
    // Food and experience share a rate, so both labels show the same text. An hour of coins is
    // 10800, shown shortened as 10 K.
    const std::string shown = std::to_string(2 * (GameApp::getTime() - began));
    EXPECT_THAT(player.texts(SimAutoReward::sharedManager()), ElementsAre("Auto Battle", "10 K", shown, shown));

    const int coins = claim(player);
    // The claim moves the stamp, so the paid time is the new stamp less the old one. The exact
    // sums below build on it, as the clock runs on a little during the taps.
    const int seconds = stampOf(player, 39) - began;
    EXPECT_NEAR(seconds, kHour, 10);
    EXPECT_EQ(coins, 3 * seconds);
    EXPECT_EQ(amountOf(ResourceId::Food), food + 2 * seconds);
    EXPECT_EQ(player.queryInt("SELECT experience FROM users"), experience + 2 * seconds);
    EXPECT_EQ(stampOf(player, 38), 0) << "a won battle has paid its last";
    EXPECT_THAT(settings().getString("allFoodSpendEvents"),
                testing::HasSubstr("gaeFoodEarnSimAutoReward$" + std::to_string(2 * seconds) + "#"));

    player.wait(0.5F);
    player.picture("hub-claim");
    EXPECT_FALSE(player.sees(kChest));
    player.waitFor(kChest, 5);
    // The chest comes back within five seconds, and its second claim holds at most six seconds of
    // coins, 18, instead of the hour again.
    EXPECT_LE(claim(player), 3 * 6);
}

TEST(IdleReward, AClaimPaysWhatCameSinceTheLastRefreshAndNeverTakes) {
    Veteran player(2);
    tapBuilding(player, Building::Campaign);
    player.leaveFor(2 * kHour);
    EXPECT_NEAR(claim(player), 2 * kHour, 10);

    // With the clock a day behind the stamp, the claim pays 0 instead of taking coins away. It
    // also restarts the count at the earlier time, or the minute that follows would pay nothing
    // either.
    player.moveClock(-kDay);
    player.waitFor(kChest, 6);
    EXPECT_EQ(claim(player), 0);
    player.moveClock(kMinute);
    player.waitFor(kChest, 6);
    EXPECT_NEAR(claim(player), kMinute, 10);
}

TEST(IdleReward, AFinishedCampaignGoesOnEarningFromEachClaim) {
    Veteran player(121);
    for (int day = 0; day < 2; ++day) {
        player.moveClock(kDay);
        player.returnToVillage();
        tapBuilding(player, Building::Campaign);
        // The last battles of the earlier maps have no successor, so they too earn until the first claim.
        const int earlierMaps = day == 0 ? RewardData::create(DBBattleInfo::create(40).idle_rates).coins +
                                               RewardData::create(DBBattleInfo::create(80).idle_rates).coins
                                         : 0;
        // A day away still pays three hours. The second day gives 19 * 10800 = 205200 coins,
        // because the first claim ended the earning of battles 40 and 80.
        EXPECT_EQ(claim(player), (19 + earlierMaps) * 3 * kHour) << "day " << day;
    }
}

}  // namespace
}  // namespace game
