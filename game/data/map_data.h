#pragma once

#include <memory>
#include <vector>

#include "game/data/rows/db_battle_info.h"
#include "game/data/rows/db_map_info.h"
#include "game/data/rows/db_my_battle.h"
#include "game/data/rows/db_my_map.h"

namespace game {

/// One map's catalogue rows joined with the player's progress on it, optionally with one battle selected. Looking at
/// a map for the first time creates its progress rows and unlocks its first battle.
class MapData {
public:
    static MapData create(int mapId);
    static MapData create(int mapId, int battleId);

    MapData(MapData&&) = default;
    MapData& operator=(MapData&&) = default;

    /// The player's position, with the first unlocked and unclaimed battle selected; cached unless `refresh`. Once
    /// the campaign is won it is the last battle, `finished`. Null only for a catalogue without a campaign.
    static std::shared_ptr<MapData> getCurrentMapData(bool refresh = false);
    /// The first campaign map that is unlocked, or 0.
    static int getCurrentMapId();
    static int getLastCompleteBattleNumber();

    /// Selects a battle. An id that is not on this map leaves the selected rows as they were.
    void loadBattleData(int id);
    /// Index in `battles` of the first current battle, or -1.
    [[nodiscard]] int getRunningBattleIndex() const;

    int mapId = 0;
    int battleId = 0;
    DBMapInfo mapInfo;
    DBMyMap myMap;
    /// The selected entries of the two lists, or null.
    DBBattleInfo* battleInfo = nullptr;
    DBMyBattle* myBattle = nullptr;
    /// In campaign order, index for index.
    std::vector<DBBattleInfo> battles;
    std::vector<DBMyBattle> myBattles;
    /// The campaign is won: the selected battle keeps every unlock open, but must not be fought or paid again.
    bool finished = false;

private:
    MapData() = default;

    void loadMyMap();
    void loadMyBattles();
};

}  // namespace game
