/*
 * Holds the rules of fusion apart from any panel: reading recipes, ranking the species a player
 * could fuse, and the time and price of a running fusion. Recipe text goes through getCreationInfo
 * before recipeOf splits it into entries, so the counting and ranking code meets only normalised
 * ones. fusionCandidates pairs each species with its count of available entries and sorts by that
 * share. Nothing is stored here; ownership is looked up afresh on each call.
 */
#include "game/care/fusion_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

#include "engine/base/numbers.h"
#include "game/app/time_units.h"
#include "game/battle/elements.h"
#include "game/data/product_data.h"

namespace game {
namespace {

constexpr int kFusionSeconds = 8 * kSecondsPerHour;
constexpr int kBucksPerHour = 10;
constexpr int kFewestStars = 4;
constexpr int kMostStars = 6;
constexpr int kFallbackSpecies = 2808;
constexpr int kGenericEntries = 6;

int ownedCount(int productId) {
    return static_cast<int>(ProductData::allActiveProductDataForProductId(productId).size());
}

// Keeps the star and count of a piece that parses but drops its element for the given one. A
// lookup that yields productid 0 marks the id as unknown.
FusionCreationInfo normalised(std::string_view piece, int element) {
    const auto entry = FusionCreationInfo::parse(piece);
    if (!entry) return {.element = element, .count = 1};
    const bool known = DBProductInfo::create(entry->productId).productid != 0;
    return {.productId = known ? entry->productId : kFallbackSpecies,
            .element = element,
            .star = entry->star,
            .count = entry->count};
}

/// Not a number for an empty recipe, which then is neither above nor below any other.
float ratioOf(const FusionCandidate& candidate) {
    const auto [available, total] = candidate.number;
    if (total == 0) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(available) / static_cast<float>(total);
}

// A quicksort in descending order, for a range that holds at least one candidate. Ratios 0.5, 1, 0
// take the middle 1 as pivot; the first two swap, and sorting the last two again leaves 1, 0.5, 0.
void sortForIndex(std::vector<FusionCandidate>& candidates, int left, int right) {
    const float pivot = ratioOf(candidates[(left + right) / 2]);
    int i = left;
    int j = right;
    while (i <= j) {
        while (ratioOf(candidates[i]) > pivot) ++i;
        while (ratioOf(candidates[j]) < pivot) --j;
        // Equal ratios are swapped as well, so two equal candidates A, B come out as B, A. Both
        // indices move after each swap, which ends the loop even when a ratio is not a number and
        // every comparison fails.
        if (i <= j) std::swap(candidates[i++], candidates[j--]);
    }
    if (left < j) sortForIndex(candidates, left, j);
    if (i < right) sortForIndex(candidates, i, right);
}

}  // namespace

std::vector<int> readDashedNumbers(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& part : GameApp::componentsSeparatedByString(text, "-")) {
        const char* end = part.data() + part.size();
        const auto [stop, error] = std::from_chars(part.data(), end, numbers.emplace_back());
        // One bad part voids the whole text: "12-3x" stops short of the end, and an empty part or
        // a number too large for an int is an error.
        if (error != std::errc{} || stop != end) return {};
    }
    return numbers;
}

std::string getCreationInfo(const DBProductInfo& species) {
    std::string text;
    const auto append = [&text](const FusionCreationInfo& entry) {
        text += (text.empty() ? "" : ";") + entry.toText();
    };
    if (species.fusion_recipe == kNoRecipe) {
        // Stars rise in pairs: i from 0 to 5 gives 1, 1, 2, 2, 3, 3.
        for (int i = 0; i < kGenericEntries; ++i) append({.element = species.element, .star = i / 2 + 1, .count = 1});
        return text;
    }
    for (const std::string& piece : GameApp::componentsSeparatedByString(species.fusion_recipe, ";")) {
        append(normalised(piece, species.element));
    }
    return text;
}

std::vector<FusionCreationInfo> recipeOf(const DBProductInfo& species) {
    std::vector<FusionCreationInfo> entries;
    for (const std::string& piece : GameApp::componentsSeparatedByString(getCreationInfo(species), ";")) {
        entries.push_back(FusionCreationInfo::create(piece));
    }
    return entries;
}

CreationNumber fusionProductAvailableCreationNumber(const DBProductInfo& species) {
    CreationNumber number;
    std::map<int, int> timesNamed;
    for (const FusionCreationInfo& entry : recipeOf(species)) {
        ++number.total;
        // With species 12 named twice and one owned, the first mention counts (1 <= 1) and the
        // second does not (2 <= 1), which makes 1 of 2. Generic entries add to the total alone.
        if (entry.productId > 0 && ++timesNamed[entry.productId] <= ownedCount(entry.productId)) ++number.available;
    }
    return number;
}

std::vector<FusionCandidate> fusionCandidates(int element) {
    std::vector<FusionCandidate> candidates;
    for (int each = 1; each <= Elements::numberofElement(); ++each) {
        if (element != 0 && each != element) continue;
        for (int star = kFewestStars; star <= kMostStars; ++star) {
            // The order of these loops is the order the sort starts from, so changing it also
            // changes how equal candidates are shown.
            for (const DBProductInfo& species : DBProductInfo::getElementalWithStarALLProducts(each, star, 0)) {
                if (species.fusion_recipe == kNoRecipe || ownedCount(species.productid) > 0) continue;
                candidates.push_back({species, fusionProductAvailableCreationNumber(species)});
            }
        }
    }
    sortByCreationNumber(candidates);
    return candidates;
}

void sortByCreationNumber(std::vector<FusionCandidate>& candidates) {
    // An empty list would give a right end of -1, and the sort would still read the first
    // candidate for its pivot.
    if (!candidates.empty()) sortForIndex(candidates, 0, static_cast<int>(candidates.size()) - 1);
}

int getRequiredTime(int start, int now) {
    // Summed as long long, since a late start plus the fusion time could overflow an int. One hour
    // after the start seven hours are left, and from eight hours on the result stays 0.
    return std::max(0, saturate(static_cast<long long>(start) + kFusionSeconds - now));
}

int getBucksForInstant(int seconds, int step, int bucksPerStep) {
    // Rounds up, so at 10 Bucks an hour a single second costs 10, an hour and a second 20, and no
    // time at all 0. The step is a divisor and must not be 0.
    const float steps = std::ceil(static_cast<float>(seconds) / static_cast<float>(step));
    return truncateToInt(steps * static_cast<float>(bucksPerStep));
}

int getBucksForInstant(int seconds) {
    return getBucksForInstant(seconds, kSecondsPerHour, kBucksPerHour);
}

}  // namespace game
