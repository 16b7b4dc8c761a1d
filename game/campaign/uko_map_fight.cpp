/*
 * Runs the hub's fight as a chain of callbacks, with no loop of its own. The arena names the next
 * actor and its move, the actor walks up and strikes, and the ends of the animations come back
 * through setDragonAnimation, which leads on to the damage or clears away a fallen fighter. Either
 * way reset then asks for the next actor. The chosen move is kept in currentMove from one callback
 * to the next, so only one move may be under way at a time.
 */
#include "game/campaign/uko_map_fight.h"

#include <array>
#include <cmath>

#include "engine/base/random.h"
#include "game/app/any_of.h"
#include "game/battle/fight_rules.h"
#include "game/battle/fight_sounds.h"
#include "game/campaign/opponents.h"
#include "game/campaign/sim_auto_reward.h"
#include "game/data/map_data.h"
#include "game/village/objects.h"

namespace game {
namespace {

/// The player's creatures stand this far from the frame's left edge, and the opponent as far right of the middle.
constexpr std::array kHomeX{350.0F, 500.0F, 200.0F};
constexpr float kHomeY = -80;
constexpr float kFighterScale = 0.8F;
constexpr float kPauseSeconds = 0.1F;
constexpr int kBlowSoundCount = 5;

std::string blowSound(int blow) {
    return "fight-" + std::to_string(blow) + ".mp3";
}

/// What the display plays and shows as it goes, so that no frame of it waits to read them.
void preloadEffects() {
    // strike draws its sound from the same numbers, 1 to 5.
    for (int blow = 1; blow <= kBlowSoundCount; ++blow) audio().preloadEffect(kReplaceSoundFightPath + blowSound(blow));
    Arena::preloadDeathEffects(Objects::kAgeLevel);
}

std::vector<ProductData> drawOwnCreatures() {
    ProductList left = ProductData::allActiveProductData();
    std::vector<ProductData> drawn;
    while (!left.empty() && drawn.size() < kHomeX.size()) {
        const auto pick = left.begin() + randomSource().below(static_cast<int>(left.size()));
        drawn.push_back(**pick);
        // Taken out so that no creature is drawn twice; the list is local, so the player's own
        // stays whole. With fewer than three active creatures, the remaining places stay empty.
        left.erase(pick);
    }
    return drawn;
}

std::vector<ProductData> drawOpponent() {
    const std::vector<ProductData> pool = ProductData::getOpponentFighterList();
    if (pool.empty()) return {};
    return {anyOf(pool)};
}

}  // namespace

UKOMapFight* UKOMapFight::create() {
    return build<UKOMapFight>();
}

bool UKOMapFight::init() {
    const Sprite* frame =
        addSprite(this, kReplaceUKOMapPath + "map-auto-battle-display-frame.png", {.scale = uiScale()});
    setContentSize(frame->getScaledSize());
    // The content size set above decides where the player's creatures stand, and the opponents
    // loaded here are what the fight draws from, so both come before it starts.
    loadBattleData();
    preloadEffects();
    startMapAutoBattle();
    setTouchEnable(frame);
    return true;
}

void UKOMapFight::loadBattleData() {
    const std::shared_ptr<MapData> map = MapData::getCurrentMapData();
    loadOpponentFighter(map ? map->battleInfo : nullptr);
}

void UKOMapFight::setTouchEnable(const Sprite* frame) {
    const auto refreshReward = [](const Touch& /*touch*/) {
        if (SimAutoReward* strip = SimAutoReward::sharedManager()) strip->updateReward();
    };
    // Touches are not swallowed, so other listeners still get them. A touch counts when it begins
    // on the frame, wherever it ends.
    listenToTouches({.swallows = false,
                     .began = [frame](const Touch& touch) { return Objects::checkSpriteTouch(frame, touch.position); },
                     .ended = refreshReward});
}

void UKOMapFight::startMapAutoBattle() {
    loadAllFighter();
    refreshStartFight();
}

void UKOMapFight::loadAllFighter() {
    for (const Side side : kBothSides) refreshFighters(side);
}

void UKOMapFight::refreshFighters(Side side) {
    arena.dismiss(side);
    int index = 0;
    for (const ProductData& creature : side == Side::Own ? drawOwnCreatures() : drawOpponent()) {
        FighterObjects& fighter = arena.enlist(FighterObjects::create(creature, side == Side::Own));
        fighter.scaleBy(kFighterScale);
        fighter.setHome(getDragonPosition({side, index++}));
    }
}

Vec2 UKOMapFight::getDragonPosition(FighterId fighter) const {
    const Vec2 place = scaled(kHomeX[fighter.index], kHomeY);
    // The origin is the frame's middle. At scale 1 with a frame 1000 wide, the first own creature
    // stands at 350 - 500 = -150 and the opponent at 350.
    return {fighter.side == Side::Own ? place.x - getContentSize().width / 2 : place.x, std::trunc(place.y)};
}

void UKOMapFight::refreshStartFight() {
    // The list has to match the fighters just enlisted, so it is rebuilt after each replacement
    // and before an actor is asked for.
    arena.loadAllFighterList();
    runAfter(kPauseSeconds, [this] { setNextFighterForFight(); });
}

void UKOMapFight::setNextFighterForFight() {
    if (const std::optional<FighterId> actor = arena.nextActor()) startFight(*actor);
}

void UKOMapFight::startFight(FighterId actor) {
    currentMove = arena.chooseMove(actor, SkillType::None);
    if (currentMove.targets.empty()) {
        // No target means that the other side has fallen. The actor has not moved yet, so it needs
        // no way back before the pause.
        refreshFighters(otherSide(actor.side));
        refreshStartFight();
    } else {
        arena.approach(currentMove, act::call([this] { strike(); }));
    }
}

void UKOMapFight::strike() const {
    playFightSound(blowSound(randomSource().below(kBlowSoundCount) + 1));
    arena[currentMove.actor].setFightAnimation(FightSequence::Attack);
    arena[currentMove.targets.front()].setFightAnimation(FightSequence::Hit);
}

void UKOMapFight::setDragonAnimation(FighterAnimation* body) {
    // The death effect is the only body that stands on the display itself.
    if (body->getParent() == this) {
        // The damage is already booked by now; what is left is to hide the fallen fighter and
        // arrange the next turn.
        body->removeFromParent();
        arena[currentMove.targets.front()].hide();
        runAfter(kPauseSeconds, [this] { reset(); });
    } else if (arena.endPass(body)) {
        hitComplete();
    }
}

void UKOMapFight::hitComplete() {
    const FighterId target = currentMove.targets.front();
    const int damage = arena.damagePair(currentMove.actor, target).hpMinusForFight(currentMove.actor.side);
    arena[target].takeDamage(damage);
    setMinusLabel(damage, target);
    // Chosen after takeDamage, so hp already counts this blow. A target left with 10 leads
    // straight to reset; one left with 0 goes through showDeath, and reset follows when the death
    // effect ends.
    const Action next = arena[target].hp > 0 ? act::call([this] { reset(); }) : act::call([this] { showDeath(); });
    arena.withdraw(currentMove, act::sequence({act::delay(kPauseSeconds), next}));
}

void UKOMapFight::setMinusLabel(int damage, FighterId over) const {
    arena.floatNumber(StorePanel::createHeadline("-" + std::to_string(shownPoints(damage)), 40 * uiScale()), over);
}

void UKOMapFight::showDeath() const {
    arena.loadEliminatedAnimation(currentMove.targets.front());
    arena.loadDeadAnimation(currentMove.targets.front(), currentMove.actor, Objects::kAgeLevel);
}

void UKOMapFight::reset() {
    arena[currentMove.actor].goHome();
    setNextFighterForFight();
}

}  // namespace game
