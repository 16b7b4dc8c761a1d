/*
 * Checks the tower's rules as plain functions, then the tower as played: which floors can be
 * fought, what a win pays and how the panel gives way to the campaign hub. The number of floors
 * won is a single setting that openTower writes before it opens the building. That number is also
 * the index of the current floor, since floors count from 0, so a test can start at any height
 * without fighting its way up.
 */
#include <gmock/gmock.h>

#include "engine/io/settings.h"
#include "game/battle/fight_dragon_auto.h"
#include "game/campaign/tower_oblivion.h"
#include "game/campaign/tower_oblivion_panel.h"
#include "game/campaign/tower_rules.h"
#include "game/campaign/uko_map.h"
#include "game/campaign/uko_map_fight.h"
#include "tests/support/campaign.h"
#include "tests/support/edited_assets.h"
#include "tests/support/scenarios.h"

namespace game {
namespace {

using namespace test_support;
using Floors = std::vector<int>;

constexpr int kUnlockBattle = 16;

// The setting has to be written first, as the panel is built from it when the building is tapped.
void openTower(Player& player, int floorsWon) {
    settings().setInt("OblivionLevel", floorsWon);
    tapBuilding(player, Building::Tower);
    player.wait(1.1F);
}

TEST(Tower, FloorsAreDealtByClassAndPagedAroundTheCurrentOne) {
    // The classes are not simply joined: the first gives four floors before the second gets its
    // first, and 41 comes ahead of 31. Empty classes are passed over, and not every creature gets
    // a floor, as 42 in the third case shows.
    EXPECT_EQ(dealFloors({{11, 12, 13, 14, 15, 16}, {21, 22, 23}, {31, 32}, {41}, {51, 52}}),
              (Floors{11, 12, 13, 14, 21, 15, 16, 22, 23, 41, 31, 32, 51, 52}));
    EXPECT_EQ(dealFloors({{11, 12}, {}, {31, 32, 33}, {}, {51}}), (Floors{11, 12, 31, 32, 33, 51}));
    EXPECT_EQ(dealFloors({{11}, {}, {}, {41, 42}, {}}), (Floors{11, 41}));
    EXPECT_EQ(dealFloors({{}, {}, {}, {}, {}}), Floors{});

    // Current floor, number of floors and first one shown. The results fit the current floor less
    // 5, held between 0 and the count less 15: 12 gives 7, 36 would give 31 but stops at 25, and a
    // tower of 9 floors starts at 0.
    const int pages[][3] = {{3, 40, 0}, {12, 40, 7}, {24, 40, 19}, {36, 40, 25}, {40, 40, 25}, {8, 9, 0}};
    for (const auto& [current, count, first] : pages) EXPECT_EQ(firstFloorOnMap(current, count), first);
}

TEST(Tower, OnlyTheCurrentFloorOfAnUnlockedTowerCanBeFought) {
    Veteran player(kUnlockBattle - 1);
    openTower(player, 5);
    EXPECT_TRUE(player.sees("Unlocks at Battle Level 16")) << player.screen();
    player.tap("OK");

    reachBattle(kUnlockBattle);
    openTower(player, 5);
    EXPECT_TRUE(player.sees("Fight"));
    player.picture("tower");
    // With five floors won, floor 3 lies behind the player and the padlocks ahead. Each answers
    // with its own message, which must be closed before the next tap.
    for (const auto& [floor, answer] :
         {std::pair{byText("3"), "Completed!"}, {byPicture("tower-oblivion-locked.png"), "Locked!"}}) {
        player.tap(floor);
        EXPECT_TRUE(player.sees(answer)) << player.screen();
        player.tap("OK");
    }
    tapClose(player);

    // As many wins as floors leave no current floor, so there is nothing to fight.
    openTower(player, static_cast<int>(TowerOblivion::sharedManager()->floors().size()));
    EXPECT_EQ(player.find("Fight"), nullptr);
    player.picture("tower-all-won");
}

TEST(Tower, ClosingItOverTheHubRestartsTheHubAndOnlyTheFirstOpeningIsReported) {
    // With a telemetry address set, reports go through the player's recorded requests, where the
    // opening must appear once after two visits.
    Veteran player(kUnlockBattle, {.telemetryUrl = "http://telemetry.test/"});
    settings().setBool("towerOblivionUnlockPopup", true);
    tapBuilding(player, Building::Campaign);
    for (int visit = 0; visit < 2; ++visit) {
        player.tap("btn-tower-of-oblivion-banner-small.png");
        ASSERT_NE(player.find<TowerOblivionPanel>(), nullptr);
        // The hub's fight node is gone while the tower covers it and must be back after closing,
        // on the same map that the app holds.
        EXPECT_EQ(player.find<UKOMapFight>(), nullptr);
        tapClose(player);
        EXPECT_EQ(player.find<UKOMap>(), app().campaignMap.get());
        EXPECT_NE(player.find<UKOMapFight>(), nullptr);
    }
    EXPECT_THAT(player.http().urls, testing::Contains(testing::HasSubstr("TowerOblivionOpen")).Times(1));
}

TEST(Tower, AWonFloorPaysAndOpensTheNext) {
    Veteran player(kUnlockBattle);
    for (int i = 0; i < kTeamSize; ++i) giveCreature(2823, 100);
    const int coins = amountOf(ResourceId::Coins);
    const int materials = amountOf(ResourceId::EvoMaterials);
    openTower(player, 9);
    player.tap("Fight");
    pickStrongestTeam(player, FightMode::Tower);
    player.tap("Fight");
    ASSERT_TRUE(player.waitUntil([&] { return player.find<FightDragon_Auto>() != nullptr; }, 5));
    // The first blow has pushed its target back among its side.
    player.wait(0.9F);
    player.picture("tower-fight");
    ASSERT_TRUE(watchToResult(player));
    // Nine floors won make index 9 the current one. Each row reads as creature and level, and the
    // whole enemy team is made of that floor's creature at level 19.
    const std::string opponent = std::to_string(TowerOblivion::sharedManager()->floors()[9]) + "|19";
    EXPECT_EQ(player.queryRows("SELECT productid, fighter_level FROM my_fighter WHERE ownership = 2"),
              std::vector<std::string>(kTeamSize, opponent));

    player.tap("Claim");
    EXPECT_NE(player.find<TowerOblivionPanel>(), nullptr);
    player.returnToVillage();
    EXPECT_EQ(amountOf(ResourceId::Coins), coins + 5000);
    EXPECT_EQ(amountOf(ResourceId::EvoMaterials), materials + 15);
    EXPECT_EQ(TowerOblivion::getOblivionLevel(), 10);
    // Read after the win, so this is the reward of the floor that is now current, not the 5000
    // coins and 15 materials just paid.
    EXPECT_EQ(TowerOblivion::getResourcesRewardAmount(), "1,10000;2,0;-1,0;3,0;4,20");
}

TEST(Tower, AShortLadderBuildsOnlyItsFloors) {
    // Three creatures keep a rarity that the ladder uses and the rest get 9, which gives them no
    // floor. With none won, the first floor is current and the other two are locked.
    const EditedAssets threeFloors(
        "UPDATE product_info SET rarity = CASE WHEN productid IN (2348, 2847, 2861) THEN 1 ELSE 9 END");
    Veteran player(kUnlockBattle, {.assetsFolder = threeFloors.path()});
    openTower(player, 0);
    EXPECT_EQ(player.findAll("tower-oblivion-locked.png").size(), 2U);
    player.picture("tower-first-floor");
}

}  // namespace
}  // namespace game
