#pragma once

namespace game {

/// Draws among the species with exactly that many stars, whatever their unlock level. 0 when there is none.
[[nodiscard]] int randomSpeciesOfStar(int star);

}  // namespace game
