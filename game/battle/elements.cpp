/*
 * Answers questions about elements and rarities from small tables: names, strength factors, turns,
 * odds and the ids of pictures that go with them. Ids count from 1, and most lookups go through
 * `entryOr`, which gives a fallback for an id outside its table instead of failing. On top of the
 * factors it draws league opponents: a target weight grows with the player's progress, three
 * elements that add up to about that weight are picked, and each becomes a species.
 */
#include "game/battle/elements.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "engine/base/numbers.h"
#include "engine/io/settings.h"
#include "game/app/any_of.h"
#include "game/app/tag_manager.h"
#include "game/data/rows/db_my_fighter.h"
#include "game/data/rows/db_product_info.h"

namespace game {
namespace {

constexpr std::array kElementNames{"Electric", "Water", "Fire", "Nature", "Magic", "Air"};
constexpr std::array kRarityNames{"Mage", "Ranger", "Warrior", "Assassin", "Priest"};
constexpr std::array elementFactors{1.1, 1.05, 1.3, 1.25, 1.0, 1.15, 1.2, 1.35, 1.4, 1.45, 1.5, 1.55};
constexpr int kWeighedElements = elementFactors.size();
constexpr int kWater = 2;

struct Range {
    int low;
    int high;
};
// The ranges join without gaps from 1 to 150 and widen with the rarity number, so rarity 1 takes 5
// rolls of 150 and rarity 5 takes 70.
constexpr std::array<Range, 5> rarityProbabilityRanges{{{1, 5}, {6, 15}, {16, 40}, {41, 80}, {81, 150}}};

/// Every table here is numbered from 1.
template <class T, std::size_t Count>
T entryOr(const std::array<T, Count>& table, int id, T fallback) {
    return id >= 1 && id <= static_cast<int>(Count) ? table[id - 1] : fallback;
}

double factorOf(int element) {
    return entryOr(elementFactors, element, 1.0);
}

using Triple = std::array<int, 3>;
constexpr double kLeagueTolerance = 0.1;

std::vector<Triple> triplesWeighing(double target) {
    // Sums of decimals such as 1.1 and 1.05 carry tiny errors as doubles. Rounding the sum and
    // both bounds to float drops these, so a sum that lies exactly on a bound still counts.
    const auto lowest = static_cast<float>(target - kLeagueTolerance);
    const auto highest = static_cast<float>(target);
    std::vector<Triple> found;
    for (int first = 1; first <= kWeighedElements; ++first) {
        for (int second = 1; second <= kWeighedElements; ++second) {
            for (int third = 1; third <= kWeighedElements; ++third) {
                const auto sum = static_cast<float>(factorOf(first) + factorOf(second) + factorOf(third));
                // The order counts, so a mix of three different elements is listed six times and
                // is drawn more often than three of a kind.
                if (lowest <= sum && sum <= highest) found.push_back({first, second, third});
            }
        }
    }
    return found;
}

Triple drawLeagueElements(int round) {
    constexpr double kHeaviest = 4.65;
    constexpr double kAlwaysMet = 3.6;
    // In round 5 after 3 completed leagues this is 5 + 21 - 15 = 11, which makes the target 3.22.
    // Sums from 3.12 to 3.22 then qualify, that is 3.15 and 3.2. The cap of 4.65 is three times
    // the largest factor, 1.55.
    const double progress = round + 7.0 * settings().getInt("totalLeagueCompleted") - 15;
    double target = std::round(std::min(3 + 0.02 * progress, kHeaviest) * 100) / 100;
    for (int search = 1;; ++search) {
        const std::vector<Triple> candidates = triplesWeighing(target);
        if (!candidates.empty()) return anyOf(candidates);
        // An empty window moves down by its own width. After the third one the target jumps to
        // 3.6, which three elements of factor 1.2 meet, so the loop ends; going down further could
        // never find a sum below 3.
        target = search == 3 ? kAlwaysMet : target - kLeagueTolerance;
    }
}

}  // namespace

std::string Elements::nameOfElement(int element) {
    return entryOr(kElementNames, element, +"");
}

std::string Elements::nameOfRarity(int rarity) {
    return entryOr(kRarityNames, rarity, +"");
}

double Elements::factorForElement(int element, std::string_view others) {
    // The mean of the two factors: element 3 against "9" gives (1.3 + 1.4) / 2 = 1.35. Text that
    // holds no number counts as element 0, whose factor is 1.
    return (factorOf(element) + factorOf(parseInt(others).value_or(0))) / 2;
}

int Elements::elementIdForLevel(int level) {
    std::array<int, kWeighedElements> ids{};
    std::iota(ids.begin(), ids.end(), 1);
    // Orders the ids by factor, lightest first, so level 1 gives element 5, level 2 element 2 and
    // level 12 element 12. Levels outside 1 to 12 take the nearest end.
    std::ranges::sort(ids, {}, factorOf);
    return ids[std::clamp(level, 1, kWeighedElements) - 1];
}

double Elements::rarityFactorForProduct(const DBProductInfo* info) {
    if (info == nullptr) return 1;
    // The highest rarity number gives 1, and lower numbers give more: with five rarities, rarity 1
    // gives 1 + 4/5 = 1.8.
    return 1 + (numberofRarity() - info->rarity) * (TagManager::rarityFactorMultiplier() / 100.0) / numberofRarity();
}

int Elements::maxLevelOfElement(int element) {
    // The least that is returned, even when the player owns no creature of the element.
    int highest = 5;
    for (const DBMyFighter& fighter : DBMyFighter::teamMember(DBMyFighter::kOwnedByPlayer, false)) {
        if (DBProductInfo::create(fighter.productid).element != element) continue;
        highest = std::max(highest, fighter.fighter_level);
    }
    return highest;
}

int Elements::rarityIypeForProbability(int roll) {
    for (int rarity = 1; rarity <= numberofRarity(); ++rarity) {
        // The table has five ranges, so the number of rarities must not exceed that. A roll
        // outside them all, such as 0 or 151, falls to the last rarity.
        const Range range = rarityProbabilityRanges[rarity - 1];
        if (range.low <= roll && roll <= range.high) return rarity;
    }
    return numberofRarity();
}

std::string Elements::getProbabilityRangeOfRarity(int rarity) {
    const std::vector<int> range = lowHighRarityForType(rarity);
    // Rarity 3 gives "16,40", and an unknown rarity an empty string.
    return range.empty() ? "" : std::to_string(range.front()) + "," + std::to_string(range.back());
}

std::vector<int> Elements::lowHighRarityForType(int rarity) {
    if (rarity < 1 || rarity > numberofRarity()) return {};
    const Range range = rarityProbabilityRanges[rarity - 1];
    return {range.low, range.high};
}

int Elements::getFightTurnfromRarityType(int rarity) {
    return entryOr(std::array{4, 3, 3, 2, 2}, rarity, 2);
}

int Elements::candyIdForElementId(int element) {
    // Several elements share a candy: 8 leads to 7, as does 7 itself. An id outside 1 to 12 is
    // returned unchanged.
    return entryOr(std::array{1, 6, 4, 1, 4, 5, 7, 7, 5, 6, 5, 2}, element, element);
}

int Elements::SPProductStageIdForCandyElementId(int element) {
    // Indexed by the candy, not by the element: element 8 has candy 7 and so stage 5503, and its
    // glow below is 5603.
    return entryOr(std::array{5502, 5505, 5500, 5500, 5504, 5501, 5503}, candyIdForElementId(element), 5500);
}

int Elements::SPProductGlowIdForCandyElementId(int element) {
    constexpr int kGlowAfterStage = 100;
    return SPProductStageIdForCandyElementId(element) + kGlowAfterStage;
}

std::string Elements::eggNameForElementId(int element) {
    const std::string egg = "nursery-egg-candy-element-id-" + std::to_string(candyIdForElementId(element)) + ".png";
    // Element 2 asks for the egg of candy 6; without such an image the default egg is used.
    return GameApp::isImageExistInProject(egg) ? egg : "default-egg.png";
}

std::string Elements::getPackNameForProduct(int productId) {
    return "elementalpack" + std::to_string(DBProductInfo::create(productId).element);
}

std::vector<int> Elements::getProductLeagueFinish(int round) {
    std::vector<int> team;
    for (const int element : drawLeagueElements(round)) {
        std::vector<DBProductInfo> species = DBProductInfo::getElementaLALLProducts(element, 0);
        // An element without species is replaced by Water. If Water has none either, the place is
        // left out, so the team can have fewer than three.
        if (species.empty()) species = DBProductInfo::getElementaLALLProducts(kWater, 0);
        if (!species.empty()) team.push_back(anyOf(species).productid);
    }
    return team;
}

}  // namespace game
