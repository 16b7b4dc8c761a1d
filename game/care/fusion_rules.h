#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/care/fusion_creation_info.h"
#include "game/data/rows/db_product_info.h"

namespace game {

inline constexpr std::size_t kRecipeEntryParts = 4;
inline constexpr std::string_view kNoRecipe = "0";

/// How many of a recipe's entries the player has a creature for.
struct CreationNumber {
    int available = 0;
    int total = 0;
};

/// A species that can be fused.
struct FusionCandidate {
    DBProductInfo info;
    CreationNumber number;
};

/// The integers of a text such as "12-3"; none when any part is something else.
[[nodiscard]] std::vector<int> readDashedNumbers(std::string_view text);

/// A species' recipe, normalised: every entry has the species' own element, an id that the catalogue lacks is
/// replaced, and a malformed piece becomes a generic entry.
[[nodiscard]] std::string getCreationInfo(const DBProductInfo& species);
[[nodiscard]] std::vector<FusionCreationInfo> recipeOf(const DBProductInfo& species);

/// An id that stands twice needs two creatures; the entries' counts play no part.
[[nodiscard]] CreationNumber fusionProductAvailableCreationNumber(const DBProductInfo& species);

/// The species of an element (0 for all) that have a recipe and that the player lacks, in display order.
[[nodiscard]] std::vector<FusionCandidate> fusionCandidates(int element);

/// The most complete recipes first. Equals are shuffled in a fixed way, which is why this is no library sort.
void sortByCreationNumber(std::vector<FusionCandidate>& candidates);

/// The seconds left at `now` of a fusion that began at `start`.
[[nodiscard]] int getRequiredTime(int start, int now);
/// The price of skipping those seconds: so much for every started step.
[[nodiscard]] int getBucksForInstant(int seconds, int step, int bucksPerStep);
[[nodiscard]] int getBucksForInstant(int seconds);

}  // namespace game
