#pragma once

#include "game/battle/fighter_attributes.h"
#include "game/battle/side.h"

namespace game {

/// The damage rule, for one of the player's fighters facing one opponent. It reads the fight inputs of `GameApp`.
struct FightAttributes {
    /// The player's fighter comes first, whichever of the two attacks.
    static FightAttributes create(const FighterAttributes& own, const FighterAttributes& opponent) {
        return {own, opponent};
    }

    /// The damage of a normal hit by that side: at least 10.
    [[nodiscard]] int hpMinusForFight(Side attacker) const;
    /// A skill multiplies that damage and drops the fraction, so it can do less than 10.
    [[nodiscard]] int hpMinusForFight(Side attacker, bool normalHit, float multiplier) const;
    /// How the attacker's element fares against the defender's.
    [[nodiscard]] double elementFactor(Side attacker) const;

    FighterAttributes ownStats;
    FighterAttributes opponentStats;
};

/// The arithmetic of a normal hit. The first five battles are gentler than all the others.
[[nodiscard]] int hitDamage(int attack, double elementFactor, int battleId);

}  // namespace game
