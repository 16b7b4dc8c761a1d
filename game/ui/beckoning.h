#pragma once

#include <string_view>

#include "engine/actions/action.h"
#include "engine/scene/node.h"
#include "game/app/prelude.h"

/// How the screens on the way to a battle show the player what to press next.
namespace game {

class ScrollableButton;

/// The round green button, with a white caption.
[[nodiscard]] ScrollableButton* createGreenButton(std::string_view caption);

/// Marks a mode that has just opened, with a ribbon over its button's top-left corner.
void addNewRibbon(Node* button, std::string_view picture);

/// The endless blink of the button that leads on.
[[nodiscard]] Action beckoningBlink();

/// The endless swell of a map's current stop, which rests at `scale`.
[[nodiscard]] Action beckoningSwell(float scale);

}  // namespace game
