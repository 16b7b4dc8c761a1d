#pragma once

#include <string_view>

#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "game/app/ids.h"
#include "game/app/prelude.h"

// The small pieces that the detail panel and the evolution overlay share. Font sizes are in layout points.

namespace game {

/// The anchor of a label that grows to the right.
inline constexpr Vec2 kAnchorMiddleLeft{0, 0.5F};

[[nodiscard]] Label* createWhiteLabel(std::string_view text, float size);

/// A price chip, centred on its icon, with the amount "lblUpdateValue" to the right.
[[nodiscard]] Node* loadUpdateValue(AnyResourceId resource, int amount, float size);

/// The frame of a resource bar, which is what the player presses to get more.
[[nodiscard]] Button* buttonOfResourceBar(const Node* bar);

}  // namespace game
