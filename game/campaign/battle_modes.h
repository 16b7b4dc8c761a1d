#pragma once

#include <string>

#include "game/app/ids.h"

// What the modes' screens have in common.

namespace game {

class AlertViewDelegate;

/// Tells the player at which battle a mode opens.
void showModeLocked(int unlockBattleId, AlertViewDelegate* delegate = nullptr, int alertTag = -1);

/// Makes that the fight mode, and opens its team selection with a Fight button.
void chooseTeamFor(FightMode mode);

/// A reward text with one more pair at its end.
[[nodiscard]] std::string setResourcesRewardAmount(const std::string& reward, ResourceId resource, int amount);

}  // namespace game
