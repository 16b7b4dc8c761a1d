#pragma once

#include <vector>

#include "game/battle/side.h"

namespace engine {
class Random;
}

// What a fighter does with its turn. These rules know nothing of the stage: the fight and the hub's display both ask
// them, and then act the answer out.

namespace game {

/// All that the turn rules need to know of a fighter.
struct Vitals {
    [[nodiscard]] bool alive() const { return hp > 0; }

    int hp = 0;
    int maxHp = 0;
    int speed = 0;
};

/// One side, fallen fighters included. Its first two fighters are the front row and the rest the back row.
using Team = std::vector<Vitals>;

[[nodiscard]] bool anyAlive(const Team& team);

enum class SkillType {
    /// A normal hit.
    None,
    /// The Warrior's heavy blow on one target.
    Smash,
    /// The Ranger's lighter hit on the whole back row.
    Volley,
    /// The Mage hits one target, and heals itself and up to two wounded allies.
    Spell,
    /// The Assassin hits the whole front row.
    Sweep,
    /// The Priest hits one target and heals itself.
    Prayer,
};

/// `None` for a class that does not exist.
[[nodiscard]] SkillType findSkillTypeForFighter(int rarity);
[[nodiscard]] float damageMultiplier(SkillType skill);

/// One fighter's action.
struct Move {
    [[nodiscard]] bool normalHit() const { return skillType == SkillType::None; }
    [[nodiscard]] bool heals() const { return !healed.empty(); }
    /// On the actor's side the actor and whom it heals; on the other side the targets.
    [[nodiscard]] std::vector<FighterId> participants(Side side) const;

    FighterId actor;
    SkillType skillType = SkillType::None;
    /// Empty when nobody is left to hit.
    std::vector<FighterId> targets{};
    /// The actor first.
    std::vector<FighterId> healed{};
};

[[nodiscard]] Move chooseMove(FighterId actor, SkillType skill, const Team& allies, const Team& foes,
                              engine::Random& random);

/// How likely each fighter is to be the single target of an action: the front row shields the back row.
[[nodiscard]] std::vector<int> targetWeights(const Team& team);

/// The hit points that one heal gives back: 30 % of the maximum on the player's side, 20 % on the other.
[[nodiscard]] int healAmount(Side side, const Vitals& fighter);

inline constexpr int kStartingEnergy = 50;
/// From this much energy on, a fighter's next action is its skill.
inline constexpr int kSkillEnergy = 100;

/// The energy after a fighter has acted, or else after it has been hit. It has no cap.
[[nodiscard]] int energyAfter(int energy, bool acted);

}  // namespace game
