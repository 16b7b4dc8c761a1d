#pragma once

#include <optional>

#include "game/village/building.h"

namespace game {

struct TutorialProgress {
    int goal = 0;
    int summonStep = 0;
    int collectionStep = 0;
    int mapStep = 0;
};

/// The building at which the tutorial hand points, if any.
[[nodiscard]] std::optional<Building> tutorialBuilding(const TutorialProgress& progress);

}  // namespace game
