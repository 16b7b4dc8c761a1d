#pragma once

#include <string>

// Where the campaign, the tower and the Heroic Track differ around a fight. All of it goes by the fight inputs of
// `GameApp`. A mode that is none of the three looks like the tower, pays a token reward and reports no status.

namespace game {

class MapData;

/// A Heroic fight belongs to no map: it selects no battle, and its map's kind is the fight mode.
[[nodiscard]] MapData loadFightMap();
[[nodiscard]] std::string fightStagePicture(const MapData& map);
[[nodiscard]] std::string fightReward(const MapData& map, bool win);

enum class FightEvent { Start, Win, Loss };

/// Tells the telemetry.
void reportFight(FightEvent event);

}  // namespace game
