#pragma once

#include <string_view>
#include <vector>

#include "game/data/rows/db_product_info.h"

namespace game {

/// A roll is in hundredths of a percent.
inline constexpr int kSummonRolls = 10000;

/// The star grade that a roll wins under odds such as "60.0,38.5". What the odds leave over goes to one star.
[[nodiscard]] int starForRoll(std::string_view odds, int roll);

/// The species to pick from: of that element where there are any, and of that grade, or else of the nearest lower
/// one that has a creature, or else the nearest higher. Empty only when the catalogue has nothing to give.
[[nodiscard]] std::vector<DBProductInfo> summonCandidates(int element, int star);

}  // namespace game
