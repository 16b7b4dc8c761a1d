// One turn of a fight, from the choice of the actor to the reset that starts the next.
#include <algorithm>

#include "game/battle/elements.h"
#include "game/battle/fight_dragon_auto.h"
#include "game/battle/fight_rules.h"
#include "game/battle/fight_sounds.h"

namespace game {
namespace {

constexpr float kWindUpSeconds = 1.1F;
constexpr float kRestAfterHit = 0.5F;
constexpr float kRestAfterDeath = 1;
constexpr float kRestAfterSkill = 1;

}  // namespace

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
    if (currentMove.targets.empty()) {
        callWinLoose(actor.side == Side::Own);
    } else if (currentMove.normalHit()) {
        approachForHit();
    } else {
        approachForSkill();
    }
}

void FightDragon_Auto::approachForHit() {
    loadComentry(arena[currentMove.actor].creature.productInfo.name + " went for a hit attack.");
    playFightSound(kWalkSound);
    arena.approach(currentMove, act::sequence({act::call([this] { strike(); }), act::delay(0.2F),
                                               act::call([] { playPowerSound(kBlowSound); })}));
}

void FightDragon_Auto::approachForSkill() {
    const DBProductInfo& species = arena[currentMove.actor].creature.productInfo;
    loadComentry(species.name + " used " + Elements::nameOfRarity(species.rarity) + " skill to attack ");
    runAfter(kWindUpSeconds, [this] { strike(); });
    loadSkillAttack();
}

void FightDragon_Auto::strike() {
    arena[currentMove.actor].setFightAnimation(FightSequence::Attack);
    addStrikeEffects();
}

void FightDragon_Auto::setDragonAnimation(FighterAnimation* body) {
    // Effects stand on the stage itself; a fighter's body is inside its container.
    if (body->getParent() == this) {
        const bool ofThisStrike = std::ranges::count(powerEffects, body, &Weak<FighterAnimation>::get) > 0;
        body->removeFromParent();
        if (ofThisStrike) hitComplete();
    } else if (arena.endPass(body) && currentMove.normalHit() && body == arena[currentMove.actor].body) {
        hitComplete();
    }
}

void FightDragon_Auto::hitComplete() {
    if (hitResolved || fightOver) return;
    hitResolved = true;
    powerEffects.clear();
    if (currentMove.normalHit()) {
        completeHit();
    } else {
        completeSkill();
    }
    updateTroopsSkill();
}

void FightDragon_Auto::completeHit() {
    const FighterId target = currentMove.targets.front();
    updateHealth(target);
    const Action aftermath = arena[target].hp > 0
                                 ? act::delay(kRestAfterHit)
                                 : act::sequence({act::delay(0.1F), act::call([this, target] { deathForHit(target); }),
                                                  act::delay(kRestAfterDeath)});
    arena.withdraw(currentMove, act::sequence({aftermath, act::call([this] { reset(); })}));
}

void FightDragon_Auto::completeSkill() {
    for (const FighterId target : currentMove.targets) {
        updateHealth(target);
        if (arena[target].hp <= 0) deathForSkill(target);
    }
    healDragons();
    runAfter(0.1F, [this] { finishSkillAttack(); });
    runAfter(kRestAfterSkill, [this] { reset(); });
}

void FightDragon_Auto::updateHealth(FighterId target) const {
    const Side attacker = currentMove.actor.side;
    const FightAttributes pair = arena.damagePair(currentMove.actor, target);
    const int damage = pair.hpMinusForFight(attacker, currentMove.normalHit(), damageMultiplier(currentMove.skillType));
    setMinusLabel(arena[target].takeDamage(damage), target, pair.elementFactor(attacker));
}

void FightDragon_Auto::healDragons() const {
    for (const FighterId ally : currentMove.healed) {
        if (const int healed = arena[ally].heal(); healed > 0) setHealLabel(healed, ally);
    }
}

void FightDragon_Auto::updateTroopsSkill() const {
    arena[currentMove.actor].updateSkill(true);
    for (const FighterId target : currentMove.targets) arena[target].updateSkill(false);
}

void FightDragon_Auto::reset() {
    hitResolved = false;
    arena[currentMove.actor].goHome();
    setNextFighterForFight();
}

}  // namespace game
