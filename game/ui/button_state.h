#pragma once

#include "engine/widgets/button.h"
#include "game/app/prelude.h"

namespace game {

/// Enables a button in its own colours, or disables it and turns it grey.
void setButtonUsable(Button* button, bool usable);

}  // namespace game
