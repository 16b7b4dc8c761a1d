/*
 * Keeps the fighters of both sides and acts out a fight's steps with them on the stage. Fighters
 * are enlisted first and keep their place in their side's list, so a `FighterId`, a side and an
 * index, stays valid until that side is dismissed. For the rules, the current vitals are copied
 * into teams and handed to the turn list or the move choice; the movements then run as actions on
 * the fighters' containers, and the caller's own action goes at the end of the actor's sequence to
 * carry the fight on.
 */
#include "game/battle/arena.h"

#include "engine/base/random.h"
#include "game/app/constants.h"
#include "game/body/one_time_animation.h"
#include "game/ui/layout.h"

namespace game {
namespace {

// Effects stand above the fighters, whose z is 3, numbers above the effects, and the elimination
// above them all.
constexpr int kEffectZ = 100;
constexpr int kNumberZ = 1000;
constexpr int kEliminationZ = 1001;

constexpr int kDeathEffect = 8202;
constexpr int kEliminationEffect = 6309;
constexpr int kEliminationSequence = 4;
/// How far below the fallen fighter both of them stand.
constexpr float kDeathDrop = 80;

}  // namespace

FighterObjects& Arena::enlist(std::unique_ptr<FighterObjects> fighter) {
    Fighters& list = listOf(fighter->side());
    stage.add(fighter->container.get(), {.z = kFighterZ});
    // The name is the side's number and the fighter's index. The size is read before the fighter
    // joins the list, so it is the index that the fighter is about to get.
    fighter->body->setName(std::to_string(toInt(fighter->side())) + "," + std::to_string(list.size()));
    fighter->setFightAnimation(FightSequence::Idle);
    return *list.emplace_back(std::move(fighter));
}

void Arena::dismiss(Side side) {
    // The containers leave the stage before the list lets go of the fighters.
    for (const auto& fighter : fighters(side)) fighter->container->removeFromParent();
    listOf(side).clear();
}

std::vector<FighterId> Arena::everyone() const {
    std::vector<FighterId> ids;
    for (const Side side : kBothSides) {
        for (int index = 0; index < std::ssize(fighters(side)); ++index) ids.push_back({side, index});
    }
    return ids;
}

Team Arena::team(Side side) const {
    Team vitals;
    // The fallen are copied too, so an index into the team is the same as one into the fighters.
    for (const auto& fighter : fighters(side)) vitals.push_back(fighter->vitals());
    return vitals;
}

void Arena::loadAllFighterList() {
    turnList.loadAllFighterList(team(Side::Own), team(Side::Opponent));
}

std::optional<FighterId> Arena::nextActor() {
    return turnList.next(team(Side::Own), team(Side::Opponent));
}

Move Arena::chooseMove(FighterId actor, SkillType skill) const {
    // The teams go in as seen by the actor, its own side first, unlike in the turn list, where the
    // player's side comes first.
    return game::chooseMove(actor, skill, team(actor.side), team(otherSide(actor.side)), randomSource());
}

FightAttributes Arena::damagePair(FighterId actor, FighterId target) const {
    const bool ownActs = actor.side == Side::Own;
    // The player's fighter comes first whichever of the two acts, so the caller must still know
    // who strikes.
    return FightAttributes::create((*this)[ownActs ? actor : target].stats, (*this)[ownActs ? target : actor].stats);
}

void Arena::approach(const Move& move, Action onArrival) const {
    FighterObjects& actor = (*this)[move.actor];
    Node& target = *(*this)[move.targets.front()].container;
    // Points from the target to the actor's side. The actor stops one reach on this side of the
    // target's old place and the target backs off one reach the other way, so they end two reaches
    // apart, 160 layout points. Both goals are worked out before either moves.
    const Vec2 towardsActor = scaled(kReach * outward(move.actor.side), 0);
    actor.setFightAnimation(FightSequence::Approach);
    // The target has stepped back after 0.2 seconds, the actor arrives after 0.3, and `onArrival`
    // follows at 0.4. Only the first target counts, so the move must have one.
    actor.container->runAction(act::sequence(
        {act::moveTo(0.3F, target.getPosition() + towardsActor), act::delay(0.1F), std::move(onArrival)}));
    target.runAction(act::moveTo(0.2F, target.getPosition() - towardsActor));
}

void Arena::withdraw(const Move& move, Action onReturn) const {
    const FighterObjects& actor = (*this)[move.actor];
    const FighterObjects& target = (*this)[move.targets.front()];
    actor.container->runAction(act::sequence({act::moveTo(0.2F, actor.home), std::move(onReturn)}));
    target.container->runAction(act::moveTo(0.1F, target.home));
}

bool Arena::endPass(const FighterAnimation* body) const {
    for (const FighterId id : everyone()) {
        FighterObjects& fighter = (*this)[id];
        if (fighter.body != body) continue;
        // Remembered before the switch to idling, which changes the current sequence.
        const FightSequence ended = fighter.currentSequence;
        // A pass of the approach can end while the fighter is still running, so that animation
        // goes on.
        if (ended != FightSequence::Approach) fighter.setFightAnimation(FightSequence::Idle);
        return ended == FightSequence::Attack;
    }
    return false;
}

void Arena::floatNumber(Label* label, FighterId over) const {
    const Vec2 start = (*this)[over].container->getPosition();
    std::vector<Action> hops;
    // Each hop is an offset from the start, not from the hop before: the label moves out to 40,
    // 60, 70 and 80 while its height goes between 10 and 0. The four take 0.8 seconds.
    for (const Vec2 hop : {Vec2{40, 10}, Vec2{60, 0}, Vec2{70, 10}, Vec2{80, 0}}) {
        hops.push_back(act::moveTo(0.2F, start + scaled(hop.x * outward(over.side), hop.y)));
    }
    hops.push_back(act::removeSelf());
    stage.add(label, {.at = start, .z = kNumberZ})->runAction(act::sequence(std::move(hops)));
}

void Arena::addEffect(int effectId, int ageLevel, FighterId over, float below) const {
    const Vec2 at = (*this)[over].container->getPosition() - scaled(0, below);
    FighterAnimation* effect = FighterAnimation::create(effectId, ageLevel, false, kReplaceSkeletalAnimationOtherPath);
    stage.add(effect, {.at = at, .scale = uiScale(), .z = kEffectZ})->startNewAnimation(0);
}

void Arena::preloadDeathEffects(int ageLevel) {
    ProductBody::preload(kDeathEffect, ageLevel, kReplaceSkeletalAnimationOtherPath);
    // Loaded at age level 1, the level at which `loadEliminatedAnimation` plays it, whatever the
    // fighter's age.
    ProductBody::preload(kEliminationEffect, 1, kReplaceSkeletalAnimationOtherPath);
}

void Arena::loadDeadAnimation(FighterId fallen, FighterId victor, int ageLevel) const {
    (*this)[victor].setFightAnimation(FightSequence::Idle);
    addEffect(kDeathEffect, ageLevel, fallen, kDeathDrop);
}

void Arena::loadEliminatedAnimation(FighterId fallen) const {
    const Vec2 at = (*this)[fallen].container->getPosition() - scaled(0, kDeathDrop);
    auto* effect = OneTimeAnimation::create(kEliminationEffect, 1, false, kReplaceSkeletalAnimationOtherPath);
    stage.add(effect, {.at = at, .z = kEliminationZ})->startNewAnimation(kEliminationSequence);
}

}  // namespace game
