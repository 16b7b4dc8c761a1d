/*
 * Picks the building for the tutorial hand; the rules are tried in order and the first match wins.
 */
#include "game/village/village_rules.h"

namespace game {

std::optional<Building> tutorialBuilding(const TutorialProgress& progress) {
    const auto& [goal, summonStep, collectionStep, mapStep] = progress;
    if (goal == 1) return std::nullopt;
    if (goal == 2 || goal == 5) return Building::Campaign;
    if (goal == 3 && summonStep == 1) return Building::CreatureMarket;
    if (goal == 4 && collectionStep == 1) return Building::Collection;
    if (goal == 6 && collectionStep == 2) return Building::CreatureMarket;
    // Goals whose step did not match also arrive here: goal 3 with summonStep 2 and mapStep 1
    // gives Campaign.
    if (mapStep > 2) return std::nullopt;
    return Building::Campaign;
}

}  // namespace game
