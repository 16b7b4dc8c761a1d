/*
 * Checks the numbers behind a fight: damage per hit, the growth of a fighter's stats with its
 * level, and the element and rarity tables. Creatures are built in memory, while growth rates and
 * element factors come from the game's assets. Where a sum must be traceable, a test rewrites
 * those tables with SQL and launches the player on the edited copy, so its expected values don't
 * depend on the shipped numbers.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/io/settings.h"
#include "game/battle/elements.h"
#include "game/battle/fight_attributes.h"
#include "tests/support/edited_assets.h"
#include "tests/support/scenarios.h"

namespace game {
namespace {

using namespace test_support;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;

constexpr int kElectric = 1;
constexpr int kWater = 2;

// Rarity is fixed, so the tests vary just the element and the base stats.
ProductData warrior(int element, Stats stats) {
    ProductData creature;
    creature.productInfo.element = element;
    creature.productInfo.rarity = toInt(FighterClass::Warrior);
    creature.myFighter.stats() = stats;
    return creature;
}

// The attack is doubled in battles 1 to 5 and tripled in the other battles listed, 0 included. The
// element factor then applies and halves round up: 35 x 1.5 x 3 is 157.5 and gives 158. No result
// falls below 10, even for a negative attack, and one too large for an int stops at INT_MAX.
TEST(Damage, IsExactToTheRounding) {
    const struct {
        int attack;
        double factor;
        int battle;
        int damage;
    } cases[] = {
        {35, 1, 1, 70},
        {35, 1, 5, 70},
        {35, 1, 6, 105},
        {35, 1, 0, 105},
        {35, 1, 1094, 105},
        {35, 1.5, 7, 158},
        {35, 0.75, 7, 79},
        {35, 1.25, 7, 131},
        {35, 0.75, 3, 53},
        {3, 0.5, 2, 10},
        {5, 1.1, 2, 11},
        {-40, 1, 2, 10},
        {INT_MAX, 1.5, 9, INT_MAX},
    };
    for (const auto& [attack, factor, battle, damage] : cases) {
        EXPECT_EQ(hitDamage(attack, factor, battle), damage) << attack << " x " << factor << " in battle " << battle;
    }
}

TEST(Damage, GoesByTheAttackersElementAndTheMode) {
    // A single row is left, electric against water at 1.25. The opposite pairing has none and
    // counts as 1.
    const EditedAssets assets(
        "DELETE FROM element_factor WHERE NOT (elementid1 = 1 AND elementid2 = 2);"
        "UPDATE element_factor SET factor = 1.25");
    const Player player({.assetsFolder = assets.path()});
    const ProductData own = warrior(kElectric, {.attack = 19});
    const ProductData opponent = warrior(kWater, {.attack = 1});
    FightAttributes pair =
        FightAttributes::create(FighterAttributes::create(&own), FighterAttributes::create(&opponent));
    // Both attacks in the pair now differ from the creatures' own 19 and 1, so each result tells
    // which of the two was used.
    pair.ownStats.attack = pair.opponentStats.attack = 100;

    // The creature's own attack counts here: 19 x 1.25 x 3 is 71.25, cut to 71. The last argument
    // scales that whole number and is cut again, 106.5 to 106, unless the flag before it is true.
    // The opponent's 3 is raised to 10 before scaling, which is how 7 can come out.
    EXPECT_EQ(pair.hpMinusForFight(Side::Own), 71);
    EXPECT_EQ(pair.hpMinusForFight(Side::Own, true, 1.5F), 71);
    EXPECT_EQ(pair.hpMinusForFight(Side::Own, false, 1.5F), 106);
    EXPECT_EQ(pair.hpMinusForFight(Side::Opponent), 10);
    EXPECT_EQ(pair.hpMinusForFight(Side::Opponent, false, 0.75F), 7);

    app().fightMode = FightMode::HeroicTrack;
    EXPECT_EQ(pair.hpMinusForFight(Side::Own), 71);
    // In heroic mode the opponent hits with the pair's attack, 100 x 3, while the own side keeps
    // its creature's.
    EXPECT_EQ(pair.hpMinusForFight(Side::Opponent), 300);
}

// Each level above the first adds a step of its tier, and each full ten steps are followed by an
// evolution. Level 11 has ten steps of attack 1, so 20 becomes 30; level 12 adds the evolution's
// 1000 and a step of 2, giving 1032. Level 62 gets the sixth evolution but no further step, and
// higher levels stay there. The base health of 60 counts as 100.
TEST(FighterStats, GrowTierByTier) {
    const EditedAssets assets(
        "UPDATE fighter_update SET power = 1, attack = tier + 1, defence = 3, health = 10, speed = 2;"
        "UPDATE fighter_evolve SET level_cap = 10 * (tier + 1), power = 0, attack = 1000, defence = 7, health = 500,"
        " speed = 0");
    const Player player({.assetsFolder = assets.path()});
    const ProductData creature = warrior(kWater, {.power = 5, .attack = 20, .defence = 40, .health = 60, .speed = 9});

    EXPECT_THAT(FighterAttributes::create(nullptr, 30), FieldsAre(nullptr, 0, 100, 70, 90, 50));
    EXPECT_THAT(FighterAttributes::create(&creature), FieldsAre(&creature, 5, 20, 40, 100, 9));
    const struct {
        int level, power, attack, defence, hp, speed;
    } cases[] = {
        {1, 5, 20, 40, 100, 9},          {10, 14, 29, 67, 190, 27},      {11, 15, 30, 70, 200, 29},
        {12, 16, 1032, 80, 710, 31},     {61, 65, 5230, 255, 3200, 129}, {62, 65, 6230, 262, 3700, 129},
        {900, 65, 6230, 262, 3700, 129},
    };
    for (const auto& [level, power, attack, defence, hp, speed] : cases) {
        EXPECT_THAT(FighterAttributes::create(&creature, level), FieldsAre(_, power, attack, defence, hp, speed))
            << "level " << level;
    }
}

TEST(Elements, StayInsideTheirTables) {
    EXPECT_EQ(Elements::nameOfElement(6), "Air");
    EXPECT_EQ(Elements::nameOfRarity(1), "Mage");
    for (const int outside : {-3, 0, 7})
        EXPECT_EQ(Elements::nameOfElement(outside) + Elements::nameOfRarity(outside), "");

    std::vector<int> byWeight;
    for (int level = 1; level <= 13; ++level) byWeight.push_back(Elements::elementIdForLevel(level));
    // Level 12 reaches the last element, and level 13 stays on it.
    EXPECT_THAT(byWeight, ElementsAre(5, 2, 1, 6, 7, 4, 3, 8, 9, 10, 11, 12, 12));
    EXPECT_DOUBLE_EQ(Elements::factorForElement(3, "1,9"), 1.2);
    EXPECT_EQ(Elements::getProbabilityRangeOfRarity(2), "6,15");
    EXPECT_EQ(Elements::rarityIypeForProbability(41), 4);
    EXPECT_EQ(Elements::SPProductGlowIdForCandyElementId(10), 5601);
}

TEST(Elements, FindALeagueTeamForAnyRound) {
    const Player player;
    // The saved count may be negative or the largest int, and round 1 must still find a team of
    // three.
    for (const int completed : {0, 3, INT_MAX, INT_MIN}) {
        settings().setInt("totalLeagueCompleted", completed);
        EXPECT_EQ(Elements::getProductLeagueFinish(1).size(), 3U) << completed;
    }
}

}  // namespace
}  // namespace game
