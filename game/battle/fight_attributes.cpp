/*
 * Turns an attack value, the element match-up and the battle number into the damage of one blow.
 * The normal hit is worked out first, and the overload for skills only scales that whole number,
 * so the floor of 10 applies before the multiplier and not after it.
 */
#include "game/battle/fight_attributes.h"

#include <algorithm>
#include <cmath>

#include "engine/base/numbers.h"
#include "game/data/product_data.h"
#include "game/data/rows/db_element_factor.h"

namespace game {
namespace {

constexpr int kLeastDamage = 10;
constexpr int kLastGentleBattle = 5;

int elementOf(const FighterAttributes& stats) {
    return stats.creature != nullptr ? stats.creature->productInfo.element : 0;
}

}  // namespace

// An attack of 15 at factor 1.5 gives 22.5: battle 3 doubles it to 45, while battle 6 triples it
// to 67.5, which rounds up to 68. A battle number below 1 is tripled too.
int hitDamage(int attack, double elementFactor, int battleId) {
    const double multiplier = battleId >= 1 && battleId <= kLastGentleBattle ? 2 : 3;
    // Fused, so that every machine rounds a near-half the same way.
    return std::max(kLeastDamage, truncateToInt(std::floor(std::fma(attack * elementFactor, multiplier, 0.5))));
}

int FightAttributes::hpMinusForFight(Side attacker) const {
    const FighterAttributes& stats = attacker == Side::Own ? ownStats : opponentStats;
    // The Heroic Track's boss has no saved row: only its snapshot has grown to its level.
    const bool grown = attacker == Side::Opponent && app().fightMode == FightMode::HeroicTrack;
    const int attack = grown || stats.creature == nullptr ? stats.attack : stats.creature->myFighter.attack;
    return hitDamage(attack, elementFactor(attacker), app().fightBattleId);
}

int FightAttributes::hpMinusForFight(Side attacker, bool normalHit, float multiplier) const {
    const int damage = hpMinusForFight(attacker);
    return normalHit ? damage : truncateToInt(static_cast<float>(damage) * multiplier);
}

// The attacker's element is passed first, so swapping the sides asks for a different pairing.
double FightAttributes::elementFactor(Side attacker) const {
    const int own = elementOf(ownStats);
    const int opponent = elementOf(opponentStats);
    return (attacker == Side::Own ? DBElementFactor::create(own, opponent) : DBElementFactor::create(opponent, own))
        .factor;
}

}  // namespace game
