/*
 * Records a campaign victory and opens what comes after it. The won battle is claimed first; then
 * the first locked battle of the same map is unlocked, or, if none is left, the map is completed
 * and the next one created. The in-memory map and the database rows change together, and an undo
 * handler puts the memory back if the commit fails.
 */
#include "game/campaign/campaign_progress.h"

#include <algorithm>

#include "engine/io/settings.h"
#include "game/campaign/heroic_track_panel.h"
#include "game/data/map_data.h"

namespace game {
namespace {

constexpr int kFirstMap = 1;

void completeMap(MapData& map) {
    map.myMap.is_unlock = 1;
    map.myMap.is_claim = 1;
    map.myMap.updateDatabase();
    MapData::getCurrentMapData(true);
    if (const auto next = DBMyMap::getNextUnlockMyMap()) MapData::create(next->map_id);
}

void unlockBattle(MapData& map, int index) {
    DBMyBattle& battle = map.myBattles[index];
    // The track's first day starts when this battle opens. Repeating the call is harmless, since
    // the setup returns early once done.
    if (map.mapId == kFirstMap && battle.battleid == HeroicTrackPanel::heroicTrackUnlockLevel()) {
        HeroicTrackPanel::checkIfNecessaryUserDefaultVariablesSavedForTheFirstTime();
    }
    battle.is_unlock = 1;
    // A time other than 0 also marks the battle as earning idle rewards from now on.
    battle.last_time_collect = GameApp::getTime();
    battle.updateDatabase();
    settings().setInt(kKeyNewUnlockingBattleIndex, index);
    settings().setBool(kKeyNewBattleUnlocked, true);
    MapData::getCurrentMapData(true);
}

}  // namespace

int currentBattleId() {
    const auto position = MapData::getCurrentMapData();
    return position ? position->battleId : 0;
}

void recordCampaignWin(MapData& map) {
    if (map.myBattle == nullptr) return;
    // Within the claim's commit: a refused claim leaves the battle to be claimed again.
    whenUndone([&map, myMap = map.myMap, battles = map.myBattles] {
        // The copies date from before the first change. Battles are copied back into their places,
        // so pointers into `myBattles` stay valid; `map` itself must outlive the commit.
        map.myMap = myMap;
        std::ranges::copy(battles, map.myBattles.begin());
        MapData::getCurrentMapData(true);
    });
    map.myBattle->is_claim = 1;
    map.myBattle->updateDatabase();

    const auto locked = std::ranges::find(map.myBattles, 0, &DBMyBattle::is_unlock);
    if (locked == map.myBattles.end()) {
        completeMap(map);
    } else {
        unlockBattle(map, static_cast<int>(locked - map.myBattles.begin()));
    }
}

}  // namespace game
