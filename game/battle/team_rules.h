#pragma once

#include <vector>

namespace game {

inline constexpr int kSmallestTeam = 2;

/// Gives every member of a team a slot of its own. `slots` has an entry for each creature, -1 for one outside the
/// team. The first holder of a slot keeps it; a later one, or one whose slot does not exist, takes the lowest free
/// slot or leaves.
[[nodiscard]] std::vector<int> settledSlots(std::vector<int> slots);

}  // namespace game
