/*
 * Works out what battles earn while the player is away, from the time stored in each battle's
 * `last_time_collect`. `startIdleReward` sets the current battle's time if it has none,
 * `accruedIdleReward` adds up earnings without changing anything, and `restartIdleReward` begins a
 * new span after them. A time of 0 means that the battle does not earn, so all three treat it
 * apart. The same `now` should serve for the sum and the restart, or seconds between them are lost
 * or counted twice.
 */
#include "game/campaign/idle_reward.h"

#include <algorithm>

#include "engine/base/event_watch.h"
#include "engine/base/numbers.h"
#include "game/app/time_units.h"
#include "game/data/map_data.h"

namespace game {
namespace {

constexpr long long kLongestSpan = 3LL * kSecondsPerHour;
constexpr int kNotEarning = 0;

// Only maps for which the player has a row of their own are loaded. The results are separate
// objects, so changes to them must be written to the database.
std::vector<MapData> visitedMaps() {
    std::vector<MapData> maps;
    for (const DBMapInfo& info : DBMapInfo::getAllMapInfo()) {
        if (DBMyMap::create(info.map_id, false).map_id != 0) maps.push_back(MapData::create(info.map_id));
    }
    return maps;
}

// A claimed battle earns until the next one started: from 1000 to 4000 makes 3000 seconds. An
// unclaimed one, or the last of its map, earns until now, but at most 10800 seconds. A clock that
// was set back gives 0 instead of a negative span.
long long secondsEarned(const std::vector<DBMyBattle>& battles, std::size_t index, int now) {
    const DBMyBattle& battle = battles[index];
    const bool handedOn = battle.is_claim == 1 && index + 1 < battles.size();
    const long long end = handedOn ? battles[index + 1].last_time_collect : now;
    return std::clamp(end - battle.last_time_collect, 0LL, kLongestSpan);
}

void earn(int& total, int rate, long long seconds) {
    // Multiplied in `long long`, so a large total stops at the limit of `int`.
    total = saturate(total + rate * seconds);
}

}  // namespace

void startIdleReward(int now) {
    const auto position = MapData::getCurrentMapData();
    if (!position || position->myBattle->last_time_collect != kNotEarning) return;
    // Started when first shown, after the win that opened the battle: a cut between starts it at the next showing.
    engine::commitsApartBecause("the idle reward starts earning when it is first shown");
    position->myBattle->last_time_collect = now;
    position->myBattle->updateDatabase();
}

RewardData accruedIdleReward(int now) {
    RewardData total;
    for (const MapData& map : visitedMaps()) {
        for (std::size_t index = 0; index < map.myBattles.size(); ++index) {
            if (map.myBattles[index].last_time_collect == kNotEarning) continue;
            // Rates are found by position, so `battles` and `myBattles` must be in the same order.
            const RewardData rates = RewardData::create(map.battles[index].idle_rates);
            const long long seconds = secondsEarned(map.myBattles, index, now);
            earn(total.coins, rates.coins, seconds);
            earn(total.food, rates.food, seconds);
            earn(total.experience, rates.experience, seconds);
        }
    }
    return total;
}

void restartIdleReward(int now) {
    whenUndone([] { MapData::getCurrentMapData(true); });
    const auto position = MapData::getCurrentMapData();
    for (MapData& map : visitedMaps()) {
        for (DBMyBattle& battle : map.myBattles) {
            if (battle.last_time_collect == kNotEarning) continue;
            // Won battles stop earning, except the one the player currently stands at. Without
            // that exception, nothing would earn once the last battle is won.
            const bool goesOn = battle.is_claim != 1 || (position && position->battleId == battle.battleid);
            battle.last_time_collect = goesOn ? now : kNotEarning;
            battle.updateDatabase();
        }
    }
    // The loop changed its own copies, so the current map is fetched anew to match the stored
    // times.
    MapData::getCurrentMapData(true);
}

}  // namespace game
