#pragma once

#include "engine/skeleton/skeleton.h"
#include "game/app/prelude.h"

namespace game {

/// The guide character, playing one of its five animations at random.
Skeleton* createGuide();
/// Stands the guide at the left of a speech box, facing it; `at` is half the guide's width to the right of its feet.
void addGuide(Node* parent, Vec2 at);
/// The three hops with which a speech box calls for attention, again and again.
[[nodiscard]] Action speechBounce();

/// Adds the tutorial hand just right of a button, pointing at it.
void addTutorialHandBeside(Node* button);

}  // namespace game
