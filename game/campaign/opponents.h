#pragma once

namespace game {

struct DBBattleInfo;

/// Replaces the saved opponent rows with a campaign battle's team; with null it only clears them.
void loadOpponentFighter(const DBBattleInfo* battle);

}  // namespace game
