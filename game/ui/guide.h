#pragma once

#include "engine/skeleton/skeleton.h"
#include "game/app/prelude.h"

namespace game {

/// The guide character, playing one of its five animations at random.
Skeleton* createGuide();

}  // namespace game
