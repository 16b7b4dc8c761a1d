#pragma once

#include <optional>
#include <string_view>

#include "engine/base/geometry.h"
#include "game/app/prelude.h"

namespace game {

struct DBBattleInfo;

/// Where the battle at that index of its map stands along the road, in points. Each picture of the road carries ten
/// battles, and `position` is "x,y" on that picture; any other text gives the origin.
[[nodiscard]] Vec2 roadPosition(std::string_view position, int index, float pictureWidth);

/// The species that stands on the node of a boss battle.
[[nodiscard]] std::optional<int> bossSpecies(const DBBattleInfo& battle);

/// Whether the tutorial points at the Fight button of the battle at that index.
[[nodiscard]] bool tutorialLeadsTo(int index, int goal, int mapStep);

}  // namespace game
