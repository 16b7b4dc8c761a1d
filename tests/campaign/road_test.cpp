/*
 * Walks the campaign road from the first tutorial fight to the last battle, mostly with real
 * fights played to their result. After each fight the tests compare the saved rows, the resources
 * and the screens that follow. A win goes through the claim, which pays, marks the battle as
 * claimed and opens the next one; a loss leaves all of that as it was. The outcome is steered by
 * the creatures a player gets before the fight.
 */
#include <gmock/gmock.h>

#include "engine/io/settings.h"
#include "game/battle/fight_win_loose.h"
#include "game/campaign/campaign_progress.h"
#include "game/campaign/map_design.h"
#include "game/campaign/uko_map.h"
#include "game/events/show_goal.h"
#include "services/local/local_analytics.h"
#include "tests/support/campaign.h"
#include "tests/support/scenarios.h"

namespace game {
namespace {

using namespace test_support;
using testing::Contains;
using testing::ElementsAre;

// Six creatures of level 200, enough for the tests below to count on a win.
void giveChampions() {
    for (const int species : {2963, 3201, 3302, 3507, 3607, 2892}) giveCreature(species, 200);
}

// Each row reads battle|unlocked|claimed: "1|1|1" is won and paid, "2|1|0" is open to fight, and
// "3|0|0" is still locked.
std::vector<std::string> progressOf(const Player& player, int firstBattle, int lastBattle) {
    return player.queryRows("SELECT battleid, is_unlock, is_claim FROM my_battle WHERE battleid BETWEEN " +
                            std::to_string(firstBattle) + " AND " + std::to_string(lastBattle) + " ORDER BY 1");
}

TEST(Road, ANewPlayerIsLedByTheHandToAFirstWin) {
    Player player;
    const int coins = amountOf(ResourceId::Coins);
    const int food = amountOf(ResourceId::Food);
    // This tap comes before the campaign building can be used in the first session, and the hand
    // is looked for only after that.
    player.tapAt(frameSize().center());
    tapBuilding(player, Building::Campaign);
    player.wait(1.05F);
    EXPECT_TRUE(player.sees(Target("Arrow").within(app().campaignMap.get())));
    player.picture("hub-first");

    openBattleMap(player);
    EXPECT_TRUE(player.sees(Target("Arrow").within(player.find<MapDesign>())));
    player.picture("map-first");
    openTeamSelection(player);
    pickStrongestTeam(player);
    EXPECT_TRUE(player.sees(Target("Arrow").within(player.find("Fight")->getParent())));
    player.wait(0.45F);
    player.picture("team-first");

    ASSERT_TRUE(fightToResult(player));
    // The three texts are coins, food and experience, in the order in which the amounts are
    // checked after the relaunch.
    EXPECT_THAT(player.texts(player.find("rewardRow")), ElementsAre("1000", "150", "100"));
    EXPECT_EQ(amountOf(ResourceId::Coins), coins) << "nothing is paid before the claim";
    EXPECT_THAT(services::LocalAnalytics::entries(),
                Contains("event\tFightDragon\tCampaign Battle Win\tMap: 1, Battle: 1\t1"));
    player.tap("CLAIM");
    EXPECT_NE(player.find<ShowGoal>(), nullptr);
    EXPECT_EQ(player.findAll<UKOMap>().size(), 1U);
    EXPECT_EQ(player.find<FightWinLoose>(), nullptr);

    // Starting again after a kill leaves just what was saved, so these checks prove that the claim
    // wrote its payment and progress at once.
    player.relaunchAfterKill();
    EXPECT_EQ(amountOf(ResourceId::Coins), coins + 1000);
    EXPECT_EQ(amountOf(ResourceId::Food), food + 150);
    EXPECT_EQ(player.queryInt("SELECT experience FROM users"), 100);
    EXPECT_THAT(progressOf(player, 1, 3), ElementsAre("1|1|1", "2|1|0", "3|0|0"));
}

TEST(Road, BeatingABossPaysGemsChangesTheStageAndPlaysTheUnlockingOnce) {
    Veteran player(5);
    giveChampions();
    reachLevel(20);
    const int gems = amountOf(ResourceId::Bucks);
    const int materials = amountOf(ResourceId::EvoMaterials);
    openTeamSelection(player);
    pickStrongestTeam(player);
    ASSERT_TRUE(fightToResult(player));
    player.wait(1.2F);
    player.picture("result-win");
    player.tap("CLAIM");
    EXPECT_EQ(amountOf(ResourceId::Bucks), gems + 10);
    EXPECT_EQ(amountOf(ResourceId::EvoMaterials), materials + 10);
    EXPECT_TRUE(player.sees("fight-stage-background-2.jpg"));
    EXPECT_EQ(settings().getInt(kKeyNewUnlockingBattleIndex), 5);

    openBattleMap(player);
    const Node* fight = player.find("Fight")->getParent();
    // The flag is already cleared when the map opens, before the animation has played. Leaving
    // halfway therefore cannot make it play again.
    EXPECT_FALSE(settings().getBool(kKeyNewBattleUnlocked));
    player.wait(0.9F);
    // The Fight button stays hidden at scale 0 for the first 0.9 seconds and has its full size 1.3
    // seconds later.
    EXPECT_EQ(fight->getScale(), 0);
    player.wait(1.3F);
    EXPECT_FLOAT_EQ(fight->getScale(), uiScale());
    player.picture("map-unlocking");

    tapClose(player);
    openBattleMap(player);
    // On the second visit the button has its full size at once. The count of sounds, taken after
    // three more seconds, covers both visits and must still be 1.
    EXPECT_FLOAT_EQ(player.find("Fight")->getParent()->getScale(), uiScale());
    player.wait(3);
    EXPECT_EQ(player.audio().timesPlayed("new-battle-unlock.mp3"), 1);
}

TEST(Road, ALossPaysNothingAndOffersThreeWaysOn) {
    Veteran player(30);
    const int coins = amountOf(ResourceId::Coins);
    // The second value is the number of losses so far, since the count of played sounds runs on
    // through the loop. It also tells the last button apart, the one that leads to the battle map.
    for (const auto& [button, losses] : {std::pair{"btn-summon-defeat.png", 1}, std::pair{"btn-upgrade-defeat.png", 2},
                                         std::pair{"btn-campaign-defeat.png", 3}}) {
        ASSERT_FALSE(playCurrentBattle(player));
        player.wait(1);
        EXPECT_TRUE(player.sees("Level up your Zozoes or Summon new to ensure higher damage"));
        EXPECT_FALSE(player.sees("bg-win-resource.png"));
        EXPECT_EQ(player.audio().timesPlayed("failure.mp3"), losses);
        player.picture("result-loss");

        player.tap(button);
        EXPECT_EQ(player.find<FightWinLoose>(), nullptr);
        // Each way out returns to a single hub with its panel above it, and the result screen is
        // gone.
        EXPECT_EQ(player.findAll<UKOMap>().size(), 1U);
        EXPECT_FALSE(UKOMap::checkGameHudChild()) << button << " opens a panel over the hub";
        EXPECT_EQ(player.sees("Battle Map"), losses == 3);
        player.returnToVillage();
    }
    EXPECT_EQ(amountOf(ResourceId::Coins), coins);
    // Battle 30 remains open and unclaimed after three losses, and battle 31 remains locked.
    EXPECT_THAT(progressOf(player, 30, 31), ElementsAre("30|1|0", "31|0|0"));
}

TEST(Road, TheNinthWinOpensTheHeroicTrack) {
    Veteran player(9);
    giveChampions();
    ASSERT_TRUE(playCurrentBattle(player));
    EXPECT_TRUE(settings().getBool("heroicTrackUnlockPopup"));
    // The stored value is a time that differs from run to run, so the check asks just whether it
    // was set.
    EXPECT_TRUE(settings().contains(kKeyLastHeroicTrackUpdateTime));
}

TEST(Road, TheLastWinOfAMapOpensTheNext) {
    Veteran player(40);
    giveChampions();
    ASSERT_TRUE(playCurrentBattle(player));
    // The win is claimed inside the helper, as the claimed marks show. Map 2 is now open, and no
    // map from 3 to 8 has a row yet.
    EXPECT_THAT(player.queryRows("SELECT map_id, is_unlock, is_claim FROM my_map WHERE map_id < 9 ORDER BY 1"),
                ElementsAre("1|1|1", "2|1|0"));
    EXPECT_THAT(progressOf(player, 40, 42), ElementsAre("40|1|1", "41|1|0", "42|0|0"));
    // Crossing to another map leaves no unlocking to play, but battle 41 must still get its stamp,
    // or it would earn no idle reward.
    EXPECT_FALSE(settings().getBool(kKeyNewBattleUnlocked));
    EXPECT_NE(player.queryInt("SELECT last_time_collect FROM my_battle WHERE battleid = 41"), 0);

    // A second fight shows that the new map can really be played: it is fought on map 2 and moves
    // the player on to battle 42.
    ASSERT_TRUE(playCurrentBattle(player));
    EXPECT_EQ(app().fightMapId, 2);
    EXPECT_EQ(currentBattleId(), 42);
}

TEST(Road, AFinishedCampaignShowsItsLastMapWithNothingLeftToFight) {
    Veteran player(120);
    giveChampions();
    ASSERT_TRUE(playCurrentBattle(player));
    player.returnToVillage();
    tapBuilding(player, Building::Campaign);
    player.wait(2);
    EXPECT_TRUE(player.sees("fight-stage-background-18.jpg"));
    EXPECT_FALSE(player.sees(containing("Unlocks at")));
    player.picture("hub-finished");

    openBattleMap(player);
    // With all 120 battles won there is neither a current stop nor a locked one, and a tap on the
    // last number leaves the map open.
    EXPECT_EQ(player.find("Fight"), nullptr);
    EXPECT_EQ(player.find("btn-map-design-locked.png"), nullptr);
    EXPECT_TRUE(player.sees("120"));
    player.picture("map-finished");
    player.tap("120");
    EXPECT_NE(player.find<MapDesign>(), nullptr);
}

}  // namespace
}  // namespace game
