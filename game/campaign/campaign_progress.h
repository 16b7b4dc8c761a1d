#pragma once

#include <string>

namespace game {

class MapData;

// A win leaves these for the battle map, which plays the unlocking once.
inline const std::string kKeyNewBattleUnlocked = "newBattleUnlocked";
inline const std::string kKeyNewUnlockingBattleIndex = "newUnlockingBattleIndex";

/// How far the player has come: the battle to beat next, or the last one once the campaign is won.
[[nodiscard]] int currentBattleId();

/// Marks the map's selected battle as won, and opens the next battle or the next map.
void recordCampaignWin(MapData& map);

}  // namespace game
