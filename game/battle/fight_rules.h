#pragma once

#include "engine/base/geometry.h"
#include "game/app/ids.h"
#include "game/app/prelude.h"

// What a fight's inputs make of its line-up: bosses, sizes and places.

namespace game {

/// Healers can out-heal all damage and a fight cannot be left, so one that lasts this many laps is lost.
inline constexpr int kLapLimit = 100;

/// From the fifth campaign battle on, one or two opponents are bosses, with twice the hit points.
[[nodiscard]] bool isBossBattle(FightMode mode, int battleId, int opponentCount);

/// How much larger one or two opponents are drawn, in any mode.
[[nodiscard]] float opponentSizeUp(int battleId, int opponentCount);

/// Keeps a body that is large by itself from filling the stage.
[[nodiscard]] float getScalePercentage(int bodySizePercent);

/// Where the player's fighters stand in a window: the front row nearest the middle.
[[nodiscard]] Vec2 getOwnedDragonPositionForIndex(int index, Size window, float scale);
/// The opponents mirror them, but a lone one stands halfway up.
[[nodiscard]] Vec2 getOpponentDragonPositionForIndex(int index, int opponentCount, Size window, float scale);

/// Hit points and damage are shown ten times as large as they are stored.
[[nodiscard]] constexpr long long shownPoints(int stored) {
    return 10LL * stored;
}

/// How full a life bar is: a living fighter always shows a tenth.
[[nodiscard]] int lifePercent(int hp, int maxHp);

}  // namespace game
