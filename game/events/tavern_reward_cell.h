#pragma once

#include <string_view>

#include "engine/scene/sprite.h"
#include "game/app/prelude.h"

namespace game {

/// A quest's reward on a backing picture: the resource's icon with the amount under it.
[[nodiscard]] Sprite* createTavernRewardCell(std::string_view picture, std::string_view rewards);

}  // namespace game
