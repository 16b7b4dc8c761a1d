/*
 * Checks the battle map from its rules up to its taps. The rules are called directly with texts
 * such as the battle table holds: road positions and lists of opponents. The map itself is then
 * opened at a chosen battle to see which stops react, what a tap stores for the coming fight, and
 * how leftover settings and the tower's banner behave.
 */
#include "game/campaign/map_design.h"

#include <gmock/gmock.h>

#include "engine/io/settings.h"
#include "game/battle/new_choose_team.h"
#include "game/campaign/campaign_progress.h"
#include "game/campaign/map_rules.h"
#include "game/data/rows/db_battle_info.h"
#include "tests/support/campaign.h"
#include "tests/support/scenarios.h"

namespace game {
namespace {

using namespace test_support;

TEST(MapRules, EachPictureCarriesTenStopsAndOddTextsGiveTheOrigin) {
    EXPECT_EQ(roadPosition("110,200", 9, 1000), (Vec2{110, 200}));
    // Every ten stops move on by one picture width: 30 / 10 = 3 pictures of 1000, plus 110, gives
    // 3110. An unreadable text gives the plain origin, without the 1000 that stop 12 would add.
    EXPECT_EQ(roadPosition("110,200", 30, 1000), (Vec2{3110, 200}));
    for (const char* odd : {"0", "", "1,2,3", "x,5"}) EXPECT_EQ(roadPosition(odd, 12, 1000), Vec2{}) << odd;
}

// The boss is the first species listed, so "8,1;7,1" gives 8. Battle 4 is too early, three
// opponents are too many, and an entry without a level spoils the whole list.
TEST(MapRules, FromTheFifthBattleATeamOfOneOrTwoIsABoss) {
    for (const auto& [id, opponents, boss] : {std::tuple{4, "7,1", 0},
                                              {5, "7,1", 7},
                                              {9, "8,1;7,1", 8},
                                              {9, "8,1;7,1;6,1", 0},
                                              {9, "8;7,1", 0},
                                              {9, "", 0}}) {
        DBBattleInfo battle;
        battle.battle_id = id;
        battle.opponents = opponents;
        EXPECT_EQ(bossSpecies(battle).value_or(0), boss) << id << ": " << opponents;
    }
}

TEST(BattleMap, OnlyTheCurrentBattleAnswersAndLeadsToTeamSelection) {
    Veteran player(13);
    openBattleMap(player);
    EXPECT_NEAR(player.pointOf("13").x, frameSize().width / 2, 1);
    EXPECT_FALSE(player.sees("tower-of-oblivion-banner.png"));
    player.picture("map-13");

    // Neither a beaten battle nor a locked one may close the map.
    player.tap("12");
    player.tap("btn-map-design-locked.png");
    ASSERT_NE(player.find<MapDesign>(), nullptr);

    // A mode left over from elsewhere is set on purpose, so the check below proves that the tap
    // itself switches back to the campaign.
    app().fightMode = FightMode::Tower;
    player.tap("13");
    EXPECT_EQ(player.find<MapDesign>(), nullptr);
    EXPECT_NE(player.find<NewChooseTeam>(), nullptr);
    EXPECT_EQ(std::tuple(app().fightMapId, app().fightBattleId, app().fightMode),
              std::tuple(1, 13, FightMode::Campaign));
    // Joins the saved opponents into the same "species,level;..." form as the battle's own text,
    // so the two can be compared directly.
    EXPECT_EQ(player.queryText("SELECT group_concat(productid || ',' || fighter_level, ';') FROM my_fighter "
                               "WHERE ownership = 2"),
              DBBattleInfo::create(13).opponents);
}

// Index 400 fits no battle this player could be unlocking. Opening the map must clear the flag and
// still leave a Fight button that can be tapped.
TEST(BattleMap, AStaleUnlockingIsDroppedAndLeavesTheBattleOpen) {
    Veteran player(3);
    settings().setBool(kKeyNewBattleUnlocked, true);
    settings().setInt(kKeyNewUnlockingBattleIndex, 400);
    openBattleMap(player);
    EXPECT_FALSE(settings().getBool(kKeyNewBattleUnlocked));
    player.tap("Fight");
    EXPECT_NE(player.find<NewChooseTeam>(), nullptr);
}

TEST(BattleMap, TheTowersBannerIsNewForSixBattlesAndLeavesTheMap) {
    Veteran player(21);
    openBattleMap(player);
    EXPECT_TRUE(player.sees("tower-of-oblivion-banner-unlocked.png"));
    player.picture("map-21");
    // The map is closed before the progress changes, so the banner is judged on a newly opened
    // one. Battle 21 is the last to show it as new.
    tapClose(player);

    reachBattle(22);
    openBattleMap(player);
    EXPECT_FALSE(player.sees("tower-of-oblivion-banner-unlocked.png"));
    player.tap("tower-of-oblivion-banner.png");
    EXPECT_EQ(player.find<MapDesign>(), nullptr);
}

}  // namespace
}  // namespace game
