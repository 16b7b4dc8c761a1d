/*
 * Joins the catalogue's maps and battles with the player's saved progress and finds the player's
 * place in the campaign. The campaign walk loads map after map until one holds a current battle,
 * and leaves the map and the last battle passed in a shared position that later calls reuse until
 * a refresh. Within a map, the battle list and the progress list are filled in the same order,
 * because the selected pointers and the running index rely on equal positions.
 */
#include "game/data/map_data.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

struct CampaignPosition {
    std::shared_ptr<MapData> currentMapDataCache;
    int lastCompleteBattleNumber = 0;
};

/// Loads the campaign's maps in order until one has a current battle. Loading is what opens the next map.
std::shared_ptr<MapData> walkCampaign(int& lastPassedBattle) {
    std::shared_ptr<MapData> map;
    for (const DBMapInfo& info : DBMapInfo::getAllMapInfo(DBMapInfo::kCampaignKind)) {
        // Skipped before loading, so no progress rows are made for such a map and `battles.back()`
        // below has an element to return.
        if (DBBattleInfo::getAllBattleInfo(info.map_id).empty()) continue;
        map = std::make_shared<MapData>(MapData::create(info.map_id));
        for (const DBMyBattle& battle : map->myBattles) {
            if (battle.isCurrent()) {
                map->loadBattleData(battle.battleid);
                return map;
            }
            lastPassedBattle = battle.battleid;
        }
    }
    if (map) {
        map->loadBattleData(map->battles.back().battle_id);
        map->finished = true;
    }
    return map;
}

}  // namespace

MapData MapData::create(int mapId) {
    MapData map;
    map.mapId = mapId;
    map.mapInfo = DBMapInfo::create(mapId);
    map.battles = DBBattleInfo::getAllBattleInfo(mapId);
    // The map row has to come first: loadMyBattles asks getCurrentMapId, which reads the saved
    // unlock flags.
    saveTogether([&map] {
        map.loadMyMap();
        map.loadMyBattles();
        return true;
    });
    return map;
}

MapData MapData::create(int mapId, int battleId) {
    MapData map = create(mapId);
    map.loadBattleData(battleId);
    return map;
}

void MapData::loadMyMap() {
    myMap = DBMyMap::create(mapInfo.map_id, false);
    // An id of 0 is taken to mean that no row is saved yet.
    if (myMap.my_mapid != 0) return;
    myMap.map_id = mapInfo.map_id;
    myMap.is_unlock = 1;
    myMap.insertIntoDatabase();
}

void MapData::loadMyBattles() {
    if (battles.empty()) return;
    // The range only narrows the query; the exact match by id below decides which row belongs to
    // which battle.
    const auto [lowest, highest] = std::ranges::minmax_element(battles, {}, &DBBattleInfo::battle_id);
    const auto saved = DBMyBattle::select("WHERE battleid BETWEEN ? AND ?", {lowest->battle_id, highest->battle_id});

    for (const DBBattleInfo& battle : battles) {
        const auto found = std::ranges::find(saved, battle.battle_id, &DBMyBattle::battleid);
        if (found != saved.end()) {
            myBattles.push_back(*found);
            continue;
        }
        DBMyBattle progress;
        progress.battleid = battle.battle_id;
        // True only for the first battle, since each pass of the loop adds one entry.
        if (myBattles.empty()) {
            progress.is_unlock = 1;
            if (mapId == getCurrentMapId()) progress.last_time_collect = GameApp::getTime();
        }
        progress.insertIntoDatabase();
        myBattles.push_back(std::move(progress));
    }
}

void MapData::loadBattleData(int id) {
    battleId = id;
    const auto found = std::ranges::find(battles, id, &DBBattleInfo::battle_id);
    if (found == battles.end()) return;
    // Both pointers lead into the vectors, so the lists must not grow or shrink after a selection.
    // Moving a MapData hands over the buffers and keeps the pointers good.
    battleInfo = &*found;
    myBattle = &myBattles[found - battles.begin()];
}

int MapData::getRunningBattleIndex() const {
    const auto found = std::ranges::find_if(myBattles, &DBMyBattle::isCurrent);
    return found != myBattles.end() ? static_cast<int>(found - myBattles.begin()) : -1;
}

std::shared_ptr<MapData> MapData::getCurrentMapData(bool refresh) {
    auto& position = GameApp::shared<CampaignPosition>();
    if (refresh || !position.currentMapDataCache) {
        position.currentMapDataCache = walkCampaign(position.lastCompleteBattleNumber);
    }
    return position.currentMapDataCache;
}

int MapData::getCurrentMapId() {
    for (const DBMapInfo& map : DBMapInfo::getAllMapInfo(DBMapInfo::kCampaignKind)) {
        if (DBMyMap::create(map.map_id, false).is_unlock == 1) return map.map_id;
    }
    return 0;
}

int MapData::getLastCompleteBattleNumber() {
    // Makes sure that the walk has run at least once, since the walk is what sets the number.
    getCurrentMapData(false);
    return GameApp::shared<CampaignPosition>().lastCompleteBattleNumber;
}

}  // namespace game
