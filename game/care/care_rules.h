#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/data/product_data.h"

// The rules of levelling, evolving and selling a creature, apart from the screens that offer them.

namespace game {

/// What can be done next with an owned creature.
enum class Progress {
    LevelUp,
    /// It stands at its tier's cap, below its species' highest tier.
    Evolve,
    /// It stands at a cap with no tier beyond.
    Complete,
    /// The catalogue lacks the rows of its tier.
    Unknown,
};

[[nodiscard]] Progress progressOf(const ProductData& creature);
[[nodiscard]] std::optional<DBFighterEvolve> nextTierOf(const ProductData& creature);

/// These two change the creature and save it. The price is the caller's to take.
void raiseLevel(ProductData& creature);
void raiseTier(ProductData& creature, const DBFighterEvolve& nextTier);

/// The food that a sale brings.
[[nodiscard]] int salePrice(const ProductData& creature);

/// The two amounts of a price, by their position. Empty unless the text is exactly two pairs.
[[nodiscard]] std::optional<std::pair<int, int>> amountsOfPrice(std::string_view price);

/// The name of a class and what its skill does.
[[nodiscard]] std::string skillText(int rarity);

/// The creature at `GameApp::selectedProductIndex`, or null when there is none.
[[nodiscard]] ProductData* selectedCreature();

/// The tutorial goal that leads through the collection to a level-up.
inline constexpr int kUpgradeGoal = 4;
/// True during that goal, until the step with this settings key is completed.
[[nodiscard]] bool isUpgradeStepOpen(std::string_view stepKey);
void completeUpgradeStep(std::string_view stepKey);

}  // namespace game
