#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct DBProductInfo;

/// The fighting classes, as the catalogue's `rarity` column numbers them.
enum class FighterClass { Mage = 1, Ranger = 2, Warrior = 3, Assassin = 4, Priest = 5 };

/// The two ways creatures are classified: six elements and five classes (called rarities), both numbered from 1.
struct Elements {
    /// Both names are empty for an id outside their table.
    [[nodiscard]] static std::string nameOfElement(int element);
    [[nodiscard]] static std::string nameOfRarity(int rarity);
    static constexpr int numberofElement() { return 6; }
    static constexpr int numberofRarity() { return 5; }

    // Weights and odds that no screen uses at present. They provide for twelve elements.

    /// The mean weight of an element and of the first one in a comma-separated list.
    [[nodiscard]] static double factorForElement(int element, std::string_view others);
    /// The element with the `level`-th smallest weight.
    [[nodiscard]] static int elementIdForLevel(int level);
    /// From 1.8 for class 1 down to 1.0 for class 5.
    [[nodiscard]] static double rarityFactorForProduct(const DBProductInfo* info);
    /// The highest level among the player's fighters of an element, and at least 5.
    [[nodiscard]] static int maxLevelOfElement(int element);
    [[nodiscard]] static int rarityIypeForProbability(int roll);
    /// "low,high".
    [[nodiscard]] static std::string getProbabilityRangeOfRarity(int rarity);
    [[nodiscard]] static std::vector<int> lowHighRarityForType(int rarity);
    [[nodiscard]] static int getFightTurnfromRarityType(int rarity);

    [[nodiscard]] static int candyIdForElementId(int element);
    [[nodiscard]] static int SPProductStageIdForCandyElementId(int element);
    [[nodiscard]] static int SPProductGlowIdForCandyElementId(int element);
    [[nodiscard]] static std::string eggNameForElementId(int element);
    [[nodiscard]] static std::string getPackNameForProduct(int productId);
    /// Three random species whose elements together weigh what that round of a league asks for.
    [[nodiscard]] static std::vector<int> getProductLeagueFinish(int round);
};

}  // namespace game
