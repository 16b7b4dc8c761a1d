/*
 * Works out what an owned creature can do next, applies a level or a tier to it, and answers small
 * questions about prices, skills and tutorial steps. Both raises follow one pattern: the state is
 * remembered for an undo, the numbers are changed, the product and the fighter are saved, and the
 * derived data is refreshed. They expect to run inside the caller's commit.
 */
#include "game/care/care_rules.h"

#include <array>

#include "engine/base/numbers.h"
#include "engine/io/settings.h"
#include "game/app/constants.h"
#include "game/battle/elements.h"
#include "game/data/number_entries.h"
#include "game/data/resources.h"

namespace game {
namespace {

constexpr int kSaleMultiplier = 5;
constexpr int kStepOpen = 1;
constexpr int kStepDone = 2;

// In order of class number from 1, so skillText takes one off for the index.
constexpr std::array<std::string_view, Elements::numberofRarity()> raritySkillTexts{
    "Maximum 3 heroes of allied team including ownself gain 10% HP and deals damage against one random enemy",
    "Deals damage against back line enemies and if back line is found empty then hits go for the front line",
    "Deals 150% damage to one random enemy",
    "Deals damage against front line enemies and if front line is found empty then hits go for any two of the back "
    "line",
    "Heals ownself with 30% HP and attacks an enemy randomly",
};

void addOne(int& count) {
    // The sum is made in long long, so a count at the int limit does not overflow before it is
    // saturated.
    count = saturate(count + 1LL);
}

/// Within the caller's commit: if it fails, the creature in memory is put back as it is now.
void rememberForUndo(ProductData& creature) {
    // The creature is held by reference, so it must outlive the commit.
    whenUndone([&creature, fighter = creature.myFighter, product = creature.myProduct, update = creature.fighterUpdate,
                evolve = creature.fighterEvolve, price = creature.updatePrice] {
        creature.myFighter = fighter;
        creature.myProduct = product;
        creature.fighterUpdate = update;
        creature.fighterEvolve = evolve;
        creature.updatePrice = price;
    });
}

void save(ProductData& creature) {
    creature.myProduct->updateDatabase();
    creature.myFighter.updateDatabase();
}

}  // namespace

Progress progressOf(const ProductData& creature) {
    if (!creature.fighterUpdate || !creature.fighterEvolve) return Progress::Unknown;
    // With a cap of 20, level 19 can level up, and level 20 can evolve or, when no tier follows,
    // is complete.
    if (creature.myProduct->my_level != creature.fighterEvolve->level_cap) return Progress::LevelUp;
    return nextTierOf(creature) ? Progress::Evolve : Progress::Complete;
}

std::optional<DBFighterEvolve> nextTierOf(const ProductData& creature) {
    const int tier = creature.myProduct->my_tier;
    if (tier >= creature.productInfo.max_tier) return std::nullopt;
    return DBFighterEvolve::create(tier + 1, creature.productInfo.rarity);
}

void raiseLevel(ProductData& creature) {
    rememberForUndo(creature);
    addOne(creature.myProduct->my_level);
    addOne(creature.myFighter.fighter_level);
    // fighterUpdate must be present here, which progressOf has checked when it answers LevelUp.
    creature.myFighter.addStats(*creature.fighterUpdate);
    save(creature);
    creature.setFighterUpdatePrice();
}

void raiseTier(ProductData& creature, const DBFighterEvolve& nextTier) {
    rememberForUndo(creature);
    addOne(creature.myProduct->my_tier);
    creature.myFighter.addStats(nextTier);
    save(creature);
    creature.setUpdateInfo();
}

int salePrice(const ProductData& creature) {
    // When the next level costs 200 food, a sale brings 1000.
    return kSaleMultiplier * Resources::getAmountResource(creature.updatePrice, ResourceId::Food);
}

std::optional<std::pair<int, int>> amountsOfPrice(std::string_view price) {
    if (GameApp::componentsSeparatedByString(price, ";").size() != 2) return std::nullopt;
    const std::vector<NumberEntry> pairs = readNumberEntries(price, 2);
    if (pairs.size() != 2 || pairs[0].hasExtraParts || pairs[1].hasExtraParts) return std::nullopt;
    // Only the second number of each pair is handed back; the first is not checked here.
    return std::pair{pairs[0].numbers[1], pairs[1].numbers[1]};
}

std::string skillText(int rarity) {
    if (rarity < 1 || rarity > Elements::numberofRarity()) return {};
    return Elements::nameOfRarity(rarity) + ": " + std::string(raritySkillTexts[rarity - 1]);
}

ProductData* selectedCreature() {
    const int index = app().selectedProductIndex;
    // The pointer is borrowed from the app's list, so it must not be kept beyond the creature's
    // stay there.
    return index >= 0 && index < std::ssize(app().products) ? app().products[index].get() : nullptr;
}

bool isUpgradeStepOpen(std::string_view stepKey) {
    return settings().getInt(kKeyGoalNo) == kUpgradeGoal && settings().getInt(stepKey) == kStepOpen;
}

void completeUpgradeStep(std::string_view stepKey) {
    // From here on isUpgradeStepOpen is false for this key. The current goal is not checked.
    settings().setInt(stepKey, kStepDone);
}

}  // namespace game
