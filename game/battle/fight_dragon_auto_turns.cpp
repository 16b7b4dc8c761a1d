// One turn of a fight, from the choice of the actor to the reset that starts the next.
#include "game/battle/elements.h"
#include "game/battle/fight_dragon_auto.h"
#include "game/battle/fight_rules.h"
#include "game/battle/fight_sounds.h"

namespace game {
namespace {

constexpr float kWindUpSeconds = 1.1F;
constexpr float kRestAfterHit = 0.5F;
constexpr float kRestAfterDeath = 1;
// This has to stay longer than the 0.8 seconds after which deathForSkill hides a body, or the next
// turn would change the lists it still reads.
constexpr float kRestAfterSkill = 1;

}  // namespace

// Having nobody to act, or reaching the lap limit with both teams still standing, counts as a loss
// for the player. When one team is already down, the limit is ignored and startFight settles the
// result by finding no targets.
void FightDragon_Auto::setNextFighterForFight() {
    const std::optional<FighterId> actor = arena.nextActor();
    const bool stalemate =
        arena.fullLaps() >= kLapLimit && anyAlive(arena.team(Side::Own)) && anyAlive(arena.team(Side::Opponent));
    if (actor && !stalemate) {
        startFight(*actor);
    } else {
        callWinLoose(false);
    }
}

void FightDragon_Auto::startFight(FighterId actor) {
    const FighterObjects& fighter = arena[actor];
    const SkillType skill = findSkillTypeForFighter(fighter.creature.productInfo.rarity);
    currentMove = arena.chooseMove(actor, fighter.normalHit() ? SkillType::None : skill);
    // With nobody left to hit, the side whose turn it is has won.
    if (currentMove.targets.empty()) return callWinLoose(actor.side == Side::Own);

    // The participant lists have to be filled before the approach, because actorOf takes the first
    // entry of the acting side's list as the actor.
    ownParticipants = currentMove.participants(Side::Own);
    opponentParticipants = currentMove.participants(Side::Opponent);
    damagePairs.clear();
    for (const FighterId target : currentMove.targets) damagePairs.push_back(arena.damagePair(actor, target));
    actor.side == Side::Own ? ownedFight() : opponentFight();
}

const std::vector<FighterId>& FightDragon_Auto::participants(Side side) const {
    return side == Side::Own ? ownParticipants : opponentParticipants;
}

// Both branches lead to strike through the same callback. A normal hit gets there when the walk
// ends, with the blow sound 0.2 seconds later; a skill gets there by a timer, once the wind-up is
// over.
void FightDragon_Auto::approach(Side side) {
    const DBProductInfo& species = actorOf(side).creature.productInfo;
    const auto onArrival = [this, side] { side == Side::Own ? ownedAnimation() : opponentAnimation(); };
    if (currentMove.normalHit()) {
        loadComentry(species.name + " went for a hit attack.");
        playFightSound(kWalkSound);
        arena.approach(currentMove, act::sequence({act::call(onArrival), act::delay(0.2F),
                                                   act::call([] { playPowerSound(kBlowSound); })}));
    } else {
        loadComentry(species.name + " used " + Elements::nameOfRarity(species.rarity) + " skill to attack ");
        runAfter(kWindUpSeconds, onArrival);
        loadSkillAttack();
    }
}

void FightDragon_Auto::strike(Side side) {
    actorOf(side).setFightAnimation(FightSequence::Attack);
    addStrikeEffects(side);
}

// Called when an animation ends, and so drives the turn onward. A normal hit is resolved by its
// effect or by the actor's own attack pass, whichever ends first, while a skill waits for one of
// its effects. A bystander finishing a pass resolves nothing.
void FightDragon_Auto::setDragonAnimation(FighterAnimation* body) {
    // Effects stand on the stage itself; a fighter's body is inside its container.
    bool endsStrike = false;
    if (body->getParent() == this) {
        endsStrike = ifAnyPowerAnimationMatchWithThis(body);
    } else if (arena.endPass(body)) {
        endsStrike = currentMove.normalHit() && body == actorOf(actingSide()).body;
    }
    if (endsStrike) actingSide() == Side::Own ? ownedHitComplete() : opponentHitComplete();
}

// Several endings can arrive for one action, but its damage must be applied once. Emptying the
// effect list turns away the remaining effects, and the flag turns away the actor's attack pass if
// that ends later. The flag stays up until reset.
void FightDragon_Auto::resolveAction(Side side) {
    if (hitResolved || fightOver) return;
    hitResolved = true;
    powerEffects.clear();
    currentMove.normalHit() ? completeHit(side) : completeSkill(side);
    side == Side::Own ? updateTroopsSkillForOwnAttack() : updateTroopsSkillForOpponentAttack();
}

// The health is lowered first, because the pause that follows depends on it: 0.5 seconds if the
// target survives, or 0.1 before the death and 1 after it. The reset comes last in that sequence,
// so the next turn cannot start during a death.
void FightDragon_Auto::completeHit(Side side) {
    const bool own = side == Side::Own;
    own ? updateOpponentHealthForOwnAttack(0) : updateOwnHealthForOpponentAttack(0);
    const Action aftermath = arena[targetsOf(side).front()].hp > 0
                                 ? act::delay(kRestAfterHit)
                                 : act::sequence({act::delay(0.1F), act::call([this, side] { deathForHit(side); }),
                                                  act::delay(kRestAfterDeath)});
    arena.withdraw(currentMove,
                   act::sequence({aftermath, act::call([this, own] { own ? resetOwned() : resetOpponent(); })}));
}

// Damage and healing apply at once. The dimming ends after 0.1 seconds, and the next turn starts
// after 1 second, which leaves time for the deaths.
void FightDragon_Auto::completeSkill(Side side) {
    const bool own = side == Side::Own;
    own ? updateSelectedOpponentDragonsHealth() : updateSelectedOwnDragonsHealth();
    if (currentMove.heals()) own ? healOwnDragonsForOwnAttack() : healOpponentDragonsForOpponentAttack();
    runAfter(0.1F, [this] { finishSkillAttack(); });
    runAfter(kRestAfterSkill, [this, own] { own ? resetOwned() : resetOpponent(); });
}

void FightDragon_Auto::updateSelectedHealth(Side side) {
    const bool own = side == Side::Own;
    for (std::size_t n = 0; n < targetsOf(side).size(); ++n) {
        own ? updateOpponentHealthForOwnAttack(n) : updateOwnHealthForOpponentAttack(n);
        if (arena[targetsOf(side)[n]].hp <= 0) own ? deathOpponentForOwnSkill(n) : deathOwnForOpponentSkill(n);
    }
}

// The same n picks the target and its damage pair, so the target list and damagePairs must keep
// the same order. The number shown is what takeDamage returns, not the damage passed to it.
void FightDragon_Auto::updateHealth(Side side, std::size_t n) const {
    const FighterId target = targetsOf(side)[n];
    const FightAttributes& pair = damagePairs[n];
    const int damage = pair.hpMinusForFight(side, currentMove.normalHit(), damageMultiplier(currentMove.skillType));
    setMinusLabel(arena[target].takeDamage(damage), target, pair.elementFactor(side));
}

void FightDragon_Auto::healDragons(Side side) const {
    for (const FighterId ally : participants(side)) {
        // An ally who regains nothing gets no label, so no "+0" appears.
        if (const int healed = arena[ally].heal(); healed > 0) setHealLabel(healed, ally);
    }
}

// The flag tells the actor from those it hit. Allies who were only healed are not updated.
void FightDragon_Auto::updateTroopsSkill(Side side) const {
    actorOf(side).updateSkill(true);
    for (const FighterId target : targetsOf(side)) arena[target].updateSkill(false);
}

// The actor has to be sent home before the next fighter is chosen, since that choice replaces the
// lists through which actorOf finds it. The flag is lowered first so that the next strike can be
// resolved.
void FightDragon_Auto::reset(Side side) {
    hitResolved = false;
    actorOf(side).goHome();
    setNextFighterForFight();
}

}  // namespace game
