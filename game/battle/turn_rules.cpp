/*
 * Decides whom an action hits and heals, and how hit points and energy change, from plain numbers
 * alone. chooseMove gathers targets and healed fighters into a Move, and the caller applies it.
 * Fighters are named by their index in the team, so fallen ones must stay in the list to keep the
 * rows and indexes right.
 */
#include "game/battle/turn_rules.h"

#include <algorithm>
#include <numeric>

#include "engine/base/random.h"
#include "game/battle/elements.h"

namespace game {
namespace {

constexpr int kFrontRowSize = 2;
constexpr std::size_t kMostHealed = 3;

constexpr int kLoneWeight = 100;
constexpr int kFrontRowWeight = 80;
constexpr int kBackRowWeight = 5;

constexpr int kEnergyForActing = 50;
constexpr int kEnergyForBeingHit = 30;

enum class Row { Front, Back };

std::vector<int> livingIn(const Team& team, Row row) {
    std::vector<int> living;
    for (int index = 0; index < std::ssize(team); ++index) {
        if (team[index].alive() && (index < kFrontRowSize) == (row == Row::Front)) living.push_back(index);
    }
    return living;
}

std::vector<int> pickByWeight(const Team& team, engine::Random& random) {
    // Without this check a fallen team would have a total weight of 0, and the walk below would
    // run off the end.
    if (!anyAlive(team)) return {};
    const std::vector<int> weights = targetWeights(team);
    // Weights 40, 40, 5, 5 add up to 90. A roll of 85 loses 40, 40 and 5, reaches 0 and picks
    // index 3. Fallen fighters weigh 0 and are passed over.
    int roll = random.below(std::accumulate(weights.begin(), weights.end(), 0));
    int index = 0;
    while (roll >= weights[index]) roll -= weights[index++];
    return {index};
}

std::vector<int> chooseTargets(SkillType skill, const Team& foes, engine::Random& random) {
    if (skill != SkillType::Volley && skill != SkillType::Sweep) return pickByWeight(foes, random);
    const std::vector<int> front = livingIn(foes, Row::Front);
    std::vector<int> back = livingIn(foes, Row::Back);
    // When the preferred row has fallen, the hit goes to the other row, so it misses only if
    // nobody is left.
    if (skill == SkillType::Volley) return back.empty() ? front : back;
    // A sweep that falls through to the back row still hits no more than a front row's worth.
    if (std::ssize(back) > kFrontRowSize) back.resize(kFrontRowSize);
    return front.empty() ? back : front;
}

std::vector<FighterId> chooseHealed(FighterId actor, SkillType skill, const Team& allies) {
    if (skill == SkillType::Prayer) return {actor};
    if (skill != SkillType::Spell) return {};
    // The actor is included even at full health and takes one of the three places; allies follow
    // in team order.
    std::vector<FighterId> healed{actor};
    for (int index = 0; index < std::ssize(allies) && healed.size() < kMostHealed; ++index) {
        const Vitals& ally = allies[index];
        if (index != actor.index && ally.alive() && ally.hp < ally.maxHp) healed.push_back({actor.side, index});
    }
    return healed;
}

}  // namespace

bool anyAlive(const Team& team) {
    return std::ranges::any_of(team, &Vitals::alive);
}

SkillType findSkillTypeForFighter(int rarity) {
    switch (static_cast<FighterClass>(rarity)) {
        case FighterClass::Warrior: return SkillType::Smash;
        case FighterClass::Ranger: return SkillType::Volley;
        case FighterClass::Mage: return SkillType::Spell;
        case FighterClass::Assassin: return SkillType::Sweep;
        case FighterClass::Priest: return SkillType::Prayer;
    }
    return SkillType::None;
}

float damageMultiplier(SkillType skill) {
    if (skill == SkillType::Smash) return 1.5F;
    return skill == SkillType::Volley ? 0.75F : 1;
}

std::vector<FighterId> Move::participants(Side side) const {
    // The side that is asked about decides, so a healing actor appears with its allies and never
    // among the targets.
    if (side != actor.side) return targets;
    return heals() ? healed : std::vector{actor};
}

Move chooseMove(FighterId actor, SkillType skill, const Team& allies, const Team& foes, engine::Random& random) {
    Move move{.actor = actor, .skillType = skill, .healed = chooseHealed(actor, skill, allies)};
    for (const int index : chooseTargets(skill, foes, random)) move.targets.push_back({otherSide(actor.side), index});
    return move;
}

std::vector<int> targetWeights(const Team& team) {
    std::vector<int> weights(team.size());
    const std::vector<int> front = livingIn(team, Row::Front);
    for (const int index : front) {
        // The living front row shares 80: two get 40 each, and a sole survivor gets all of it.
        weights[index] = team.size() == 1 ? kLoneWeight : kFrontRowWeight / static_cast<int>(front.size());
    }
    for (const int index : livingIn(team, Row::Back)) weights[index] = kBackRowWeight;
    return weights;
}

int healAmount(Side side, const Vitals& fighter) {
    const long long percent = side == Side::Own ? 30 : 20;
    // Rounds down and stops at the maximum: 30 % of 55 is 16, but at 45 hp only 10 is given. The
    // long long arithmetic keeps large maxima from overflowing.
    return static_cast<int>(std::min(fighter.maxHp * percent / 100, 0LL + fighter.maxHp - fighter.hp));
}

int energyAfter(int energy, bool acted) {
    if (!acted) return energy + kEnergyForBeingHit;
    // Judged on the energy before the action: 50 rises to 100, and the next action, the skill,
    // resets it to 0. Any surplus, as at 130, is lost.
    return energy >= kSkillEnergy ? 0 : energy + kEnergyForActing;
}

}  // namespace game
