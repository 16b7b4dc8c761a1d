#pragma once

#include "game/data/reward_data.h"

/// The idle reward's bookkeeping. Each battle earns at its own rates from its time stamp until the next battle's
/// begins, for three hours at most. Once the campaign is won, its last battle goes on earning.
namespace game {

/// Stamps the battle that should be earning, unless it has a stamp.
void startIdleReward(int now);

/// What has piled up by that time. No amount is negative, whatever the clock has done.
[[nodiscard]] RewardData accruedIdleReward(int now);

/// After a claim: won battles stop earning, and the running one starts afresh.
void restartIdleReward(int now);

}  // namespace game
