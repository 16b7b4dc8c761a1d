/*
 * Checks how the campaign position is worked out from the saved battle rows. Winning a battle
 * writes its claim and unlocks the next one on the map, then a forced reload finds the new
 * position and opens the next map when the current one is done. The tests compare that position
 * with the rows, also after a relaunch.
 */
#include <gmock/gmock.h>

#include "game/data/map_data.h"
#include "tests/data/small_world.h"

namespace game {
namespace {

using namespace test_support;
using namespace testing;

/// Map 1 has battles 1 and 2, map 2 is no campaign map, map 3 is empty and map 4 has battle 4.
class CampaignProgress : public SmallWorld {
protected:
    // Needs a running battle: once the campaign is won, the running index is -1 and there is
    // nothing to win.
    static void winCurrentBattle() {
        const auto map = MapData::getCurrentMapData();
        const std::size_t next = map->getRunningBattleIndex() + 1;
        map->myBattle->is_claim = 1;
        map->myBattle->updateDatabase();
        // The last battle of a map has no successor here; the reload below adds the first row of
        // the next map.
        if (next < map->myBattles.size()) {
            map->myBattles[next].is_unlock = 1;
            map->myBattles[next].updateDatabase();
        }
        MapData::getCurrentMapData(true);
    }

    [[nodiscard]] std::vector<std::string> saved() const {
        // The collect time is reduced to a flag, so the expected rows don't depend on the clock.
        return player.queryRows("SELECT battleid, is_unlock, is_claim, last_time_collect > 0 FROM my_battle");
    }
};

TEST_F(CampaignProgress, ANewPlayerStandsAtTheFirstBattle) {
    EXPECT_EQ(MapData::getCurrentMapData()->battleInfo->battle_id, 1);
    EXPECT_THAT(saved(), ElementsAre("1|1|0|1", "2|0|0|0"));
    EXPECT_EQ(MapData::getLastCompleteBattleNumber(), 0);
    EXPECT_TRUE(DBMyBattle::isFistTime());
    EXPECT_EQ(MapData::create(1, 4).battleInfo, nullptr);
}

TEST_F(CampaignProgress, FinishingAMapOpensTheNextCampaignMap) {
    const auto heldEarlier = MapData::getCurrentMapData();
    winCurrentBattle();
    winCurrentBattle();

    const auto position = MapData::getCurrentMapData();
    EXPECT_EQ(position->mapId, 4);
    EXPECT_FALSE(position->finished);
    // Map 4 follows map 1 directly, because 2 and 3 offer no campaign battle.
    EXPECT_THAT(saved(), ElementsAre("1|1|1|1", "2|1|1|0", "4|1|0|0"));
    EXPECT_EQ(MapData::getLastCompleteBattleNumber(), 2);
    EXPECT_FALSE(DBMyBattle::isFistTime());
    // A reload builds a new object, so a position held from before still shows battle 1.
    EXPECT_EQ(heldEarlier->battleInfo->battle_id, 1);
}

TEST_F(CampaignProgress, AWonCampaignRestsOnItsLastBattle) {
    const auto expectFinished = [] {
        const auto position = MapData::getCurrentMapData();
        EXPECT_TRUE(position->finished);
        EXPECT_EQ(position->battleInfo->battle_id, 4);
        EXPECT_FALSE(position->myBattle->isCurrent());
        EXPECT_EQ(position->getRunningBattleIndex(), -1);
        EXPECT_EQ(MapData::getLastCompleteBattleNumber(), 4);
    };
    for (int battle = 0; battle < 3; ++battle) winCurrentBattle();
    expectFinished();
    // The second check after the relaunch proves that the finished state comes from the save.
    player.relaunch();
    expectFinished();
}

TEST_F(CampaignProgress, TheNextLockedMapComesFromTheSave) {
    EXPECT_FALSE(DBMyMap::getNextUnlockMyMap());
    player.execute("INSERT INTO my_map (map_id, is_unlock) VALUES (4, 0)");
    EXPECT_THAT(DBMyMap::getNextUnlockMyMap(), Optional(Field(&DBMyMap::map_id, 4)));
}

}  // namespace
}  // namespace game
