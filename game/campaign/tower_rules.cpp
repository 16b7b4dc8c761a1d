/*
 * Deals the species of all classes into one fixed ladder of floors, and picks the stretch of it
 * that the map shows.
 */
#include "game/campaign/tower_rules.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::size_t kBonusFloorEvery = 5;
constexpr int kWonFloorsOnMap = 5;

}  // namespace

std::vector<int> dealFloors(const std::vector<std::vector<int>>& speciesByRarity) {
    std::size_t total = 0;
    for (const auto& species : speciesByRarity) total += species.size();

    std::vector<std::size_t> dealt(speciesByRarity.size());
    const auto hasMore = [&](std::size_t rarity) { return dealt[rarity] < speciesByRarity[rarity].size(); };
    const auto above = [&](std::size_t rarity) { return std::min(rarity + 1, speciesByRarity.size() - 1); };

    std::vector<int> floors;
    std::size_t current = 0;
    for (std::size_t step = 1; step <= total; ++step) {
        if (!hasMore(current)) current = above(current);
        const std::size_t bonus = above(current);
        const bool takesBonus = step % kBonusFloorEvery == 0 ? hasMore(bonus) : !hasMore(current);
        const std::size_t rarity = takesBonus ? bonus : current;
        // With six species in the first class and plenty in the second, steps 1 to 4 take the
        // first, 5 the second, 6 and 7 the first, and from 8 the second is current. A step that
        // finds both classes empty adds no floor.
        if (hasMore(rarity)) floors.push_back(speciesByRarity[rarity][dealt[rarity]++]);
    }
    return floors;
}

int firstFloorOnMap(int currentFloor, int floorCount) {
    // The max keeps the upper bound from falling below zero, which clamp forbids. With 30 floors,
    // floor 20 gives 15 and so does floor 28.
    return std::clamp(currentFloor - kWonFloorsOnMap, 0, std::max(floorCount - kFloorsOnMap, 0));
}

}  // namespace game
