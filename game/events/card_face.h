#pragma once

#include "engine/actions/action.h"
#include "engine/scene/node.h"
#include "game/app/prelude.h"

namespace game {

/// Takes the creature and the stars off a catalogue card, so that it can arrive blank. The action that this returns
/// lets them grow back to the size they had; it ends at once, without waiting for them.
[[nodiscard]] Action hideCardFace(Node* card, float secondsToGrow);

}  // namespace game
