#pragma once

#include <vector>

namespace game {

/// How many floors the tower's map shows at once.
inline constexpr int kFloorsOnMap = 15;

/// Deals the species of each class, lowest class first, into floors. Every fifth floor borrows from the next class.
/// Saves count floors by number, so the order must not change: not even to bring in what a gap in the classes leaves
/// out.
[[nodiscard]] std::vector<int> dealFloors(const std::vector<std::vector<int>>& speciesByRarity);

/// The index of the map's first floor. The current floor is the sixth wherever the ladder's ends allow it.
[[nodiscard]] int firstFloorOnMap(int currentFloor, int floorCount);

}  // namespace game
