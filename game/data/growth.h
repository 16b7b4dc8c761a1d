#pragma once

#include "game/data/rows/stats.h"

namespace game {

/// Level-1 stats grown to `level` through the tiers of a class, as if evolved at every level cap. A tier without its
/// catalogue rows adds nothing and ends the walk.
[[nodiscard]] Stats grownToLevel(Stats stats, int rarity, int level);

}  // namespace game
